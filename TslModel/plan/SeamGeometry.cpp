#include "TslModel/plan/SeamGeometry.h"

#include "TslModel/geometry/PolygonClipper.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/shapes/ShapeBooleans.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMaxPoints = 1000;

bool IsOnBorder(const std::vector<TslPoint>& ring, const TslPoint& p)
{
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const TslPoint& a = ring[i];
        const TslPoint& b = ring[(i + 1) % n];
        const long long cross = static_cast<long long>(b.x - a.x) * (p.y - a.y)
            - static_cast<long long>(b.y - a.y) * (p.x - a.x);
        if (cross == 0 && IsPointInSegmentBox(a, b, p))
            return true;
    }
    return false;
}

void AddCrossings(
    const std::vector<TslPoint>& ring, const TslPoint& a, const TslPoint& b, std::vector<TslPoint>& out)
{
    const size_t n = ring.size();
    if (n < 2)
        return;
    for (size_t i = 0; i < n; ++i) {
        TslPoint crossing {};
        if (GetSegmentIntersection(a, b, ring[i], ring[(i + 1) % n], crossing, true))
            out.push_back(crossing);
    }
}

} // namespace

std::vector<TslPoint> GetShapePoints(CShape* shape)
{
    std::vector<TslPoint> points;
    if (shape == nullptr)
        return points;
    int count = 0;
    shape->GetOutlinePoints(nullptr, 0, &count);
    count = std::clamp(count, 0, kMaxPoints);
    points.resize(static_cast<size_t>(count));
    int written = 0;
    shape->GetOutlinePoints(points.data(), count, &written);
    points.resize(static_cast<size_t>(std::clamp(written, 0, count)));
    return points;
}

int IsPointInShapeArea(CShape* shape, int x, int y)
{
    const std::vector<TslPoint> outline = GetShapePoints(shape);
    if (outline.size() < 3 || IsPointInPolygon(outline.data(), static_cast<int>(outline.size()), x, y) == 0)
        return 0;
    auto* region = dynamic_cast<CRegionShape*>(shape);
    if (region == nullptr)
        return 1;
    const TslPoint p { x, y };
    for (int i = 0; i < region->GetHoleCount(); ++i) {
        const std::vector<TslPoint> hole = GetShapePoints(region->GetHoleAt(i));
        if (hole.size() >= 3 && IsPointInPolygon(hole.data(), static_cast<int>(hole.size()), x, y) != 0
            && !IsOnBorder(hole, p))
            return 0;
    }
    return 1;
}

std::vector<TslPoint> GetShapeCrossings(CShape* shape, const TslPoint& a, const TslPoint& b)
{
    std::vector<TslPoint> out;
    AddCrossings(GetShapePoints(shape), a, b, out);
    if (auto* region = dynamic_cast<CRegionShape*>(shape)) {
        for (int i = 0; i < region->GetHoleCount(); ++i)
            AddCrossings(GetShapePoints(region->GetHoleAt(i)), a, b, out);
    }
    return out;
}

bool IsSpanInsideShape(CShape* shape, const TslPoint& a, const TslPoint& b)
{
    TslRect probe {};
    if (a.x == b.x) {
        probe = { a.x - 100, std::min(a.y, b.y), a.x + 100, std::max(a.y, b.y) };
    } else {
        probe = { std::min(a.x, b.x), a.y - 100, std::max(a.x, b.x), a.y + 100 };
    }
    const double probeArea = static_cast<double>(probe.right - probe.left) * (probe.bottom - probe.top);
    if (probeArea <= 0.0)
        return false;
    gpc_polygon subject;
    gpc_polygon clip;
    ShapeToClipperPolygon(shape, subject);
    RectToClipperPolygon(probe, clip);
    std::unique_ptr<gpc_polygon> result = ClipPolygons(subject, clip, GPC_INT);
    if (result == nullptr)
        return false;
    const double inside = GetClipperPolygonArea(*result);
    gpc_free_polygon(result.get());
    return inside >= probeArea * 0.5;
}

double GetShapeNetArea(CShape* shape)
{
    const std::vector<TslPoint> outline = GetShapePoints(shape);
    double area = std::abs(GetPolygonArea(outline.data(), static_cast<int>(outline.size())));
    if (auto* region = dynamic_cast<CRegionShape*>(shape)) {
        for (int i = 0; i < region->GetHoleCount(); ++i) {
            const std::vector<TslPoint> hole = GetShapePoints(region->GetHoleAt(i));
            area -= std::abs(GetPolygonArea(hole.data(), static_cast<int>(hole.size())));
        }
    }
    return area;
}
