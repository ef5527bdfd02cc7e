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

CThreadRequestCancel::CThreadRequestCancel(CRequestCancel& cancel)
    : m_previous(t_threadCancel)
{
    t_threadCancel = &cancel;
}

CThreadRequestCancel::CThreadRequestCancel(std::stop_token stop)
    : m_previous(t_threadCancel)
{
    m_onStop.emplace(std::move(stop), CancelOnStop { &m_own });
    t_threadCancel = &m_own;
}

CThreadRequestCancel::~CThreadRequestCancel()
{
    t_threadCancel = m_previous;
}
