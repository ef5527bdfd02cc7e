#include "app/UploadProjectCommand.h"

#include "FloorPlan/Command/CommandManager.h"
#include "app/AccountSave.h"
#include "app/ProjectUploadDlg.h"
#include "app/UploadState.h"
#include "app/online/AccountSettings.h"
#include "app/online/ProjectAccountClient.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/ProjectState.h"

#include <memory>
#include <new>

namespace {

constexpr unsigned int kSetupAccountFirstId = 41548u; // "Please setup account first."

// The project's file name without its folder and its extension.
std::string ProjectTitle()
{
    std::string name = GetFileNameFromPath(GetProjectFileName());
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

} // namespace

CCommand* CUploadProjectCommand::Create(CShapeSet*)
{
    return new (std::nothrow) CUploadProjectCommand;
}

void CUploadProjectCommand::Register()
{
    GetCommandManager()->RegisterCommand("UploadProject", &CUploadProjectCommand::Create);
}

void CUploadProjectCommand::Execute()
{
    CUploadState* state = GetUploadState();
    TslWindow* owner = ToTslWindow(state->GetMainWindow());
    CAccountSettings settings;
    settings.Load();
    if (settings.GetAccountId().empty() || settings.GetPassword().empty() || settings.GetCompanyId().empty()) {
        GetMessageHelper()->Warning(kSetupAccountFirstId, 0, owner);
        return;
    }
    CProjectUploadDlg dialog(true, state->GetMainWindow());
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    // A second upload while one runs is refused without a word.
    if (state->IsBusy())
        return;
    auto copy = std::make_shared<TslUploadCopy>(MakeUploadCopy(ProjectTitle()));
    if (!copy->made)
        return;
    state->SetAccountId(settings.GetAccountId());

    // The worker has its own copies: this command is gone once Execute returns.
    const std::string accountId = settings.GetAccountId();
    const std::string password = settings.GetPassword();
    const std::string companyId = settings.GetCompanyId();
    const TslUploadSelections selections { state->GetFloorPlan() != 0, state->GetMaterialDiagram() != 0,
        state->GetProposal() != 0 };
    auto loaded = std::make_shared<CDiagramImageList>(*GetLoadedDiagramList());
    CWebServiceUrls* urls = &GetAccountUrls();
    const bool started = state->StartWork([copy, loaded, accountId, password, companyId, selections, urls](
                         std::stop_token) -> CUploadState::Finish {
        TslAccountOutcome outcome;
        {
            CProjectAccountClient client(*urls, &copy->images, loaded.get());
            client.SetUserName(accountId);
            client.SetPassword(password);
            client.SetDomain(companyId);
            client.SetFilePath(copy->folder);
            client.SetFileName(copy->name);
            client.SetUploadSelections(selections);
            outcome = client.UploadProject();
        }
        RemoveUploadCopy(*copy);
        return [outcome] { ShowAccountOutcome(outcome, ToTslWindow(GetUploadState()->GetMainWindow())); };
    });
    if (!started)
        RemoveUploadCopy(*copy);
}
