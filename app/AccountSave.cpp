#include "app/AccountSave.h"

#include "app/DownloadFolder.h"
#include "app/SaveAsDlg.h"
#include "app/UploadState.h"
#include "app/online/ProjectAccountClient.h"
#include "app/online/WebServiceUrls.h"
#include "core/StringTable.h"
#include "core/TextCase.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr unsigned int kUntitledTextId = 41614u;

CWebServiceUrls* g_accountUrls = nullptr;

// A fresh folder below the download folder, ending in "/"; empty when none
// could be made.
std::string MakeCopyFolder()
{
    std::string pattern = GetDownloadFolder()->GetFolder() + "upload-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        return std::string();
    return pattern + "/";
}

TslWindow* MainWindow()
{
    return ToTslWindow(GetUploadState()->GetMainWindow());
}

} // namespace

std::string TslUploadCopy::ProjectPath() const
{
    return folder + name + GetDownloadFolder()->GetExtension();
}

TslUploadCopy MakeUploadCopy(const std::string& name)
{
    TslUploadCopy copy;
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return copy;
    copy.folder = MakeCopyFolder();
    if (copy.folder.empty())
        return copy;
    copy.name = name;

    // What the save moves on to the copy, put back afterwards: the user's
    // project stays at its own file, with its changes still unsaved.
    const std::string path = GetProjectPath();
    const std::string savedName = GetSavedProjectName();
    const int modified = IsProjectModified();
    const CDiagramImageList images = *GetSavedDiagramList();
    const int shellMode = GetShellSaveMode();
    SetShellSaveMode(1);
    const int saved = SaveProject(copy.ProjectPath());
    SetShellSaveMode(shellMode);
    copy.images = images;
    copy.images.SetFolder(GetSavedDiagramList()->GetFolder());
    const std::string projectId = GetSavedDiagramList()->GetProjectId();
    if (path.empty())
        ResetProjectPath();
    else
        SetProjectPath(path);
    SetSavedProjectName(savedName);
    SetProjectModified(modified);
    *GetSavedDiagramList() = images;
    if (!projectId.empty()) {
        GetSavedDiagramList()->SetProjectId(projectId);
        copy.images.SetProjectId(projectId);
    }
    if (saved != kSaveDone || copy.images.GetFolder().empty()) {
        RemoveUploadCopy(copy);
        return TslUploadCopy();
    }
    // The images go beside the copy, so that the upload deletes copies only.
    namespace fs = std::filesystem;
    for (int i = 0; i < images.GetCount(); ++i) {
        std::error_code ignored;
        fs::copy_file(images.GetLocalPath(i), copy.images.GetLocalPath(i), fs::copy_options::overwrite_existing, ignored);
    }
    copy.made = true;
    return copy;
}

void RemoveUploadCopy(const TslUploadCopy& copy)
{
    const std::string below = GetDownloadFolder()->GetFolder();
    // Only a folder this program made below the download folder.
    if (copy.folder.size() <= below.size() || copy.folder.compare(0, below.size(), below) != 0)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(copy.folder, ignored);
}

CWebServiceUrls& GetAccountUrls()
{
    return g_accountUrls ? *g_accountUrls : GetWebServiceUrls();
}

void SetAccountUrls(CWebServiceUrls* urls)
{
    g_accountUrls = urls;
}

std::string ProposedSaveName()
{
    std::string path = GetLocalSaveFlag() ? GetProjectFileName() : GetAccountFileName();
    const std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string::npos)
        path.erase(0, slash + 1);
    const std::string extension = GetDownloadFolder()->GetExtension();
    if (path.size() >= extension.size() && EqualIgnoringCase(path.substr(path.size() - extension.size()), extension))
        path.erase(path.size() - extension.size());
    if (path.empty())
        path = GetDefaultProjectName();
    if (path.empty())
        path = GetTslString(kUntitledTextId);
    return path;
}

bool SaveToAccount(bool runInline)
{
    CUploadState* state = GetUploadState();
    if (state->IsBusy())
        return false;
    state->SetMaterialDiagram(1);
    state->SetFloorPlan(1);
    state->SetProposal(1);
    auto copy = std::make_shared<TslUploadCopy>(MakeUploadCopy(GetAccountFileName()));
    if (!copy->made)
        return false;
    if (state->GetMode() == CUploadState::kModeSaveAs) {
        CDiagramImageList* loaded = GetLoadedDiagramList();
        loaded->SetProjectId(copy->images.GetProjectId());
        for (int i = 0; i < copy->images.GetCount(); ++i)
            loaded->SetIdAt(i, copy->images.GetAt(i)->id);
    }
    // The worker gets copies of everything it uses; the loaded list comes
    // back to the user-interface thread when the save has ended.
    auto loaded = std::make_shared<CDiagramImageList>(*GetLoadedDiagramList());
    const std::string sessionId = state->GetSessionId();
    const std::string userId = state->GetUserId();
    const bool replace = state->GetMode() == CUploadState::kModeSaving;
    CWebServiceUrls* urls = &GetAccountUrls();
    auto job = [copy, loaded, sessionId, userId, replace, urls](std::stop_token) -> CUploadState::Finish {
        CProjectAccountClient client(*urls, &copy->images, loaded.get());
        client.SetSessionId(sessionId);
        client.SetUserId(userId);
        client.SetFilePath(copy->folder);
        client.SetFileName(copy->name);
        client.SetUploadSelections(TslUploadSelections { true, true, true });
        client.SetReplaceLoadedResources(replace);
        const TslAccountOutcome outcome = client.SaveProject();
        const bool replaced = client.ReplacedLoadedResources();
        RemoveUploadCopy(*copy);
        return [outcome, replaced, loaded] {
            if (replaced) {
                *GetLoadedDiagramList() = *loaded;
                GetUploadState()->SetMode(CUploadState::kModeSaved);
            }
            ShowAccountOutcome(outcome, MainWindow());
        };
    };
    if (runInline) {
        job(std::stop_token())();
        return true;
    }
    if (state->StartWork(job))
        return true;
    RemoveUploadCopy(*copy);
    return false;
}

int SaveAsWithDialog()
{
    if (GetLocalSaveFlag() && !GetUploadState()->GetOnline()) {
        SaveProjectAs();
        return kSaveDone;
    }
    CSaveAsDlg dialog(QString::fromStdString(ProposedSaveName()), true);
    if (RunDialog(dialog) != QDialog::Accepted)
        return kSaveCancelled;
    GetUploadState()->SetMode(CUploadState::kModeSaveAs);
    if (!GetLocalSaveFlag())
        return SaveToAccount() ? kSaveDone : kSaveCancelled;
    SaveProjectAs();
    return kSaveDone;
}

int SaveOrUploadProject(bool runInline)
{
    CUploadState* state = GetUploadState();
    state->SetMode(CUploadState::kModeSaving);
    if (GetLocalSaveFlag() || GetShellSaveMode() == 1) {
        const int result = SaveProject(std::string());
        state->SetMode(CUploadState::kModeSaved);
        return result;
    }
    if (GetAccountFileName().empty())
        return SaveAsWithDialog();
    return SaveToAccount(runInline) ? kSaveDone : kSaveCancelled;
}
