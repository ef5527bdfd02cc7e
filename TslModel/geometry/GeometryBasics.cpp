#include "TslModel/geometry/GeometryBasics.h"

#include <algorithm>
#include <limits>

namespace {

// Conversion of an already whole (or truncated) double to int32 without the
// undefined behaviour of an out-of-range cast.
int32_t SaturateToInt(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<int32_t>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<int32_t>::max());
    if (v <= lo)
        return std::numeric_limits<int32_t>::min();
    if (v >= hi)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

double CutOff(double v)
{
    return std::fabs(v) < kRotationCutoff ? 0.0 : v;
}

} // namespace

bool IsGreater(double a, double b, double tol)
{
    return a - tol > b;
}

bool IsLess(double a, double b, double tol)
{
    return a + tol < b;
}

double MaxWithTolerance(double a, double b, double tol)
{
    return IsGreater(a, b, tol) ? a : b;
}

double MinWithTolerance(double a, double b, double tol)
{
    return IsLess(a, b, tol) ? a : b;
}

int32_t RoundHalfAway(double v)
{
    if (v > 0.0)
        return SaturateToInt(std::trunc(v + 0.5));
    if (v < 0.0)
        return SaturateToInt(std::trunc(v - 0.5));
    return 0;
}

int32_t TruncateToInt(double v)
{
    return SaturateToInt(std::trunc(v));
}

TslPoint GetMiddle(const TslPoint& a, const TslPoint& b)
{
    const auto middle = [](int32_t u, int32_t v) { return static_cast<int32_t>((static_cast<int64_t>(u) + v) / 2); };
    return { middle(a.x, b.x), middle(a.y, b.y) };
}

TslPoint GetRectCentre(const TslRect& r)
{
    return GetMiddle({ r.left, r.top }, { r.right, r.bottom });
}

double GetDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    const double dx = static_cast<double>(x0) - static_cast<double>(x1);
    const double dy = static_cast<double>(y0) - static_cast<double>(y1);
    return std::sqrt(dx * dx + dy * dy);
}

double GetDistance(const TslPoint& a, const TslPoint& b)
{
    return GetDistance(a.x, a.y, b.x, b.y);
}

double GetDistanceD(const TslDPoint& a, const TslDPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool IsShorterThan(int32_t x0, int32_t y0, int32_t x1, int32_t y1, double length)
{
    return GetDistance(x0, y0, x1, y1) + kLengthTolerance < length;
}

bool IsShorterThan(const TslPoint& a, const TslPoint& b, double length)
{
    return IsShorterThan(a.x, a.y, b.x, b.y, length);
}

bool IsNearPoint(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    return GetDistance(x0, y0, x1, y1) < kNearPointDistance;
}

bool IsWithinDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1, double distance)
{
    return GetDistance(x0, y0, x1, y1) < distance;
}

bool IsSamePointD(const TslDPoint& a, const TslDPoint& b)
{
    return GetDistanceD(a, b) < kLengthTolerance;
}

bool GetUnitVectorOfD(double dx, double dy, double& sine, double& cosine)
{
    if (std::fabs(dx) < kLengthTolerance && std::fabs(dy) < kLengthTolerance)
        return false;
    const double len = std::sqrt(dx * dx + dy * dy);
    sine = dy / len;
    cosine = dx / len;
    return true;
}

bool GetUnitVectorOf(int32_t dx, int32_t dy, double& sine, double& cosine)
{
    return GetUnitVectorOfD(dx, dy, sine, cosine);
}

bool GetUnitVector(int32_t x0, int32_t y0, int32_t x1, int32_t y1, double& sine, double& cosine)
{
    // Formed in double so that far-apart points cannot overflow int32.
    return GetUnitVectorOfD(static_cast<double>(x1) - x0, static_cast<double>(y1) - y0, sine, cosine);
}

bool GetUnitVector(const TslPoint& a, const TslPoint& b, double& sine, double& cosine)
{
    return GetUnitVector(a.x, a.y, b.x, b.y, sine, cosine);
}

bool GetUnitVectorD(const TslDPoint& a, const TslDPoint& b, double& sine, double& cosine)
{
    return GetUnitVectorOfD(b.x - a.x, b.y - a.y, sine, cosine);
}

double GetVectorAngle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool inDegrees)
{
    double sine = 0.0;
    double cosine = 0.0;
    if (!GetUnitVector(x0, y0, x1, y1, sine, cosine))
        return 0.0;
    double angle = std::acos(cosine);
    if (sine < 0.0)
        angle = -angle;
    if (inDegrees)
        angle = angle * 180.0 / kTslPi;
    return angle;
}

double GetVectorAngle(const TslPoint& a, const TslPoint& b, bool inDegrees)
{
    return GetVectorAngle(a.x, a.y, b.x, b.y, inDegrees);
}

TslDPoint ToDoublePoint(const TslPoint& p)
{
    return { static_cast<double>(p.x), static_cast<double>(p.y) };
}

TslPoint ToIntPoint(const TslDPoint& p)
{
    return { RoundHalfAway(p.x), RoundHalfAway(p.y) };
}

bool RotatePoints(int32_t cx, int32_t cy, double sine, double cosine, TslPoint* points, int n)
{
    if (std::fabs(sine) < kRotationCutoff && std::fabs(cosine) < kRotationCutoff)
        return false;
    if (n < 1 || points == nullptr)
        return false;
    sine = CutOff(sine);
    cosine = CutOff(cosine);
    for (int i = 0; i < n; ++i) {
        const double dx = static_cast<double>(static_cast<int64_t>(points[i].x) - cx);
        const double dy = static_cast<double>(static_cast<int64_t>(points[i].y) - cy);
        points[i].x = RoundHalfAway(dy * (-sine) + dx * cosine + cx);
        points[i].y = RoundHalfAway(dx * sine + dy * cosine + cy);
    }
    return true;
}

bool RotatePointsByAngle(int32_t cx, int32_t cy, double angle, TslPoint* points, int n)
{
    return RotatePoints(cx, cy, std::sin(angle), std::cos(angle), points, n);
}

bool RotatePointsToVector(int32_t cx, int32_t cy, double vx, double vy, TslPoint* points, int n)
{
    const double len = std::sqrt(vx * vx + vy * vy);
    if (len < kLengthTolerance)
        return false;
    return RotatePoints(cx, cy, vy / len, vx / len, points, n);
}

bool RotatePointsD(double cx, double cy, double sine, double cosine, TslDPoint* points, int n)
{
    if (std::fabs(sine) < kRotationCutoff && std::fabs(cosine) < kRotationCutoff)
        return false;
    if (n < 1 || points == nullptr)
        return false;
    sine = CutOff(sine);
    cosine = CutOff(cosine);
    for (int i = 0; i < n; ++i) {
        const double dx = points[i].x - cx;
        const double dy = points[i].y - cy;
        points[i].x = dy * (-sine) + dx * cosine + cx;
        points[i].y = dx * sine + dy * cosine + cy;
    }
    return true;
}

bool ScalePoints(int32_t cx, int32_t cy, double factor, TslPoint* points, int n)
{
    if (IsLess(factor, 0.0, kLengthTolerance) || n < 1 || points == nullptr)
        return false;
    for (int i = 0; i < n; ++i) {
        points[i].x = TruncateToInt((static_cast<double>(points[i].x) - cx) * factor + cx);
        points[i].y = TruncateToInt((static_cast<double>(points[i].y) - cy) * factor + cy);
    }
    return true;
}

bool MirrorPointsAcrossLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, TslPoint* points, int n)
{
    if (n <= 0 || points == nullptr)
        return false;
    double sine = 0.0;
    double cosine = 0.0;
    if (!GetUnitVector(x0, y0, x1, y1, sine, cosine))
        return false;
    RotatePoints(x0, y0, -sine, cosine, points, n);
    for (int i = 0; i < n; ++i)
        points[i].y = SaturateToInt(2.0 * y0 - points[i].y);
    RotatePoints(x0, y0, sine, cosine, points, n);
    return true;
}

TslRect NormalisedRect(const TslRect& rect)
{
    return { std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
        std::max(rect.top, rect.bottom) };
}

TslRect UniteRects(const TslRect& a, const TslRect& b)
{
    return { std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
        std::max(a.bottom, b.bottom) };
}

TslRect BoundsOfPoints(const TslPoint* points, int n)
{
    if (points == nullptr || n <= 0)
        return {};
    TslRect r { points[0].x, points[0].y, points[0].x, points[0].y };
    for (int i = 1; i < n; ++i) {
        const TslPoint& p = points[i];
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}
