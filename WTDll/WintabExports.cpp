// The exported Wintab functions. Each one asks the client object whether
// requests may be sent, builds one request in a fresh buffer, exchanges it
// over the calling thread's connection and converts the reply. Failures of
// any kind give the function's 0 result; nothing is shown or raised.

#include "WTCommon/AVIpcBuffer.h"
#include "WTCommon/WireBytes.h"
#include "WTDll/AVWTClientBase.h"
#include "WTDll/PenBridge32.h"
#include "WTDll/RequestIds.h"
#include "WTDll/WintabConvert.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

AVWTClientBase* ReadyClient()
{
    AVWTClientBase* client = g_pWTClient;
    return client != nullptr && client->IsReady() ? client : nullptr;
}

uint32_t HandleValue(const void* handle)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
}

template <typename H> H HandleFrom(uint32_t value)
{
    return reinterpret_cast<H>(static_cast<uintptr_t>(value));
}

uint32_t Flag(BOOL value)
{
    return value != 0 ? 1 : 0;
}

// The packet data of each context this process opened, as its caller holds
// it. The caller sizes its packet buffers by its own context, so the packets
// of a reply are laid out by that, never by the mask the service names.
class CContextPacketData {
public:
    void Remember(uint32_t context, uint32_t packetData)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_packetData[context] = packetData;
    }
    void Forget(uint32_t context)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_packetData.erase(context);
    }
    bool Find(uint32_t context, uint32_t& packetData)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_packetData.find(context);
        if (found == m_packetData.end())
            return false;
        packetData = found->second;
        return true;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<uint32_t, uint32_t> m_packetData;
};

CContextPacketData& ContextPacketData()
{
    static CContextPacketData table;
    return table;
}

uint32_t PacketDataOf(const void* context, bool wide)
{
    return wide ? static_cast<const LOGCONTEXTW*>(context)->lcPktData
                : static_cast<const LOGCONTEXTA*>(context)->lcPktData;
}

bool IsNotGiven(const void* p)
{
    return p == nullptr || p == reinterpret_cast<const void*>(static_cast<intptr_t>(-1));
}

// One request and, after Exchange, its reply in the same buffer.
class CRequest {
public:
    CRequest(uint16_t id, uint32_t size)
    {
        m_data = m_buffer.Reserve(size);
        if (m_data) {
            std::memset(m_data, 0, size);
            PutU16(m_data, id);
        }
    }
    explicit operator bool() const { return m_data != nullptr; }
    uint8_t* Data() { return m_data; }

    bool Exchange(AVWTClientBase* client, int awaited)
    {
        if (!client->Transact(&m_buffer, awaited))
            return false;
        m_data = m_buffer.Data();
        return ReplyAccepted(m_data, m_buffer.Length(), awaited);
    }
    const uint8_t* Reply() const { return m_data; }
    uint32_t ReplyLength() const { return m_buffer.Length(); }
    uint32_t Status() const { return GetU32(m_data); }

private:
    AVIpcBuffer m_buffer;
    uint8_t* m_data = nullptr;
};

// The categories whose whole sizes start-up asks for.
bool IsMeasuredCategory(UINT category)
{
    switch (category) {
    case WTI_INTERFACE:
    case WTI_STATUS:
    case WTI_DEFCONTEXT:
    case WTI_DEFSYSCTX:
    case WTI_DEVICES:
    case WTI_CURSORS:
    case WTI_EXTENSIONS:
    case WTI_EXTENSIONS + 1:
        return true;
    default:
        return false;
    }
}

UINT InfoCommon(UINT category, UINT index, LPVOID output, bool wide)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return 0;
    if (category == 0)
        return client->m_largestInfoSize;
    CRequest request(IPC_WTINFO, 6);
    if (!request)
        return 0;
    PutU16(request.Data() + 2, category);
    PutU16(request.Data() + 4, index);
    if (!request.Exchange(client, IPC_AWAIT_WHOLE))
        return 0;
    std::vector<uint8_t> converted;
    if (!ConvertInfoReply(
            request.Reply(), request.ReplyLength(), wide, client->m_extensionValueCount, converted))
        return 0;
    const uint32_t largest = client->m_largestInfoSize;
    if (output == nullptr)
        return largest == 0 ? 0 : static_cast<UINT>(converted.size());
    // The largest info size is the whole size of the biggest of the
    // categories start-up measured, so no item of those categories can be
    // larger; one that is would run past a buffer sized by that answer.
    if (IsMeasuredCategory(category) && converted.size() > largest)
        return 0;
    if (!converted.empty())
        std::memcpy(output, converted.data(), converted.size());
    return static_cast<UINT>(converted.size());
}

HCTX OpenCommon(HWND window, void* context, BOOL enable, bool wide)
{
    AVWTClientBase* client = ReadyClient();
    if (!client || !context)
        return nullptr;
    CRequest request(IPC_WTOPEN, 208);
    if (!request)
        return nullptr;
    PutU32(request.Data() + 2, client->MapWindowToServer(window));
    PutU8(request.Data() + 6, Flag(enable));
    PackContext(request.Data() + 8, context, wide);
    if (!request.Exchange(client, 208))
        return nullptr;
    UnpackContext(context, request.Reply() + 8, wide);
    const uint32_t handle = GetU32(request.Reply() + 4);
    if (handle != 0)
        ContextPacketData().Remember(handle, PacketDataOf(context, wide));
    return HandleFrom<HCTX>(handle);
}

BOOL GetContextCommon(HCTX context, void* out, bool wide)
{
    AVWTClientBase* client = ReadyClient();
    if (!client || !out)
        return FALSE;
    CRequest request(IPC_WTGET, 6);
    if (!request)
        return FALSE;
    PutU32(request.Data() + 2, HandleValue(context));
    if (!request.Exchange(client, 204))
        return FALSE;
    UnpackContext(out, request.Reply() + 4, wide);
    return TRUE;
}

BOOL SetContextCommon(HCTX context, const void* in, bool wide)
{
    AVWTClientBase* client = ReadyClient();
    if (!client || !in)
        return FALSE;
    CRequest request(IPC_WTSET, 206);
    if (!request)
        return FALSE;
    PutU32(request.Data() + 2, HandleValue(context));
    PackContext(request.Data() + 6, in, wide);
    if (!request.Exchange(client, 4))
        return FALSE;
    ContextPacketData().Remember(HandleValue(context), PacketDataOf(in, wide));
    return TRUE;
}

// A request that carries a handle and an optional byte flag at 6 and whose
// result is only the exchange's success.
BOOL SimpleRequest(uint16_t id, const void* handle, uint32_t size, int awaited, int flag = -1)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return FALSE;
    CRequest request(id, size);
    if (!request)
        return FALSE;
    PutU32(request.Data() + 2, HandleValue(handle));
    if (flag >= 0)
        PutU8(request.Data() + 6, static_cast<uint32_t>(flag));
    return request.Exchange(client, awaited) ? TRUE : FALSE;
}

struct QueueInfo {
    uint32_t size = 0;
    uint32_t oldest = 0;
    uint32_t newest = 0;
    uint32_t inRange = 0;
};

bool QueryQueue(AVWTClientBase* client, HCTX context, uint32_t first, uint32_t last, QueueInfo& info)
{
    CRequest request(IPC_QUEUEINFO, 10);
    if (!request)
        return false;
    PutU32(request.Data() + 2, HandleValue(context));
    PutU16(request.Data() + 6, first);
    PutU16(request.Data() + 8, last);
    if (!request.Exchange(client, 12))
        return false;
    const uint8_t* r = request.Reply();
    info.size = GetU16(r + 4);
    info.oldest = GetU16(r + 6);
    info.newest = GetU16(r + 8);
    info.inRange = GetU16(r + 10);
    return true;
}

// The packet functions. Replies are followed while the service says more
// data waits; the caller's buffer holds cMaxPkts packets of its context's
// layout, and no reply, however many packets it claims or whatever mask it
// names, writes more than that: a reply whose mask is not the context's is
// refused, and a context this process did not open has no packets.
int FetchPackets(HCTX context, uint32_t mode, int maxPackets, uint32_t first, uint32_t last, LPVOID packets,
    LPINT countInRange)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return 0;
    if (countInRange) {
        QueueInfo info;
        *countInRange = QueryQueue(client, context, first, last, info) ? static_cast<int>(info.inRange) : 0;
    }
    uint32_t packetData = 0;
    if (!ContextPacketData().Find(HandleValue(context), packetData))
        return 0;
    const uint32_t room = static_cast<uint32_t>(std::clamp(maxPackets, 0, 0xFFFF));
    const uint32_t extensionMask = client->m_extensionMask;
    auto* out = static_cast<uint8_t*>(packets);
    uint32_t total = 0;
    uint32_t continuation = 0;
    for (;;) {
        CRequest request(IPC_PACKETS, 18);
        if (!request)
            break;
        uint8_t* q = request.Data();
        PutU32(q + 2, HandleValue(context));
        PutU16(q + 6, mode);
        PutU16(q + 8, room);
        PutU16(q + 10, first);
        PutU16(q + 12, last);
        PutU32(q + 14, continuation);
        if (!request.Exchange(client, IPC_AWAIT_WHOLE) || request.ReplyLength() < 14)
            break;
        const uint8_t* r = request.Reply();
        if (GetU32(r + 4) != packetData)
            break;
        uint32_t count = GetU16(r + 8);
        if (14 + static_cast<size_t>(count) * WIRE_PACKET_SIZE > request.ReplyLength())
            break;
        count = std::min(count, room - total);
        for (uint32_t i = 0; out != nullptr && i < count; ++i) {
            if (packetData & PK_CONTEXT) {
                PutU32(out, 0);
                out += 4;
            }
            out += CopyPacket(out, r + 14 + i * WIRE_PACKET_SIZE, packetData, extensionMask);
        }
        total += count;
        // A service that keeps saying "more" without sending any, or past the
        // caller's room, would otherwise hold the caller here for ever.
        if (request.Status() != IPC_STATUS_MORE || count == 0 || total >= room)
            break;
        continuation = GetU32(r + 10);
    }
    return static_cast<int>(total);
}

BOOL PressureMarks(HMGR manager, UINT cursor, bool given, uint32_t release, uint32_t press)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return FALSE;
    CRequest request(IPC_WTMGRCSRPRESSUREBTNMARKS, 14);
    if (!request)
        return FALSE;
    uint8_t* q = request.Data();
    PutU32(q + 2, HandleValue(manager));
    PutU16(q + 6, cursor);
    PutU8(q + 8, given ? 0 : 1);
    if (given) {
        PutU16(q + 10, release);
        PutU16(q + 12, press);
    }
    return request.Exchange(client, 4) ? TRUE : FALSE;
}

} // namespace

extern "C" {

UINT WINAPI WTInfoA(UINT wCategory, UINT nIndex, LPVOID lpOutput)
{
    return InfoCommon(wCategory, nIndex, lpOutput, false);
}

UINT WINAPI WTInfoW(UINT wCategory, UINT nIndex, LPVOID lpOutput)
{
    return InfoCommon(wCategory, nIndex, lpOutput, true);
}

HCTX WINAPI WTOpenA(HWND hWnd, LPLOGCONTEXTA lpLogCtx, BOOL fEnable)
{
    return OpenCommon(hWnd, lpLogCtx, fEnable, false);
}

HCTX WINAPI WTOpenW(HWND hWnd, LPLOGCONTEXTW lpLogCtx, BOOL fEnable)
{
    return OpenCommon(hWnd, lpLogCtx, fEnable, true);
}

BOOL WINAPI WTClose(HCTX hCtx)
{
    ContextPacketData().Forget(HandleValue(hCtx));
    return SimpleRequest(IPC_WTCLOSE, hCtx, 6, 8);
}

int WINAPI WTPacketsGet(HCTX hCtx, int cMaxPkts, LPVOID lpPkts)
{
    return FetchPackets(hCtx, 1, cMaxPkts, 0, 0, lpPkts, nullptr);
}

BOOL WINAPI WTPacket(HCTX hCtx, UINT wSerial, LPVOID lpPkt)
{
    return FetchPackets(hCtx, 3, 1, wSerial, wSerial, lpPkt, nullptr);
}

BOOL WINAPI WTEnable(HCTX hCtx, BOOL fEnable)
{
    return SimpleRequest(IPC_WTENABLE, hCtx, 8, 4, Flag(fEnable));
}

BOOL WINAPI WTOverlap(HCTX hCtx, BOOL fToTop)
{
    return SimpleRequest(IPC_WTOVERLAP, hCtx, 8, 4, Flag(fToTop));
}

BOOL WINAPI WTConfig(HCTX, HWND)
{
    return FALSE;
}

BOOL WINAPI WTGetA(HCTX hCtx, LPLOGCONTEXTA lpLogCtx)
{
    return GetContextCommon(hCtx, lpLogCtx, false);
}

BOOL WINAPI WTGetW(HCTX hCtx, LPLOGCONTEXTW lpLogCtx)
{
    return GetContextCommon(hCtx, lpLogCtx, true);
}

BOOL WINAPI WTSetA(HCTX hCtx, LPLOGCONTEXTA lpLogCtx)
{
    return SetContextCommon(hCtx, lpLogCtx, false);
}

BOOL WINAPI WTSetW(HCTX hCtx, LPLOGCONTEXTW lpLogCtx)
{
    return SetContextCommon(hCtx, lpLogCtx, true);
}

BOOL WINAPI WTExtGet(HCTX, UINT, LPVOID)
{
    return FALSE;
}

BOOL WINAPI WTExtSet(HCTX, UINT, LPVOID)
{
    return FALSE;
}

BOOL WINAPI WTSave(HCTX hCtx, LPVOID lpSaveInfo)
{
    AVWTClientBase* client = ReadyClient();
    if (!client || !lpSaveInfo)
        return FALSE;
    CRequest request(IPC_WTSAVE, 6);
    if (!request)
        return FALSE;
    PutU32(request.Data() + 2, HandleValue(hCtx));
    if (!request.Exchange(client, IPC_AWAIT_WHOLE))
        return FALSE;
    // The caller's block holds the save size the service declared at
    // start-up; save data longer than that is refused, not cut.
    const uint32_t saved = request.ReplyLength() - 4;
    if (saved > client->m_contextSaveSize)
        return FALSE;
    std::memcpy(lpSaveInfo, request.Reply() + 4, saved);
    return TRUE;
}

HCTX WINAPI WTRestore(HWND hWnd, LPVOID lpSaveInfo, BOOL fEnable)
{
    AVWTClientBase* client = ReadyClient();
    if (!client || !lpSaveInfo)
        return nullptr;
    const uint32_t saveSize = client->m_contextSaveSize;
    CRequest request(IPC_WTRESTORE, saveSize + 8);
    if (!request)
        return nullptr;
    PutU32(request.Data() + 2, client->MapWindowToServer(hWnd));
    PutU8(request.Data() + 6, Flag(fEnable));
    std::memcpy(request.Data() + 8, lpSaveInfo, saveSize);
    if (!request.Exchange(client, 8))
        return nullptr;
    return HandleFrom<HCTX>(GetU32(request.Reply() + 4));
}

int WINAPI WTPacketsPeek(HCTX hCtx, int cMaxPkts, LPVOID lpPkts)
{
    return FetchPackets(hCtx, 0, cMaxPkts, 0, 0, lpPkts, nullptr);
}

int WINAPI WTDataGet(HCTX hCtx, UINT wBegin, UINT wEnd, int cMaxPkts, LPVOID lpPkts, LPINT lpNPkts)
{
    return FetchPackets(hCtx, 3, cMaxPkts, wBegin, wEnd, lpPkts, lpNPkts);
}

int WINAPI WTDataPeek(HCTX hCtx, UINT wBegin, UINT wEnd, int cMaxPkts, LPVOID lpPkts, LPINT lpNPkts)
{
    return FetchPackets(hCtx, 2, cMaxPkts, wBegin, wEnd, lpPkts, lpNPkts);
}

DWORD WINAPI WTQueuePackets(HCTX hCtx)
{
    AVWTClientBase* client = ReadyClient();
    QueueInfo info;
    if (!client || !QueryQueue(client, hCtx, 0, 0, info))
        return 0;
    return (info.newest << 16) | info.oldest;
}

BOOL WINAPI WTQueuePacketsEx(HCTX hCtx, LPUINT lpOld, LPUINT lpNew)
{
    AVWTClientBase* client = ReadyClient();
    QueueInfo info;
    if (!client || !lpOld || !lpNew || !QueryQueue(client, hCtx, 0, 0, info))
        return FALSE;
    *lpOld = info.oldest;
    *lpNew = info.newest;
    return TRUE;
}

int WINAPI WTQueueSizeGet(HCTX hCtx)
{
    AVWTClientBase* client = ReadyClient();
    QueueInfo info;
    if (!client || !QueryQueue(client, hCtx, 0, 0, info))
        return 0;
    return static_cast<int>(info.size);
}

BOOL WINAPI WTQueueSizeSet(HCTX hCtx, int nPkts)
{
    // The size travels as 16 bits; a larger request would silently become
    // another size and still report success.
    if (nPkts < 0 || nPkts > 0xFFFF)
        return FALSE;
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return FALSE;
    CRequest request(IPC_WTQUEUESIZESET, 8);
    if (!request)
        return FALSE;
    PutU32(request.Data() + 2, HandleValue(hCtx));
    PutU16(request.Data() + 6, static_cast<uint32_t>(nPkts));
    return request.Exchange(client, 4) ? TRUE : FALSE;
}

HMGR WINAPI WTMgrOpen(HWND hWnd, UINT wMsgBase)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return nullptr;
    CRequest request(IPC_WTMGROPEN, 8);
    if (!request)
        return nullptr;
    PutU32(request.Data() + 2, client->MapWindowToServer(hWnd));
    PutU16(request.Data() + 6, wMsgBase);
    if (!request.Exchange(client, 8))
        return nullptr;
    return HandleFrom<HMGR>(GetU32(request.Reply() + 4));
}

BOOL WINAPI WTMgrClose(HMGR hMgr)
{
    return SimpleRequest(IPC_WTMGRCLOSE, hMgr, 6, 4);
}

BOOL WINAPI WTMgrContextEnum(HMGR hMgr, WTENUMPROC lpEnumFunc, LPARAM lParam)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return FALSE;
    uint32_t continuation = 0;
    for (;;) {
        CRequest request(IPC_WTMGRCONTEXTENUM, 10);
        if (!request)
            return TRUE;
        PutU32(request.Data() + 2, HandleValue(hMgr));
        PutU32(request.Data() + 6, continuation);
        if (!request.Exchange(client, IPC_AWAIT_WHOLE) || request.ReplyLength() < 10)
            return TRUE;
        const uint8_t* r = request.Reply();
        const uint32_t count = GetU16(r + 4);
        if (10 + static_cast<size_t>(count) * 4 > request.ReplyLength())
            return TRUE;
        for (uint32_t i = 0; i < count; ++i) {
            if (lpEnumFunc && !lpEnumFunc(HandleFrom<HCTX>(GetU32(r + 10 + 4 * i)), lParam))
                return FALSE;
        }
        if (request.Status() != IPC_STATUS_MORE || count == 0)
            return TRUE;
        continuation = GetU32(r + 6);
    }
}

HWND WINAPI WTMgrContextOwner(HMGR hMgr, HCTX hCtx)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return nullptr;
    CRequest request(IPC_WTMGRCONTEXTOWNER, 10);
    if (!request)
        return nullptr;
    PutU32(request.Data() + 2, HandleValue(hMgr));
    PutU32(request.Data() + 6, HandleValue(hCtx));
    if (!request.Exchange(client, 8))
        return nullptr;
    return client->MapWindowFromServer(GetU32(request.Reply() + 4));
}

HCTX WINAPI WTMgrDefContext(HMGR hMgr, BOOL fSystem)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return nullptr;
    CRequest request(IPC_WTMGRDEFCONTEXT, 8);
    if (!request)
        return nullptr;
    PutU32(request.Data() + 2, HandleValue(hMgr));
    PutU8(request.Data() + 6, Flag(fSystem));
    if (!request.Exchange(client, 8))
        return nullptr;
    return HandleFrom<HCTX>(GetU32(request.Reply() + 4));
}

UINT WINAPI WTMgrDeviceConfig(HMGR, UINT, HWND)
{
    return 0;
}

BOOL WINAPI WTMgrConfigReplace(HMGR, BOOL, WTCONFIGPROC)
{
    return FALSE;
}

WTHOOKPROC WINAPI WTMgrPacketHook(HMGR, BOOL, int, WTHOOKPROC)
{
    return nullptr;
}

LRESULT WINAPI WTMgrPacketHookDefProc(int, WPARAM, LPARAM, LPWTHOOKPROC)
{
    return 0;
}

BOOL WINAPI WTMgrExt(HMGR hMgr, UINT wExt, LPVOID lpData)
{
    if (wExt != 0)
        return FALSE;
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return FALSE;
    const bool reset = lpData == reinterpret_cast<LPVOID>(static_cast<intptr_t>(-1));
    if (!reset && lpData == nullptr)
        return FALSE;
    const uint32_t values = client->m_extensionValueCount;
    CRequest request(IPC_WTMGREXT, 10 + values);
    if (!request)
        return FALSE;
    uint8_t* q = request.Data();
    PutU32(q + 2, HandleValue(hMgr));
    PutU8(q + 6, reset ? 1 : 0);
    PutU16(q + 8, 0);
    if (!reset) {
        const auto* in = static_cast<const uint8_t*>(lpData);
        for (uint32_t i = 0; i < values; ++i)
            PutU8(q + 10 + i, GetU32(in + 4 * i));
    }
    return request.Exchange(client, 4) ? TRUE : FALSE;
}

BOOL WINAPI WTMgrCsrEnable(HMGR hMgr, UINT wCursor, BOOL fEnable)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return FALSE;
    CRequest request(IPC_WTMGRCSRENABLE, 10);
    if (!request)
        return FALSE;
    PutU32(request.Data() + 2, HandleValue(hMgr));
    PutU16(request.Data() + 6, wCursor);
    PutU8(request.Data() + 8, Flag(fEnable));
    if (!request.Exchange(client, 6))
        return FALSE;
    return request.Reply()[4];
}

BOOL WINAPI WTMgrCsrButtonMap(HMGR hMgr, UINT wCursor, LPBYTE lpLogBtns, LPBYTE lpSysBtns)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return FALSE;
    CRequest request(IPC_WTMGRCSRBUTTONMAP, 106);
    if (!request)
        return FALSE;
    uint8_t* q = request.Data();
    PutU32(q + 2, HandleValue(hMgr));
    PutU16(q + 6, wCursor);
    const bool noLogical = IsNotGiven(lpLogBtns);
    const bool noSystem = IsNotGiven(lpSysBtns);
    PutU8(q + 8, noLogical ? 1 : 0);
    PutU8(q + 9, noSystem ? 1 : 0);
    if (!noLogical)
        std::memcpy(q + 10, lpLogBtns, 32);
    if (!noSystem) {
        for (int i = 0; i < 32; ++i)
            PutU16(q + 42 + 2 * i, lpSysBtns[i]);
    }
    return request.Exchange(client, 4) ? TRUE : FALSE;
}

BOOL WINAPI WTMgrCsrPressureBtnMarks(HMGR hMgr, UINT wCsr, DWORD dwNMarks, DWORD)
{
    const bool given = dwNMarks != 0xFFFFFFFFu;
    return PressureMarks(hMgr, wCsr, given, dwNMarks & 0xFFFF, dwNMarks >> 16);
}

BOOL WINAPI WTMgrCsrPressureBtnMarksEx(HMGR hMgr, UINT wCsr, LPUINT lpNMarks, LPUINT)
{
    const bool given = !IsNotGiven(lpNMarks);
    return PressureMarks(hMgr, wCsr, given, given ? lpNMarks[0] : 0, given ? lpNMarks[1] : 0);
}

BOOL WINAPI WTMgrCsrPressureResponse(HMGR hMgr, UINT wCsr, LPUINT lpNResp, LPUINT)
{
    AVWTClientBase* client = ReadyClient();
    if (!client)
        return FALSE;
    CRequest request(IPC_WTMGRCSRPRESSURERESPONSE, 524);
    if (!request)
        return FALSE;
    uint8_t* q = request.Data();
    const bool given = !IsNotGiven(lpNResp);
    PutU32(q + 2, HandleValue(hMgr));
    PutU16(q + 6, wCsr);
    PutU8(q + 8, given ? 0 : 1);
    PutU16(q + 10, 256);
    if (given) {
        for (int i = 0; i < 256; ++i)
            PutU16(q + 12 + 2 * i, lpNResp[i]);
    }
    return request.Exchange(client, 4) ? TRUE : FALSE;
}

BOOL WINAPI WTMgrCsrExt(HMGR, UINT, UINT, LPVOID)
{
    return FALSE;
}

BOOL WINAPI WTMgrConfigReplaceExA(HMGR, BOOL, LPSTR, LPSTR)
{
    return FALSE;
}

BOOL WINAPI WTMgrConfigReplaceExW(HMGR, BOOL, LPWSTR, LPSTR)
{
    return FALSE;
}

HWTHOOK WINAPI WTMgrPacketHookExA(HMGR, int, LPSTR, LPSTR)
{
    return nullptr;
}

HWTHOOK WINAPI WTMgrPacketHookExW(HMGR, int, LPWSTR, LPSTR)
{
    return nullptr;
}

BOOL WINAPI WTMgrPacketUnhook(HWTHOOK)
{
    return FALSE;
}

LRESULT WINAPI WTMgrPacketHookNext(HWTHOOK, int, WPARAM, LPARAM)
{
    return 0;
}

BOOL WINAPI AVVelmarchRunning(void)
{
    AVWTClientBase* client = g_pWTClient;
    if (!client)
        return FALSE;
    CRequest request(IPC_WTINFO, 6);
    if (!request)
        return FALSE;
    PutU16(request.Data() + 2, WTI_INTERFACE);
    PutU16(request.Data() + 4, IFC_IMPLVERSION);
    return request.Exchange(client, IPC_AWAIT_WHOLE) ? TRUE : FALSE;
}

BOOL WINAPI AVWTShutdown(UINT nMode)
{
    if (!AVVelmarchRunning())
        return TRUE;
    CRequest request(IPC_AVWTSHUTDOWN, 4);
    if (!request)
        return FALSE;
    PutU8(request.Data() + 2, nMode);
    if (!request.Exchange(g_pWTClient, 6))
        return FALSE;
    return request.Reply()[4];
}

BOOL WINAPI AVWTDebugLog(const char* lpszText, UINT nLevel)
{
    AVWTClientBase* client = g_pWTClient;
    if (!client)
        return FALSE;
    CRequest request(IPC_AVWTDEBUGLOG, 260);
    if (!request)
        return FALSE;
    uint8_t* q = request.Data();
    PutU8(q + 2, nLevel);
    if (lpszText)
        std::strncpy(reinterpret_cast<char*>(q + 3), lpszText, 256);
    q[258] = 0;
    q[259] = 0;
    if (!request.Exchange(client, 6))
        return FALSE;
    return request.Reply()[4];
}

BOOL WINAPI AVWTDllVersion(char* lpBuffer, WORD* lpImplVersion, WORD* lpStandardVersion)
{
    static const char kDescription[40] = "Arvendel WinTAB Digitizer Services.";
    if (lpBuffer)
        std::memcpy(lpBuffer, kDescription, sizeof(kDescription));
    if (lpImplVersion)
        *lpImplVersion = 0x0A00;
    if (lpStandardVersion)
        *lpStandardVersion = 0x0100;
    return TRUE;
}

} // extern "C"
