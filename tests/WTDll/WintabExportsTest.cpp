#include "WTCommon/WireBytes.h"
#include "WTDll/PenBridge32.h"
#include "WTDll/ScriptedClient.h"
#include "WTDll/WintabConvert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

HCTX Ctx(uint32_t v)
{
    return reinterpret_cast<HCTX>(static_cast<uintptr_t>(v));
}
HMGR Mgr(uint32_t v)
{
    return reinterpret_cast<HMGR>(static_cast<uintptr_t>(v));
}
HWND Wnd(uint32_t v)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(v));
}
template <typename T> T* NotGiven()
{
    return reinterpret_cast<T*>(static_cast<intptr_t>(-1));
}

Bytes Ok(std::initializer_list<uint8_t> rest = {})
{
    Bytes b(4, 0);
    for (uint8_t v : rest)
        b.push_back(v);
    return b;
}

class ExportTest : public ::testing::Test {
protected:
    CScriptedClient m_client;
    CScriptedClientScope m_scope { m_client };

    const Bytes& Sent(size_t i = 0) { return m_client.m_sent.at(i).bytes; }
    int Awaited(size_t i = 0) { return m_client.m_sent.at(i).awaited; }
};

// Exports whose request is a handful of fields and whose reply is judged by
// its size and status: the request bytes, the awaited size, and the result
// for a well-formed reply.
struct SimpleCase {
    const char* name;
    std::function<intptr_t()> call;
    Bytes request;
    int awaited;
    Bytes reply;
    intptr_t result;
};

class SimpleExport : public ExportTest, public ::testing::WithParamInterface<SimpleCase> { };

TEST_P(SimpleExport, SendsItsRequestAndReadsItsReply)
{
    const SimpleCase& c = GetParam();
    m_client.Reply(c.reply);
    EXPECT_EQ(c.call(), c.result);
    ASSERT_EQ(m_client.m_sent.size(), 1u);
    EXPECT_EQ(Sent(), c.request);
    EXPECT_EQ(Awaited(), c.awaited);
}

TEST_P(SimpleExport, GivesZeroForAReplyOfAnotherSize)
{
    const SimpleCase& c = GetParam();
    Bytes longer = c.reply;
    longer.push_back(0);
    m_client.Reply(longer);
    const intptr_t result = c.call();
    if (c.awaited > 0) {
        EXPECT_EQ(result, 0);
    }
}

TEST_P(SimpleExport, SendsNothingBeforeStartUpSucceeded)
{
    m_client.m_ready = false;
    EXPECT_EQ(GetParam().call(), 0);
    EXPECT_TRUE(m_client.m_sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Exports, SimpleExport,
    ::testing::Values(SimpleCase { "Enable", [] { return WTEnable(Ctx(0x12345678), TRUE); },
                          Hex("03 02 78 56 34 12 01 00"), 4, Ok(), TRUE },
        SimpleCase { "Overlap", [] { return WTOverlap(Ctx(0x0A), FALSE); }, Hex("0B 02 0A 00 00 00 00 00"), 4,
            Ok(), TRUE },
        SimpleCase { "Close", [] { return WTClose(Ctx(0x0A)); }, Hex("02 02 0A 00 00 00"), 8,
            Ok({ 0, 0, 0, 0 }), TRUE },
        SimpleCase { "QueueSizeSet", [] { return WTQueueSizeSet(Ctx(0x0A), 300); },
            Hex("0F 02 0A 00 00 00 2C 01"), 4, Ok(), TRUE },
        SimpleCase { "MgrOpen", [] { return reinterpret_cast<intptr_t>(WTMgrOpen(Wnd(0x11223344), 0x7FF0)); },
            Hex("01 03 44 33 22 11 F0 7F"), 8, Ok({ 0x99, 0, 0, 0 }), 0x99 },
        SimpleCase {
            "MgrClose", [] { return WTMgrClose(Mgr(0x99)); }, Hex("02 03 99 00 00 00"), 4, Ok(), TRUE },
        SimpleCase { "MgrContextOwner",
            [] { return reinterpret_cast<intptr_t>(WTMgrContextOwner(Mgr(0x99), Ctx(0x0A))); },
            Hex("04 03 99 00 00 00 0A 00 00 00"), 8, Ok({ 0x44, 0x33, 0x22, 0x11 }), 0x11223344 },
        SimpleCase { "MgrDefContext",
            [] { return reinterpret_cast<intptr_t>(WTMgrDefContext(Mgr(0x99), TRUE)); },
            Hex("05 03 99 00 00 00 01 00"), 8, Ok({ 0x0B, 0, 0, 0 }), 0x0B },
        SimpleCase { "MgrCsrEnable", [] { return WTMgrCsrEnable(Mgr(0x99), 2, TRUE); },
            Hex("0C 03 99 00 00 00 02 00 01 00"), 6, Ok({ 1, 0 }), 1 },
        SimpleCase { "MgrPressureMarks", [] { return WTMgrCsrPressureBtnMarks(Mgr(0x99), 1, 0x00C80014, 0); },
            Hex("0E 03 99 00 00 00 01 00 00 00 14 00 C8 00"), 4, Ok(), TRUE },
        SimpleCase { "MgrPressureMarksNotGiven",
            [] { return WTMgrCsrPressureBtnMarks(Mgr(0x99), 1, 0xFFFFFFFF, 0); },
            Hex("0E 03 99 00 00 00 01 00 01 00 00 00 00 00"), 4, Ok(), TRUE },
        SimpleCase { "MgrPressureMarksEx",
            [] {
                UINT marks[2] = { 0x10014, 0xC8 };
                return WTMgrCsrPressureBtnMarksEx(Mgr(0x99), 1, marks, nullptr);
            },
            Hex("0E 03 99 00 00 00 01 00 00 00 14 00 C8 00"), 4, Ok(), TRUE },
        SimpleCase { "QueueSizeGet", [] { return static_cast<intptr_t>(WTQueueSizeGet(Ctx(0x0A))); },
            Hex("0E 02 0A 00 00 00 00 00 00 00"), 12, Ok({ 0x80, 0, 5, 0, 9, 0, 5, 0 }), 128 },
        SimpleCase { "QueuePackets", [] { return static_cast<intptr_t>(WTQueuePackets(Ctx(0x0A))); },
            Hex("0E 02 0A 00 00 00 00 00 00 00"), 12, Ok({ 0x80, 0, 5, 0, 9, 0, 5, 0 }), 0x00090005 },
        SimpleCase { "InfoWord",
            [] {
                UINT v = 0;
                return static_cast<intptr_t>(WTInfoA(WTI_INTERFACE, IFC_SPECVERSION, &v) == 4 ? v : 0);
            },
            Hex("01 01 01 00 02 00"), 0, Ok({ 2, 0, 0x01, 0x01 }), 0x0101 }),
    [](const auto& info) { return std::string(info.param.name); });

struct StatusCase {
    const char* name;
    uint32_t status;
    BOOL result;
};

class ReplyStatus : public ExportTest, public ::testing::WithParamInterface<StatusCase> { };

TEST_P(ReplyStatus, DecidesTheResult)
{
    Bytes reply;
    AppendU32(reply, GetParam().status);
    m_client.Reply(reply);
    EXPECT_EQ(WTEnable(Ctx(1), TRUE), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Statuses, ReplyStatus,
    ::testing::Values(StatusCase { "Complete", 0, TRUE }, StatusCase { "MoreFollows", 0x40000000, TRUE },
        StatusCase { "Failure", 0x80000000, FALSE }, StatusCase { "OtherBits", 1, FALSE }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportTest, EnableWithAFiveByteReplyIsFalse)
{
    m_client.Reply(Ok({ 0 }));
    EXPECT_FALSE(WTEnable(Ctx(0x12345678), TRUE));
    EXPECT_EQ(Sent(), Hex("03 02 78 56 34 12 01 00"));
}

TEST_F(ExportTest, InfoCategoryZeroAnswersFromTheCache)
{
    m_client.m_largestInfoSize = 1234;
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 1234u);
    EXPECT_TRUE(m_client.m_sent.empty());
    EXPECT_EQ(m_client.m_readyCalls, 1);
}

TEST_F(ExportTest, InfoWithoutBufferCountsTheCallersFormAndWritesNothing)
{
    Bytes reply = Ok({ 16, 0 });
    const char text[] = "Arvendel Pen";
    reply.insert(reply.end(), text, text + sizeof(text));
    m_client.Reply(reply);
    m_client.Reply(reply);
    EXPECT_EQ(WTInfoW(WTI_INTERFACE, IFC_WINTABID, nullptr), 2u * sizeof(text));
    EXPECT_EQ(WTInfoA(WTI_INTERFACE, IFC_WINTABID, nullptr), sizeof(text));
}

TEST_F(ExportTest, AnInfoReplyThatConvertsToNothingCopiesNothing)
{
    m_client.m_largestInfoSize = 64;
    m_client.Reply(Ok({ 5, 0 }));
    char out[4] = { 'x', 'x', 'x', 'x' };
    EXPECT_EQ(WTInfoA(WTI_DEVICES, DVC_NAME, out), 0u);
    EXPECT_EQ(out[0], 'x');
}

TEST_F(ExportTest, InfoDeviceNameStylusPanelInBothEntryPoints)
{
    Bytes reply = Ok({ 17, 0 });
    const char text[] = "Stylus Panel 123456"; // 19 characters
    reply.insert(reply.end(), text, text + sizeof(text));
    m_client.Reply(reply);
    m_client.Reply(reply);
    char a[64];
    std::memset(a, 'x', sizeof(a));
    EXPECT_EQ(WTInfoA(WTI_DEVICES, DVC_NAME, a), 20u);
    EXPECT_STREQ(a, "Stylus Panel");
    char16_t w[64];
    EXPECT_EQ(WTInfoW(WTI_DEVICES, DVC_NAME, w), 40u);
    EXPECT_EQ(std::u16string(w), u"Stylus Panel");
}

TEST_F(ExportTest, InfoLargerThanTheDeclaredMaximumIsRefusedUntouched)
{
    m_client.m_largestInfoSize = 8;
    Bytes reply = Ok({ 6, 0 });
    AppendU16(reply, 3);
    for (int i = 0; i < 3; ++i)
        AppendU16(reply, 7);
    m_client.Reply(reply);
    uint8_t out[8 + 4];
    std::memset(out, 0xCC, sizeof(out));
    EXPECT_EQ(WTInfoA(WTI_CURSORS, CSR_NPRESPONSE, out), 0u);
    EXPECT_EQ(out[0], 0xCC);

    // The maximum covers only the categories start-up measured; another
    // cursor's items are sized by their own answer.
    m_client.Reply(reply);
    EXPECT_EQ(WTInfoA(WTI_CURSORS + 1, CSR_NPRESPONSE, out), 12u);
    EXPECT_EQ(GetU32(out + 8), 7u);
}

TEST_F(ExportTest, OpenSendsThePackedContextAndReadsBackTheServicesOne)
{
    LOGCONTEXTA ctx {};
    std::strcpy(ctx.lcName, "Mine");
    ctx.lcPktData = PK_X | PK_Y;
    ctx.lcDevice = 5;
    Bytes reply = Ok();
    AppendU32(reply, 0x0C);
    LOGCONTEXTA service = ctx;
    std::strcpy(service.lcName, "Theirs");
    service.lcOutExtX = 1920;
    Bytes wire(WIRE_CONTEXT_SIZE);
    PackContext(wire.data(), &service, false);
    reply.insert(reply.end(), wire.begin(), wire.end());
    m_client.Reply(reply);

    EXPECT_EQ(WTOpenA(Wnd(0x55), &ctx, TRUE), Ctx(0x0C));
    const Bytes& q = Sent();
    ASSERT_EQ(q.size(), 208u);
    EXPECT_EQ(Awaited(), 208);
    EXPECT_EQ(Bytes(q.begin(), q.begin() + 8), Hex("01 02 55 00 00 00 01 00"));
    EXPECT_EQ(q[8], 0) << "ANSI name form";
    EXPECT_STREQ(reinterpret_cast<const char*>(q.data() + 9), "Mine");
    EXPECT_EQ(GetU32(q.data() + 8 + 94), static_cast<uint32_t>(PK_X | PK_Y));
    EXPECT_STREQ(ctx.lcName, "Theirs");
    EXPECT_EQ(ctx.lcOutExtX, 1920);
}

TEST_F(ExportTest, OpenFailureLeavesTheContextAsItWas)
{
    LOGCONTEXTW ctx {};
    ctx.lcName[0] = u'Q';
    m_client.Reply(Ok());
    EXPECT_EQ(WTOpenW(Wnd(1), &ctx, FALSE), nullptr);
    EXPECT_EQ(ctx.lcName[0], u'Q');
    EXPECT_EQ(Sent()[8], 1) << "UTF-16 name form";
}

TEST_F(ExportTest, GetKeepsTheCallersDeviceAndSetSendsTheContext)
{
    LOGCONTEXTA service {};
    service.lcDevice = 3;
    service.lcPktRate = 133;
    Bytes reply = Ok();
    Bytes wire(WIRE_CONTEXT_SIZE);
    PackContext(wire.data(), &service, false);
    reply.insert(reply.end(), wire.begin(), wire.end());
    m_client.Reply(reply);
    LOGCONTEXTA ctx {};
    ctx.lcDevice = 42;
    ASSERT_TRUE(WTGetA(Ctx(7), &ctx));
    EXPECT_EQ(Sent(), Hex("07 02 07 00 00 00"));
    EXPECT_EQ(Awaited(), 204);
    EXPECT_EQ(ctx.lcDevice, 42u);
    EXPECT_EQ(ctx.lcPktRate, 133u);

    m_client.Reply(Ok());
    EXPECT_TRUE(WTSetA(Ctx(7), &ctx));
    ASSERT_EQ(Sent(1).size(), 206u);
    EXPECT_EQ(Awaited(1), 4);
    EXPECT_EQ(GetU16(Sent(1).data() + 6 + 92), 133u);
}

TEST_F(ExportTest, SaveCopiesTheSaveDataAndRestoreSendsItBack)
{
    m_client.m_contextSaveSize = 6;
    m_client.Reply(Ok({ 1, 2, 3, 4, 5, 6 }));
    uint8_t saved[6] = {};
    ASSERT_TRUE(WTSave(Ctx(7), saved));
    EXPECT_EQ(Bytes(saved, saved + 6), Hex("01 02 03 04 05 06"));

    m_client.Reply(Ok({ 0x0D, 0, 0, 0 }));
    EXPECT_EQ(WTRestore(Wnd(0x21), saved, TRUE), Ctx(0x0D));
    EXPECT_EQ(Sent(1), Hex("0D 02 21 00 00 00 01 00 01 02 03 04 05 06"));
    EXPECT_EQ(Awaited(1), 8);
}

TEST_F(ExportTest, SaveDataLongerThanTheSaveSizeIsRefused)
{
    m_client.m_contextSaveSize = 4;
    m_client.Reply(Ok({ 1, 2, 3, 4, 5, 6 }));
    uint8_t saved[4 + 2] = { 9, 9, 9, 9, 9, 9 };
    EXPECT_FALSE(WTSave(Ctx(7), saved));
    EXPECT_EQ(saved[4], 9);
    EXPECT_EQ(saved[0], 9);
}

// Packet replies: status, mask, count, continuation, 46-byte records.
Bytes PacketReply(uint32_t status, uint32_t mask, std::initializer_list<uint32_t> xs,
    uint32_t continuation = 0, uint32_t claimed = 0xFFFFFFFF)
{
    Bytes r;
    AppendU32(r, status);
    AppendU32(r, mask);
    AppendU16(r, claimed != 0xFFFFFFFF ? claimed : static_cast<uint32_t>(xs.size()));
    AppendU32(r, continuation);
    for (uint32_t x : xs) {
        Bytes record(WIRE_PACKET_SIZE, 0);
        PutU32(record.data() + 18, x);
        PutU32(record.data() + 22, x + 1);
        r.insert(r.end(), record.begin(), record.end());
    }
    return r;
}

// Opens context 7 with the packet data, as a caller does before it reads
// packets; the open's request is forgotten.
void OpenContext7(CScriptedClient& client, uint32_t packetData)
{
    LOGCONTEXTA ctx {};
    ctx.lcPktData = packetData;
    Bytes reply = Ok();
    AppendU32(reply, 7);
    Bytes wire(WIRE_CONTEXT_SIZE);
    PackContext(wire.data(), &ctx, false);
    reply.insert(reply.end(), wire.begin(), wire.end());
    client.Reply(reply);
    ASSERT_EQ(WTOpenA(Wnd(1), &ctx, TRUE), Ctx(7));
    client.m_sent.clear();
}

TEST_F(ExportTest, PacketsOfSeveralRepliesFollowEachOther)
{
    OpenContext7(m_client, PK_CONTEXT | PK_X | PK_Y);
    m_client.Reply(PacketReply(0x40000000, PK_CONTEXT | PK_X | PK_Y, { 10, 20 }, 0xABCD));
    m_client.Reply(PacketReply(0, PK_CONTEXT | PK_X | PK_Y, { 30 }));
    uint32_t out[16];
    std::memset(out, 0xCC, sizeof(out));
    EXPECT_EQ(WTPacketsGet(Ctx(7), 5, out), 3);
    ASSERT_EQ(m_client.m_sent.size(), 2u);
    EXPECT_EQ(Sent(0), Hex("05 02 07 00 00 00 01 00 05 00 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(Awaited(0), 0);
    EXPECT_EQ(GetU32(Sent(1).data() + 14), 0xABCDu) << "the continuation goes back";
    const uint32_t expected[] = { 0, 10, 11, 0, 20, 21, 0, 30, 31 };
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(out[9], 0xCCCCCCCCu);
}

TEST_F(ExportTest, PacketCountsNeverOverrunTheCallersBuffer)
{
    OpenContext7(m_client, PK_X);
    // The service claims four packets where two fit.
    m_client.Reply(PacketReply(0, PK_X, { 1, 2, 3, 4 }));
    uint32_t out[3] = { 0, 0, 0xCCCCCCCC };
    EXPECT_EQ(WTPacketsPeek(Ctx(7), 2, out), 2);
    EXPECT_EQ(Sent()[6], 0) << "peek is mode 0";
    EXPECT_EQ(out[1], 2u);
    EXPECT_EQ(out[2], 0xCCCCCCCCu);

    // A continued reply may not top up past the room either.
    m_client.Reply(PacketReply(0x40000000, PK_X, { 1 }, 1));
    m_client.Reply(PacketReply(0, PK_X, { 2, 3 }));
    uint32_t two[3] = { 0, 0, 0xCCCCCCCC };
    EXPECT_EQ(WTPacketsGet(Ctx(7), 2, two), 2);
    EXPECT_EQ(two[2], 0xCCCCCCCCu);
}

TEST_F(ExportTest, PacketReplyClaimingMoreRecordsThanItCarriesIsRefused)
{
    OpenContext7(m_client, PK_X);
    m_client.Reply(PacketReply(0, PK_X, { 1 }, 0, 3));
    uint32_t out[4] = {};
    EXPECT_EQ(WTPacketsGet(Ctx(7), 4, out), 0);
    EXPECT_EQ(out[0], 0u);
}

TEST_F(ExportTest, EndlessMoreWithoutPacketsEnds)
{
    OpenContext7(m_client, PK_X);
    for (int i = 0; i < 3; ++i)
        m_client.Reply(PacketReply(0x40000000, PK_X, {}, 1));
    uint32_t out[4] = {};
    EXPECT_EQ(WTPacketsGet(Ctx(7), 4, out), 0);
    EXPECT_EQ(m_client.m_sent.size(), 1u);
}

TEST_F(ExportTest, FailedFollowUpKeepsWhatWasCounted)
{
    OpenContext7(m_client, PK_X);
    m_client.Reply(PacketReply(0x40000000, PK_X, { 1, 2 }, 1));
    m_client.LoseReply();
    uint32_t out[4] = {};
    EXPECT_EQ(WTPacketsGet(Ctx(7), 4, out), 2);
}

// The caller's buffer is laid out by its own context: a reply naming more
// fields than the context holds would write past it, and is refused; a
// context this process never opened has no layout and so no packets.
TEST_F(ExportTest, PacketsAreLaidOutByTheCallersContext)
{
    OpenContext7(m_client, PK_X);
    m_client.Reply(PacketReply(0, PK_X | PK_Y | PK_Z | PK_NORMAL_PRESSURE, { 1, 2 }));
    uint32_t out[3] = { 0xCCCCCCCC, 0xCCCCCCCC, 0xCCCCCCCC };
    EXPECT_EQ(WTPacketsGet(Ctx(7), 2, out), 0);
    EXPECT_EQ(out[0], 0xCCCCCCCCu);
    EXPECT_EQ(out[2], 0xCCCCCCCCu);

    m_client.m_sent.clear();
    EXPECT_EQ(WTPacketsGet(Ctx(99), 2, out), 0);
    EXPECT_TRUE(m_client.m_sent.empty());

    m_client.Reply(Ok({ 0, 0, 0, 0 }));
    EXPECT_TRUE(WTClose(Ctx(7)));
    m_client.m_sent.clear();
    EXPECT_EQ(WTPacketsGet(Ctx(7), 2, out), 0) << "a closed context has no packets";
    EXPECT_TRUE(m_client.m_sent.empty());
}

// WTSet gives the context a new layout, which the packets then follow.
TEST_F(ExportTest, SetChangesTheLayoutOfThePackets)
{
    OpenContext7(m_client, PK_X);
    LOGCONTEXTA ctx {};
    ctx.lcPktData = PK_X | PK_Y;
    m_client.Reply(Ok());
    ASSERT_TRUE(WTSetA(Ctx(7), &ctx));
    m_client.Reply(PacketReply(0, PK_X | PK_Y, { 5 }));
    uint32_t out[3] = { 0, 0, 0xCCCCCCCC };
    EXPECT_EQ(WTPacketsGet(Ctx(7), 1, out), 1);
    EXPECT_EQ(out[0], 5u);
    EXPECT_EQ(out[1], 6u);
    EXPECT_EQ(out[2], 0xCCCCCCCCu);
}

TEST_F(ExportTest, SinglePacketBySerial)
{
    OpenContext7(m_client, PK_X);
    m_client.Reply(PacketReply(0, PK_X, { 77 }));
    uint32_t out = 0;
    EXPECT_EQ(WTPacket(Ctx(7), 0x1234, &out), 1);
    EXPECT_EQ(Sent(), Hex("05 02 07 00 00 00 03 00 01 00 34 12 34 12 00 00 00 00"));
    EXPECT_EQ(out, 77u);
}

TEST_F(ExportTest, DataGetAsksTheQueueFirst)
{
    OpenContext7(m_client, PK_X);
    m_client.Reply(Ok({ 0x80, 0, 5, 0, 9, 0, 3, 0 }));
    m_client.Reply(PacketReply(0, PK_X, { 5, 6, 7 }));
    uint32_t out[8] = {};
    int inRange = -1;
    EXPECT_EQ(WTDataGet(Ctx(7), 5, 7, 8, out, &inRange), 3);
    EXPECT_EQ(inRange, 3);
    EXPECT_EQ(Sent(0), Hex("0E 02 07 00 00 00 05 00 07 00"));
    EXPECT_EQ(Sent(1), Hex("05 02 07 00 00 00 03 00 08 00 05 00 07 00 00 00 00 00"));

    m_client.LoseReply();
    m_client.Reply(PacketReply(0, PK_X, { 5 }));
    EXPECT_EQ(WTDataPeek(Ctx(7), 5, 5, 8, out, &inRange), 1);
    EXPECT_EQ(inRange, 0) << "a failed queue query counts 0";
    EXPECT_EQ(Sent(3)[6], 2) << "peek by serial is mode 2";
}

TEST_F(ExportTest, QueuePacketsExWritesOldestAndNewestOnlyOnSuccess)
{
    m_client.Reply(Ok({ 0x80, 0, 5, 0, 9, 0, 5, 0 }));
    UINT oldest = 0, newest = 0;
    EXPECT_TRUE(WTQueuePacketsEx(Ctx(7), &oldest, &newest));
    EXPECT_EQ(oldest, 5u);
    EXPECT_EQ(newest, 9u);
    m_client.Reply(Ok({ 0 }));
    oldest = newest = 1;
    EXPECT_FALSE(WTQueuePacketsEx(Ctx(7), &oldest, &newest));
    EXPECT_EQ(oldest, 1u);
}

TEST_F(ExportTest, QueueSizeOutsideSixteenBitsIsRefusedUnsent)
{
    EXPECT_FALSE(WTQueueSizeSet(Ctx(7), 70000));
    EXPECT_FALSE(WTQueueSizeSet(Ctx(7), -1));
    EXPECT_TRUE(m_client.m_sent.empty());
}

TEST_F(ExportTest, MgrExtSendsOneByteForEachExtensionValue)
{
    m_client.m_extensionValueCount = 3;
    EXPECT_FALSE(WTMgrExt(Mgr(9), 1, nullptr));
    EXPECT_TRUE(m_client.m_sent.empty()) << "only extension 0 is supported";

    m_client.Reply(Ok());
    const uint32_t values[3] = { 0x101, 0x2, 0xFFFFFF03 };
    EXPECT_TRUE(WTMgrExt(Mgr(9), 0, const_cast<uint32_t*>(values)));
    EXPECT_EQ(Sent(0), Hex("0B 03 09 00 00 00 00 00 00 00 01 02 03"));

    m_client.Reply(Ok());
    EXPECT_TRUE(WTMgrExt(Mgr(9), 0, NotGiven<void>()));
    EXPECT_EQ(Sent(1), Hex("0B 03 09 00 00 00 01 00 00 00 00 00 00"));
}

TEST_F(ExportTest, ButtonMapWidensTheSystemMap)
{
    uint8_t logical[32], system[32];
    for (int i = 0; i < 32; ++i) {
        logical[i] = static_cast<uint8_t>(i);
        system[i] = static_cast<uint8_t>(0x80 + i);
    }
    m_client.Reply(Ok());
    EXPECT_TRUE(WTMgrCsrButtonMap(Mgr(9), 4, logical, system));
    const Bytes& q = Sent();
    ASSERT_EQ(q.size(), 106u);
    EXPECT_EQ(Bytes(q.begin(), q.begin() + 10), Hex("0D 03 09 00 00 00 04 00 00 00"));
    EXPECT_EQ(q[10 + 31], 31);
    EXPECT_EQ(GetU16(q.data() + 42 + 2 * 31), 0x9Fu);

    m_client.Reply(Ok());
    EXPECT_TRUE(WTMgrCsrButtonMap(Mgr(9), 4, NotGiven<uint8_t>(), system));
    EXPECT_EQ(Sent(1)[8], 1);
    EXPECT_EQ(Sent(1)[9], 0);
    EXPECT_EQ(Sent(1)[10], 0);
}

TEST_F(ExportTest, PressureResponseAlwaysSends256Values)
{
    UINT response[256];
    for (int i = 0; i < 256; ++i)
        response[i] = 0x10000u + static_cast<UINT>(i);
    m_client.Reply(Ok());
    EXPECT_TRUE(WTMgrCsrPressureResponse(Mgr(9), 1, response, nullptr));
    ASSERT_EQ(Sent().size(), 524u);
    EXPECT_EQ(Bytes(Sent().begin(), Sent().begin() + 12), Hex("0F 03 09 00 00 00 01 00 00 00 00 01"));
    EXPECT_EQ(GetU16(Sent().data() + 12 + 2 * 255), 255u);

    m_client.Reply(Ok());
    EXPECT_TRUE(WTMgrCsrPressureResponse(Mgr(9), 1, NotGiven<UINT>(), nullptr));
    ASSERT_EQ(Sent(1).size(), 524u);
    EXPECT_EQ(Sent(1)[8], 1);
}

Bytes EnumReply(uint32_t status, std::initializer_list<uint32_t> handles, uint32_t continuation = 0,
    uint32_t claimed = 0xFFFFFFFF)
{
    Bytes r;
    AppendU32(r, status);
    AppendU16(r, claimed != 0xFFFFFFFF ? claimed : static_cast<uint32_t>(handles.size()));
    AppendU32(r, continuation);
    for (uint32_t h : handles)
        AppendU32(r, h);
    return r;
}

std::vector<uintptr_t> g_enumerated;

BOOL WINAPI Collect(HCTX ctx, LPARAM stopAt)
{
    g_enumerated.push_back(reinterpret_cast<uintptr_t>(ctx));
    return reinterpret_cast<uintptr_t>(ctx) != static_cast<uintptr_t>(stopAt);
}

TEST_F(ExportTest, ContextEnumFollowsContinuationsAndStops)
{
    g_enumerated.clear();
    m_client.Reply(EnumReply(0x40000000, { 1, 2 }, 77));
    m_client.Reply(EnumReply(0, { 3 }));
    EXPECT_TRUE(WTMgrContextEnum(Mgr(9), Collect, 0));
    EXPECT_EQ(g_enumerated, (std::vector<uintptr_t> { 1, 2, 3 }));
    EXPECT_EQ(Sent(0), Hex("03 03 09 00 00 00 00 00 00 00"));
    EXPECT_EQ(GetU32(Sent(1).data() + 6), 77u);

    g_enumerated.clear();
    m_client.Reply(EnumReply(0x40000000, { 1, 2 }, 77));
    EXPECT_FALSE(WTMgrContextEnum(Mgr(9), Collect, 1));
    EXPECT_EQ(g_enumerated, (std::vector<uintptr_t> { 1 }));
    EXPECT_EQ(m_client.m_sent.size(), 3u);
}

TEST_F(ExportTest, ContextEnumCountBeyondTheReplyEndsWithoutCalls)
{
    g_enumerated.clear();
    m_client.Reply(EnumReply(0, { 1 }, 0, 50));
    EXPECT_TRUE(WTMgrContextEnum(Mgr(9), Collect, 0));
    EXPECT_TRUE(g_enumerated.empty());
}

TEST_F(ExportTest, UnsupportedExportsSendNothing)
{
    EXPECT_FALSE(WTConfig(Ctx(1), Wnd(1)));
    EXPECT_FALSE(WTExtGet(Ctx(1), 0, nullptr));
    EXPECT_FALSE(WTExtSet(Ctx(1), 0, nullptr));
    EXPECT_EQ(WTMgrDeviceConfig(Mgr(1), 0, Wnd(1)), 0u);
    EXPECT_FALSE(WTMgrConfigReplace(Mgr(1), TRUE, nullptr));
    EXPECT_EQ(WTMgrPacketHook(Mgr(1), TRUE, 0, nullptr), nullptr);
    EXPECT_EQ(WTMgrPacketHookDefProc(0, 0, 0, nullptr), 0);
    EXPECT_FALSE(WTMgrCsrExt(Mgr(1), 0, 0, nullptr));
    EXPECT_FALSE(WTMgrConfigReplaceExA(Mgr(1), TRUE, nullptr, nullptr));
    EXPECT_FALSE(WTMgrConfigReplaceExW(Mgr(1), TRUE, nullptr, nullptr));
    EXPECT_EQ(WTMgrPacketHookExA(Mgr(1), 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(WTMgrPacketHookExW(Mgr(1), 0, nullptr, nullptr), nullptr);
    EXPECT_FALSE(WTMgrPacketUnhook(nullptr));
    EXPECT_EQ(WTMgrPacketHookNext(nullptr, 0, 0, 0), 0);
    EXPECT_TRUE(m_client.m_sent.empty());
}

TEST_F(ExportTest, OwnExportsNeverStartTheService)
{
    m_client.m_ready = false;
    m_client.Reply(Ok({ 2, 0, 0, 0x0A }));
    EXPECT_TRUE(AVVelmarchRunning());
    EXPECT_EQ(Sent(), Hex("01 01 01 00 03 00"));
    EXPECT_EQ(Awaited(), 0);

    m_client.Reply(Ok({ 2, 0, 0, 0x0A }));
    m_client.Reply(Ok({ 1, 0 }));
    EXPECT_EQ(AVWTShutdown(0x105), 1);
    EXPECT_EQ(Sent(2), Hex("01 04 05 00"));
    EXPECT_EQ(Awaited(2), 6);
    EXPECT_EQ(m_client.m_readyCalls, 0);
}

TEST_F(ExportTest, ShutdownWithoutAServiceIsDone)
{
    m_client.LoseReply();
    EXPECT_EQ(AVWTShutdown(0), 1);
    EXPECT_EQ(m_client.m_sent.size(), 1u) << "only the running check";
}

TEST_F(ExportTest, DebugLogCarriesAtMost255Characters)
{
    const std::string text(300, 'z');
    m_client.Reply(Ok({ 1, 0 }));
    EXPECT_EQ(AVWTDebugLog(text.c_str(), 0x203), 1);
    const Bytes& q = Sent();
    ASSERT_EQ(q.size(), 260u);
    EXPECT_EQ(Bytes(q.begin(), q.begin() + 4), Hex("15 04 03 7A"));
    EXPECT_EQ(q[257], 'z');
    EXPECT_EQ(q[258], 0);
    EXPECT_EQ(Awaited(), 6);

    m_client.Reply(Ok({ 1, 0 }));
    EXPECT_EQ(AVWTDebugLog("hi", 1), 1);
    EXPECT_EQ(Sent(1)[5], 0);
    EXPECT_EQ(Sent(1)[200], 0) << "zero-filled";
}

TEST(OwnExports, DllVersionWorksWithoutAnyClient)
{
    ASSERT_EQ(g_pWTClient, nullptr);
    char text[41];
    std::memset(text, 'x', sizeof(text));
    WORD impl = 0, standard = 0;
    EXPECT_TRUE(AVWTDllVersion(text, &impl, &standard));
    EXPECT_STREQ(text, "Arvendel WinTAB Digitizer Services.");
    EXPECT_EQ(text[39], 0);
    EXPECT_EQ(text[40], 'x') << "exactly 40 bytes";
    EXPECT_EQ(impl, 0x0A00);
    EXPECT_EQ(standard, 0x0100);
    EXPECT_FALSE(WTEnable(Ctx(1), TRUE));
    EXPECT_EQ(AVWTShutdown(0), 1);
}

} // namespace
