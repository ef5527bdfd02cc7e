#pragma once

#include "WTDll/AVThreadConnections.h"
#include "WTDll/AVWTClientBase.h"
#include "WTDll/ClientHandler.h"

#include <atomic>
#include <cstdint>
#include <memory>

// The process's client object: starts the tablet service on the first
// Wintab call, checks its versions, caches what the conversions need, and
// sends every request over the calling thread's own connection. Owns the
// connection table; destroying it closes every connection.
class AVWTClient : public AVWTClientBase {
public:
    explicit AVWTClient(void* module, AVThreadConnections::Factory create = CreateClientHandler,
        AVThreadConnections::Destroyer destroy = DestroyClientHandler);
    ~AVWTClient() override;
    AVWTClient(const AVWTClient&) = delete;
    AVWTClient& operator=(const AVWTClient&) = delete;

    bool IsReady() override;
    bool Transact(AVIpcBuffer* buffer, int awaited) override;

    // The calling thread ends: close its connection.
    void ThreadDetach();

    AVThreadConnections* GetConnections() { return m_connections.get(); }
    // How long start-up waits for the service to answer its version queries.
    void SetStartupTimeout(uint32_t ms) { m_startupTimeoutMs = ms; }
    // How long a start-up that got no answer is remembered: calls meanwhile
    // fail at once instead of waiting for the service again.
    void SetStartupRetryDelay(uint32_t ms) { m_retryDelayMs = ms; }

    // Oldest service versions that speak this protocol.
    static constexpr uint32_t kMinImplVersion = 0x0A00;
    static constexpr uint32_t kMinStandardVersion = 0x0100;

private:
    bool Startup();
    bool StartupFailedLately() const;

    std::unique_ptr<AVThreadConnections> m_connections;
    uint32_t m_startupTimeoutMs = 3000;
    uint32_t m_retryDelayMs = 5000;
    // Set by a start-up the service did not answer; a version refused
    // answered, and is asked again at the next call.
    bool m_noAnswer = false;
    // When the last start-up without an answer ended (steady clock, ns);
    // 0 when the last start-up was answered.
    std::atomic<int64_t> m_failedAt { 0 };
};

// The kernel's id of the calling thread.
uint32_t CurrentThreadId();
