#pragma once

#include "core/PlatformSlot.h"

#include <cstdint>
#include <memory>

// Receives the private messages of a hidden message window.
class CMessageWindowHandler {
public:
    virtual intptr_t OnWindowMessage(unsigned int message, uintptr_t wParam, intptr_t lParam) = 0;

protected:
    ~CMessageWindowHandler() = default;
};

// A hidden window that is never shown, used to run work later on the
// user-interface thread. Send runs the handler before it returns; Post queues
// the message on the thread's event loop, which hands it to the handler after
// the current event has been handled. Messages posted to a window that is
// destroyed before they run are dropped.
class CMessageWindow {
public:
    virtual ~CMessageWindow() = default;
    virtual intptr_t Send(unsigned int message, uintptr_t wParam, intptr_t lParam) = 0;
    // False when the message could not be queued.
    virtual bool Post(unsigned int message, uintptr_t wParam, intptr_t lParam) = 0;
};

// Makes message windows. The handler must outlive the window it is given to.
class CMessageWindowFactory {
public:
    // A new window, or null when none can be made.
    virtual std::unique_ptr<CMessageWindow> CreateMessageWindow(CMessageWindowHandler* handler) = 0;

protected:
    ~CMessageWindowFactory() = default;
};

inline void InstallMessageWindowFactory(CMessageWindowFactory* factory)
{
    CPlatformSlot<CMessageWindowFactory>::Install(factory);
}

// The installed factory, or null when none is installed.
inline CMessageWindowFactory* GetMessageWindowFactory()
{
    return CPlatformSlot<CMessageWindowFactory>::Get();
}
