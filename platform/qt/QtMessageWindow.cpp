#include "platform/qt/QtMessageWindow.h"

#include <QMetaObject>

std::unique_ptr<CMessageWindow> CQtMessageWindowFactory::CreateMessageWindow(CMessageWindowHandler* handler)
{
    if (handler == nullptr)
        return nullptr;
    return std::make_unique<CQtMessageWindow>(handler);
}

CQtMessageWindow::CQtMessageWindow(CMessageWindowHandler* handler)
    : m_handler(handler)
{
}

intptr_t CQtMessageWindow::Send(unsigned int message, uintptr_t wParam, intptr_t lParam)
{
    return m_handler->OnWindowMessage(message, wParam, lParam);
}

bool CQtMessageWindow::Post(unsigned int message, uintptr_t wParam, intptr_t lParam)
{
    CMessageWindowHandler* handler = m_handler;
    return QMetaObject::invokeMethod(
        &m_receiver,
        [handler, message, wParam, lParam] { handler->OnWindowMessage(message, wParam, lParam); },
        Qt::QueuedConnection);
}
