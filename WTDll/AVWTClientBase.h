#pragma once

#include "WTDll/PenBridge32.h"

#include <atomic>
#include <cstdint>

class AVIpcBuffer;

// What the Wintab exports need of the process's one client object: the
// start-up gate, the exchange of one request over the calling thread's
// connection, the window-handle mapping, and the values cached at start-up
// that the conversions use. The cached values are atomics because start-up
// runs on whichever thread calls first while other threads may already read
// them.
class AVWTClientBase {
public:
    virtual ~AVWTClientBase() = default;

    virtual HWND MapWindowFromServer(uint32_t window)
    {
        return reinterpret_cast<HWND>(static_cast<uintptr_t>(window));
    }
    virtual uint32_t MapWindowToServer(HWND window)
    {
        return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window));
    }
    // True when requests may be sent; runs the first-use start-up.
    virtual bool IsReady() = 0;
    // Sends the request held in `buffer` and reads the reply into the same
    // buffer. awaited > 0: exactly that many bytes; 0: one whole reply;
    // -1: no reply. True when the exchange worked and the reply status is
    // 0 or 0x40000000.
    virtual bool Transact(AVIpcBuffer* buffer, int awaited) = 0;

    std::atomic<uint32_t> m_extensionMask { 0 };
    std::atomic<uint32_t> m_largestInfoSize { 2048 };
    std::atomic<uint16_t> m_extensionValueCount { 0 };
    std::atomic<uint32_t> m_contextSaveSize { 0 };
    std::atomic<uint8_t> m_started { 0 };
    void* m_module = nullptr;
};

// The process's client object, made when the library is loaded and destroyed
// when it is unloaded; null outside that time.
extern AVWTClientBase* g_pWTClient;

// The checks every reply passes before an export looks at it: at least the
// status word, exactly `awaited` bytes when a size is awaited, and a status
// of 0 or 0x40000000.
bool ReplyAccepted(const uint8_t* reply, uint32_t length, int awaited);
