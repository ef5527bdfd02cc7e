#include "app/BackgroundWorker.h"

void CBackgroundWorker::Start(Work work)
{
    Stop();
    auto running = std::make_shared<std::atomic<bool>>(true);
    m_running = running;
    m_thread = std::jthread([work = std::move(work), running](std::stop_token stop) {
        try {
            work(stop);
        } catch (...) {
            // A failing background job ends like a finished one; it has no
            // one to report to.
        }
        running->store(false);
    });
}

void CBackgroundWorker::RequestStop()
{
    if (m_thread.joinable())
        m_thread.request_stop();
}

void CBackgroundWorker::Stop()
{
    if (!m_thread.joinable())
        return;
    m_thread.request_stop();
    m_thread.join();
}
