#pragma once

#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/CopyBytes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The bytes of an XML file as the writer puts them: a text's escapes, the
// blanks of a line's indent, an attribute. Shared by the writer of a tag
// tree and by an element written straight to its text (CElementText), so
// that both put every byte alike. Each Put writes at a cursor with room
// made ahead and returns the cursor behind what it wrote.
namespace FileText {

// How a byte goes to a file: as it is, left out (a byte 0, which is no
// character of a text; the reader leaves it out too), or as one of the seven
// escapes of CAttrString::Escape.
enum : unsigned char { kPlain = 0, kDropped = 1, kEscaped = 2 };
struct ByteRule {
    unsigned char kind[256] {};
    const char* escape[256] {};
    constexpr ByteRule()
    {
        kind[0] = kDropped;
        for (std::size_t i = 0; i < CAttrString::kEscapeCount; ++i) {
            const auto byte = static_cast<unsigned char>(CAttrString::kEntities[i].character);
            kind[byte] = kEscaped;
            escape[byte] = CAttrString::kEntities[i].sequence.data();
        }
    }
};
inline constexpr ByteRule kByteRule;

// Names and the pieces between them are a few bytes each: copied in place.
[[gnu::always_inline]] inline char* Put(char* at, std::string_view text)
{
    CopyBytes(at, text.data(), text.size());
    return at + text.size();
}

// Room for kIndentSlack bytes more than it writes is needed: blanks go in
// blocks of that size.
constexpr std::size_t kIndentSlack = 16;

inline char* PutIndent(char* at, int depth)
{
    static constexpr char kBlanks[kIndentSlack] = { ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        ' ', ' ', ' ' };
    *at++ = '\n';
    const auto blanks = static_cast<std::size_t>(2 * depth);
    for (std::size_t i = 0; i < blanks; i += kIndentSlack)
        std::memcpy(at + i, kBlanks, kIndentSlack);
    return at + blanks;
}

// The longest escape of one byte.
constexpr std::size_t kMaxEscape = 6;

inline char* PutEscapedByte(char* at, char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (kByteRule.kind[byte] == kPlain) {
        *at++ = c;
    } else if (kByteRule.kind[byte] != kDropped) {
        for (const char* escape = kByteRule.escape[byte]; *escape; ++escape)
            *at++ = *escape;
    }
    return at;
}

// A blank at either end of a value is written as a character reference,
// since the reader trims plain ones away.
inline char* PutEnd(char* at, char c)
{
    constexpr const CAttrString::Entity& kSpace = CAttrString::kEntities[CAttrString::kEscapeCount];
    constexpr const CAttrString::Entity& kTab = CAttrString::kEntities[CAttrString::kEscapeCount + 1];
    if (c == kSpace.character)
        return Put(at, kSpace.sequence);
    if (c == kTab.character)
        return Put(at, kTab.sequence);
    return PutEscapedByte(at, c);
}

// PutForFile's walk for a value with a byte to escape or leave out, or a
// blank at an end: runs of plain bytes copied as they are found.
[[gnu::noinline]] inline char* PutWalkedForFile(char* at, std::string_view text)
{
    const std::size_t size = text.size();
    std::size_t first = 0;
    while (first < size && text[first] == '\0')
        ++first;
    if (first == size)
        return at;
    std::size_t last = size - 1;
    while (text[last] == '\0')
        --last;
    at = PutEnd(at, text[first]);
    if (first == last)
        return at;
    const char* in = text.data() + first + 1;
    const char* const end = text.data() + last;
    while (in < end) {
        while (in < end && kByteRule.kind[static_cast<unsigned char>(*in)] == kPlain)
            *at++ = *in++;
        if (in < end)
            at = PutEscapedByte(at, *in++);
    }
    return PutEnd(at, text[last]);
}

// Eight bytes at once: false when none of them is below 0x28 and none is
// 0x3C to 0x3F, bytes from 0x80 up aside. Every byte that is escaped, left
// out or protected at an end is one of those (checked below), and the
// digits, signs, commas, points and letters that nearly all values are made
// of are none.
constexpr bool MayNeedEscapes(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    const std::uint64_t below = (word - kOnes * 0x28) & ~word & kHighs;
    const std::uint64_t angles = (word & kOnes * 0xFC) ^ kOnes * 0x3C;
    const std::uint64_t angle = (angles - kOnes) & ~angles & kHighs;
    return (below | angle) != 0;
}

// What fills the words of a short value where it has no bytes: a plain one.
constexpr std::uint64_t kPlainFill = 0x4040404040404040u;

constexpr bool EveryByteNeedingAnEscapeIsSeen()
{
    constexpr char kSpace = CAttrString::kEntities[CAttrString::kEscapeCount].character;
    constexpr char kTab = CAttrString::kEntities[CAttrString::kEscapeCount + 1].character;
    if (kByteRule.kind[kPlainFill & 0xFF] != kPlain || MayNeedEscapes(kPlainFill))
        return false;
    for (unsigned byte = 0; byte < 256; ++byte) {
        const bool needs = kByteRule.kind[byte] != kPlain || byte == static_cast<unsigned char>(kSpace)
            || byte == static_cast<unsigned char>(kTab);
        for (unsigned place = 0; place < 8; ++place) {
            const std::uint64_t word = (kPlainFill & ~(std::uint64_t(0xFF) << (8 * place)))
                | std::uint64_t(byte) << (8 * place);
            if (needs && !MayNeedEscapes(word))
                return false;
        }
    }
    return true;
}
static_assert(EveryByteNeedingAnEscapeIsSeen());

// A value of 1 to 16 bytes in which MayNeedEscapes finds nothing, copied;
// null for any other (nothing written). The bytes are read in at most two
// words, which may overlap, never past the value's end.
[[gnu::always_inline]] inline char* PutPlainShort(char* at, std::string_view text)
{
    const std::size_t size = text.size();
    const char* const from = text.data();
    if (size >= 8 && size <= 16) {
        std::uint64_t head;
        std::uint64_t tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
        if (MayNeedEscapes(head) || MayNeedEscapes(tail))
            return nullptr;
        std::memcpy(at, &head, sizeof head);
        std::memcpy(at + size - sizeof tail, &tail, sizeof tail);
        return at + size;
    }
    if (size >= 4 && size < 8) {
        std::uint32_t head;
        std::uint32_t tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
        if (MayNeedEscapes((kPlainFill << 32) | head) || MayNeedEscapes((kPlainFill << 32) | tail))
            return nullptr;
        std::memcpy(at, &head, sizeof head);
        std::memcpy(at + size - sizeof tail, &tail, sizeof tail);
        return at + size;
    }
    if (size >= 1 && size < 4) {
        // The first, middle and last byte: all of them for three or fewer.
        const auto first = static_cast<unsigned char>(from[0]);
        const auto middle = static_cast<unsigned char>(from[size / 2]);
        const auto last = static_cast<unsigned char>(from[size - 1]);
        if (MayNeedEscapes((kPlainFill << 24) | std::uint64_t(first) | std::uint64_t(middle) << 8
                | std::uint64_t(last) << 16))
            return nullptr;
        at[0] = static_cast<char>(first);
        at[size / 2] = static_cast<char>(middle);
        at[size - 1] = static_cast<char>(last);
        return at + size;
    }
    return nullptr;
}

// Writes the escaped text of a value or attribute (room for kMaxEscape bytes
// a byte is there). Most values are numbers and words: no byte to escape or
// leave out and no blank at either end, so they go as they are; a short one
// is looked at in words, a longer one copied while it is looked at, in
// place; any other comes out of the walk.
[[gnu::always_inline]] inline char* PutForFile(char* at, std::string_view text)
{
    if (char* end = PutPlainShort(at, text))
        return end;
    const std::size_t size = text.size();
    constexpr char kSpace = CAttrString::kEntities[CAttrString::kEscapeCount].character;
    constexpr char kTab = CAttrString::kEntities[CAttrString::kEscapeCount + 1].character;
    if (size > 0 && text[0] != kSpace && text[0] != kTab && text[size - 1] != kSpace && text[size - 1] != kTab) {
        std::size_t plain = 0;
        while (plain < size && kByteRule.kind[static_cast<unsigned char>(text[plain])] == kPlain) {
            at[plain] = text[plain];
            ++plain;
        }
        if (plain == size)
            return at + size;
    }
    return PutWalkedForFile(at, text);
}

// The room an attribute needs at most.
constexpr std::size_t AttributeRoom(std::string_view name, std::string_view value)
{
    return name.size() + kMaxEscape * value.size() + 4;
}

[[gnu::always_inline]] inline char* PutAttribute(char* at, std::string_view name, std::string_view value)
{
    *at++ = ' ';
    at = Put(at, name);
    *at++ = '=';
    *at++ = '"';
    at = PutForFile(at, value);
    *at++ = '"';
    return at;
}

// Whether the value writes anything at all.
inline bool WritesSomething(std::string_view value)
{
    return value.find_first_not_of('\0') != std::string_view::npos;
}

} // namespace FileText
