#include "core/Utf8Text.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

std::size_t SequenceLength(const unsigned char* bytes, std::size_t size, std::size_t at)
{
    std::uint32_t code = 0;
    return Utf8SequenceAt(std::string_view(reinterpret_cast<const char*>(bytes), size), at, code);
}

} // namespace

std::size_t Utf8SequenceAt(std::string_view text, std::size_t at, std::uint32_t& code)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    const unsigned char lead = bytes[at];
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (size - at < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((bytes[at + k] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (bytes[at + k] & 0x3F);
    }
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF
        || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool IsValidUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // Most of a file is ASCII: pass it 32, then eight bytes at a time.
        while (size - i >= 32) {
            std::uint64_t words[4];
            std::memcpy(words, bytes + i, 32);
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull) != 0)
                break;
            i += 32;
        }
        // The run may have ended the text: nothing behind it is looked at.
        if (i == size)
            break;
        if (size - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const std::size_t length = SequenceLength(bytes, size, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string ToValidUtf8(std::string_view text)
{
    if (IsValidUtf8(text))
        return std::string(text);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = SequenceLength(bytes, text.size(), i);
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(text.data() + i, length);
            i += length;
        }
    }
    return out;
}

std::string ToDialogText(std::string_view text)
{
    const std::string valid = ToValidUtf8(text);
    std::string out;
    out.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const auto c = static_cast<unsigned char>(valid[i]);
        if (c == '\r') {
            out += '\n';
            if (i + 1 < valid.size() && valid[i + 1] == '\n')
                ++i;
        } else if (!IsStrayControlByte(c) && c != 0xC2) {
            out += valid[i];
        } else if (c == 0xC2) {
            // U+0080 to U+009F, the second set of control characters.
            const auto next = static_cast<unsigned char>(valid[i + 1]);
            if (next >= 0xA0)
                out.append(valid, i, 2);
            ++i;
        }
    }
    return out;
}
