#pragma once

#include <cstdint>

// World coordinates are signed 32-bit tenths of a millimetre (3048 per foot);
// the drawing extent is 4,000,000 (400 m).
constexpr int32_t kWorldUnitsPerFoot = 3048;
constexpr int32_t kDrawingExtent = 4000000;
// The farthest a length or coordinate read from a file may reach (10 km
// either way): far beyond any floor plan, and low enough that the sums and
// products the layouts make of such values stay inside 32 bits.
constexpr int32_t kPlanLengthLimit = 100000000;

struct TslPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const TslPoint&, const TslPoint&) = default;
};

// Whether both coordinates lie within kPlanLengthLimit of the origin.
constexpr bool IsWithinPlanLimit(const TslPoint& p)
{
    return p.x >= -kPlanLengthLimit && p.x <= kPlanLengthLimit && p.y >= -kPlanLengthLimit
        && p.y <= kPlanLengthLimit;
}

// Same layout as the plan's rectangles everywhere: left/top inclusive,
// right/bottom the far edges.
struct TslRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    friend bool operator==(const TslRect&, const TslRect&) = default;
};

struct TslSize {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const TslSize&, const TslSize&) = default;
};

// Double-precision point used by the geometry kernel and the clipper adapter.
struct TslDPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const TslDPoint&, const TslDPoint&) = default;
};
