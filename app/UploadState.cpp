#include "app/UploadState.h"

#include "app/UploadProgressDlg.h"
#include "app/online/RequestCancel.h"

#include <QApplication>
#include <QMetaObject>

namespace {

int g_localSave = 1;
std::string g_accountFileName;
int g_shellSaveMode = 0;

} // namespace

CUploadState::~CUploadState()
{
    m_worker.Stop();
}

bool CUploadState::StartWork(std::function<Finish(std::stop_token)> work)
{
    if (m_busy || m_worker.IsRunning())
        return false;
    m_busy = true;
    if (CUploadProgressDlg* progress = ProgressDialog())
        progress->Start();
    QPointer<CUploadProgressDlg> dialog = m_progress;
    m_worker.Start([this, work = std::move(work), dialog](std::stop_token stop) {
        Finish finish;
        {
            // Every request the work makes ends at once when the worker stops.
            const CThreadRequestCancel cancel(stop);
            try {
                finish = work(stop);
            } catch (...) {
                finish = nullptr;
            }
        }
        m_busy = false;
        const bool stopped = stop.stop_requested();
        if (!qApp)
            return;
        QMetaObject::invokeMethod(
            qApp,
            [dialog, finish = std::move(finish), stopped] {
                if (dialog)
                    dialog->Finish();
                if (!stopped && finish)
                    finish();
            },
            Qt::QueuedConnection);
    });
    return true;
}

CUploadProgressDlg* CUploadState::ProgressDialog()
{
    if (!m_progress && m_mainWindow) {
        m_progress = new CUploadProgressDlg(m_mainWindow);
        m_progress->SetStopRequest([this] { StopWork(); });
    }
    return m_progress;
}

CUploadState* GetUploadState()
{
    static CUploadState state;
    return &state;
}

int GetLocalSaveFlag()
{
    return g_localSave;
}

void SetLocalSaveFlag(int flag)
{
    g_localSave = flag;
}

const std::string& GetAccountFileName()
{
    return g_accountFileName;
}

void SetAccountFileName(const std::string& name)
{
    g_accountFileName = name;
}

int GetShellSaveMode()
{
    return g_shellSaveMode;
}

void SetShellSaveMode(int mode)
{
    g_shellSaveMode = mode;
}
