#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Little-endian, unaligned access to the packed messages of the tablet
// service and the frames of its transport. Callers check bounds; these only
// move bytes.

inline void PutU8(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
}

inline void PutU16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

inline void PutU32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

inline uint32_t GetU8(const uint8_t* p)
{
    return p[0];
}

inline uint32_t GetU16(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8);
}

inline uint32_t GetU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8)
        | (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The value's bytes added at the end of a message being built.
// (Grown, then written in place: GCC 12 at -O3 takes a range insert of a
// small array for an overflow, which every warning-free build refuses.)
inline void AppendU16(std::vector<uint8_t>& out, uint32_t v)
{
    const size_t at = out.size();
    out.resize(at + 2);
    PutU16(out.data() + at, v);
}

inline void AppendU32(std::vector<uint8_t>& out, uint32_t v)
{
    const size_t at = out.size();
    out.resize(at + 4);
    PutU32(out.data() + at, v);
}
