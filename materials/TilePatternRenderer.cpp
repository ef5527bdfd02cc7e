#include "materials/TilePatternRenderer.h"

#include "materials/Material.h"
#include "materials/TilePattern.h"

#include <algorithm>
#include <cmath>

namespace {

TslDPoint Turn(double x, double y, TslPoint about, double cosine, double sine)
{
    const double dx = x - about.x;
    const double dy = y - about.y;
    return { about.x + dx * cosine - dy * sine, about.y + dx * sine + dy * cosine };
}

} // namespace

std::vector<TslPatternPiece> CTilePatternRenderer::LayOut(
    const CTilePattern& pattern, const TslRect& area, double angle, TslPoint anchor) const
{
    std::vector<TslPatternPiece> pieces;
    const int tiles = pattern.GetTileCount();
    const TslPoint h = pattern.GetHorizontalRepeat(0);
    const TslPoint v = pattern.GetVerticalRepeat(0);
    const double determinant = static_cast<double>(h.x) * v.y - static_cast<double>(h.y) * v.x;
    if (tiles == 0 || determinant == 0.0 || area.Width() <= 0 || area.Height() <= 0)
        return pieces;

    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);

    // The area's box in the pattern's own (unturned) frame.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const auto& [x, y] : { std::pair { area.left, area.top }, std::pair { area.right, area.top },
             std::pair { area.right, area.bottom }, std::pair { area.left, area.bottom } }) {
        const TslDPoint p = Turn(x, y, anchor, cosine, -sine);
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }

    // Repeat origins are anchor + r·H + c·V. The repeats that can touch the
    // box have their origin in the box grown by the pattern's extent; the
    // corners of that grown box, in lattice coordinates, bound r and c.
    const TslRect extent = pattern.GetExtent(0);
    const double growLeft = left - extent.right;
    const double growTop = top - extent.bottom;
    const double growRight = right - extent.left;
    const double growBottom = bottom - extent.top;
    double rMin = INFINITY, rMax = -INFINITY, cMin = INFINITY, cMax = -INFINITY;
    for (const auto& [x, y] : { std::pair { growLeft, growTop }, std::pair { growRight, growTop },
             std::pair { growRight, growBottom }, std::pair { growLeft, growBottom } }) {
        const double dx = x - anchor.x;
        const double dy = y - anchor.y;
        const double r = (dx * v.y - dy * v.x) / determinant;
        const double c = (dy * h.x - dx * h.y) / determinant;
        rMin = std::min(rMin, r);
        rMax = std::max(rMax, r);
        cMin = std::min(cMin, c);
        cMax = std::max(cMax, c);
    }
    if (!std::isfinite(rMin) || !std::isfinite(rMax) || !std::isfinite(cMin) || !std::isfinite(cMax))
        return pieces;

    // Repeats in the corners of the lattice range may miss the box; the
    // visits are bounded as well as the pieces.
    size_t visits = 0;
    for (double r = std::floor(rMin); r <= std::ceil(rMax); ++r) {
        for (double c = std::floor(cMin); c <= std::ceil(cMax); ++c) {
            if (++visits > 4 * kMaxPieces)
                return pieces;
            const double ox = anchor.x + r * h.x + c * v.x;
            const double oy = anchor.y + r * h.y + c * v.y;
            for (int i = 0; i < tiles; ++i) {
                const TslPoint position = pattern.GetTilePosition(i, 0);
                const TslPoint kept = pattern.GetTileSize(i, 1);
                const double scale = pattern.GetScale();
                const bool turned = pattern.IsTileTurned(i);
                const double across = (turned ? kept.y : kept.x) * scale;
                const double down = (turned ? kept.x : kept.y) * scale;
                const double x0 = ox + position.x;
                const double y0 = oy + position.y;
                // Turning leaves rounding dust on the box; a tile that only
                // meets its edge is not laid.
                constexpr double kDust = 1e-6;
                if (x0 >= right - kDust || y0 >= bottom - kDust || x0 + across <= left + kDust
                    || y0 + down <= top + kDust)
                    continue;
                if (pieces.size() >= kMaxPieces)
                    return pieces;
                TslPatternPiece piece;
                piece.material = pattern.GetTileMaterial(i);
                piece.corners
                    = { Turn(x0, y0, anchor, cosine, sine), Turn(x0 + across, y0, anchor, cosine, sine),
                          Turn(x0 + across, y0 + down, anchor, cosine, sine),
                          Turn(x0, y0 + down, anchor, cosine, sine) };
                pieces.push_back(piece);
            }
        }
    }
    return pieces;
}

void CTilePatternRenderer::Draw(CTilePatternSurface* surface, const TslRect& area,
    const CTilePattern* pattern, double angle, int /*reserved*/, int x, int y) const
{
    if (!surface || !pattern)
        return;
    for (const TslPatternPiece& piece : LayOut(*pattern, area, angle, TslPoint { x, y })) {
        if (piece.material)
            surface->FillPolygon(piece.corners, piece.material->GetDisplayColor());
    }
}

CTilePatternRenderer* GetTilePatternRenderer()
{
    static CTilePatternRenderer renderer;
    return &renderer;
}
