#include "app/AccountSave.h"

#include "app/DownloadFolder.h"
#include "app/SaveAsDlg.h"
#include "app/UploadState.h"
#include "app/online/AccountSettings.h"
#include "app/online/OnlineText.h"
#include "app/online/ProjectAccountClient.h"
#include "app/online/WebServiceUrls.h"
#include "core/StringTable.h"
#include "core/TextCase.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr unsigned int kUntitledTextId = 41614u;
constexpr unsigned int kUploadRunningId = 42552u;

// A fresh folder below the download folder, ending in "/"; empty when none
// could be made.
std::string MakeCopyFolder()
{
    const std::string below = GetDownloadFolder()->GetFolder();
    if (below.empty())
        return std::string();
    std::string pattern = below + "upload-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        return std::string();
    return pattern + "/";
}

TslWindow* MainWindow()
{
    return ToTslWindow(GetUploadState()->GetMainWindow());
}

struct AccountRunResult {
    TslAccountOutcome outcome;
    bool saved = false;
    bool replaced = false;
    // The session a save logged in for, kept for the next save.
    std::string sessionId;
    std::string userId;
};

// The account client's run over the job's copy, which is removed afterwards
// whatever the outcome.
AccountRunResult RunAccountClient(TslAccountJob& job, CWebServiceUrls& urls, CDiagramImageList* loaded)
{
    AccountRunResult result;
    {
        CProjectAccountClient client(urls, &job.copy.images, loaded);
        client.SetFilePath(job.copy.folder);
        client.SetFileName(job.copy.name);
        client.SetUploadSelections(job.selections);
        client.SetUserName(job.userName);
        client.SetPassword(job.password);
        // The client holds the one copy for the run.
        WipeSecret(job.password);
        client.SetDomain(job.domain);
        if (job.upload) {
            result.outcome = client.UploadProject();
        } else if (job.sessionId.empty() && !client.LogIn(result.outcome)) {
            // No session to save in, and the log-in failed: its reason is shown.
        } else {
            if (job.sessionId.empty()) {
                client.KeepSession();
                result.sessionId = client.GetSessionId();
                result.userId = client.GetUserId();
            } else {
                client.SetSessionId(job.sessionId);
                client.SetUserId(job.userId);
            }
            client.SetReplaceLoadedResources(job.replaceLoaded);
            result.outcome = client.SaveProject();
            result.saved = result.outcome.success;
            result.replaced = client.ReplacedLoadedResources();
        }
    }
    RemoveUploadCopy(job.copy);
    return result;
}

// What the user-interface thread does once a run has ended: a stored save
// marks the project saved unless it changed meanwhile, one that replaced the
// old resources hands back the loaded list, and the outcome is shown. Once
// another project was opened or begun, only the outcome is shown: the state
// belongs to the project the run was started for.
CUploadState::Finish ReportAccountRun(AccountRunResult result, std::shared_ptr<CDiagramImageList> loaded,
    unsigned int changesAtCopy, unsigned int generation)
{
    return [result = std::move(result), loaded = std::move(loaded), changesAtCopy, generation] {
        if (GetProjectGeneration() == generation) {
            if (result.saved && GetProjectChangeCount() == changesAtCopy)
                SetProjectModified(0);
            if (!result.sessionId.empty()) {
                GetUploadState()->SetSessionId(result.sessionId);
                GetUploadState()->SetUserId(result.userId);
            }
            if (result.replaced) {
                *GetLoadedDiagramList() = *loaded;
                GetUploadState()->SetMode(CUploadState::kModeSaved);
            }
        }
        ShowAccountOutcome(result.outcome, MainWindow());
    };
}

} // namespace

std::string TslUploadCopy::ProjectPath() const
{
    return folder + name + GetDownloadFolder()->GetExtension();
}

TslUploadCopy MakeUploadCopy(const std::string& name)
{
    TslUploadCopy copy;
    if (!IsPlainFileName(name))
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

bool RunAccountJob(TslAccountJob job, bool runInline)
{
    // The run gets copies of everything it uses; the loaded list comes back
    // to the user-interface thread when the run has ended.
    auto loaded = std::make_shared<CDiagramImageList>(*GetLoadedDiagramList());
    CWebServiceUrls* urls = &GetWebServiceUrls();
    const unsigned int changes = GetProjectChangeCount();
    const unsigned int generation = GetProjectGeneration();
    if (runInline) {
        const AccountRunResult result = RunAccountClient(job, *urls, loaded.get());
        ReportAccountRun(result, loaded, changes, generation)();
        return result.outcome.success;
    }
    auto shared = std::make_shared<TslAccountJob>(std::move(job));
    const bool started = GetUploadState()->StartWork([shared, loaded, urls, changes, generation](std::stop_token) {
        return ReportAccountRun(RunAccountClient(*shared, *urls, loaded.get()), loaded, changes, generation);
    });
    if (!started)
        RemoveUploadCopy(shared->copy);
    return started;
}

std::string ProposedSaveName()
{
    std::string path = ProjectTitleOf(GetLocalSaveFlag() ? GetProjectFileName() : GetAccountFileName());
    if (path.empty())
        path = GetDefaultProjectName();
    if (path.empty())
        path = GetTslString(kUntitledTextId);
    return path;
}

bool SaveToAccount(bool runInline)
{
    CUploadState* state = GetUploadState();
    if (state->IsBusy()) {
        // Said, so that a question that waits for this save (before an open,
        // a new project or the close) does not end without a word.
        GetMessageHelper()->Warning(kUploadRunningId, 0, MainWindow());
        return false;
    }
    state->SetMaterialDiagram(1);
    state->SetFloorPlan(1);
    state->SetProposal(1);
    TslAccountJob job;
    job.copy = MakeUploadCopy(GetAccountFileName());
    if (!job.copy.made)
        return false;
    if (state->GetMode() == CUploadState::kModeSaveAs) {
        CDiagramImageList* loaded = GetLoadedDiagramList();
        loaded->SetProjectId(job.copy.images.GetProjectId());
        for (int i = 0; i < job.copy.images.GetCount(); ++i)
            loaded->SetIdAt(i, job.copy.images.GetAt(i)->id);
    }
    job.selections = TslUploadSelections { true, true, true };
    job.sessionId = state->GetSessionId();
    job.userId = state->GetUserId();
    if (job.sessionId.empty()) {
        // A project that did not come from the account: the save logs in.
        CAccountSettings account;
        account.Load();
        job.userName = account.GetAccountId();
        job.password = account.GetPassword();
        job.domain = account.GetCompanyId();
    }
    job.replaceLoaded = state->GetMode() == CUploadState::kModeSaving;
    return RunAccountJob(std::move(job), runInline);
}

bool IsWorkingWithAccount()
{
    return GetLocalSaveFlag() == 0 || IsAccountSetUp();
}

int SaveAsWithDialog(bool runInline)
{
    CUploadState* state = GetUploadState();
    const bool accountSetUp = IsAccountSetUp();
    // Without an account nothing can be stored there: the local file dialog.
    if (GetLocalSaveFlag() && !accountSetUp && !state->GetOnline()) {
        SaveProjectAs();
        return kSaveDone;
    }
    CSaveAsDlg dialog(QString::fromStdString(ProposedSaveName()), true);
    if (accountSetUp)
        dialog.OfferSaveToLocal();
    if (RunDialog(dialog) != QDialog::Accepted)
        return kSaveCancelled;
    state->SetMode(CUploadState::kModeSaveAs);
    if (!GetLocalSaveFlag()) {
        // Stored into the account, the project belongs to it from now on.
        state->SetOnline(1);
        return SaveToAccount(runInline) ? kSaveDone : kSaveCancelled;
    }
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
        return SaveAsWithDialog(runInline);
    return SaveToAccount(runInline) ? kSaveDone : kSaveCancelled;
}
