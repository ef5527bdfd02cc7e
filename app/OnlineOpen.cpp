#include "app/OnlineOpen.h"

#include "app/DownloadFolder.h"
#include "app/UploadState.h"
#include "app/online/SelectOnlineProjectDlg.h"
#include "platform/qt/DialogRunner.h"

void ApplyOnlineOpen(const TslOnlineOpened& opened)
{
    if (opened.local) {
        SetLocalSaveFlag(1);
        GetUploadState()->SetOnline(0);
        return;
    }
    SetLocalSaveFlag(0);
    SetAccountFileName(opened.accountName);
    CUploadState* state = GetUploadState();
    state->SetSessionId(opened.sessionId);
    state->SetUserId(opened.userId);
    state->SetOnline(1);
}

bool RunSelectOnlineProject(QWidget* parent)
{
    const CUploadState* state = GetUploadState();
    TslOnlineOpenSetup setup;
    setup.downloadFolder = GetDownloadFolder()->GetFolder();
    setup.sessionId = state->GetSessionId();
    setup.userId = state->GetUserId();
    // The list comes up for every File Open while an account is set up, so
    // a local file must always be reachable from it.
    setup.online = true;
    CSelectOnlineProjectDlg dialog(setup, parent);
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    ApplyOnlineOpen({ dialog.OpenedLocalFile(), dialog.GetOpenedAccountName(), dialog.GetSessionId(),
        dialog.GetUserId() });
    return true;
}
