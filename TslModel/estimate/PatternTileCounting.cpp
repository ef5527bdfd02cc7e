#include "TslModel/estimate/PatternTileCounting.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/geometry/PolygonClipper.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "materials/TilePattern.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

double ContourArea(const gpc_vertex_list& contour)
{
    const std::vector<gpc_vertex>& v = contour.vertex;
    double twice = 0.0;
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        const gpc_vertex& a = v[i];
        const gpc_vertex& b = v[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5;
}

bool IsHole(const gpc_polygon& polygon, int i)
{
    return i < static_cast<int>(polygon.hole.size()) && polygon.hole[static_cast<std::size_t>(i)] != 0;
}

TslRect ContourBounds(const gpc_vertex_list& contour)
{
    double left = contour.vertex[0].x, right = left, top = contour.vertex[0].y, bottom = top;
    for (const gpc_vertex& v : contour.vertex) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    return { static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)),
        static_cast<int32_t>(std::ceil(right)), static_cast<int32_t>(std::ceil(bottom)) };
}

// Ceiling of a / b for b > 0.
int64_t CeilDiv(int64_t a, int64_t b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

void CountRepeatTileByTile(const gpc_polygon& region, const CPatternLayout& layout, int64_t ox, int64_t oy,
    int mode, CPatternCountMap& counts)
{
    for (const CPatternLayout::Tile& tile : layout.tiles) {
        CTilePieceCounts& record = counts[tile.material];
        const TslRect cell { static_cast<int32_t>(ox + tile.cell.left),
            static_cast<int32_t>(oy + tile.cell.top), static_cast<int32_t>(ox + tile.cell.right),
            static_cast<int32_t>(oy + tile.cell.bottom) };
        const double area = static_cast<double>(tile.cell.right - tile.cell.left)
            * static_cast<double>(tile.cell.bottom - tile.cell.top);
        gpc_polygon rect;
        RectToClipperPolygon(cell, rect);
        gpc_polygon pieces;
        if (!gpc_polygon_clip(GPC_INT, &region, &rect, &pieces))
            continue;
        for (int i = 0; i < pieces.num_contours(); ++i) {
            if (!IsHole(pieces, i))
                ClassifyPieceArea(
                    ContourArea(pieces.contour[static_cast<std::size_t>(i)]), area, mode, record);
        }
    }
}

} // namespace

CPatternLayout GetPatternLayout(const CTilePattern& pattern)
{
    CPatternLayout layout;
    layout.angle = pattern.GetAngle();
    layout.extent = pattern.GetExtent(0);
    layout.horizontal = pattern.GetHorizontalRepeat(0);
    layout.vertical = pattern.GetVerticalRepeat(0);
    for (int i = 0; i < pattern.GetTileCount(); ++i) {
        const TslPoint at = pattern.GetTilePosition(i, 0);
        const TslPoint size = pattern.GetTileSize(i, 0);
        const bool turned = pattern.IsTileTurned(i);
        const int32_t across = turned ? size.y : size.x;
        const int32_t down = turned ? size.x : size.y;
        layout.tiles.push_back({ pattern.GetTileMaterial(i), { at.x, at.y, at.x + across, at.y + down } });
    }
    return layout;
}

bool IsCountablePattern(const CPatternLayout& layout)
{
    const int64_t bw = static_cast<int64_t>(layout.extent.right) - layout.extent.left;
    const int64_t bh = static_cast<int64_t>(layout.extent.bottom) - layout.extent.top;
    return !layout.tiles.empty() && layout.horizontal.x > 0 && layout.vertical.y > 0
        && layout.horizontal.x <= bw && layout.vertical.y <= bh;
}

TslPoint AlignPatternGrid(TslPoint start, const TslRect& r, const TslRect& extent, TslPoint horizontal,
    TslPoint vertical, int& columns, int& rows)
{
    columns = 0;
    rows = 0;
    const int64_t hx = std::llabs(horizontal.x);
    const int64_t hy = std::llabs(horizontal.y);
    const int64_t vx = std::llabs(vertical.x);
    const int64_t vy = std::llabs(vertical.y);
    const int64_t bw = static_cast<int64_t>(extent.right) - extent.left;
    const int64_t bh = static_cast<int64_t>(extent.bottom) - extent.top;
    if (hx == 0 || vy == 0 || bw <= 0 || bh <= 0 || hx > bw || vy > bh)
        return start;

    const int64_t nH = (static_cast<int64_t>(r.right) - r.left) / hx + 1;
    const int64_t nV = (static_cast<int64_t>(r.bottom) - r.top) / vy + 1;
    const int64_t gl = r.left - 2 * vx * nV;
    const int64_t gr = r.right + 2 * vx * nV;
    const int64_t gt = r.top - 2 * hy * nH;
    const int64_t gb = r.bottom + 2 * hy * nH;

    // The origin on the start point's grid with gl - bw < x0 <= gl (and the
    // same for y), by whole steps at once.
    int64_t x0 = start.x;
    if (x0 > gl)
        x0 -= CeilDiv(x0 - gl, hx) * hx;
    if (x0 <= gl - bw)
        x0 += ((gl - bw - x0) / hx + 1) * hx;
    int64_t y0 = start.y;
    if (y0 > gt)
        y0 -= CeilDiv(y0 - gt, vy) * vy;
    if (y0 <= gt - bh)
        y0 += ((gt - bh - y0) / vy + 1) * vy;

    // A repeat left of (or above) the origin still reaches into the grown
    // rectangle when the extent is longer than the step, as in interlocking
    // patterns: start that many repeats earlier.
    const int64_t backX = CeilDiv(bw, hx) - 1;
    const int64_t backY = CeilDiv(bh, vy) - 1;
    x0 -= backX * hx;
    y0 -= backY * vy;

    // Twice the repeats across the grown rectangle, plus the two that its
    // truncated width can leave out, so that a region narrower than one
    // repeat is still laid.
    const int64_t cols = 2 * ((gr - gl) / hx) + 2 + backX;
    const int64_t rws = 2 * ((gb - gt) / vy) + 2 + backY;
    columns = static_cast<int>(std::min<int64_t>(cols, INT32_MAX));
    rows = static_cast<int>(std::min<int64_t>(rws, INT32_MAX));
    return { static_cast<int32_t>(x0), static_cast<int32_t>(y0) };
}

int CountPatternLayoutTiles(
    CShape* region, const CPatternLayout& layout, TslPoint start, int mode, CPatternCountMap& counts)
{
    if (region == nullptr || !IsCountablePattern(layout))
        return 0;

    gpc_polygon polygon;
    ShapeToClipperPolygon(region, polygon);
    if (polygon.num_contours() == 0 || polygon.contour[0].vertex.empty())
        return 1;
    if (layout.angle != 0.0) {
        // The region is turned on a copy of its outline; the start point
        // turns with it so that a turned pattern stays anchored where the
        // user put its start.
        const TslPoint centre = region->GetAbsolutePosition();
        for (gpc_vertex_list& contour : polygon.contour) {
            for (gpc_vertex& v : contour.vertex) {
                TslPoint p { RoundHalfAway(v.x), RoundHalfAway(v.y) };
                RotatePointsByAngle(centre.x, centre.y, -layout.angle, &p, 1);
                v = { static_cast<double>(p.x), static_cast<double>(p.y) };
            }
        }
        RotatePointsByAngle(centre.x, centre.y, -layout.angle, &start, 1);
    }

    const TslRect r = ContourBounds(polygon.contour[0]);
    const int64_t bw = static_cast<int64_t>(layout.extent.right) - layout.extent.left;
    const int64_t bh = static_cast<int64_t>(layout.extent.bottom) - layout.extent.top;
    int columns = 0;
    int rows = 0;
    const TslPoint origin
        = AlignPatternGrid(start, r, layout.extent, layout.horizontal, layout.vertical, columns, rows);
    const TslPoint h = layout.horizontal;
    const TslPoint v = layout.vertical;

    for (int64_t c = 0; c < columns; ++c) {
        for (int64_t w = 0; w < rows; ++w) {
            const int64_t ox = origin.x + c * h.x + w * v.x;
            const int64_t oy = origin.y + c * h.y + w * v.y;
            // Quick reject: a cell wholly outside the region's bounds.
            if (ox >= r.right || oy >= r.bottom || ox + bw <= r.left || oy + bh <= r.top)
                continue;
            const TslRect cell { static_cast<int32_t>(ox), static_cast<int32_t>(oy),
                static_cast<int32_t>(ox + bw), static_cast<int32_t>(oy + bh) };
            gpc_polygon rect;
            RectToClipperPolygon(cell, rect);
            gpc_polygon pieces;
            if (!gpc_polygon_clip(GPC_INT, &polygon, &rect, &pieces))
                continue;
            int outer = 0;
            int first = -1;
            for (int i = 0; i < pieces.num_contours(); ++i) {
                if (!IsHole(pieces, i)) {
                    if (first < 0)
                        first = i;
                    ++outer;
                }
            }
            if (outer == 0)
                continue;
            if (outer == 1) {
                const TslRect b = ContourBounds(pieces.contour[static_cast<std::size_t>(first)]);
                if (b.left == cell.left && b.top == cell.top && b.right == cell.right
                    && b.bottom == cell.bottom) {
                    for (const CPatternLayout::Tile& tile : layout.tiles)
                        ++counts[tile.material].wholes;
                    continue;
                }
            }
            // A partly covered repeat, or one the region cuts into several
            // pieces: every tile is clipped against the whole region, so
            // both are counted alike.
            CountRepeatTileByTile(polygon, layout, ox, oy, mode, counts);
        }
    }
    return 1;
}

int CountPatternTiles(CShape* region, const CTilePattern* pattern, int32_t startX, int32_t startY, int, int,
    int, int, int mode, int& out1, int& out2, int, int, CPatternCountMap& counts)
{
    out1 = 0;
    out2 = 0;
    if (region == nullptr || pattern == nullptr)
        return 0;
    return CountPatternLayoutTiles(region, GetPatternLayout(*pattern), { startX, startY }, mode, counts);
}
