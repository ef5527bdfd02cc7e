#include "TslModel/geometry/PolygonGeometry.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/geometry/SegmentGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Far end of the ray RayCrossesEdge casts towards -x.
constexpr int32_t kRayEndX = -100000;

} // namespace

double GetTriangleArea(const TslPoint p[3])
{
    return GetCornerCross(p[0], p[1], p[2]);
}

double GetCornerCross(const TslPoint& a, const TslPoint& b, const TslPoint& c)
{
    const double by = static_cast<double>(b.y) - c.y;
    const double ax = static_cast<double>(a.x) - c.x;
    const double ay = static_cast<double>(a.y) - c.y;
    const double bx = static_cast<double>(b.x) - c.x;
    return (by * ax - ay * bx) * 0.5;
}

double GetPolygonArea(const TslPoint* points, int n)
{
    if (points == nullptr || n < 3)
        return 0.0;
    double area = 0.0;
    for (int i = 1; i <= n - 2; ++i)
        area += GetCornerCross(points[0], points[i], points[i + 1]);
    return area;
}

double GetPolygonPerimeter(const TslPoint* points, int n)
{
    if (points == nullptr || n < 3)
        return 0.0;
    double perimeter = 0.0;
    for (int i = 0; i < n; ++i)
        perimeter += GetDistance(points[i], points[(i + 1) % n]);
    return perimeter;
}

int FindExtremeVertex(const TslPoint* points, int n)
{
    if (points == nullptr || n < 2)
        return 0;
    int best = 0;
    for (int i = 1; i < n; ++i) {
        const TslPoint& p = points[i];
        const TslPoint& q = points[best];
        if (p.y < q.y || (p.y == q.y && p.x > q.x))
            best = i;
    }
    return best;
}

int GetPolygonOrientation(const TslPoint* points, int n)
{
    if (points == nullptr || n < 3)
        return 0;
    const int k = FindExtremeVertex(points, n);
    const TslPoint& a = points[k];
    const TslPoint& b = points[k == n - 1 ? 0 : k + 1];
    const TslPoint& c = points[k == 0 ? n - 1 : k - 1];
    return GetCornerCross(a, b, c) >= 0.0 ? 1 : 0;
}

int IsPointInPolygon(const TslPoint* points, int n, int32_t x, int32_t y)
{
    if (points == nullptr || n < 3)
        return 0;
    for (int i = 0; i < n; ++i) {
        if (points[i].x == x && points[i].y == y)
            return 1;
    }
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const int64_t xi = points[i].x;
        const int64_t yi = points[i].y;
        const int64_t xj = points[(i + 1) % n].x;
        const int64_t yj = points[(i + 1) % n].y;
        // Half-open in y, so a vertex level with the point counts once.
        if ((yi < y && y <= yj) || (yj < y && y <= yi)) {
            const double d = static_cast<double>(x - xi)
                - static_cast<double>(xj - xi) * static_cast<double>(y - yi) / static_cast<double>(yj - yi);
            if (d == 0.0)
                return 1;
            if (d < 0.0)
                inside = !inside;
        } else if (yi == y && yj == y && std::min(xi, xj) <= x && x <= std::max(xi, xj)) {
            return 1;
        }
    }
    return inside ? 1 : 0;
}

void SortPoints(TslPoint* points, int first, int last, bool byX)
{
    if (points == nullptr || first < 0 || last <= first)
        return;
    // A library sort keeps the promised order without the deep recursion a
    // first-element pivot makes on already sorted crossings.
    if (byX)
        std::sort(points + first, points + last + 1,
            [](const TslPoint& a, const TslPoint& b) { return a.x < b.x; });
    else
        std::sort(points + first, points + last + 1,
            [](const TslPoint& a, const TslPoint& b) { return a.y < b.y; });
}

void GetPointsBounds(TslRect& bounds, const TslPoint* points, int n)
{
    if (points == nullptr || n < 1)
        return;
    bounds = { points[0].x, points[0].y, points[0].x, points[0].y };
    for (int i = 1; i < n; ++i) {
        bounds.left = std::min(bounds.left, points[i].x);
        bounds.right = std::max(bounds.right, points[i].x);
        bounds.top = std::min(bounds.top, points[i].y);
        bounds.bottom = std::max(bounds.bottom, points[i].y);
    }
}

std::vector<TslPoint> EllipseToPolygon(double rx, double ry, int n)
{
    std::vector<TslPoint> points;
    if (!(rx > 0.0) || !(ry > 0.0) || n < 4 || n > 500)
        return points;
    points.reserve(n);
    const double step = 2.0 * kTslPi / n;
    for (int i = 0; i < n; ++i)
        points.push_back({ TruncateToInt(rx * std::cos(i * step)), TruncateToInt(ry * std::sin(i * step)) });
    return points;
}

bool AreOnSameSideY(const TslPoint& p, const TslPoint& p1, const TslPoint& p2)
{
    const int64_t d1 = static_cast<int64_t>(p1.y) - p.y;
    const int64_t d2 = static_cast<int64_t>(p2.y) - p.y;
    return (d1 > 0 && d2 > 0) || (d1 < 0 && d2 < 0);
}

int RayCrossesEdge(const TslPoint& point, const TslPoint edge[2])
{
    const TslPoint rayEnd { kRayEndX, point.y };
    TslPoint crossing;
    return IsCrossingOnBoth(IntersectSegments(rayEnd, point, edge[0], edge[1], crossing)) ? 2 : 0;
}
