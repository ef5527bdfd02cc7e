#include "projectfile/TakeoffImageFiles.h"

#include "TslModel/plan/BackgroundImage.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "core/AppFolders.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/ProjectState.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool Taken(const std::vector<std::string>& taken, const std::string& name)
{
    return std::find(taken.begin(), taken.end(), name) != taken.end();
}

} // namespace

std::string GetTakeoffTempFolder()
{
    const std::string temp = GetAppTempFolder();
    if (temp.empty())
        return std::string();
    const fs::path folder = fs::path(temp) / "TEMP1";
    std::error_code error;
    if (!fs::is_directory(folder, error))
        fs::create_directories(folder, error);
    return fs::is_directory(folder, error) ? folder.string() : std::string();
}

std::string UniqueTakeoffFileName(const std::string& name, const std::vector<std::string>& taken)
{
    if (!Taken(taken, name))
        return name;
    const std::string stem = FileTitle(name);
    const std::string extension = name.substr(stem.size());
    for (int n = 2;; ++n) {
        std::string candidate = stem;
        candidate.append("(").append(std::to_string(n)).append(")").append(extension);
        if (!Taken(taken, candidate))
            return candidate;
    }
}

std::string CopyToTakeoffTempFolder(const std::string& path)
{
    const std::string folder = GetTakeoffTempFolder();
    const std::string name = GetFileNameFromPath(path);
    if (folder.empty() || name.empty())
        return std::string();
    std::vector<std::string> present;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        present.push_back(entry.path().filename().string());
    const fs::path target = fs::path(folder) / UniqueTakeoffFileName(name, present);
    if (!fs::copy_file(path, target, fs::copy_options::none, error))
        return std::string();
    return target.string();
}

std::string GetProjectTakeoffFolder()
{
    const std::string diagram = GetProjectDiagramFolder();
    return diagram.empty() ? std::string() : diagram + "/takeoff/";
}

void SaveTakeoffImageFiles(CModelingStore* store, int layerCount, const std::string& folder)
{
    if (store == nullptr || folder.empty())
        return;
    std::error_code error;
    bool made = false;
    for (int layer = 0; layer < layerCount; ++layer) {
        for (int i = 0; i < store->GetShapeCount(layer); ++i) {
            CBackgroundImage* image = AsBackgroundImage(store->GetShapeAt(layer, i));
            if (image == nullptr || !image->HasImage())
                continue;
            if (!made) {
                fs::create_directories(folder, error);
                made = true;
            }
            const fs::path target = fs::path(folder) / image->GetFileName();
            if (fs::equivalent(image->GetImagePath(), target, error))
                continue;
            if (fs::copy_file(image->GetImagePath(), target, fs::copy_options::overwrite_existing, error))
                image->SetImagePath(target.string());
        }
    }
}
