#pragma once

#include "core/ColorRef.h"

// Pen styles, with the values the stored settings and the painters use.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1; // 18 pixels on, 6 off
constexpr int PS_DOT = 2; // 3 on, 3 off
constexpr int PS_DASHDOT = 3; // 9 on, 6 off, 3 on, 6 off
constexpr int PS_DASHDOTDOT = 4; // 9 on, 3 off, 3 on, 3 off, 3 on, 3 off
constexpr int PS_NULL = 5;

// A line pen: style, width in device pixels and colour. Pens are values;
// the canvas turns one into a cosmetic pen when it is selected, so a width
// stays in pixels at every zoom and on every device.
class CPen {
public:
    CPen() = default;
    CPen(int style, int width, TslColorRef colour)
        : m_style(style)
        , m_width(width)
        , m_colour(colour)
    {
    }

    int GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }
    TslColorRef GetColour() const { return m_colour; }
    bool IsNull() const { return m_style == PS_NULL; }
    friend bool operator==(const CPen&, const CPen&) = default;

private:
    int m_style = PS_SOLID;
    int m_width = 1;
    TslColorRef m_colour = 0;
};
