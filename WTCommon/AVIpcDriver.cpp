#include "WTCommon/AVIpcDriver.h"

#include "WTCommon/AVIpcHandler.h"
#include "WTCommon/DebugTrace.h"

#include <memory>
#include <mutex>

namespace {

std::mutex& PosterMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IpcMessagePoster>& Poster()
{
    static std::shared_ptr<IpcMessagePoster> poster;
    return poster;
}

} // namespace

void SetIpcMessagePoster(IpcMessagePoster poster)
{
    std::lock_guard lock(PosterMutex());
    Poster() = poster ? std::make_shared<IpcMessagePoster>(std::move(poster)) : nullptr;
}

void AVIpcDriver::SetError(uint32_t code)
{
    AVIpcObject::SetError(code);
    if (m_handler != nullptr) {
        m_handler->SetError(code);
    }
}

bool AVIpcDriver::Connect()
{
    DebugTrace("AVIpcDriver::Connect() Started at:  %d\n", GetTickCount());
    return true;
}

bool AVIpcDriver::Disconnect()
{
    DebugTrace("AVIpcDriver::Disconnect() Started at:  %d\n", GetTickCount());
    return true;
}

void AVIpcDriver::SetIpcHandler(AVIpcHandler* handler)
{
    DebugTrace("AVIpcDriver::SetIpcHandler() Started at:  %d\n", GetTickCount());
    m_handler = handler;
}

void AVIpcDriver::PostMessage(uint32_t window, uint32_t message, uint32_t wParam, uint32_t lParam)
{
    std::shared_ptr<IpcMessagePoster> poster;
    {
        std::lock_guard lock(PosterMutex());
        poster = Poster();
    }
    if (poster) {
        (*poster)(window, message, wParam, lParam);
    } else {
        DebugTrace(
            "AVIpcDriver::PostMessage() no receiver for message (%u) at:  %d\n", message, GetTickCount());
    }
}

void AVIpcDriver::RaiseConnected()
{
    if (m_handler != nullptr && !m_async) {
        m_handler->Connected();
    }
}

void AVIpcDriver::RaiseDisconnected()
{
    if (m_handler != nullptr && !m_async) {
        m_handler->Disconnected();
    }
}
