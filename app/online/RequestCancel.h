#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>

// A cancellation shared between the thread that runs web-service requests and
// the thread that may stop them. Cancel may be called from any thread at any
// time: it marks the token and wakes the transfer now waiting, which then ends
// at once instead of at its next time-out. A cancelled token stays cancelled.
class CRequestCancel {
public:
    CRequestCancel() = default;
    CRequestCancel(const CRequestCancel&) = delete;
    CRequestCancel& operator=(const CRequestCancel&) = delete;

    void Cancel();
    bool IsCancelled() const { return m_cancelled.load(); }

    // Called by the client around one transfer: the waker interrupts its wait.
    // The client clears it (null) before the transfer's handles go away.
    void SetWaker(std::function<void()> waker);

private:
    std::atomic<bool> m_cancelled { false };
    std::mutex m_mutex;
    std::function<void()> m_waker;
};

// The token of the calling thread: the one a worker installed for itself
// (CThreadRequestCancel), or null. Clients that were given no token of their
// own use it, so every request a worker's job makes is cancelled with it.
CRequestCancel* GetThreadRequestCancel();

// Installs a token as the calling thread's for the life of the scope and puts
// the previous one back afterwards. Made with a stop token, the scope has a
// token of its own that is cancelled when the stop is requested.
class CThreadRequestCancel {
public:
    explicit CThreadRequestCancel(CRequestCancel& cancel);
    explicit CThreadRequestCancel(std::stop_token stop);
    ~CThreadRequestCancel();
    CThreadRequestCancel(const CThreadRequestCancel&) = delete;
    CThreadRequestCancel& operator=(const CThreadRequestCancel&) = delete;

private:
    struct CancelOnStop {
        CRequestCancel* cancel;
        void operator()() const { cancel->Cancel(); }
    };

    CRequestCancel m_own;
    std::optional<std::stop_callback<CancelOnStop>> m_onStop;
    CRequestCancel* m_previous;
};
