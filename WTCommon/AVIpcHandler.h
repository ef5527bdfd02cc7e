#pragma once

#include "WTCommon/AVIpcObject.h"

#include <cstdint>
#include <memory>

class AVIpcBuffer;
#include "WTCommon/AVIpcDriver.h"

// What a handler hears from its driver. The per-thread client handler
// implements it to keep the error code and ignore the notifications.
class AVIpcHandlerNotify {
public:
    virtual ~AVIpcHandlerNotify() = default;
    virtual void SetError(uint32_t code) = 0;
    virtual void Connected() = 0;
    virtual void Disconnected() = 0;
    virtual void InputComplete(AVIpcBuffer& buffer) = 0;
    virtual void OutputComplete(AVIpcBuffer& buffer) = 0;
};

// Runs request/reply exchanges over the driver it owns. One handler per
// client thread, used by that thread only.
class AVIpcHandler : public AVIpcObject, public AVIpcHandlerNotify {
public:
    // Awaited sizes for Transact besides an exact byte count.
    static constexpr int32_t kWholeReply = 0;
    static constexpr int32_t kNoReply = -1;

    AVIpcHandler() = default;
    explicit AVIpcHandler(std::unique_ptr<AVIpcDriver> driver);
    // Detaches and deletes the driver.
    ~AVIpcHandler() override;
    AVIpcHandler(const AVIpcHandler&) = delete;
    AVIpcHandler& operator=(const AVIpcHandler&) = delete;

    uint32_t AVGetType() const override { return 0x0Du << 16; }
    uint32_t GetError() const override { return AVIpcObject::GetError(); }
    void SetError(uint32_t code) override { AVIpcObject::SetError(code); }

    // The driver's notifications; they do nothing here.
    void Connected() override { }
    void Disconnected() override { }
    void InputComplete(AVIpcBuffer&) override { }
    void OutputComplete(AVIpcBuffer&) override { }

    bool Connect();
    bool Disconnect();
    // Clear the buffer's error and count, let the driver move the message and
    // return the bytes moved (0 without a driver).
    uint32_t Input(AVIpcBuffer& buffer);
    uint32_t Output(AVIpcBuffer& buffer);

    // Replaces (and deletes) the current driver.
    void SetIpcDriver(std::unique_ptr<AVIpcDriver> driver);
    AVIpcDriver* GetIpcDriver() const { return m_driver.get(); }

    // Sends the buffer's request and reads its reply into the same buffer.
    // awaited: n > 0 exactly n bytes; kWholeReply one reply of any length;
    // kNoReply reads nothing. True when the request went out whole, the reply
    // has the awaited size (at least its 4-byte status) and its status is 0
    // or 0x40000000.
    bool Transact(AVIpcBuffer& buffer, int32_t awaited);

private:
    std::unique_ptr<AVIpcDriver> m_driver;
};
