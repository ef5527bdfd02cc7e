#include "TslModel/estimate/TileCounting.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/geometry/PolygonClipper.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "core/ObjectList.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kAreaTolerance = 0.0005;

// Largest k with base + k * step <= target (step > 0).
int64_t StepsAtOrBelow(int64_t base, int64_t target, int64_t step)
{
    const int64_t diff = target - base;
    return diff >= 0 ? diff / step : -((-diff + step - 1) / step);
}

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

// Kept out of the sorting of every cell, which it would otherwise weigh down
// with the clip's registers and stack for the few cells an edge crosses.
[[gnu::noinline]] void CountCell(
    const gpc_polygon& subject, const TslRect& cell, double tileArea, int mode, CTilePieceCounts& counts)
{
    gpc_polygon rect;
    RectToClipperPolygon(cell, rect);
    gpc_polygon result;
    if (!gpc_polygon_clip(GPC_INT, &subject, &rect, &result))
        return;
    for (int i = 0; i < result.num_contours(); ++i) {
        if (i < static_cast<int>(result.hole.size()) && result.hole[static_cast<std::size_t>(i)] != 0)
            continue;
        ClassifyPieceArea(ContourArea(result.contour[static_cast<std::size_t>(i)]), tileArea, mode, counts);
    }
}

// Sorts tile cells before any clip: a cell that no edge of the polygon
// enters lies wholly inside or wholly outside it, and its piece is the whole
// tile or nothing. Only the cells that an edge crosses are clipped. The edges
// are those the clipper sees (contours of three vertices or more) and the
// inside is even-odd, as the clip takes it.
class CCellSorter {
public:
    enum class Cover { Crossed, Inside, Outside };

    explicit CCellSorter(const gpc_polygon& polygon)
    {
        for (const gpc_vertex_list& contour : polygon.contour) {
            const std::vector<gpc_vertex>& v = contour.vertex;
            for (const gpc_vertex& p : v) {
                // A polygon the clipper refuses counts nothing; every cell is
                // left to the clip, which knows that.
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > kClipperMaxCoordinate
                    || std::fabs(p.y) > kClipperMaxCoordinate)
                    m_usable = false;
            }
            if (v.size() < 3)
                continue;
            for (std::size_t i = 0, n = v.size(); i < n; ++i)
                m_edges.push_back({ v[i], v[(i + 1) % n] });
        }
        m_rectangle = polygon.contour.size() == 1 && IsAxisRectangle(polygon.contour[0].vertex);
        if (m_rectangle) {
            m_left = m_right = m_edges[0].a.x;
            m_top = m_bottom = m_edges[0].a.y;
            for (const Edge& e : m_edges) {
                m_left = std::min(m_left, e.a.x);
                m_right = std::max(m_right, e.a.x);
                m_top = std::min(m_top, e.a.y);
                m_bottom = std::max(m_bottom, e.a.y);
            }
        }
    }

    // Over a region that is one rectangle along the axes, as most rooms laid
    // square are, the piece of a crossed cell is the overlap of the two
    // rectangles, which the clip gives exactly.
    bool OverlapWithRectangle(const TslRect& cell, double& area) const
    {
        if (!m_rectangle || !m_usable)
            return false;
        const double w
            = std::min(m_right, static_cast<double>(cell.right)) - std::max(m_left, static_cast<double>(cell.left));
        const double h
            = std::min(m_bottom, static_cast<double>(cell.bottom)) - std::max(m_top, static_cast<double>(cell.top));
        area = w > 0.0 && h > 0.0 ? w * h : 0.0;
        return true;
    }

    // Whether the runs of a row below can be known: a rectangle the clip
    // takes, and cells of some length.
    bool HasRuns(int64_t length, int64_t width) const { return m_rectangle && m_usable && length > 0 && width > 0; }

    // For a rectangle (HasRuns), of the cells of one row, the k-th from
    // `first` + k * `step` to that plus `length`, k from 0: how many at the
    // start lie left of it, Classify's Outside.
    int64_t CellsLeftOfRectangle(int64_t first, int64_t step, int64_t length) const
    {
        return std::max<int64_t>(0, StepsAtOrBelow(first, static_cast<int64_t>(m_left) - length, step) + 1);
    }

    // Of the same cells, from `top` to `bottom`, those within the
    // rectangle, Classify's Inside, are those with k in [from, to]; false
    // when none are.
    bool InsideRunOfRow(int64_t top, int64_t bottom, int64_t first, int64_t step, int64_t length, int64_t& from,
        int64_t& to) const
    {
        if (!(m_top <= static_cast<double>(top) && static_cast<double>(bottom) <= m_bottom))
            return false;
        // Whole units: the rectangle's corners are.
        from = std::max<int64_t>(0, -StepsAtOrBelow(static_cast<int64_t>(m_left), first, step));
        to = StepsAtOrBelow(first, static_cast<int64_t>(m_right) - length, step);
        return from <= to;
    }

    [[gnu::always_inline]] Cover Classify(const TslRect& cell) const
    {
        if (!m_usable || cell.right <= cell.left || cell.bottom <= cell.top)
            return Cover::Crossed;
        const double left = cell.left, right = cell.right, top = cell.top, bottom = cell.bottom;
        if (m_rectangle) {
            // An edge of the rectangle enters the cell exactly when the two
            // share an area without the cell lying within the rectangle;
            // the ray from the centre then finds what the edge walk below
            // would. Most cells of a square room are decided here.
            if (m_right <= left || m_left >= right || m_bottom <= top || m_top >= bottom)
                return Cover::Outside;
            if (m_left <= left && right <= m_right && m_top <= top && bottom <= m_bottom)
                return Cover::Inside;
            return Cover::Crossed;
        }
        return ClassifyByEdges(left, top, right, bottom);
    }

private:
    Cover ClassifyByEdges(double left, double top, double right, double bottom) const
    {
        const double cx = (left + right) * 0.5;
        const double cy = (top + bottom) * 0.5;
        bool inside = false;
        for (const Edge& e : m_edges) {
            if (Enters(e, left, top, right, bottom))
                return Cover::Crossed;
            // Crossings of a ray from the centre towards +x.
            if ((e.a.y > cy) != (e.b.y > cy)) {
                const double x = e.a.x + (cy - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y);
                if (x > cx)
                    inside = !inside;
            }
        }
        return inside ? Cover::Inside : Cover::Outside;
    }

    struct Edge {
        gpc_vertex a;
        gpc_vertex b;
    };

    // Four corners on whole units, each side along an axis.
    static bool IsAxisRectangle(const std::vector<gpc_vertex>& v)
    {
        if (v.size() != 4)
            return false;
        for (std::size_t i = 0; i < 4; ++i) {
            const gpc_vertex& a = v[i];
            const gpc_vertex& b = v[(i + 1) % 4];
            if (a.x != std::floor(a.x) || a.y != std::floor(a.y))
                return false;
            const bool alongX = a.y == b.y && a.x != b.x;
            const bool alongY = a.x == b.x && a.y != b.y;
            if (alongX == alongY)
                return false;
        }
        return (v[0].y == v[1].y) != (v[1].y == v[2].y);
    }

    // True unless the edge provably stays out of the open cell: apart from
    // it along an axis, or with the cell's four corners on one side of its
    // line (a touching corner or side does not enter).
    static bool Enters(const Edge& e, double left, double top, double right, double bottom)
    {
        if (std::max(e.a.x, e.b.x) <= left || std::min(e.a.x, e.b.x) >= right || std::max(e.a.y, e.b.y) <= top
            || std::min(e.a.y, e.b.y) >= bottom)
            return false;
        const double dx = e.b.x - e.a.x;
        const double dy = e.b.y - e.a.y;
        const auto side = [&](double x, double y) { return dx * (y - e.a.y) - dy * (x - e.a.x); };
        const double s[4] = { side(left, top), side(right, top), side(right, bottom), side(left, bottom) };
        const bool noneBelow = s[0] >= 0 && s[1] >= 0 && s[2] >= 0 && s[3] >= 0;
        const bool noneAbove = s[0] <= 0 && s[1] <= 0 && s[2] <= 0 && s[3] <= 0;
        return !(noneBelow || noneAbove);
    }

    std::vector<Edge> m_edges;
    bool m_usable = true;
    bool m_rectangle = false;
    // The rectangle's box, when it is one.
    double m_left = 0.0;
    double m_top = 0.0;
    double m_right = 0.0;
    double m_bottom = 0.0;
};

// The pieces of the cells wholly inside: each is a whole cell, of the
// tile's area, so their class is found once for the grid and then added.
class CInsidePieces {
public:
    CInsidePieces(double tileArea, int mode) { ClassifyPieceArea(tileArea, tileArea, mode, m_one); }

    void Count(CTilePieceCounts& counts) const
    {
        counts.quarters += m_one.quarters;
        counts.halves += m_one.halves;
        counts.cuts += m_one.cuts;
        counts.wholes += m_one.wholes;
    }

    // As many cells as Count once for each.
    void Count(CTilePieceCounts& counts, int64_t cells) const
    {
        const auto add = [cells](int32_t& counter, int32_t one) {
            counter = static_cast<int32_t>(static_cast<int64_t>(counter) + cells * one);
        };
        add(counts.quarters, m_one.quarters);
        add(counts.halves, m_one.halves);
        add(counts.cuts, m_one.cuts);
        add(counts.wholes, m_one.wholes);
    }

private:
    CTilePieceCounts m_one;
};

// In the grid's loops: every cell passes here.
[[gnu::always_inline]] inline void SortAndCountCell(const CCellSorter& sorter, const gpc_polygon& subject,
    const TslRect& cell, double tileArea, int mode, const CInsidePieces& inside, CTilePieceCounts& counts)
{
    switch (sorter.Classify(cell)) {
    case CCellSorter::Cover::Inside:
        inside.Count(counts);
        return;
    case CCellSorter::Cover::Outside:
        return;
    case CCellSorter::Cover::Crossed: {
        double area = 0.0;
        if (sorter.OverlapWithRectangle(cell, area))
            ClassifyPieceArea(area, tileArea, mode, counts);
        else
            CountCell(subject, cell, tileArea, mode, counts);
        return;
    }
    }
}

TslRect BoundsOfOutline(const gpc_polygon& polygon)
{
    TslRect r { 0, 0, 0, 0 };
    if (polygon.num_contours() == 0 || polygon.contour[0].vertex.empty())
        return r;
    double left = polygon.contour[0].vertex[0].x, right = left;
    double top = polygon.contour[0].vertex[0].y, bottom = top;
    for (const gpc_vertex& v : polygon.contour[0].vertex) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    return { static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)),
        static_cast<int32_t>(std::ceil(right)), static_cast<int32_t>(std::ceil(bottom)) };
}

} // namespace

void ClassifyPieceArea(double a, double tileArea, int mode, CTilePieceCounts& counts)
{
    if (mode < 1 || mode > 3)
        return;
    const double area = std::fabs(tileArea);
    if (a + kAreaTolerance < area / 256.0)
        return;
    if (mode == 3 && a + kAreaTolerance < area * 0.25 + 1.0)
        ++counts.quarters;
    else if (mode >= 2 && a + kAreaTolerance < area * 0.5 + 1.0)
        ++counts.halves;
    else if (area - (area * 0.125 + 1.0) > a)
        ++counts.cuts;
    else
        ++counts.wholes;
}

void ClassifyTilePieces(CObjectList* out, CObjectList* pieces, double tileArea, int mode, int& quarters,
    int& halves, int& cuts, int& wholes)
{
    quarters = halves = cuts = wholes = 0;
    if (mode < 1 || mode > 3 || pieces == nullptr)
        return;
    CTilePieceCounts counts;
    for (int i = 0; i < pieces->GetCount(); ++i) {
        auto* piece = static_cast<CShape*>(pieces->GetAt(i));
        if (piece == nullptr)
            break;
        CPolygonShape* outline = GetShapeOutline(piece);
        const double a = outline != nullptr ? std::fabs(outline->GetArea()) : 0.0;
        const CTilePieceCounts before = counts;
        ClassifyPieceArea(a, tileArea, mode, counts);
        if (out != nullptr && (counts.cuts != before.cuts || counts.wholes != before.wholes))
            out->Add(piece);
    }
    quarters = counts.quarters;
    halves = counts.halves;
    cuts = counts.cuts;
    wholes = counts.wholes;
}

int32_t TilesNeeded(const CTilePieceCounts& counts)
{
    return ((counts.quarters + 1) / 2 + 1 + counts.halves) / 2 + counts.cuts + counts.wholes;
}

TslPoint AlignGridOrigin(int32_t x, int32_t y, int32_t left, int32_t top, int32_t, int32_t, int32_t stepX,
    int32_t stepY, int32_t stagX, int32_t stagY)
{
    if (stepX <= 0 || stepY <= 0)
        return { x, y };
    // Whole steps at once: a start point far from the region costs nothing.
    int64_t px = x;
    int64_t py = y;
    if (stagY <= 0) {
        const int64_t k = StepsAtOrBelow(py, top, stepY);
        py += k * stepY;
        px += k * stagX;
        px += StepsAtOrBelow(px, left, stepX) * stepX;
    } else {
        const int64_t k = StepsAtOrBelow(px, left, stepX);
        px += k * stepX;
        py += k * stagY;
        py += StepsAtOrBelow(py, top, stepY) * stepY;
    }
    return { static_cast<int32_t>(px), static_cast<int32_t>(py) };
}

void CountTilesInPolygon(const gpc_polygon& polygon, TslPoint start, int32_t length, int32_t width,
    int32_t stagX, int32_t stagY, int32_t grout, int mode, CTilePieceCounts& counts)
{
    const int32_t stepX = length + grout;
    const int32_t stepY = width + grout;
    if (length == 0 || width == 0 || stepX <= 0 || stepY <= 0 || polygon.num_contours() == 0)
        return;
    const TslRect r = BoundsOfOutline(polygon);
    const TslPoint origin
        = AlignGridOrigin(start.x, start.y, r.left, r.top, r.right, r.bottom, stepX, stepY, stagX, stagY);
    const double tileArea = static_cast<double>(length) * static_cast<double>(width);
    const CCellSorter sorter(polygon);
    const CInsidePieces inside(tileArea, mode);
    auto cellAt = [&](int64_t x, int64_t y) {
        return TslRect { static_cast<int32_t>(x + grout), static_cast<int32_t>(y + grout),
            static_cast<int32_t>(x + grout + length), static_cast<int32_t>(y + grout + width) };
    };

    if (stagY < 1) {
        // The cells of a rectangle's row that lie left of it are passed and
        // those within it counted at once, where their ends as the cells
        // have them (int32) are the grid's own.
        const auto inInt32 = [](int64_t v) {
            return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
        };
        const bool rowsInRange
            = sorter.HasRuns(length, width) && inInt32(static_cast<int64_t>(r.right) + grout + length);
        int64_t rowStart = origin.x;
        for (int64_t y = origin.y; y < r.bottom; y += stepY) {
            int64_t passed = 0;
            int64_t from = 0;
            int64_t to = -1;
            if (rowsInRange && inInt32(rowStart + grout) && inInt32(y + grout) && inInt32(y + grout + width)) {
                passed = sorter.CellsLeftOfRectangle(rowStart + grout, stepX, length);
                if (!sorter.InsideRunOfRow(y + grout, y + grout + width, rowStart + grout, stepX, length, from, to))
                    to = from - 1;
            }
            int64_t k = passed;
            for (int64_t x = rowStart + passed * stepX; x < r.right; x += stepX, ++k) {
                if (k == from && from <= to) {
                    inside.Count(counts, to - from + 1);
                    x += (to - from) * stepX;
                    k = to;
                    continue;
                }
                SortAndCountCell(sorter, polygon, cellAt(x, y), tileArea, mode, inside, counts);
            }
            rowStart += stagX;
            if (rowStart > r.left)
                rowStart
                    -= (StepsAtOrBelow(r.left, rowStart, stepX) + ((rowStart - r.left) % stepX != 0)) * stepX;
        }
    } else {
        int64_t columnStart = origin.y;
        for (int64_t x = origin.x; x < r.right; x += stepX) {
            for (int64_t y = columnStart; y < r.bottom; y += stepY)
                SortAndCountCell(sorter, polygon, cellAt(x, y), tileArea, mode, inside, counts);
            columnStart += stagY;
            if (columnStart > r.top)
                columnStart
                    -= (StepsAtOrBelow(r.top, columnStart, stepY) + ((columnStart - r.top) % stepY != 0))
                    * stepY;
        }
    }
}

CObjectList* CountTilesInRegion(CShape* shape, int32_t startX, int32_t startY, double angle, int32_t length,
    int32_t width, int32_t stagX, int32_t stagY, int32_t grout, int mode, int& wholeTiles, int& tilesNeeded)
{
    wholeTiles = 0;
    tilesNeeded = 0;
    if (shape == nullptr || length == 0 || width == 0 || length + grout <= 0 || width + grout <= 0)
        return nullptr;

    gpc_polygon polygon;
    ShapeToClipperPolygon(shape, polygon);
    TslPoint start { startX, startY };
    if (angle != 0.0) {
        // The outline is turned point by point as the shape's own rotation
        // would turn it, but on a copy: turning the region and back would
        // leave it a unit off wherever rounding does not undo itself.
        const TslPoint centre = shape->GetAbsolutePosition();
        for (gpc_vertex_list& contour : polygon.contour) {
            for (gpc_vertex& v : contour.vertex) {
                TslPoint p { RoundHalfAway(v.x), RoundHalfAway(v.y) };
                RotatePointsByAngle(centre.x, centre.y, angle, &p, 1);
                v = { static_cast<double>(p.x), static_cast<double>(p.y) };
            }
        }
        RotatePointsByAngle(centre.x, centre.y, angle, &start, 1);
    }

    CTilePieceCounts counts;
    CountTilesInPolygon(polygon, start, length, width, stagX, stagY, grout, mode, counts);
    wholeTiles = counts.wholes;
    tilesNeeded = TilesNeeded(counts);
    return CreateObjectList();
}

CObjectList* CutShapeIntoGrid(
    CShape* shape, int32_t startX, int32_t startY, int32_t w, int32_t h, int n, int columnFlag)
{
    CObjectList* result = CreateObjectList();
    if (result == nullptr || shape == nullptr || w <= 0 || h <= 0)
        return result;
    const int stagger = n <= 0 ? 1 : n;
    const int64_t kx = columnFlag != 0 ? 1 : stagger;
    const int64_t ky = columnFlag != 0 ? stagger : 1;
    const TslRect r = shape->GetBoundingRect();
    int64_t sx = startX;
    int64_t sy = startY;
    if (sx > r.left)
        sx -= ((sx - r.left + kx * w - 1) / (kx * w)) * kx * w;
    if (sy > r.top)
        sy -= ((sy - r.top + ky * h - 1) / (ky * h)) * ky * h;

    auto cut = [&](int64_t x, int64_t y) {
        const TslRect cell { static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(x + w),
            static_cast<int32_t>(y + h) };
        CObjectList* pieces = ClipShapeToRect(shape, cell);
        if (pieces == nullptr)
            return;
        pieces->CopyTo(result);
        DestroyObjectList(pieces);
    };
    if (columnFlag == 0) {
        for (int64_t i = 0; sy + i * h < r.bottom; ++i) {
            const int64_t y = sy + i * h;
            for (int64_t x = sx - (i % stagger) * (w / stagger); x < r.right; x += w)
                cut(x, y);
        }
    } else {
        for (int64_t j = 0; sx + j * w < r.right; ++j) {
            const int64_t x = sx + j * w;
            for (int64_t y = sy - (j % stagger) * (h / stagger); y < r.bottom; y += h)
                cut(x, y);
        }
    }
    return result;
}
