#pragma once

#include "WTCommon/WireBytes.h"
#include "WTDll/AVWTClientBase.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// "03 02 78 56" -> bytes.
Bytes Hex(const std::string& text);

// A client object that answers each request with the next scripted reply and
// records what was sent. A reply is checked the way the transport checks it
// (exact size when one is awaited, status word). With no reply left, or for a
// reply marked as lost, the exchange fails like a dead connection.
class CScriptedClient : public AVWTClientBase {
public:
    struct Sent {
        Bytes bytes;
        int awaited;
    };

    bool IsReady() override
    {
        ++m_readyCalls;
        return m_ready;
    }
    bool Transact(AVIpcBuffer* buffer, int awaited) override;

    void Reply(const Bytes& reply) { m_replies.push_back(reply); }
    void LoseReply() { m_replies.push_back(std::nullopt); }

    bool m_ready = true;
    int m_readyCalls = 0;
    std::vector<Sent> m_sent;

private:
    std::deque<std::optional<Bytes>> m_replies;
};

// Installs a scripted client as the process's client object for one test.
class CScriptedClientScope {
public:
    explicit CScriptedClientScope(CScriptedClient& client)
        : m_previous(g_pWTClient)
    {
        g_pWTClient = &client;
    }
    ~CScriptedClientScope() { g_pWTClient = m_previous; }

private:
    AVWTClientBase* m_previous;
};
