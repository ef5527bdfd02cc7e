#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

// One piece of background work on its own thread, stopped cooperatively: the
// work polls its stop token and returns soon after a stop is requested. The
// owner (on the user-interface thread) never kills the thread; Stop asks and
// then waits, so nothing the work uses goes away under it. The work reports
// to windows only by posting to the user-interface thread.
class CBackgroundWorker {
public:
    using Work = std::function<void(std::stop_token)>;

    CBackgroundWorker() = default;
    CBackgroundWorker(const CBackgroundWorker&) = delete;
    CBackgroundWorker& operator=(const CBackgroundWorker&) = delete;
    // Stops and waits.
    ~CBackgroundWorker() { Stop(); }

    // Runs the work; a previous run is stopped and waited for first.
    void Start(Work work);
    // True from Start until the work has returned.
    bool IsRunning() const { return m_running && m_running->load(); }
    void RequestStop();
    // Requests the stop and waits for the work to return.
    void Stop();

private:
    std::shared_ptr<std::atomic<bool>> m_running;
    std::jthread m_thread;
};
