#include "WTDll/ScriptedClient.h"

#include "WTCommon/AVIpcBuffer.h"

#include <cstring>
#include <sstream>

Bytes Hex(const std::string& text)
{
    Bytes out;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte)
        out.push_back(static_cast<uint8_t>(std::stoul(byte, nullptr, 16)));
    return out;
}

bool CScriptedClient::Transact(AVIpcBuffer* buffer, int awaited)
{
    m_sent.push_back({ Bytes(buffer->Data(), buffer->Data() + buffer->Length()), awaited });
    if (awaited == -1)
        return true;
    if (m_replies.empty())
        return false;
    const std::optional<Bytes> next = m_replies.front();
    m_replies.pop_front();
    if (!next)
        return false;
    const Bytes& reply = *next;
    uint8_t* data = buffer->Reserve(static_cast<uint32_t>(reply.size()));
    if (!data)
        return false;
    std::memcpy(data, reply.data(), reply.size());
    return ReplyAccepted(data, static_cast<uint32_t>(reply.size()), awaited);
}
