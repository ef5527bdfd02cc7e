#pragma once

#include <cstdint>

// A colour as the stored files and the material records keep it: red in the
// low byte, then green, then blue.
using TslColorRef = std::uint32_t;

constexpr TslColorRef TslRgb(int red, int green, int blue)
{
    return static_cast<TslColorRef>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}
constexpr int TslRedOf(TslColorRef color)
{
    return static_cast<int>(color & 0xff);
}
constexpr int TslGreenOf(TslColorRef color)
{
    return static_cast<int>((color >> 8) & 0xff);
}
constexpr int TslBlueOf(TslColorRef color)
{
    return static_cast<int>((color >> 16) & 0xff);
}
