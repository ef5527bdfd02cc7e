#pragma once

#include "WTCommon/AVIpcObject.h"

#include <cstdint>
#include <functional>

class AVIpcBuffer;
class AVIpcHandler;

// How long a request waits for its reply before the exchange fails.
inline constexpr uint32_t kIpcReplyTimeoutMs = 3000;

// Receives the window messages that the tablet service sends for the client's
// windows (window, message, wParam, lParam). Called on a transport reader
// thread, in the order the service sent them. The default drops them with a
// trace; the Wintab layer installs its own.
using IpcMessagePoster
    = std::function<void(uint32_t window, uint32_t message, uint32_t wParam, uint32_t lParam)>;
void SetIpcMessagePoster(IpcMessagePoster poster);

// A transport to the tablet service: one connection that moves one whole
// request out (Output) and one whole reply in (Input). Every driver made by
// this library is synchronous and used by one thread only. A driver that
// lost its connection connects again on the next Output.
//
// The driver does not own its handler. Setting the driver's error also hands
// the code to the handler.
class AVIpcDriver : public AVIpcObject {
public:
    ~AVIpcDriver() override = default;

    uint32_t AVGetType() const override { return 0x07u << 16; }
    void SetError(uint32_t code) override;

    virtual bool Connect();
    virtual bool Disconnect();
    // Read one whole reply into the buffer / write the buffer's message.
    // Both return the bytes moved (0 on failure, with an error set).
    virtual uint32_t Input(AVIpcBuffer& buffer) = 0;
    virtual uint32_t Output(AVIpcBuffer& buffer) = 0;
    virtual void SetIpcHandler(AVIpcHandler* handler);
    // Hands a window message from the service to the installed poster.
    virtual void PostMessage(uint32_t window, uint32_t message, uint32_t wParam, uint32_t lParam);

    AVIpcHandler* GetIpcHandler() const { return m_handler; }
    bool IsAsynchronous() const { return m_async; }

    // The reply wait; tests shorten it.
    void SetReplyTimeout(uint32_t ms) { m_replyTimeoutMs = ms; }
    uint32_t ReplyTimeout() const { return m_replyTimeoutMs; }

protected:
    // Tell the handler, when the driver is synchronous (which every driver of
    // this library is).
    void RaiseConnected();
    void RaiseDisconnected();

    AVIpcHandler* m_handler = nullptr;
    bool m_async = false;
    uint32_t m_replyTimeoutMs = kIpcReplyTimeoutMs;
};
