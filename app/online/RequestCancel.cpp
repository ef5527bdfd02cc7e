#include "app/online/RequestCancel.h"

namespace {
thread_local CRequestCancel* t_threadCancel = nullptr;
}

void CRequestCancel::Cancel()
{
    m_cancelled.store(true);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_waker)
        m_waker();
}

void CRequestCancel::SetWaker(std::function<void()> waker)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waker = std::move(waker);
}

CRequestCancel* GetThreadRequestCancel()
{
    return t_threadCancel;
}

void SetThreadRequestCancel(CRequestCancel* cancel)
{
    t_threadCancel = cancel;
}
