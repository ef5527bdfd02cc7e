#include "TslModel/geometry/SegmentGeometry.h"

#include "TslModel/geometry/GeometryBasics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

bool IsCrossingOnFirst(uint8_t code)
{
    if (code == kCrossNone || code == kCrossCollinear)
        return false;
    const uint8_t low = code & 0x0F;
    return low == kCrossAtA || low == kCrossAtB || low == kCrossInsideFirst;
}

bool IsCrossingOnBoth(uint8_t code)
{
    if (code == kCrossNone || code == kCrossCollinear)
        return false;
    return (code & (kCrossOutsideFirst | kCrossOutsideSecond)) == 0;
}

namespace {

// A segment along an axis and shorter than this has a unit vector of exactly
// (+-1, 0) or (0, +-1): its squared length, and so its root, is exact in a
// double.
constexpr int64_t kExactAxisLength = int64_t { 1 } << 26;

} // namespace

uint8_t IntersectSegments(
    const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v, TslPoint& crossing)
{
    // Two integer points apart are a unit or more apart: within the
    // tolerance of one point only when they are one.
    if (a == b || u == v)
        return kCrossNone;
    const TslDPoint da = ToDoublePoint(a);
    TslDPoint rotated[3] = { ToDoublePoint(b), ToDoublePoint(u), ToDoublePoint(v) };

    // Work in the frame of the first segment: it runs along y = A.y.
    const int64_t length
        = std::abs(static_cast<int64_t>(b.x) - a.x) + std::abs(static_cast<int64_t>(b.y) - a.y);
    const bool alongX = a.y == b.y;
    const bool exactAxis = (alongX || a.x == b.x) && length < kExactAxisLength;
    // Along an axis (a wall's offset copies, as a rule) the turn by the unit
    // vector multiplies by +-1 and 0 alone, and every sum is one of integers
    // below 2^34: the turned points are the integers worked out here, those
    // the turn gives (the sign of a zero aside, which nothing below reads).
    double way = 1.0;
    double sine = 0.0;
    double cosine = 0.0;
    if (exactAxis) {
        way = alongX ? (b.x > a.x ? 1.0 : -1.0) : (b.y > a.y ? 1.0 : -1.0);
        for (TslDPoint& p : rotated) {
            const double dx = p.x - da.x;
            const double dy = p.y - da.y;
            p = alongX ? TslDPoint { dx * way + da.x, dy * way + da.y }
                       : TslDPoint { dy * way + da.x, dx * -way + da.y };
        }
    } else {
        GetUnitVectorD(da, rotated[0], sine, cosine);
        RotatePointsD(da.x, da.y, -sine, cosine, rotated, 3);
    }
    const TslDPoint& b1 = rotated[0];
    const TslDPoint& u1 = rotated[1];
    const TslDPoint& v1 = rotated[2];

    if (std::fabs(u1.y - v1.y) < 1.0)
        return std::fabs(da.y - u1.y) < 1.0 ? kCrossCollinear : kCrossNone;

    const double xi = (da.y - v1.y) / (u1.y - v1.y) * (u1.x - v1.x) + v1.x;

    uint8_t code = 0;
    if (xi < std::min(da.x, b1.x) || xi > std::max(da.x, b1.x))
        code |= kCrossOutsideFirst;
    else if (std::fabs(xi - da.x) < kLengthTolerance)
        code |= kCrossAtA;
    else if (std::fabs(xi - b1.x) < kLengthTolerance)
        code |= kCrossAtB;
    else
        code |= kCrossInsideFirst;

    if (xi < std::min(u1.x, v1.x) || xi > std::max(u1.x, v1.x) || da.y < std::min(u1.y, v1.y)
        || da.y > std::max(u1.y, v1.y))
        code |= kCrossOutsideSecond;
    else if (std::fabs(xi - u1.x) < kLengthTolerance && std::fabs(da.y - u1.y) < kLengthTolerance)
        code |= kCrossAtU;
    else if (std::fabs(xi - v1.x) < kLengthTolerance && std::fabs(da.y - v1.y) < kLengthTolerance)
        code |= kCrossAtV;
    else
        code |= kCrossInsideSecond;

    if (exactAxis) {
        // Turned back, the crossing keeps the first segment's line exactly
        // and moves along it by the same rounded steps as the turn's.
        const double along = (xi - da.x) * way;
        crossing = alongX ? TslPoint { RoundHalfAway(along + da.x), a.y }
                          : TslPoint { a.x, RoundHalfAway(along + da.y) };
        return code;
    }
    TslDPoint p { xi, da.y };
    RotatePointsD(da.x, da.y, sine, cosine, &p, 1);
    crossing = ToIntPoint(p);
    return code;
}

bool GetSegmentIntersection(const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v,
    TslPoint& crossing, bool withinBoth)
{
    TslPoint p;
    const uint8_t code = IntersectSegments(a, b, u, v, p);
    const bool ok = withinBoth ? IsCrossingOnBoth(code) : (code != kCrossNone && code != kCrossCollinear);
    crossing = ok ? p : TslPoint { 0, 0 };
    return ok;
}

bool SegmentsTouch(const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v)
{
    TslPoint p;
    const uint8_t code = IntersectSegments(a, b, u, v, p);
    if (code == kCrossNone)
        return false;
    if (code == kCrossCollinear)
        return true;
    return IsCrossingOnBoth(code);
}

bool IntersectLines(
    const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v, TslPoint& crossing)
{
    const double abx = static_cast<double>(b.x) - a.x;
    const double aby = static_cast<double>(b.y) - a.y;
    const double uvx = static_cast<double>(v.x) - u.x;
    const double uvy = static_cast<double>(v.y) - u.y;
    const double d = uvy * abx - uvx * aby;
    if (std::fabs(d * 2.5e-5) < 1.0)
        return false;
    const double t = ((static_cast<double>(a.y) - u.y) * abx - (static_cast<double>(a.x) - u.x) * aby) / d;
    const TslDPoint x { u.x + t * uvx, u.y + t * uvy };
    // Lines a hair off parallel meet beyond any plan; a corner there would
    // give shapes wider than their coordinates can span.
    if (std::fabs(x.x) > kPlanLengthLimit || std::fabs(x.y) > kPlanLengthLimit)
        return false;
    crossing = { RoundHalfAway(x.x), RoundHalfAway(x.y) };
    return true;
}

int ClipSegmentToRect(const TslRect& rect, const TslPoint& a, const TslPoint& b, TslPoint points[2])
{
    const TslPoint lt { rect.left, rect.top };
    const TslPoint rt { rect.right, rect.top };
    const TslPoint rb { rect.right, rect.bottom };
    const TslPoint lb { rect.left, rect.bottom };
    // Top, right, bottom, left; each edge's pair is also what a line lying
    // on that edge gives.
    const TslPoint edges[4][2] = { { lt, rt }, { rt, rb }, { rb, lb }, { lb, lt } };
    const TslPoint onEdge[4][2] = { { lt, rt }, { rb, rt }, { lb, rb }, { lb, lt } };

    uint8_t codes[4];
    TslPoint hits[4];
    for (int i = 0; i < 4; ++i)
        codes[i] = IntersectSegments(edges[i][0], edges[i][1], a, b, hits[i]);

    for (int i = 0; i < 4; ++i) {
        if (codes[i] == kCrossCollinear) {
            points[0] = onEdge[i][0];
            points[1] = onEdge[i][1];
            return 2;
        }
    }

    int first = -1;
    for (int i = 0; i < 4 && first < 0; ++i) {
        if (IsCrossingOnFirst(codes[i]))
            first = i;
    }
    // No edge met: a zero-length segment, or a line that misses the
    // rectangle. Neither has a chord to hand out.
    if (first < 0)
        return 0;

    for (int i = 0; i < 4; ++i) {
        if (IsCrossingOnFirst(codes[i]) && !(hits[i] == hits[first])) {
            points[0] = hits[i];
            points[1] = hits[first];
            return 2;
        }
    }
    points[0] = hits[first];
    return 1;
}

bool SegmentIntersectsRect(const TslPoint& a, const TslPoint& b, const TslRect* rect)
{
    if (rect == nullptr)
        return false;
    const TslPoint lt { rect->left, rect->top };
    const TslPoint rt { rect->right, rect->top };
    const TslPoint rb { rect->right, rect->bottom };
    const TslPoint lb { rect->left, rect->bottom };
    return SegmentsTouch(a, b, lt, rt) || SegmentsTouch(a, b, lt, lb) || SegmentsTouch(a, b, lb, rb)
        || SegmentsTouch(a, b, rt, rb);
}

namespace {

bool Between(int64_t p, int64_t e0, int64_t e1)
{
    const int64_t d0 = p - e0;
    const int64_t d1 = p - e1;
    return (d0 >= 0 && d1 <= 0) || (d0 <= 0 && d1 >= 0);
}

} // namespace

bool IsPointInSegmentBox(const TslPoint& a, const TslPoint& b, const TslPoint& p)
{
    return Between(p.x, a.x, b.x) && Between(p.y, a.y, b.y);
}

bool CollinearSegmentsOverlap(const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v)
{
    return IsPointInSegmentBox(a, b, u) || IsPointInSegmentBox(a, b, v) || IsPointInSegmentBox(u, v, a)
        || IsPointInSegmentBox(u, v, b);
}

bool ProjectPointOnLine(const TslPoint& a, const TslPoint& b, const TslPoint& p, TslPoint& foot)
{
    if (a == b)
        return false;
    if (a.x == b.x) {
        foot = { a.x, p.y };
        return true;
    }
    if (a.y == b.y) {
        foot = { p.x, a.y };
        return true;
    }
    // The perpendicular through P, as a segment of the direction turned by
    // a quarter.
    const TslPoint q { p.x - (b.y - a.y), p.y + (b.x - a.x) };
    TslPoint hit;
    const uint8_t code = IntersectSegments(a, b, p, q, hit);
    if (code == kCrossNone || code == kCrossCollinear)
        return false;
    foot = hit;
    return true;
}

bool ParallelSegmentOverlap(const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v,
    int32_t width, int32_t& distance, TslPoint& offset)
{
    distance = 0;
    TslPoint hit;
    const uint8_t code = IntersectSegments(a, b, u, v, hit);
    if (code == kCrossCollinear) {
        if (!CollinearSegmentsOverlap(a, b, u, v))
            return false;
        distance = width;
        offset = { 0, 0 };
        return true;
    }
    if (code != kCrossNone)
        return false;

    TslPoint u1;
    TslPoint v1;
    if (!ProjectPointOnLine(a, b, u, u1) || !ProjectPointOnLine(a, b, v, v1))
        return false;
    if (!CollinearSegmentsOverlap(a, b, u1, v1))
        return false;
    const int64_t vx = static_cast<int64_t>(u1.x) - u.x;
    const int64_t vy = static_cast<int64_t>(u1.y) - u.y;
    distance = TruncateToInt(std::sqrt(static_cast<double>(vx * vx + vy * vy)));
    if (distance == 0)
        return false;
    const int64_t k = static_cast<int64_t>(width) - distance;
    offset = { static_cast<int32_t>(k * vx / distance), static_cast<int32_t>(k * vy / distance) };
    return true;
}

bool IsPointNearSegment(const TslPoint& a, const TslPoint& b, const TslPoint& p, int32_t w)
{
    const double angle = -GetVectorAngle(a, b);
    TslPoint pts[2] = { b, p };
    RotatePointsByAngle(a.x, a.y, angle, pts, 2);
    const int64_t left = a.x;
    const int64_t top = static_cast<int64_t>(a.y) - w;
    const int64_t right = pts[0].x;
    const int64_t bottom = static_cast<int64_t>(pts[0].y) + w;
    const TslPoint& q = pts[1];
    return q.x >= left && q.x < right && q.y >= top && q.y < bottom;
}

bool IsPointNearSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y, int32_t w)
{
    return IsPointNearSegment({ x1, y1 }, { x2, y2 }, { x, y }, w);
}

namespace {

// Coordinates and distances below this magnitude keep every sum of the
// turn into the segment's frame and back within int32 (and lengths below
// kExactAxisLength the unit vector exact).
constexpr int32_t kExactAxisReach = 1 << 29;

bool IsWithinExactReach(int32_t v)
{
    return v > -kExactAxisReach && v < kExactAxisReach;
}

bool IsExactAxisSegment(const TslPoint& a, const TslPoint& b, int32_t d)
{
    if (a.x != b.x && a.y != b.y)
        return false;
    if (!IsWithinExactReach(a.x) || !IsWithinExactReach(a.y) || !IsWithinExactReach(b.x)
        || !IsWithinExactReach(b.y) || !IsWithinExactReach(d))
        return false;
    const int64_t length
        = std::abs(static_cast<int64_t>(b.x) - a.x) + std::abs(static_cast<int64_t>(b.y) - a.y);
    return length < kExactAxisLength;
}

} // namespace

void OffsetSegment(TslPoint& a, TslPoint& b, int32_t d)
{
    if (d == 0 || IsShorterThan(a, b, kDegenerateChord))
        return;
    // A segment along an axis: its unit vector is exactly (+-1, 0) or
    // (0, +-1), so the turn there and back moves the ends by d across the
    // segment and nothing else, which is what is done here without it.
    if (IsExactAxisSegment(a, b, d)) {
        if (a.y == b.y) {
            const int32_t y = b.x > a.x ? a.y + d : a.y - d;
            a.y = y;
            b.y = y;
        } else {
            const int32_t x = b.y > a.y ? a.x - d : a.x + d;
            a.x = x;
            b.x = x;
        }
        return;
    }
    double sine = 0.0;
    double cosine = 0.0;
    GetUnitVector(a, b, sine, cosine);
    const TslPoint origin = a;
    TslPoint pts[2] = { a, b };
    RotatePoints(origin.x, origin.y, -sine, cosine, &pts[1], 1);
    pts[0].y += d;
    pts[1].y += d;
    RotatePoints(origin.x, origin.y, sine, cosine, pts, 2);
    a = pts[0];
    b = pts[1];
}

bool JoinStraightSides(
    const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v, TslPoint& corner)
{
    if (IsShorterThan(b, u, kDegenerateChord)) {
        corner = b;
        return true;
    }
    TslPoint hit;
    const uint8_t code = IntersectSegments(a, b, u, v, hit);
    // Sides on one line have no crossing point of their own; they continue
    // into each other, so the second side's head is the corner.
    if (code == kCrossNone || code == kCrossCollinear) {
        corner = u;
        return false;
    }
    corner = hit;
    return IsCrossingOnBoth(code);
}

bool PointAtXOffset(const TslPoint& a, const TslPoint& b, double dx, TslPoint& point)
{
    double sine = 0.0;
    double cosine = 0.0;
    if (!GetUnitVector(a, b, sine, cosine) || std::fabs(cosine) < 0.005)
        return false;
    TslPoint p { TruncateToInt(a.x + std::trunc(dx / cosine)), a.y };
    RotatePoints(a.x, a.y, sine, cosine, &p, 1);
    point = p;
    return true;
}

bool CutSegmentAtXOffsets(TslPoint& a, TslPoint& b, double d1, double d2)
{
    TslPoint p1;
    TslPoint p2;
    if (!PointAtXOffset(a, b, d1, p1) || !PointAtXOffset(a, b, d2, p2))
        return false;
    a = p1;
    b = p2;
    return true;
}

bool IsPointOnSegmentBand(const TslPoint& a, const TslPoint& b, const TslPoint& p, double tolerance)
{
    double sine = 0.0;
    double cosine = 0.0;
    if (!GetUnitVector(a, b, sine, cosine))
        return false;
    TslPoint pts[2] = { b, p };
    RotatePoints(a.x, a.y, -sine, cosine, pts, 2);
    return a.x <= pts[1].x && pts[1].x <= pts[0].x
        && std::fabs(static_cast<double>(pts[1].y) - a.y) <= tolerance;
}

bool ExtendSegment(TslPoint& a, TslPoint& b, int32_t d)
{
    double sine = 0.0;
    double cosine = 0.0;
    if (!GetUnitVector(a, b, sine, cosine))
        return false;
    const TslPoint origin = a;
    TslPoint pts[2] = { a, b };
    RotatePoints(origin.x, origin.y, -sine, cosine, &pts[1], 1);
    pts[0].x -= d;
    pts[1].x += d;
    RotatePoints(origin.x, origin.y, sine, cosine, pts, 2);
    a = pts[0];
    b = pts[1];
    return true;
}
