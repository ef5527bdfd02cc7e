#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace CopyBytesDetail {

// The first and the last sizeof(Word) bytes of a text of one to two words,
// which may overlap.
template <typename Word> void CopyEnds(char* to, const char* from, std::size_t size)
{
    Word head;
    Word tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + size - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(to + size - sizeof(Word), &tail, sizeof(Word));
}

struct SixteenBytes {
    unsigned char bytes[16];
};

} // namespace CopyBytesDetail

// Copies `size` bytes. Names and values are mostly a few bytes, and a tag's
// run of them a few dozen: copied in place instead of by a call, in at most
// two moves of a fixed size.
[[gnu::always_inline]] inline void CopyBytes(char* to, const char* from, std::size_t size)
{
    using namespace CopyBytesDetail;
    if (size >= 8 && size <= 16) {
        CopyEnds<std::uint64_t>(to, from, size);
    } else if (size >= 4 && size < 8) {
        CopyEnds<std::uint32_t>(to, from, size);
    } else if (size > 16 && size <= 32) {
        CopyEnds<SixteenBytes>(to, from, size);
    } else if (size > 32) {
        std::memcpy(to, from, size);
    } else {
        for (std::size_t i = 0; i < size; ++i)
            to[i] = from[i];
    }
}
