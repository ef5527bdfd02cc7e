#pragma once

#include "app/BackgroundWorker.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>

class CUploadProgressDlg;

// The online upload's process-wide state: how the open project is saved
// (mode), the account session it came from, the choices of the Project
// Upload dialog, and the one worker on which an account save or an upload
// runs while the busy flag is set. User-interface thread only, except the
// busy flag, which the worker writes.
class CUploadState {
public:
    static constexpr int kModeSaving = 0; // a save runs; during an account save: the project is in the account
    static constexpr int kModeSaveAs = 1; // the Save As dialog was confirmed
    static constexpr int kModeSaved = 2; // saved locally, or its old resources were replaced

    CUploadState() = default;
    CUploadState(const CUploadState&) = delete;
    CUploadState& operator=(const CUploadState&) = delete;
    ~CUploadState();

    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    const std::string& GetSessionId() const { return m_sessionId; }
    void SetSessionId(const std::string& id) { m_sessionId = id; }
    const std::string& GetUserId() const { return m_userId; }
    void SetUserId(const std::string& id) { m_userId = id; }
    // Non-zero while the open project belongs to the account.
    int GetOnline() const { return m_online; }
    void SetOnline(int online) { m_online = online; }

    const std::string& GetCustomerName() const { return m_customerName; }
    void SetCustomerName(const std::string& name) { m_customerName = name; }
    const std::string& GetCustomerEmail() const { return m_customerEmail; }
    void SetCustomerEmail(const std::string& email) { m_customerEmail = email; }
    int GetEmailFlag() const { return m_emailFlag; }
    void SetEmailFlag(int flag) { m_emailFlag = flag; }
    int GetMaterialDiagram() const { return m_materialDiagram; }
    void SetMaterialDiagram(int flag) { m_materialDiagram = flag; }
    int GetFloorPlan() const { return m_floorPlan; }
    void SetFloorPlan(int flag) { m_floorPlan = flag; }
    int GetProposal() const { return m_proposal; }
    void SetProposal(int flag) { m_proposal = flag; }

    // The account identity the Upload Project command read last.
    const std::string& GetAccountId() const { return m_accountId; }
    void SetAccountId(const std::string& id) { m_accountId = id; }

    // The window that owns the progress dialog and the messages.
    QWidget* GetMainWindow() const { return m_mainWindow; }
    void SetMainWindow(QWidget* window) { m_mainWindow = window; }

    // Set while an account save or an upload runs on the worker.
    bool IsBusy() const { return m_busy; }
    // The worker of the running save or upload. The main window asks before
    // it closes while it runs, then stops it and waits for it.
    CBackgroundWorker& Worker() { return m_worker; }

    // Runs the work on the worker unless one runs already (then false). The
    // busy flag is set while it runs; its requests are cancelled when the
    // worker is stopped. The Upload File dialog is shown from the start; once
    // the work returned, the dialog is hidden and, unless the work was
    // stopped, what the work returned runs on the user-interface thread.
    using Finish = std::function<void()>;
    bool StartWork(std::function<Finish(std::stop_token)> work);
    // Cancels the running work and waits for it.
    void StopWork() { m_worker.Stop(); }

    // The main window's Upload File dialog (made on first use).
    CUploadProgressDlg* ProgressDialog();

private:
    int m_mode = kModeSaved;
    std::string m_sessionId;
    std::string m_userId;
    int m_online = 0;
    std::string m_customerName;
    std::string m_customerEmail;
    int m_emailFlag = 0;
    int m_materialDiagram = 1;
    int m_floorPlan = 1;
    int m_proposal = 1;
    std::string m_accountId;
    QPointer<QWidget> m_mainWindow;
    QPointer<CUploadProgressDlg> m_progress;
    std::atomic<bool> m_busy { false };
    CBackgroundWorker m_worker;
};

CUploadState* GetUploadState();

// Where File Save goes: non-zero (the default) saves to the local file, zero
// stores into the online account under the current account file name.
int GetLocalSaveFlag();
void SetLocalSaveFlag(int flag);
const std::string& GetAccountFileName();
void SetAccountFileName(const std::string& name);
// While 1, the shell's save entry saves locally at once (set by the upload
// command around the save of its copy).
int GetShellSaveMode();
void SetShellSaveMode(int mode);
