#pragma once

#include "core/SystemSetting.h"
#include "materials/MaterialDatabase.h"
#include "materials/TilePatternRegistry.h"
#include "projectfile/MaterialIds.h"
#include "projectfile/ModelManagerStore.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"
#include "projectfile/Proposal.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// The project as a fresh start of the program has it: no plan, no materials,
// no tile patterns, no id of an earlier file.
inline void ResetProjectForCheck(const std::string& folder)
{
    InstallModelManagerStore();
    ClearProject(0);
    GetTilePatternRegistry()->RemoveAll();
    GetMaterialDatabase()->RemoveAll();
    ClearProjectFileIdMaps();
    ResetMaterialToId();
    ResetProjectPath();
    SetProjectId(std::string());
    GetSystemSetting()->SetProjectHomeDir(folder + "/");
    // Clearing a project keeps these of the proposal; a fresh start has the
    // defaults.
    const CProposal fresh;
    CProposal* proposal = GetCurrentProposal();
    proposal->SetReportType(fresh.GetReportType());
    proposal->SetDate(fresh.GetDate());
    proposal->SetTerm(fresh.GetTerm());
    proposal->SetTaxRate(-1.0f);
}

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What must hold for any bytes opened as a project: the open refuses them, or
// the project saves, the saved file opens again and saves to the same bytes.
// Works in `folder`, which the caller owns, with the message-box platform the
// caller installed (the refusals show their message there). Returns false,
// with the reason, when that does not hold.
inline bool CheckProjectOpenInput(std::string_view bytes, const std::string& folder, std::string& problem)
{
    const std::string input = folder + "/Opened.tsl";
    const std::string saved = folder + "/Saved.tsl";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ResetProjectForCheck(folder);
    if (OpenProject(input) != 1)
        return true;
    if (SaveProject(saved) != kSaveDone) {
        problem = "an opened project could not be saved";
        return false;
    }
    const std::string first = ReadWholeFile(saved);
    ResetProjectForCheck(folder);
    if (OpenProject(saved) != 1) {
        problem = "the saved project does not open:\n" + first;
        return false;
    }
    if (SaveProject(saved) != kSaveDone) {
        problem = "the reopened project could not be saved";
        return false;
    }
    const std::string second = ReadWholeFile(saved);
    if (first != second) {
        problem = "saved again, the reopened project differs:\n" + first + "\n----\n" + second;
        return false;
    }
    return true;
}
