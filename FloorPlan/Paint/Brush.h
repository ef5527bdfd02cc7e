#pragma once

#include "core/ColorRef.h"

// A fill: a solid colour, or none (a hollow brush, which leaves the inside
// of a shape as it was).
class CBrush {
public:
    CBrush() = default;
    explicit CBrush(TslColorRef colour)
        : m_colour(colour)
        , m_null(false)
    {
    }
    static CBrush Null() { return CBrush(); }

    TslColorRef GetColour() const { return m_colour; }
    bool IsNull() const { return m_null; }
    friend bool operator==(const CBrush&, const CBrush&) = default;

private:
    TslColorRef m_colour = 0;
    bool m_null = true;
};
