#pragma once

#include "core/WorldTypes.h"

#include <cstdint>
#include <vector>

// One band of a drop's outline in the lane frame: across the roll from `top`
// to `bottom` the drop covers the roll along it from `from` to `to`; all four
// relative to the top-left corner of the drop's bounding rectangle.
struct CRollBand {
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t from = 0;
    int32_t to = 0;
    friend auto operator<=>(const CRollBand&, const CRollBand&) = default;
};

// A drop as the packers lay it: its bounding rectangle's size (length along
// the roll, width across it), the bands that cover its outline, top to
// bottom and touching, and its area. The bands hold the whole outline, never
// less: where a band would hold two stretches along the roll (the arms of a
// U) it holds the stretch over both. A rectangle is one band.
struct CRollOutline {
    TslSize size;
    std::vector<CRollBand> bands;
    int64_t area = 0;
    friend bool operator==(const CRollOutline&, const CRollOutline&) = default;
};

// The rectangle of a size (negative sizes count as 0; no band for no size).
CRollOutline RectangleOutline(const TslSize& size);

// The outline of a ring of straight sides (corner points in either turning
// sense) as bands: one per stretch between the corners' places across the
// roll, places closer than 4 units taken as one so that the rounding of a
// turn leaves no sliver; bands that cover about the same stretch along the
// roll joined, and at most kMaxBands of them, the two neighbours whose
// joining adds the least area joined first. The area is the ring's own.
// Fewer than 3 corners give the rectangle of the corners' box.
CRollOutline RingOutline(const std::vector<TslPoint>& ring);

constexpr std::size_t kMaxRollBands = 8;

// True when the drop is its bounding rectangle (one band over all of it).
bool IsRectangleOutline(const CRollOutline& outline);
