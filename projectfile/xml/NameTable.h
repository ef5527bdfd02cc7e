#pragma once

#include "projectfile/xml/AttrString.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

// The names of tag nodes, each kept once for the whole program: a file
// brings millions of nodes but a few dozen names, and a node that points at
// its name holds no copy of its own. A name stays until the program ends, so
// the table keeps at most kMaxNames names of at most kMaxLength bytes (a
// hostile file's many names cost a bounded amount); past that, nodes keep
// copies as before. Any thread may ask; each keeps the names it met last.
class CNameTable {
public:
    static constexpr std::size_t kMaxNames = 4096;
    // Names a string holds in place, so that the table takes nothing from
    // the heap (a file's most common names are shorter).
    static constexpr std::size_t kMaxLength = 15;

    struct Name {
        CAttrString text;
        // CAttrString::IsValidName and IsStrictName of the text.
        bool valid;
        bool strict;
        // The text's bytes as two words (see Words).
        std::uint64_t head;
        std::uint64_t tail;
    };

    // A name with its two words (see Words), for a name the program knows
    // when it is built: a literal's are worked out then.
    struct Key {
        std::string_view text;
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
    };
    static constexpr Key KeyOf(std::string_view name)
    {
        Key key { name };
        Words(name, key.head, key.tail);
        return key;
    }
    // Find for a name and its words.
    static const Name* Find(const Key& key)
    {
        if (key.text.size() > kMaxLength)
            return nullptr;
        const Name* recent = t_recent[Slot(key.head, key.tail, key.text.size())];
        if (recent && Holds(*recent, key.text, key.head, key.tail))
            return recent;
        return FindShared(key.text, key.head, key.tail);
    }

    // The stored name with those bytes, stored now if it was not; null when
    // it cannot be kept.
    static const Name* Find(std::string_view name)
    {
        if (name.size() > kMaxLength)
            return nullptr;
        std::uint64_t head;
        std::uint64_t tail;
        Words(name, head, tail);
        const Name* recent = t_recent[Slot(head, tail, name.size())];
        if (recent && Holds(*recent, name, head, tail))
            return recent;
        return FindShared(name, head, tail);
    }

private:
    // A name of at most 15 bytes as two words that, with its length, tell
    // it from every other: its first and last eight bytes (overlapping in a
    // short name), or four and four, or its bytes.
    static constexpr void Words(std::string_view name, std::uint64_t& head, std::uint64_t& tail)
    {
        const std::size_t size = name.size();
        const char* const bytes = name.data();
        if (std::is_constant_evaluated()) {
            // The same words, byte by byte, as the loads below make them on
            // this little-endian machine.
            const auto word = [bytes](std::size_t at, std::size_t count) {
                std::uint64_t value = 0;
                for (std::size_t i = 0; i < count; ++i)
                    value |= std::uint64_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
                return value;
            };
            if (size >= 8) {
                head = word(0, 8);
                tail = word(size - 8, 8);
            } else if (size >= 4) {
                head = word(0, 4);
                tail = word(size - 4, 4);
            } else {
                head = word(0, size);
                tail = 0;
            }
            return;
        }
        if (size >= 8) {
            std::memcpy(&head, bytes, 8);
            std::memcpy(&tail, bytes + size - 8, 8);
            return;
        }
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        if (size >= 4) {
            std::memcpy(&first, bytes, 4);
            std::memcpy(&last, bytes + size - 4, 4);
        } else {
            for (std::size_t i = 0; i < size; ++i)
                first |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
        }
        head = first;
        tail = last;
    }
    static bool Holds(const Name& stored, std::string_view name, std::uint64_t head, std::uint64_t tail)
    {
        return stored.head == head && stored.tail == tail && stored.text.str().size() == name.size();
    }
    static std::size_t Slot(std::uint64_t head, std::uint64_t tail, std::size_t size)
    {
        return static_cast<std::size_t>(((head ^ (tail * 31) ^ size) * 0x9E3779B97F4A7C15u) >> 56);
    }
    static const Name* FindShared(std::string_view name, std::uint64_t head, std::uint64_t tail);

    // The names this thread met last, by Slot: a hit takes no lock.
    static constinit thread_local std::array<const Name*, 256> t_recent;
};
