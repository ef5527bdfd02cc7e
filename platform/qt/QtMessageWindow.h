#pragma once

#include "platform/MessageWindow.h"

#include <QObject>

// Message windows on the Qt event loop: a posted message becomes a queued
// invocation on a QObject of the window, so Qt drops it when the window is
// destroyed first. Windows belong to the thread that makes them (the
// user-interface thread).
class CQtMessageWindowFactory : public CMessageWindowFactory {
public:
    std::unique_ptr<CMessageWindow> CreateMessageWindow(CMessageWindowHandler* handler) override;
};

class CQtMessageWindow : public CMessageWindow {
public:
    explicit CQtMessageWindow(CMessageWindowHandler* handler);
    intptr_t Send(unsigned int message, uintptr_t wParam, intptr_t lParam) override;
    bool Post(unsigned int message, uintptr_t wParam, intptr_t lParam) override;

private:
    CMessageWindowHandler* m_handler = nullptr;
    QObject m_receiver;
};
