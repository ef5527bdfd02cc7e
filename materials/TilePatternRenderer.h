#pragma once

#include "core/ColorRef.h"
#include "core/WorldTypes.h"

#include <array>
#include <cstddef>
#include <vector>

class CMaterial;
class CTilePattern;

// One tile of a laid pattern: its material and its four corners, clockwise
// from the tile's top-left, after the pattern is turned.
struct TslPatternPiece {
    CMaterial* material = nullptr;
    std::array<TslDPoint, 4> corners;
};

// What the renderer draws on: the painter of the view hands in a surface that
// is already clipped to the area being filled, in device units. The renderer
// owns nothing of it.
class CTilePatternSurface {
public:
    virtual void FillPolygon(const std::array<TslDPoint, 4>& corners, TslColorRef color) = 0;

protected:
    ~CTilePatternSurface() = default;
};

// Lays tile patterns over an area: the repeats of the pattern, turned by an
// angle about an anchor point, for every repeat that touches the area.
class CTilePatternRenderer {
public:
    // At most this many tiles are laid for one area; a pattern far too small
    // for the area (an extreme zoom) is cut short rather than stalling the
    // view.
    static constexpr std::size_t kMaxPieces = 200000;

    virtual ~CTilePatternRenderer() = default;

    // The tiles that touch the rectangle, in the units the pattern's scale
    // gives (world units at scale 1; a painter may scale the pattern to its
    // device units), turned by the angle (radians) about the
    // anchor, where one repeat of the pattern starts. Nothing for an empty
    // pattern or one whose repeats do not span the plane.
    std::vector<TslPatternPiece> LayOut(
        const CTilePattern& pattern, const TslRect& area, double angle, TslPoint anchor) const;

    // Fills the area with the pattern turned by the angle and anchored at
    // (x, y), each tile in its material's display colour. The reserved
    // argument is kept for the callers' signature and must be 0.
    virtual void Draw(CTilePatternSurface* surface, const TslRect& area, const CTilePattern* pattern,
        double angle, int reserved, int x, int y) const;
};

CTilePatternRenderer* GetTilePatternRenderer();
