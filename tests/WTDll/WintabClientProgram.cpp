// A small Wintab client, linked against libPenBridge32.so like any other:
// it opens a context, reads its packets and uses the manager functions. Run
// by PenBridge32_library_tests against the fake tablet service, which the
// library launches itself. Exits 0 when every step gave what a client
// expects; otherwise prints the step that failed and exits 1.

#include "WTDll/PenBridge32.h"

#include <cstdio>
#include <cstring>

namespace {

int g_failures = 0;

void Check(bool ok, const char* what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok)
        ++g_failures;
}

// The packet this client asks for: each field 32 bits, in mask order.
struct Packet {
    uint32_t context;
    uint32_t serial;
    uint32_t x;
    uint32_t y;
    uint32_t pressure;
};

constexpr uint32_t kPacketData = PK_CONTEXT | PK_SERIAL_NUMBER | PK_X | PK_Y | PK_NORMAL_PRESSURE;

int g_enumerated = 0;

BOOL WINAPI CountContext(HCTX, LPARAM)
{
    return ++g_enumerated, TRUE;
}

} // namespace

int main()
{
    char description[40];
    WORD impl = 0, standard = 0;
    Check(AVWTDllVersion(description, &impl, &standard) && impl == 0x0A00, "library version");

    const UINT largest = WTInfoA(0, 0, nullptr);
    Check(largest > 0, "start-up and the largest info size");

    char id[128] = {};
    Check(WTInfoA(WTI_INTERFACE, IFC_WINTABID, nullptr) <= sizeof(id)
            && WTInfoA(WTI_INTERFACE, IFC_WINTABID, id) > 0 && std::strcmp(id, "Arvendel Test Tablet") == 0,
        "interface identification");
    char16_t device[64] = {};
    Check(WTInfoW(WTI_DEVICES, DVC_NAME, device) == 2 * 17 && std::memcmp(device, u"Stylus Panel", 26) == 0,
        "device name in UTF-16");

    LOGCONTEXTA ctx {};
    std::strcpy(ctx.lcName, "Client Program");
    ctx.lcPktData = kPacketData;
    ctx.lcOptions = CXO_MESSAGES;
    ctx.lcMsgBase = WT_DEFBASE;
    ctx.lcOutExtX = 40000;
    HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x4321));
    HCTX hctx = WTOpenA(window, &ctx, TRUE);
    Check(hctx != nullptr, "open a context");
    Check(std::strcmp(ctx.lcName, "Client Program") == 0, "the service's copy of the context");

    LOGCONTEXTA got {};
    Check(WTGetA(hctx, &got) && got.lcPktData == kPacketData && got.lcOutExtX == 40000,
        "read the context back");

    Check(WTQueueSizeGet(hctx) == 128, "queue size");
    Check(WTQueuePackets(hctx) == ((5u << 16) | 1u), "queued serials 1 to 5");

    Packet one {};
    Check(WTPacket(hctx, 2, &one) == TRUE && one.serial == 2 && one.x == 200 && one.y == 400,
        "one packet by serial");

    Packet packets[8];
    std::memset(packets, 0xCC, sizeof(packets));
    const int n = WTPacketsGet(hctx, 8, packets);
    Check(n == 3, "the rest of the queue over continuations");
    bool fields = n == 3;
    for (int i = 0; fields && i < n; ++i) {
        const uint32_t s = static_cast<uint32_t>(i) + 3;
        fields = packets[i].context == 0 && packets[i].serial == s && packets[i].x == 100 * s
            && packets[i].pressure == 10 * s;
    }
    Check(fields, "packet fields in mask order");
    Check(WTPacketsGet(hctx, 8, packets) == 0, "the queue is empty");

    HMGR mgr = WTMgrOpen(window, WT_DEFBASE);
    Check(mgr != nullptr, "open a manager");
    Check(WTMgrContextEnum(mgr, CountContext, 0) && g_enumerated == 1, "enumerate the open context");
    Check(WTMgrContextOwner(mgr, hctx) == window, "the context's owner");
    Check(WTMgrDefContext(mgr, FALSE) == hctx, "the default context");
    Check(WTMgrCsrEnable(mgr, 0, TRUE), "enable a cursor");
    Check(WTMgrClose(mgr), "close the manager");

    Check(WTClose(hctx), "close the context");
    Check(!WTClose(hctx), "a closed context stays closed");
    Check(AVVelmarchRunning(), "the service is running");
    Check(AVWTShutdown(0), "shut the service down");

    std::printf("%d failure(s)\n", g_failures);
    return g_failures == 0 ? 0 : 1;
}
