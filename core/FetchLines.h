#pragma once

#include <cstddef>
#include <cstdint>

// A hint for the walks over a large plan: asks for every cache line that an
// object of `size` bytes at `object` lies on, the object's start on a line or
// not. Null asks for nothing. It reads nothing and changes nothing.
inline void FetchLines(const void* object, std::size_t size)
{
    if (object == nullptr)
        return;
    constexpr std::uintptr_t kLine = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(object);
    for (std::uintptr_t line = start - start % kLine; line < start + size; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}
