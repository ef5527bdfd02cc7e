#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Whether two runs of `size` bytes are equal. The runs compared while
// reading (attribute names, an end tag's name against its element's) are
// mostly a few bytes: compared in place, by their two ends, instead of by a
// call.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, std::size_t size)
{
    if (size >= 8 && size <= 16) {
        std::uint64_t a1, a2, b1, b2;
        std::memcpy(&a1, a, 8);
        std::memcpy(&b1, b, 8);
        std::memcpy(&a2, a + size - 8, 8);
        std::memcpy(&b2, b + size - 8, 8);
        return ((a1 ^ b1) | (a2 ^ b2)) == 0;
    }
    if (size >= 4 && size < 8) {
        std::uint32_t a1, a2, b1, b2;
        std::memcpy(&a1, a, 4);
        std::memcpy(&b1, b, 4);
        std::memcpy(&a2, a + size - 4, 4);
        std::memcpy(&b2, b + size - 4, 4);
        return ((a1 ^ b1) | (a2 ^ b2)) == 0;
    }
    if (size > 16)
        return std::memcmp(a, b, size) == 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}
