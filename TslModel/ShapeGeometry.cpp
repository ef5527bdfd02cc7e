#include "TslModel/ShapeGeometry.h"

#include <cmath>

namespace shape_geometry {

namespace {

constexpr double kLengthTolerance = 0.0005;
constexpr double kRotationCutoff = 1e-10;

bool UnitVector(double dx, double dy, double* sine, double* cosine)
{
    if (std::fabs(dx) < kLengthTolerance && std::fabs(dy) < kLengthTolerance)
        return false;
    const double length = std::sqrt(dx * dx + dy * dy);
    *sine = dy / length;
    *cosine = dx / length;
    return true;
}

bool RotatePoints(int cx, int cy, double sine, double cosine, TslPoint* points, int n)
{
    if (std::fabs(sine) < kRotationCutoff && std::fabs(cosine) < kRotationCutoff)
        return false;
    if (n < 1)
        return false;
    if (std::fabs(sine) < kRotationCutoff)
        sine = 0.0;
    if (std::fabs(cosine) < kRotationCutoff)
        cosine = 0.0;
    for (int i = 0; i < n; ++i) {
        const double dx = static_cast<double>(points[i].x - cx);
        const double dy = static_cast<double>(points[i].y - cy);
        points[i].x = RoundHalfAway(dy * -sine + dx * cosine + cx);
        points[i].y = RoundHalfAway(dx * sine + dy * cosine + cy);
    }
    return true;
}

double VectorAngle(int x0, int y0, int x1, int y1)
{
    double sine = 0.0;
    double cosine = 0.0;
    if (!UnitVector(static_cast<double>(x1) - x0, static_cast<double>(y1) - y0, &sine, &cosine))
        return 0.0;
    const double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, cosine)));
    return sine < 0.0 ? -angle : angle;
}

double CornerCross(TslPoint a, TslPoint b, TslPoint c)
{
    return ((static_cast<double>(b.y) - c.y) * (static_cast<double>(a.x) - c.x)
               - (static_cast<double>(a.y) - c.y) * (static_cast<double>(b.x) - c.x))
        * 0.5;
}

bool ArcCentre(TslPoint a, TslPoint b, double h, TslPoint* centre)
{
    const double chord = Distance(a.x, a.y, b.x, b.y);
    if (std::fabs(h) < kLengthTolerance || chord < kLengthTolerance || 2.0 * h - kLengthTolerance > chord)
        return false;
    const double radius = ((chord * 0.5) * (chord * 0.5) + h * h) / std::fabs(2.0 * h);
    double sine = 0.0;
    double cosine = 0.0;
    if (!UnitVector(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y, &sine, &cosine))
        return false;
    const double offset = h > 0.0 ? h - radius : radius + h;
    TslPoint turned = b;
    RotatePoints(a.x, a.y, -sine, cosine, &turned, 1);
    TslPoint c;
    c.y = static_cast<int>(std::trunc(a.y + offset));
    c.x = (turned.x + a.x) / 2;
    RotatePoints(a.x, a.y, sine, cosine, &c, 1);
    *centre = c;
    return true;
}

// The signed angle from a's radius to b's, negative for heights of 0 or more.
bool ArcSweep(TslPoint a, TslPoint b, double h, TslPoint* centre, double* sweep)
{
    if (!ArcCentre(a, b, h, centre))
        return false;
    double sine = 0.0;
    double cosine = 0.0;
    if (!UnitVector(
            static_cast<double>(a.x) - centre->x, static_cast<double>(a.y) - centre->y, &sine, &cosine))
        return false;
    TslPoint turned = b;
    RotatePoints(centre->x, centre->y, -sine, cosine, &turned, 1);
    const double angle = std::fabs(VectorAngle(centre->x, centre->y, turned.x, turned.y));
    *sweep = h >= 0.0 ? -angle : angle;
    return true;
}

} // namespace

double Pi()
{
    static const double pi = 2.0 * std::asin(1.0);
    return pi;
}

int RoundHalfAway(double value)
{
    if (value > 0.0)
        return static_cast<int>(std::trunc(value + 0.5));
    if (value < 0.0)
        return static_cast<int>(std::trunc(value - 0.5));
    return 0;
}

double Distance(int x0, int y0, int x1, int y1)
{
    const double dx = static_cast<double>(x0) - x1;
    const double dy = static_cast<double>(y0) - y1;
    return std::sqrt(dx * dx + dy * dy);
}

bool RotatePointsByAngle(int cx, int cy, double angle, TslPoint* points, int n)
{
    return RotatePoints(cx, cy, std::sin(angle), std::cos(angle), points, n);
}

int PolygonOrientation(const TslPoint* points, int n)
{
    if (n < 3)
        return 0;
    int k = 0;
    for (int i = 1; i < n; ++i) {
        if (points[i].y < points[k].y || (points[i].y == points[k].y && points[i].x > points[k].x))
            k = i;
    }
    const TslPoint& a = points[k];
    const TslPoint& next = points[k == n - 1 ? 0 : k + 1];
    const TslPoint& prev = points[k == 0 ? n - 1 : k - 1];
    return CornerCross(a, next, prev) >= 0.0 ? 1 : 0;
}

double PolygonArea(const TslPoint* points, int n)
{
    if (n < 3)
        return 0.0;
    double area = 0.0;
    for (int i = 1; i <= n - 2; ++i)
        area += CornerCross(points[0], points[i], points[i + 1]);
    return area;
}

double PolygonPerimeter(const TslPoint* points, int n)
{
    if (n < 3)
        return 0.0;
    double perimeter = 0.0;
    for (int i = 0; i < n; ++i) {
        const TslPoint& p = points[i];
        const TslPoint& q = points[(i + 1) % n];
        perimeter += Distance(p.x, p.y, q.x, q.y);
    }
    return perimeter;
}

int PointInPolygon(const TslPoint* points, int n, int x, int y)
{
    if (n < 3)
        return 0;
    for (int i = 0; i < n; ++i) {
        if (points[i].x == x && points[i].y == y)
            return 1;
    }
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const TslPoint& pi = points[i];
        const TslPoint& pj = points[(i + 1) % n];
        if ((pi.y < y && y <= pj.y) || (pj.y < y && y <= pi.y)) {
            const double d = (static_cast<double>(x) - pi.x)
                - (static_cast<double>(pj.x) - pi.x) * (static_cast<double>(y) - pi.y)
                    / (static_cast<double>(pj.y) - pi.y);
            if (d == 0.0)
                return 1;
            if (d < 0.0)
                inside = !inside;
        } else if (pi.y == y && pj.y == y) {
            const int lo = pi.x < pj.x ? pi.x : pj.x;
            const int hi = pi.x < pj.x ? pj.x : pi.x;
            if (lo <= x && x <= hi)
                return 1;
        }
    }
    return inside ? 1 : 0;
}

bool PointNearSegment(TslPoint a, TslPoint b, TslPoint p, int w)
{
    const double angle = -VectorAngle(a.x, a.y, b.x, b.y);
    RotatePointsByAngle(a.x, a.y, angle, &b, 1);
    RotatePointsByAngle(a.x, a.y, angle, &p, 1);
    const int left = a.x;
    const int top = a.y - w;
    const int right = b.x;
    const int bottom = b.y + w;
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

bool ArcTangentPoints(TslPoint a, TslPoint b, double h, TslPoint* points, int n)
{
    if (n < 2)
        return false;
    TslPoint centre;
    double sweep = 0.0;
    if (!ArcSweep(a, b, h, &centre, &sweep))
        return false;
    const double step = sweep / n;
    const double factor = 1.0 / std::cos(step / 2.0);
    for (int i = 0; i < n; ++i) {
        TslPoint p = a;
        RotatePointsByAngle(centre.x, centre.y, (i + 0.5) * step, &p, 1);
        p.x = static_cast<int>(std::trunc((p.x - centre.x) * factor + centre.x));
        p.y = static_cast<int>(std::trunc((p.y - centre.y) * factor + centre.y));
        points[i] = p;
    }
    return true;
}

bool ArcPoints(TslPoint a, TslPoint b, double h, TslPoint* points, int n)
{
    if (n < 1)
        return false;
    TslPoint centre;
    double sweep = 0.0;
    if (!ArcSweep(a, b, h, &centre, &sweep))
        return false;
    const double step = sweep / (n + 1);
    for (int i = 0; i < n; ++i) {
        TslPoint p = a;
        RotatePointsByAngle(centre.x, centre.y, (i + 1) * step, &p, 1);
        points[i] = p;
    }
    return true;
}

namespace {
int (*g_deviceToWorld)(int) = nullptr;
} // namespace

int DeviceToWorldLength(int pixels)
{
    return g_deviceToWorld != nullptr ? g_deviceToWorld(pixels) : pixels;
}

void SetDeviceToWorldLength(int (*conversion)(int pixels))
{
    g_deviceToWorld = conversion;
}

} // namespace shape_geometry
