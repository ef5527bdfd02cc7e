#include "WTDll/WintabConvert.h"

#include "WTCommon/WireBytes.h"
#include "WTDll/PenBridge32.h"
#include "core/Utf8Text.h"

#include <cstring>

static_assert(sizeof(AXIS) == 16);
static_assert(sizeof(LOGCONTEXTA) == 172);
static_assert(sizeof(LOGCONTEXTW) == 212);

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c >= 0x10000) {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

size_t BoundedLength(const char* text, size_t maxBytes)
{
    size_t n = 0;
    while (n < maxBytes && text[n] != '\0')
        ++n;
    return n;
}

// Appends the caller's form of the service's text to a reply conversion:
// for A the bytes with a terminator, for W the UTF-16 units with one.
// Returns the offset at which the text starts in `out`.
size_t AppendText(std::vector<uint8_t>& out, const char* text, size_t maxBytes, bool wide)
{
    const size_t start = out.size();
    const size_t len = BoundedLength(text, maxBytes);
    if (!wide) {
        // The service's bytes reach the caller as UTF-8 only.
        const std::string valid = ToValidUtf8(std::string_view(text, len));
        out.insert(out.end(), valid.begin(), valid.end());
        out.push_back(0);
        return start;
    }
    const std::u16string w = AnsiToUtf16(text, len);
    for (char16_t u : w) {
        out.push_back(static_cast<uint8_t>(u));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
    out.push_back(0);
    out.push_back(0);
    return start;
}

void AppendAxis(std::vector<uint8_t>& out, const uint8_t* wire)
{
    AppendU32(out, GetU32(wire));
    AppendU32(out, GetU32(wire + 4));
    AppendU32(out, GetU16(wire + 8));
    AppendU32(out, GetU32(wire + 10));
}

// A device called "Stylus Panel..." is shown by that name alone; the byte
// count stays that of the whole text, so what follows keeps its place.
void AppendDeviceName(std::vector<uint8_t>& out, const char* text, size_t maxBytes, bool wide)
{
    static const char kPanel[] = "Stylus Panel";
    constexpr size_t kPanelLen = sizeof(kPanel) - 1;
    const size_t start = AppendText(out, text, maxBytes, wide);
    if (BoundedLength(text, maxBytes) >= kPanelLen && std::memcmp(text, kPanel, kPanelLen) == 0) {
        if (wide) {
            out[start + 2 * kPanelLen] = 0;
            out[start + 2 * kPanelLen + 1] = 0;
        } else {
            out[start + kPanelLen] = 0;
        }
    }
}

// Up to 32 texts from consecutive 40-byte slots; the list ends after its
// first empty entry. Slots beyond the received data end it as well.
void AppendTextList(std::vector<uint8_t>& out, const uint8_t* slots, size_t available, bool wide)
{
    for (size_t i = 0; i < 32 && (i + 1) * 40 <= available; ++i) {
        const char* slot = reinterpret_cast<const char*>(slots + i * 40);
        AppendText(out, slot, 40, wide);
        if (slot[0] == '\0')
            break;
    }
}

uint8_t SystemButton(uint32_t wireValue)
{
    return (wireValue & 0xFF00) == 0 ? static_cast<uint8_t>(wireValue) : 15;
}

void AppendSystemButtonMap(std::vector<uint8_t>& out, const uint8_t* wire)
{
    for (int i = 0; i < 32; ++i)
        out.push_back(SystemButton(GetU16(wire + 2 * i)));
}

template <typename Ctx> void PackFields(uint8_t* wire, const Ctx& c)
{
    PutU16(wire + 82, c.lcOptions);
    PutU16(wire + 84, c.lcStatus);
    PutU16(wire + 86, c.lcLocks);
    PutU16(wire + 88, c.lcMsgBase);
    PutU16(wire + 92, c.lcPktRate);
    const uint32_t values[20] = { c.lcPktData, c.lcPktMode, c.lcMoveMask, c.lcBtnDnMask, c.lcBtnUpMask,
        static_cast<uint32_t>(c.lcInOrgX), static_cast<uint32_t>(c.lcInOrgY),
        static_cast<uint32_t>(c.lcInOrgZ), static_cast<uint32_t>(c.lcInExtX),
        static_cast<uint32_t>(c.lcInExtY), static_cast<uint32_t>(c.lcInExtZ),
        static_cast<uint32_t>(c.lcOutOrgX), static_cast<uint32_t>(c.lcOutOrgY),
        static_cast<uint32_t>(c.lcOutOrgZ), static_cast<uint32_t>(c.lcOutExtX),
        static_cast<uint32_t>(c.lcOutExtY), static_cast<uint32_t>(c.lcOutExtZ), c.lcSensX, c.lcSensY,
        c.lcSensZ };
    for (int i = 0; i < 20; ++i)
        PutU32(wire + 94 + 4 * i, values[i]);
    PutU8(wire + 174, static_cast<uint32_t>(c.lcSysMode));
    const uint32_t sys[6] = { static_cast<uint32_t>(c.lcSysOrgX), static_cast<uint32_t>(c.lcSysOrgY),
        static_cast<uint32_t>(c.lcSysExtX), static_cast<uint32_t>(c.lcSysExtY), c.lcSysSensX, c.lcSysSensY };
    for (int i = 0; i < 6; ++i)
        PutU32(wire + 176 + 4 * i, sys[i]);
}

template <typename Ctx> void UnpackFields(Ctx& c, const uint8_t* wire)
{
    c.lcOptions = GetU16(wire + 82);
    c.lcStatus = GetU16(wire + 84);
    c.lcLocks = GetU16(wire + 86);
    c.lcMsgBase = GetU16(wire + 88);
    c.lcPktRate = GetU16(wire + 92);
    auto v = [wire](int i) { return GetU32(wire + 94 + 4 * i); };
    c.lcPktData = v(0);
    c.lcPktMode = v(1);
    c.lcMoveMask = v(2);
    c.lcBtnDnMask = v(3);
    c.lcBtnUpMask = v(4);
    c.lcInOrgX = static_cast<LONG>(v(5));
    c.lcInOrgY = static_cast<LONG>(v(6));
    c.lcInOrgZ = static_cast<LONG>(v(7));
    c.lcInExtX = static_cast<LONG>(v(8));
    c.lcInExtY = static_cast<LONG>(v(9));
    c.lcInExtZ = static_cast<LONG>(v(10));
    c.lcOutOrgX = static_cast<LONG>(v(11));
    c.lcOutOrgY = static_cast<LONG>(v(12));
    c.lcOutOrgZ = static_cast<LONG>(v(13));
    c.lcOutExtX = static_cast<LONG>(v(14));
    c.lcOutExtY = static_cast<LONG>(v(15));
    c.lcOutExtZ = static_cast<LONG>(v(16));
    c.lcSensX = v(17);
    c.lcSensY = v(18);
    c.lcSensZ = v(19);
    c.lcSysMode = static_cast<BOOL>(GetU8(wire + 174));
    auto s = [wire](int i) { return GetU32(wire + 176 + 4 * i); };
    c.lcSysOrgX = static_cast<int32_t>(s(0));
    c.lcSysOrgY = static_cast<int32_t>(s(1));
    c.lcSysExtX = static_cast<int32_t>(s(2));
    c.lcSysExtY = static_cast<int32_t>(s(3));
    c.lcSysSensX = s(4);
    c.lcSysSensY = s(5);
}

// The wire name slot holds 40 UTF-16 units or up to 80 single-byte
// characters; either form is cut to fit the caller's 40-character field,
// always terminated, never splitting a character.
void UnpackNameA(char* name, const uint8_t* wire)
{
    std::memset(name, 0, LCNAMELEN);
    std::string text;
    if (wire[0] == 1) {
        char16_t units[LCNAMELEN];
        std::memcpy(units, wire + 1, sizeof(units));
        text = Utf16ToAnsi(units, LCNAMELEN);
    } else {
        const char* bytes = reinterpret_cast<const char*>(wire + 1);
        text = ToValidUtf8(std::string_view(bytes, BoundedLength(bytes, 80)));
    }
    size_t len = text.size() < LCNAMELEN - 1 ? text.size() : LCNAMELEN - 1;
    while (len > 0 && len < text.size() && (static_cast<uint8_t>(text[len]) & 0xC0) == 0x80)
        --len;
    std::memcpy(name, text.data(), len);
}

void UnpackNameW(char16_t* name, const uint8_t* wire)
{
    std::memset(name, 0, LCNAMELEN * sizeof(char16_t));
    std::u16string text;
    if (wire[0] == 1) {
        char16_t units[LCNAMELEN];
        std::memcpy(units, wire + 1, sizeof(units));
        size_t n = 0;
        while (n < LCNAMELEN && units[n] != 0)
            ++n;
        text.assign(units, n);
    } else {
        text = AnsiToUtf16(reinterpret_cast<const char*>(wire + 1), 80);
    }
    size_t len = text.size() < LCNAMELEN - 1 ? text.size() : LCNAMELEN - 1;
    if (len > 0 && len < text.size() && text[len - 1] >= 0xD800 && text[len - 1] < 0xDC00)
        --len;
    std::memcpy(name, text.data(), len * sizeof(char16_t));
}

} // namespace

std::u16string AnsiToUtf16(const char* text, size_t maxBytes)
{
    const std::string valid = ToValidUtf8(std::string_view(text, BoundedLength(text, maxBytes)));
    std::u16string out;
    for (size_t i = 0; i < valid.size();) {
        const auto b = static_cast<uint8_t>(valid[i]);
        const size_t extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<uint8_t>(valid[i + k]) & 0x3F);
        AppendUtf16(out, c);
        i += extra + 1;
    }
    return out;
}

std::string Utf16ToAnsi(const char16_t* text, size_t maxUnits)
{
    size_t n = 0;
    while (n < maxUnits && text[n] != 0)
        ++n;
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

uint32_t PackContext(uint8_t* wire, const void* callerContext, bool wide)
{
    std::memset(wire, 0, WIRE_CONTEXT_SIZE);
    wire[0] = wide ? 1 : 0;
    if (wide) {
        const auto& c = *static_cast<const LOGCONTEXTW*>(callerContext);
        std::memcpy(wire + 1, c.lcName, sizeof(c.lcName));
        PackFields(wire, c);
    } else {
        const auto& c = *static_cast<const LOGCONTEXTA*>(callerContext);
        std::memcpy(wire + 1, c.lcName, sizeof(c.lcName));
        PackFields(wire, c);
    }
    return WIRE_CONTEXT_SIZE;
}

uint32_t UnpackContext(void* callerContext, const uint8_t* wire, bool wide)
{
    if (wide) {
        auto& c = *static_cast<LOGCONTEXTW*>(callerContext);
        UnpackNameW(c.lcName, wire);
        UnpackFields(c, wire);
        return sizeof(LOGCONTEXTW);
    }
    auto& c = *static_cast<LOGCONTEXTA*>(callerContext);
    UnpackNameA(c.lcName, wire);
    UnpackFields(c, wire);
    return sizeof(LOGCONTEXTA);
}

namespace {

// Mask bit, wire offset and wire width of each packet field, in the order
// the caller's packet lays them out.
struct PacketField {
    uint32_t bit;
    uint32_t offset;
    uint32_t width;
};

constexpr PacketField kPacketFields[] = {
    { PK_STATUS, 0, 2 },
    { PK_TIME, 2, 4 },
    { PK_CHANGED, 6, 4 },
    { PK_SERIAL_NUMBER, 10, 2 },
    { PK_CURSOR, 12, 2 },
    { PK_BUTTONS, 14, 4 },
    { PK_X, 18, 4 },
    { PK_Y, 22, 4 },
    { PK_Z, 26, 4 },
    { PK_NORMAL_PRESSURE, 30, 2 },
    { PK_TANGENT_PRESSURE, 30, 2 },
};

} // namespace

uint32_t PacketSize(uint32_t packetData, uint32_t extensionMask)
{
    uint8_t record[WIRE_PACKET_SIZE] = {};
    uint8_t scratch[128];
    uint32_t size = CopyPacket(scratch, record, packetData, extensionMask);
    if (packetData & PK_CONTEXT)
        size += 4;
    return size;
}

uint32_t CopyPacket(uint8_t* out, const uint8_t* record, uint32_t packetData, uint32_t extensionMask)
{
    uint8_t* p = out;
    for (const PacketField& f : kPacketFields) {
        if (packetData & f.bit) {
            PutU32(p, f.width == 2 ? GetU16(record + f.offset) : GetU32(record + f.offset));
            p += 4;
        }
    }
    if (packetData & PK_ORIENTATION) {
        for (int i = 0; i < 3; ++i) {
            PutU32(p, GetU32(record + 32 + 4 * i));
            p += 4;
        }
    }
    if (packetData & PK_ROTATION) {
        for (int i = 0; i < 3; ++i) {
            PutU32(p, 0);
            p += 4;
        }
    }
    if (packetData & extensionMask) {
        PutU32(p, GetU16(record + 44));
        p += 4;
    }
    return static_cast<uint32_t>(p - out);
}

bool ConvertInfoReply(
    const uint8_t* reply, size_t length, bool wide, uint32_t extensionValueCount, std::vector<uint8_t>& out)
{
    out.clear();
    if (length < INFO_REPLY_HEADER)
        return false;
    const uint32_t type = GetU16(reply + 4);
    const uint8_t* d = reply + INFO_REPLY_HEADER;
    const size_t n = length - INFO_REPLY_HEADER;
    const char* text = reinterpret_cast<const char*>(d);

    switch (type) {
    case 1:
        if (n < 1)
            return false;
        AppendU32(out, GetU8(d));
        return true;
    case 2:
        if (n < 2)
            return false;
        AppendU32(out, GetU16(d));
        return true;
    case 3:
        if (n < 4)
            return false;
        AppendU32(out, GetU16(d));
        AppendU32(out, GetU16(d + 2));
        return true;
    case 4:
        if (n < 4)
            return false;
        AppendU32(out, GetU32(d));
        return true;
    case 5:
        AppendTextList(out, d, n, wide);
        return true;
    case 6: {
        if (n < 2)
            return false;
        const uint32_t count = GetU16(d);
        if (2 + 2 * static_cast<size_t>(count) > n)
            return false;
        for (uint32_t i = 0; i < count; ++i)
            AppendU32(out, GetU16(d + 2 + 2 * i));
        return true;
    }
    case 7:
        if (n < WIRE_AXIS_SIZE)
            return false;
        AppendAxis(out, d);
        return true;
    case 8:
        if (n < 3 * WIRE_AXIS_SIZE)
            return false;
        for (int i = 0; i < 3; ++i)
            AppendAxis(out, d + i * WIRE_AXIS_SIZE);
        return true;
    case 9: {
        if (n < WIRE_CONTEXT_SIZE)
            return false;
        uint8_t wire[WIRE_CONTEXT_SIZE];
        std::memcpy(wire, d, sizeof(wire));
        PutU16(wire + 84, 0);
        out.resize(wide ? sizeof(LOGCONTEXTW) : sizeof(LOGCONTEXTA));
        UnpackContext(out.data(), wire, wide);
        return true;
    }
    case 10: {
        if (n < 1472)
            return false;
        const uint32_t count = GetU16(d + 1470);
        if (1472 + 2 * static_cast<size_t>(count) > n)
            return false;
        AppendText(out, text, 40, wide);
        AppendU32(out, GetU8(d + 40));
        AppendU32(out, GetU32(d + 42));
        out.push_back(d[46]);
        out.push_back(d[47]);
        AppendTextList(out, d + 48, 32 * 40, wide);
        out.insert(out.end(), d + 1368, d + 1400);
        AppendSystemButtonMap(out, d + 1400);
        out.push_back(d[1464]);
        AppendU32(out, GetU16(d + 1466));
        AppendU32(out, GetU16(d + 1468));
        for (uint32_t i = 0; i < count; ++i)
            AppendU32(out, GetU16(d + 1472 + 2 * i));
        return true;
    }
    case 11:
        if (n < 112 + 7 * WIRE_AXIS_SIZE)
            return false;
        AppendDeviceName(out, text, 80, wide);
        for (int i = 0; i < 4; ++i)
            AppendU32(out, GetU16(d + 80 + 2 * i));
        for (int i = 0; i < 6; ++i)
            AppendU32(out, GetU32(d + 88 + 4 * i));
        for (int i = 0; i < 7; ++i)
            AppendAxis(out, d + 112 + i * WIRE_AXIS_SIZE);
        return true;
    case 12:
        if (n < 50 + WIRE_AXIS_SIZE)
            return false;
        AppendText(out, text, 40, wide);
        AppendU32(out, GetU16(d + 40));
        AppendU32(out, GetU32(d + 42));
        AppendU32(out, GetU16(d + 46));
        AppendU32(out, GetU16(d + 48));
        AppendAxis(out, d + 50);
        return true;
    case 13:
        if (n < 58)
            return false;
        AppendText(out, text, 40, wide);
        AppendU16(out, GetU16(d + 40));
        AppendU16(out, GetU16(d + 42));
        for (int i = 0; i < 7; ++i)
            AppendU32(out, GetU16(d + 44 + 2 * i));
        return true;
    case 14:
        if (n < 42 + static_cast<size_t>(extensionValueCount))
            return false;
        AppendText(out, text, 40, wide);
        AppendU32(out, GetU16(d + 40));
        for (uint32_t i = 0; i < extensionValueCount; ++i)
            AppendU32(out, GetU8(d + 42 + i));
        return true;
    case 15:
        if (n < 22)
            return false;
        AppendU32(out, GetU16(d));
        AppendU32(out, GetU16(d + 2));
        AppendU32(out, GetU16(d + 4));
        AppendU32(out, GetU32(d + 6));
        AppendU32(out, GetU16(d + 10));
        AppendU32(out, GetU8(d + 12));
        AppendU32(out, GetU32(d + 14));
        AppendU32(out, GetU32(d + 18));
        return true;
    case 16:
        AppendText(out, text, n, wide);
        return true;
    case 17:
        AppendDeviceName(out, text, n, wide);
        return true;
    case 18: {
        if (n < 1)
            return false;
        if (d[0] == 1) {
            const size_t units = (n - 1) / 2;
            std::u16string w(units, u'\0');
            std::memcpy(w.data(), d + 1, units * 2);
            size_t len = 0;
            while (len < units && w[len] != 0)
                ++len;
            if (wide) {
                for (size_t i = 0; i < len; ++i)
                    AppendU16(out, w[i]);
                AppendU16(out, 0);
            } else {
                const std::string a = Utf16ToAnsi(w.data(), len);
                out.insert(out.end(), a.begin(), a.end());
                out.push_back(0);
            }
        } else {
            AppendText(out, text + 1, n - 1, wide);
        }
        return true;
    }
    case 19:
        if (n < 64)
            return false;
        AppendSystemButtonMap(out, d);
        return true;
    default:
        out.assign(d, d + n);
        return true;
    }
}
