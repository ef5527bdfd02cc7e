#include "app/UploadProjectCommand.h"

#include "FloorPlan/Command/CommandManager.h"
#include "app/AccountSave.h"
#include "app/ProjectUploadDlg.h"
#include "app/UploadState.h"
#include "app/online/AccountSettings.h"
#include "app/online/OnlineText.h"
#include "app/online/ProjectAccountClient.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/ProjectState.h"

#include <memory>
#include <new>

namespace {

constexpr unsigned int kSetupAccountFirstId = 41548u; // "Please setup account first."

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
    if (!settings.IsSetUp()) {
        GetMessageHelper()->Warning(kSetupAccountFirstId, 0, owner);
        return;
    }
    CProjectUploadDlg dialog(true, state->GetMainWindow());
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    // A second upload while one runs is refused without a word.
    if (state->IsBusy())
        return;
    TslAccountJob job;
    job.copy = MakeUploadCopy(ProjectTitleOf(GetProjectFileName()));
    if (!job.copy.made)
        return;
    state->SetAccountId(settings.GetAccountId());
    // The job has its own copies: this command is gone once Execute returns.
    job.upload = true;
    job.userName = settings.GetAccountId();
    job.password = settings.GetPassword();
    job.domain = settings.GetCompanyId();
    job.selections = TslUploadSelections { state->GetFloorPlan() != 0, state->GetMaterialDiagram() != 0,
        state->GetProposal() != 0 };
    RunAccountJob(std::move(job));
}
