#pragma once

#include "platform/MessageWindow.h"

#include <algorithm>
#include <deque>

// Message windows for tests: Send runs the handler at once, Post queues the
// message until the test flushes the queue by hand, as the event loop would
// when the current event returns. Windows that are destroyed take their
// queued messages with them.
class CFakeMessageWindowFactory : public CMessageWindowFactory {
public:
    struct CPosted {
        const void* window = nullptr;
        CMessageWindowHandler* handler = nullptr;
        unsigned int message = 0;
        uintptr_t wParam = 0;
        intptr_t lParam = 0;
    };

    class CWindow : public CMessageWindow {
    public:
        CWindow(CFakeMessageWindowFactory* owner, CMessageWindowHandler* handler)
            : m_owner(owner)
            , m_handler(handler)
        {
        }
        ~CWindow() override { m_owner->Forget(this); }
        intptr_t Send(unsigned int message, uintptr_t wParam, intptr_t lParam) override
        {
            return m_handler->OnWindowMessage(message, wParam, lParam);
        }
        bool Post(unsigned int message, uintptr_t wParam, intptr_t lParam) override
        {
            if (m_owner->m_refusePosts)
                return false;
            m_owner->m_posted.push_back({ this, m_handler, message, wParam, lParam });
            return true;
        }

    private:
        CFakeMessageWindowFactory* m_owner;
        CMessageWindowHandler* m_handler;
    };

    std::unique_ptr<CMessageWindow> CreateMessageWindow(CMessageWindowHandler* handler) override
    {
        if (m_refuseWindows)
            return nullptr;
        return std::make_unique<CWindow>(this, handler);
    }

    // Delivers the messages posted so far, in order; messages posted while
    // they run wait for the next flush. Returns how many ran.
    int Flush()
    {
        std::deque<CPosted> batch;
        batch.swap(m_posted);
        for (const CPosted& posted : batch)
            posted.handler->OnWindowMessage(posted.message, posted.wParam, posted.lParam);
        return static_cast<int>(batch.size());
    }

    // Flushes until nothing is posted any more.
    void FlushAll()
    {
        while (Flush() > 0) { }
    }

    int PostedCount() const { return static_cast<int>(m_posted.size()); }

    bool m_refuseWindows = false;
    bool m_refusePosts = false;

private:
    void Forget(const void* window)
    {
        m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(),
                           [window](const CPosted& posted) { return posted.window == window; }),
            m_posted.end());
    }

    std::deque<CPosted> m_posted;
};

// One factory for the whole test program, installed on first use: hubs keep
// their window for their lifetime, so the factory must outlive them.
inline CFakeMessageWindowFactory& GetFakeMessageWindows()
{
    static CFakeMessageWindowFactory* factory = [] {
        auto* made = new CFakeMessageWindowFactory;
        InstallMessageWindowFactory(made);
        return made;
    }();
    return *factory;
}
