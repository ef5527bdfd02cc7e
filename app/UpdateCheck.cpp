#include "app/UpdateCheck.h"

#include <QMetaObject>

CUpdateCheck::CUpdateCheck()
    : m_check(&IsProductUpdateAvailable)
{
}

void CUpdateCheck::Start(QObject* receiver, std::function<void()> onFound)
{
    m_worker.Start([check = m_check, receiver, onFound = std::move(onFound)](std::stop_token stop) {
        if (!check(stop) || stop.stop_requested())
            return;
        // Queued: a call still waiting when the receiver goes is dropped.
        QMetaObject::invokeMethod(receiver, onFound, Qt::QueuedConnection);
    });
}

bool IsProductUpdateAvailable(std::stop_token stop)
{
    (void)stop;
    return false;
}
