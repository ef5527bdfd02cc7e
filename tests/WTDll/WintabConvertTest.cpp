#include "WTDll/WintabConvert.h"
#include "WTCommon/WireBytes.h"
#include "WTDll/PenBridge32.h"
#include "WTDll/ScriptedClient.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

LOGCONTEXTA SampleContextA()
{
    LOGCONTEXTA c {};
    std::strcpy(c.lcName, "Sketch");
    c.lcOptions = 0x12345; // wider than the wire's 16 bits
    c.lcStatus = 2;
    c.lcLocks = 3;
    c.lcMsgBase = WT_DEFBASE;
    c.lcDevice = 77;
    c.lcPktRate = 100;
    c.lcPktData = PK_X | PK_Y;
    c.lcPktMode = 0x11;
    c.lcMoveMask = 0x22;
    c.lcBtnDnMask = 0x33;
    c.lcBtnUpMask = 0x44;
    c.lcInOrgX = -5;
    c.lcInExtX = 30000;
    c.lcOutExtY = -20000;
    c.lcSensZ = 0x10000;
    c.lcSysMode = 0x101; // only the low byte travels
    c.lcSysOrgX = 7;
    c.lcSysSensY = 0xABCDEF01;
    return c;
}

TEST(WireContext, PacksFieldsAtTheirWireOffsetsAndLeavesDeviceOut)
{
    const LOGCONTEXTA c = SampleContextA();
    uint8_t wire[WIRE_CONTEXT_SIZE];
    std::memset(wire, 0xCC, sizeof(wire));
    ASSERT_EQ(PackContext(wire, &c, false), 200u);
    EXPECT_EQ(wire[0], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(wire + 1), "Sketch");
    EXPECT_EQ(GetU16(wire + 82), 0x2345u);
    EXPECT_EQ(GetU16(wire + 84), 2u);
    EXPECT_EQ(GetU16(wire + 86), 3u);
    EXPECT_EQ(GetU16(wire + 88), 0x7FF0u);
    EXPECT_EQ(GetU16(wire + 90), 0u) << "lcDevice is not transmitted";
    EXPECT_EQ(GetU16(wire + 92), 100u);
    EXPECT_EQ(GetU32(wire + 94), static_cast<uint32_t>(PK_X | PK_Y));
    EXPECT_EQ(GetU32(wire + 98), 0x11u);
    EXPECT_EQ(GetU32(wire + 110), 0x44u);
    EXPECT_EQ(GetU32(wire + 114), 0xFFFFFFFBu);
    EXPECT_EQ(GetU32(wire + 126), 30000u);
    EXPECT_EQ(GetU32(wire + 154), static_cast<uint32_t>(-20000));
    EXPECT_EQ(GetU32(wire + 170), 0x10000u);
    EXPECT_EQ(wire[174], 1);
    EXPECT_EQ(GetU32(wire + 176), 7u);
    EXPECT_EQ(GetU32(wire + 196), 0xABCDEF01u);
}

TEST(WireContext, RoundTripsThroughBothForms)
{
    const LOGCONTEXTA a = SampleContextA();
    uint8_t wire[WIRE_CONTEXT_SIZE];
    PackContext(wire, &a, false);

    LOGCONTEXTA backA {};
    backA.lcDevice = 9;
    EXPECT_EQ(UnpackContext(&backA, wire, false), 172u);
    EXPECT_STREQ(backA.lcName, "Sketch");
    EXPECT_EQ(backA.lcOptions, 0x2345u);
    EXPECT_EQ(backA.lcDevice, 9u) << "the caller's lcDevice stays as it was";
    EXPECT_EQ(backA.lcInOrgX, -5);
    EXPECT_EQ(backA.lcOutExtY, -20000);
    EXPECT_EQ(backA.lcSysMode, 1);
    EXPECT_EQ(backA.lcSysSensY, 0xABCDEF01u);

    LOGCONTEXTW w {};
    EXPECT_EQ(UnpackContext(&w, wire, true), 212u);
    EXPECT_EQ(std::u16string(w.lcName), u"Sketch");
    EXPECT_EQ(w.lcPktData, static_cast<WTPKT>(PK_X | PK_Y));
    EXPECT_EQ(w.lcSysOrgX, 7);

    uint8_t wireW[WIRE_CONTEXT_SIZE];
    PackContext(wireW, &w, true);
    EXPECT_EQ(wireW[0], 1);
    EXPECT_EQ(GetU16(wireW + 1), static_cast<uint32_t>(u'S'));
    EXPECT_EQ(std::memcmp(wire + 82, wireW + 82, WIRE_CONTEXT_SIZE - 82), 0);
}

struct NameCase {
    const char* name;
    bool wireWide;
    bool callerWide;
    std::u16string text;
    std::u16string expected;
};

class ContextName : public ::testing::TestWithParam<NameCase> { };

TEST_P(ContextName, FollowsTheNameFormOfTheWire)
{
    const NameCase& c = GetParam();
    uint8_t wire[WIRE_CONTEXT_SIZE] = {};
    wire[0] = c.wireWide ? 1 : 0;
    if (c.wireWide) {
        for (size_t i = 0; i < c.text.size() && i < 40; ++i)
            PutU16(wire + 1 + 2 * i, c.text[i]);
    } else {
        const std::string a = Utf16ToAnsi(c.text.data(), c.text.size());
        std::memcpy(wire + 1, a.data(), std::min<size_t>(a.size(), 80));
    }
    if (c.callerWide) {
        LOGCONTEXTW w;
        std::memset(&w, 0xEE, sizeof(w));
        UnpackContext(&w, wire, true);
        EXPECT_EQ(std::u16string(w.lcName), c.expected);
    } else {
        LOGCONTEXTA a;
        std::memset(&a, 0xEE, sizeof(a));
        UnpackContext(&a, wire, false);
        EXPECT_EQ(std::string(a.lcName), Utf16ToAnsi(c.expected.data(), c.expected.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ContextName,
    ::testing::Values(NameCase { "Utf16IntoW", true, true, u"Zeichnen \u00e9", u"Zeichnen \u00e9" },
        NameCase { "Utf16IntoA", true, false, u"Zeichnen \u00e9", u"Zeichnen \u00e9" },
        NameCase { "AnsiIntoW", false, true, u"Caf\u00e9", u"Caf\u00e9" },
        NameCase { "AnsiIntoA", false, false, u"Plain", u"Plain" },
        // 40 units fill the slot with no terminator: the caller still gets
        // a terminated name of 39 characters.
        NameCase { "FullUtf16SlotIntoW", true, true, std::u16string(40, u'x'), std::u16string(39, u'x') },
        // A two-byte character that would straddle the 40-byte field is
        // dropped whole.
        NameCase { "MultibyteCutIntoA", true, false, std::u16string(38, u'a') + u"\u00e9\u00e9",
            std::u16string(38, u'a') }),
    [](const auto& info) { return std::string(info.param.name); });

struct PacketCase {
    const char* name;
    uint32_t mask;
    uint32_t extensionMask;
    std::vector<uint32_t> expected;
};

class PacketLayout : public ::testing::TestWithParam<PacketCase> { };

Bytes SampleRecord()
{
    Bytes r;
    AppendU16(r, 0x0102); // status
    AppendU32(r, 1000); // time
    AppendU32(r, 0x0F); // changed
    AppendU16(r, 42); // serial
    AppendU16(r, 1); // cursor
    AppendU32(r, 0x5); // buttons
    AppendU32(r, 12345); // x
    AppendU32(r, 23456); // y
    AppendU32(r, 0xFFFFFFFF); // z
    AppendU16(r, 511); // pressure
    AppendU32(r, 900); // azimuth
    AppendU32(r, 450); // altitude
    AppendU32(r, 7); // twist
    AppendU16(r, 0xBEEF); // extension
    return r;
}

TEST_P(PacketLayout, WritesTheSelectedFieldsAsThirtyTwoBitValues)
{
    const PacketCase& c = GetParam();
    const Bytes record = SampleRecord();
    ASSERT_EQ(record.size(), WIRE_PACKET_SIZE);
    uint8_t out[128];
    std::memset(out, 0xCC, sizeof(out));
    const uint32_t written = CopyPacket(out, record.data(), c.mask, c.extensionMask);
    ASSERT_EQ(written, 4 * c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(GetU32(out + 4 * i), c.expected[i]) << "field " << i;
    EXPECT_EQ(out[written], 0xCC) << "nothing written past the packet";
    EXPECT_EQ(PacketSize(c.mask, c.extensionMask), written + ((c.mask & PK_CONTEXT) ? 4 : 0));
}

INSTANTIATE_TEST_SUITE_P(Masks, PacketLayout,
    ::testing::Values(PacketCase { "XYPressure", PK_X | PK_Y | PK_NORMAL_PRESSURE, 0, { 12345, 23456, 511 } },
        // The context field is the caller loop's; CopyPacket leaves it out.
        PacketCase { "WithContext", PK_CONTEXT | PK_X | PK_Y | PK_NORMAL_PRESSURE, 0, { 12345, 23456, 511 } },
        PacketCase { "HeaderFields",
            PK_STATUS | PK_TIME | PK_CHANGED | PK_SERIAL_NUMBER | PK_CURSOR | PK_BUTTONS, 0,
            { 0x0102, 1000, 0x0F, 42, 1, 5 } },
        PacketCase {
            "BothPressuresShareOneField", PK_NORMAL_PRESSURE | PK_TANGENT_PRESSURE, 0, { 511, 511 } },
        PacketCase { "OrientationAndRotation", PK_Z | PK_ORIENTATION | PK_ROTATION, 0,
            { 0xFFFFFFFF, 900, 450, 7, 0, 0, 0 } },
        PacketCase { "ExtensionLast", PK_X | 0x4000, 0x4000, { 12345, 0xBEEF } },
        PacketCase { "ExtensionMaskNotInPacket", PK_X, 0x4000, { 12345 } }),
    [](const auto& info) { return std::string(info.param.name); });

Bytes InfoReply(uint32_t type, const Bytes& data)
{
    Bytes r;
    AppendU32(r, 0);
    AppendU16(r, type);
    r.insert(r.end(), data.begin(), data.end());
    return r;
}

Bytes Slot(const std::string& text, size_t size)
{
    Bytes b(size, 0);
    std::memcpy(b.data(), text.data(), std::min(text.size(), size));
    return b;
}

void AppendBytes(Bytes& to, const Bytes& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

struct InfoCase {
    const char* name;
    uint32_t type;
    Bytes data;
    bool wide;
    Bytes expected;
};

class InfoConversion : public ::testing::TestWithParam<InfoCase> { };

TEST_P(InfoConversion, GivesTheCallersForm)
{
    const InfoCase& c = GetParam();
    const Bytes reply = InfoReply(c.type, c.data);
    Bytes out;
    ASSERT_TRUE(ConvertInfoReply(reply.data(), reply.size(), c.wide, 2, out));
    EXPECT_EQ(out, c.expected);
}

Bytes U32s(std::initializer_list<uint32_t> values)
{
    Bytes b;
    for (uint32_t v : values)
        AppendU32(b, v);
    return b;
}

Bytes WireAxis(uint32_t min, uint32_t max, uint32_t units, uint32_t resolution)
{
    Bytes b;
    AppendU32(b, min);
    AppendU32(b, max);
    AppendU16(b, units);
    AppendU32(b, resolution);
    return b;
}

Bytes Utf16Bytes(const std::u16string& s)
{
    Bytes b;
    for (char16_t u : s)
        AppendU16(b, u);
    AppendU16(b, 0);
    return b;
}

Bytes TextListData()
{
    Bytes d;
    AppendBytes(d, Slot("Tip", 40));
    AppendBytes(d, Slot("Barrel", 40));
    AppendBytes(d, Slot("", 40));
    AppendBytes(d, Slot("NotRead", 40));
    return d;
}

Bytes StatusData()
{
    Bytes d;
    AppendU16(d, 3);
    AppendU16(d, 1);
    AppendU16(d, 200);
    AppendU32(d, 0x1FFF);
    AppendU16(d, 2);
    d.push_back(1);
    d.push_back(0);
    AppendU32(d, 0xF0);
    AppendU32(d, 0x0F);
    return d;
}

Bytes ExtensionItemData()
{
    Bytes d = Slot("Wheel", 40);
    AppendU16(d, 0x77);
    d.push_back(0x11);
    d.push_back(0x22);
    return d;
}

INSTANTIATE_TEST_SUITE_P(TypeCodes, InfoConversion,
    ::testing::Values(InfoCase {"Byte", 1, {0xFE}, false, U32s({0xFE})},
        InfoCase {"Word", 2, {0x34, 0x12}, false, U32s({0x1234})},
        InfoCase {"TwoWords", 3, {1, 0, 2, 0}, false, U32s({1, 2})},
        InfoCase {"Long", 4, U32s({0xCAFEBABE}), false, U32s({0xCAFEBABE})},
        InfoCase {"WordList", 6, {3, 0, 5, 0, 6, 0, 7, 0}, false, U32s({5, 6, 7})},
        InfoCase {"Axis", 7, WireAxis(0, 40000, 2, 0x3E80000), false, U32s({0, 40000, 2, 0x3E80000})},
        InfoCase {"Status", 15, StatusData(), false, U32s({3, 1, 200, 0x1FFF, 2, 1, 0xF0, 0x0F})},
        InfoCase {"TextA", 16, Slot("Pen", 8), false, {'P', 'e', 'n', 0}},
        InfoCase {"TextW", 16, Slot("Pen", 8), true, Utf16Bytes(u"Pen")},
        InfoCase {"TextWFromUtf8", 16, Slot("\xC3\xA9t\xC3\xA9", 8), true, Utf16Bytes(u"\u00e9t\u00e9")},
        // The list ends after its first empty entry, whose terminator counts.
        InfoCase {"TextListA", 5, TextListData(), false, {'T', 'i', 'p', 0, 'B', 'a', 'r', 'r', 'e', 'l', 0, 0}},
        InfoCase {"SystemButtonMap", 19,
            [] {
                Bytes d;
                AppendU16(d, 3);
                AppendU16(d, 0x0100);
                for (int i = 2; i < 32; ++i)
                    AppendU16(d, 0);
                return d;
            }(),
            false,
            [] {
                Bytes e(32, 0);
                e[0] = 3;
                e[1] = 15;
                return e;
            }()},
        InfoCase {"NameUtf16IntoA", 18, [] { Bytes d {1}; AppendBytes(d, Utf16Bytes(u"Ab")); return d; }(), false,
            {'A', 'b', 0}},
        InfoCase {"NameAnsiIntoW", 18, [] { Bytes d {0}; AppendBytes(d, Slot("Ab", 3)); return d; }(), true,
            Utf16Bytes(u"Ab")},
        InfoCase {"ExtensionItem", 14, ExtensionItemData(), false,
            [] {
                Bytes e {'W', 'h', 'e', 'e', 'l', 0};
                AppendBytes(e, U32s({0x77, 0x11, 0x22}));
                return e;
            }()},
        InfoCase {"UnknownTypeCopied", 20, {9, 8, 7}, true, {9, 8, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// Replies that claim more than they carry are refused instead of read past.
struct ShortCase {
    const char* name;
    uint32_t type;
    Bytes data;
};

class ShortInfoReply : public ::testing::TestWithParam<ShortCase> { };

TEST_P(ShortInfoReply, IsRefused)
{
    const Bytes reply = InfoReply(GetParam().type, GetParam().data);
    Bytes out;
    EXPECT_FALSE(ConvertInfoReply(reply.data(), reply.size(), false, 2, out));
}

INSTANTIATE_TEST_SUITE_P(Types, ShortInfoReply,
    ::testing::Values(ShortCase { "NoData", 4, {} }, ShortCase { "HalfAWord", 2, { 1 } },
        ShortCase { "ListCountBeyondData", 6, { 200, 0, 1, 0 } }, ShortCase { "CutAxis", 7, Bytes(13, 0) },
        ShortCase { "CutContext", 9, Bytes(199, 0) }, ShortCase { "CutDevice", 11, Bytes(209, 0) },
        ShortCase { "CursorResponseBeyondData", 10,
            [] {
                Bytes d(1472, 0);
                d[1470] = 10;
                return d;
            }() },
        ShortCase { "ExtensionValuesMissing", 14, Bytes(42, 0) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InfoConversion, ReplyWithoutTypeCodeIsRefused)
{
    const Bytes reply = { 0, 0, 0, 0, 2 };
    Bytes out;
    EXPECT_FALSE(ConvertInfoReply(reply.data(), reply.size(), false, 0, out));
}

Bytes DeviceData(const std::string& name)
{
    Bytes d = Slot(name, 80);
    for (uint32_t i = 1; i <= 4; ++i)
        AppendU16(d, i);
    for (uint32_t i = 5; i <= 10; ++i)
        AppendU32(d, i);
    for (uint32_t i = 0; i < 7; ++i)
        AppendBytes(d, WireAxis(i, 1000 + i, 2, 3));
    return d;
}

TEST(DeviceName, StylusPanelIsCutAfterTwelveCharactersButCountsWhole)
{
    const std::string name = "Stylus Panel 1234567"; // 20 characters
    const Bytes reply = InfoReply(17, Slot(name, 24));
    Bytes a;
    ASSERT_TRUE(ConvertInfoReply(reply.data(), reply.size(), false, 0, a));
    EXPECT_EQ(a.size(), 21u);
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data()), "Stylus Panel");

    Bytes w;
    ASSERT_TRUE(ConvertInfoReply(reply.data(), reply.size(), true, 0, w));
    EXPECT_EQ(w.size(), 42u);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(w.data())), u"Stylus Panel");
}

TEST(DeviceName, OtherNamesAreKeptWhole)
{
    const Bytes reply = InfoReply(17, Slot("Stylus Pane", 12));
    Bytes a;
    ASSERT_TRUE(ConvertInfoReply(reply.data(), reply.size(), false, 0, a));
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data()), "Stylus Pane");
}

TEST(DeviceCategory, NameThenTenValuesThenSevenAxes)
{
    const Bytes reply = InfoReply(11, DeviceData("Stylus Panel XL"));
    Bytes a;
    ASSERT_TRUE(ConvertInfoReply(reply.data(), reply.size(), false, 0, a));
    const size_t name = std::string("Stylus Panel XL").size() + 1;
    ASSERT_EQ(a.size(), name + 152);
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data()), "Stylus Panel");
    for (uint32_t i = 0; i < 10; ++i)
        EXPECT_EQ(GetU32(a.data() + name + 4 * i), i + 1);
    const uint8_t* axes = a.data() + name + 40;
    EXPECT_EQ(GetU32(axes + 16 * 6), 6u);
    EXPECT_EQ(GetU32(axes + 16 * 6 + 4), 1006u);
    EXPECT_EQ(GetU32(axes + 16 * 6 + 8), 2u);
}

TEST(CursorCategory, FieldsInItemOrder)
{
    Bytes d = Slot("Pressure Stylus", 40);
    d.push_back(1); // active
    d.push_back(0);
    AppendU32(d, 0x1FFF); // packet data
    d.push_back(3); // buttons
    d.push_back(2); // button bits
    AppendBytes(d, Slot("Tip", 40));
    AppendBytes(d, Slot("", 40));
    d.resize(1368, 0);
    for (int i = 0; i < 32; ++i)
        d.push_back(static_cast<uint8_t>(i));
    for (int i = 0; i < 32; ++i)
        AppendU16(d, i == 1 ? 0x0200 : static_cast<uint32_t>(i));
    d.push_back(0); // normal-pressure button
    d.push_back(0);
    AppendU16(d, 10);
    AppendU16(d, 20);
    AppendU16(d, 3);
    AppendU16(d, 100);
    AppendU16(d, 200);
    AppendU16(d, 300);
    ASSERT_EQ(d.size(), 1478u);

    const Bytes reply = InfoReply(10, d);
    Bytes a;
    ASSERT_TRUE(ConvertInfoReply(reply.data(), reply.size(), false, 0, a));
    size_t at = 16;
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data()), "Pressure Stylus");
    EXPECT_EQ(GetU32(a.data() + at), 1u);
    EXPECT_EQ(GetU32(a.data() + at + 4), 0x1FFFu);
    EXPECT_EQ(a[at + 8], 3);
    EXPECT_EQ(a[at + 9], 2);
    at += 10;
    EXPECT_STREQ(reinterpret_cast<const char*>(a.data() + at), "Tip");
    at += 4 + 1; // "Tip" and the empty entry that ends the list
    EXPECT_EQ(a[at + 31], 31) << "button map copied";
    at += 32;
    EXPECT_EQ(a[at + 1], 15) << "system button with a high byte";
    EXPECT_EQ(a[at + 2], 2);
    at += 32;
    EXPECT_EQ(a[at], 0);
    at += 1;
    EXPECT_EQ(GetU32(a.data() + at), 10u);
    EXPECT_EQ(GetU32(a.data() + at + 4), 20u);
    EXPECT_EQ(GetU32(a.data() + at + 8), 100u);
    EXPECT_EQ(GetU32(a.data() + at + 16), 300u);
    EXPECT_EQ(a.size(), at + 20);
}

TEST(InterfaceCategory, VersionsStaySixteenBits)
{
    Bytes d = Slot("Arvendel", 40);
    AppendU16(d, 0x0101);
    AppendU16(d, 0x0A01);
    for (uint32_t i = 0; i < 7; ++i)
        AppendU16(d, i);
    const Bytes reply = InfoReply(13, d);
    Bytes w;
    ASSERT_TRUE(ConvertInfoReply(reply.data(), reply.size(), true, 0, w));
    const size_t text = 2 * 9;
    ASSERT_EQ(w.size(), text + 32);
    EXPECT_EQ(GetU16(w.data() + text), 0x0101u);
    EXPECT_EQ(GetU16(w.data() + text + 2), 0x0A01u);
    EXPECT_EQ(GetU32(w.data() + text + 4 + 4 * 6), 6u);
}

TEST(ContextItem, StatusIsClearedBeforeUnpacking)
{
    LOGCONTEXTA c = SampleContextA();
    c.lcStatus = 5;
    Bytes wire(WIRE_CONTEXT_SIZE);
    PackContext(wire.data(), &c, false);
    const Bytes reply = InfoReply(9, wire);
    Bytes a;
    ASSERT_TRUE(ConvertInfoReply(reply.data(), reply.size(), false, 0, a));
    ASSERT_EQ(a.size(), sizeof(LOGCONTEXTA));
    LOGCONTEXTA out;
    std::memcpy(&out, a.data(), sizeof(out));
    EXPECT_EQ(out.lcStatus, 0u);
    EXPECT_EQ(out.lcPktRate, 100u);
}

TEST(Utf8Text, InvalidBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(AnsiToUtf16("a\xFF"
                          "b\xC3",
                  10),
        u"a\uFFFDb\uFFFD");
    EXPECT_EQ(AnsiToUtf16("\xF0\x9F\x96\x8A", 10), u"\U0001F58A");
    EXPECT_EQ(Utf16ToAnsi(u"\U0001F58A\xD800x", 10), "\xF0\x9F\x96\x8A\xEF\xBF\xBDx");
    EXPECT_EQ(AnsiToUtf16("abcdef", 3), u"abc") << "never reads past the slot";
    EXPECT_EQ(AnsiToUtf16("\xED\xA0\x80\xC0\xAF", 10), u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD") << "surrogate, overlong";
}

// A single-byte name that is not UTF-8 reaches a caller of the narrow form
// as UTF-8 all the same, cut to the field without splitting a character.
TEST(Utf8Text, ANarrowNameThatIsNotUtf8IsMadeValid)
{
    uint8_t wire[WIRE_CONTEXT_SIZE] = {};
    const std::string name = std::string(36, 'p') + "\xF4\x90\x80\x80";
    std::memcpy(wire + 1, name.data(), name.size());
    LOGCONTEXTA a;
    std::memset(&a, 0xEE, sizeof(a));
    UnpackContext(&a, wire, false);
    EXPECT_EQ(std::string(a.lcName), std::string(36, 'p') + "\xEF\xBF\xBD");
}

} // namespace
