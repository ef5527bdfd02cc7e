#include "app/online/WebServiceTask.h"

#include <QMetaObject>
#include <QPointer>

CWebServiceTask::CWebServiceTask(QObject* parent)
    : QObject(parent)
{
}

CWebServiceTask::~CWebServiceTask()
{
    Cancel();
    Wait();
}

void CWebServiceTask::Cancel()
{
    if (m_cancel)
        m_cancel->Cancel();
}

void CWebServiceTask::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

bool CWebServiceTask::Start(std::function<void(CRequestCancel&)> work, std::function<void()> done)
{
    if (m_running)
        return false;
    // The previous worker has posted its delivery and is ending.
    Wait();
    m_cancel = std::make_unique<CRequestCancel>();
    m_running = true;
    CRequestCancel* cancel = m_cancel.get();
    m_worker = std::thread([this, cancel, work = std::move(work), done = std::move(done)]() mutable {
        {
            const CThreadRequestCancel scope(*cancel);
            work(*cancel);
        }
        // Queued to this object: it runs on the owner's thread, and not at
        // all once the task is gone.
        QMetaObject::invokeMethod(
            this,
            [this, done = std::move(done)] {
                m_running = false;
                done();
            },
            Qt::QueuedConnection);
    });
    return true;
}
