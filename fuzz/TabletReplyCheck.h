#pragma once

#include "WTCommon/AVIpcBuffer.h"
#include "WTDll/AVWTClientBase.h"
#include "WTDll/PenBridge32.h"
#include "WTDll/WintabConvert.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

// A client object whose service answers with the given replies, in order,
// checked as the transport checks them; with none left every exchange fails
// like a dead connection.
class CReplayedService : public AVWTClientBase {
public:
    bool IsReady() override { return true; }
    bool Transact(AVIpcBuffer* buffer, int awaited) override
    {
        if (awaited == -1)
            return true;
        if (m_replies.empty())
            return false;
        const std::string_view reply = m_replies.front();
        m_replies.pop_front();
        uint8_t* data = buffer->Reserve(static_cast<uint32_t>(reply.size()));
        if (!data)
            return false;
        if (!reply.empty())
            std::memcpy(data, reply.data(), reply.size());
        return ReplyAccepted(data, static_cast<uint32_t>(reply.size()), awaited);
    }

    std::deque<std::string_view> m_replies;
};

// Runs a Wintab client's calls against replies a hostile service might send.
// The bytes are chunks of one call selector, a 16-bit length and that many
// reply bytes; all replies are queued, then each selector makes its call,
// which takes as many replies as it asks for. Every buffer handed to the
// library is exactly as large as the caller would make it, so that the
// sanitizers see any write past one.
inline void RunTabletReplies(std::string_view bytes)
{
    CReplayedService service;
    std::vector<uint8_t> selectors;
    while (bytes.size() >= 3) {
        const uint8_t selector = static_cast<uint8_t>(bytes[0]);
        const std::size_t length = static_cast<uint8_t>(bytes[1]) | (static_cast<uint8_t>(bytes[2]) << 8);
        bytes.remove_prefix(3);
        const std::string_view reply = bytes.substr(0, length);
        bytes.remove_prefix(reply.size());
        selectors.push_back(selector);
        service.m_replies.push_back(reply);
    }
    service.m_largestInfoSize = 256;
    service.m_extensionMask = selectors.empty() ? 0u : (selectors[0] & 0x80u) << 8;
    AVWTClientBase* previous = g_pWTClient;
    g_pWTClient = &service;

    static constexpr UINT kCategories[]
        = { WTI_INTERFACE, WTI_STATUS, WTI_DEFCONTEXT, WTI_DEFSYSCTX, WTI_DEVICES, WTI_CURSORS, WTI_EXTENSIONS };
    HCTX context = nullptr;
    uint32_t packetData = PK_X | PK_Y;
    for (const uint8_t selector : selectors) {
        const uint32_t pick = selector >> 4;
        switch (selector & 0x0F) {
        case 0:
        case 1: {
            std::vector<uint8_t> out(service.m_largestInfoSize);
            const UINT category = kCategories[pick % (sizeof(kCategories) / sizeof(kCategories[0]))];
            if ((selector & 0x0F) == 0)
                WTInfoA(category, pick % 5 + 1, out.data());
            else
                WTInfoW(category, pick % 5 + 1, out.data());
            break;
        }
        case 2: {
            LOGCONTEXTA ctx {};
            ctx.lcPktData = (pick & 1 ? PK_CONTEXT : 0) | (pick & 2 ? PK_SERIAL_NUMBER : 0) | PK_X | PK_Y
                | (pick & 4 ? PK_NORMAL_PRESSURE : 0) | (pick & 8 ? PK_ORIENTATION : 0);
            if (HCTX opened = WTOpenA(nullptr, &ctx, TRUE)) {
                context = opened;
                packetData = ctx.lcPktData;
            }
            break;
        }
        case 3:
        case 4: {
            const int count = static_cast<int>(pick % 4 + 1);
            std::vector<uint8_t> out(count * PacketSize(packetData, service.m_extensionMask));
            if ((selector & 0x0F) == 3)
                WTPacketsGet(context, count, out.data());
            else
                WTDataGet(context, 0, 0xFFFF, count, out.data(), nullptr);
            break;
        }
        case 5: {
            std::vector<uint8_t> out(PacketSize(packetData, service.m_extensionMask));
            WTPacket(context, pick, out.data());
            break;
        }
        case 6: {
            LOGCONTEXTW ctx {};
            WTGetW(context, &ctx);
            break;
        }
        case 7: {
            LOGCONTEXTA ctx {};
            ctx.lcPktData = PK_X | (pick & 1 ? PK_BUTTONS : 0);
            if (WTSetA(context, &ctx))
                packetData = ctx.lcPktData;
            break;
        }
        case 8: {
            UINT oldest = 0;
            UINT newest = 0;
            WTQueuePacketsEx(context, &oldest, &newest);
            break;
        }
        case 9: {
            std::vector<uint8_t> out(service.m_contextSaveSize);
            WTSave(context, out.data());
            break;
        }
        case 10: {
            UINT marks[2] = {};
            WTMgrCsrPressureBtnMarksEx(nullptr, pick, marks, marks + 1);
            break;
        }
        case 11: {
            BYTE logical[32] = {};
            BYTE system[32] = {};
            WTMgrCsrButtonMap(nullptr, pick, logical, system);
            break;
        }
        default:
            WTClose(context);
            break;
        }
    }
    g_pWTClient = previous;
}
