#include "TslModel/geometry/ArcGeometry.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/geometry/SegmentGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A side bulging so little that its centre lies beyond anything a plan point
// holds (a hair over many metres, as a damaged file or a rescale may leave)
// is straight for every purpose: its centre would not fit the integers the
// geometry works in.
constexpr double kMaxArcRadius = 1.0e9;

// Distance from the arc's ends within which a candidate crossing still
// counts as lying on the arc.
constexpr double kArcHitTolerance = 20.0;

// Turns the points about the centre so that the radius to `ref` lies along
// +x. False when the centre and `ref` coincide.
bool ToRadiusFrame(
    const TslPoint& centre, const TslPoint& ref, TslPoint* points, int n, double& sine, double& cosine)
{
    if (!GetUnitVector(centre, ref, sine, cosine))
        return false;
    return RotatePoints(centre.x, centre.y, -sine, cosine, points, n);
}

// The signed sweep of an arc from the angle that B makes with A's radius:
// negative for a positive height. A half circle gives exactly ±π, which the
// raw vector angle would always report as +π whatever the side.
double SignedSweep(double angleOfB, double h)
{
    const double size = std::fabs(angleOfB);
    return h > 0.0 ? -size : size;
}

// Angle of a point, seen from the centre with A's radius along +x, tested
// against the sweep. The half turn (reported as +π) belongs to a negative
// sweep too.
bool AngleWithinSweep(double angle, double sweep)
{
    if (sweep < 0.0 && angle >= kTslPi)
        angle = -kTslPi;
    return angle >= std::min(0.0, sweep) && angle <= std::max(0.0, sweep);
}

// The centre and the signed sweep of the arc A-B.
bool CentreAndSweep(const TslPoint& a, const TslPoint& b, double h, TslPoint& centre, double& sweep)
{
    if (!GetArcCentre(a, b, h, centre))
        return false;
    TslPoint b1 = b;
    double sine = 0.0;
    double cosine = 0.0;
    if (!ToRadiusFrame(centre, a, &b1, 1, sine, cosine))
        return false;
    sweep = SignedSweep(GetVectorAngle(centre, b1), h);
    return true;
}

// A part of an arc, or the arc moved along its radii, bulges to the same
// side as the arc. The height computed from the centre alone cannot tell the
// side when the centre lies on the chord (a half circle), so the sign comes
// from the arc's own height.
double SameSideAs(double h, double height)
{
    const double size = std::fabs(height);
    return h <= 0.0 ? -size : size;
}

// Moves p by `delta` along its radius from the centre.
TslPoint MoveRadially(const TslPoint& centre, const TslPoint& p, int32_t delta)
{
    TslPoint q = p;
    double sine = 0.0;
    double cosine = 0.0;
    if (!ToRadiusFrame(centre, p, &q, 1, sine, cosine))
        return p;
    q.x = TruncateToInt(static_cast<double>(q.x) + delta);
    RotatePoints(centre.x, centre.y, sine, cosine, &q, 1);
    return q;
}

} // namespace

double GetArcRadius(double chord, double h)
{
    if (h == 0.0)
        return 0.0;
    const double half = chord * 0.5;
    return (half * half + h * h) / std::fabs(2.0 * h);
}

bool GetArcCentre(const TslPoint& a, const TslPoint& b, double h, TslPoint& centre)
{
    const double chord = GetDistance(a, b);
    if (std::fabs(h) < kLengthTolerance || chord < kLengthTolerance
        || IsGreater(2.0 * h, chord, kLengthTolerance))
        return false;
    const double r = GetArcRadius(chord, h);
    if (r > kMaxArcRadius)
        return false;
    double sine = 0.0;
    double cosine = 0.0;
    GetUnitVector(a, b, sine, cosine);
    const double offset = h > 0.0 ? h - r : r + h;
    TslPoint b1 = b;
    RotatePoints(a.x, a.y, -sine, cosine, &b1, 1);
    TslPoint c { static_cast<int32_t>((static_cast<int64_t>(b1.x) + a.x) / 2), TruncateToInt(a.y + offset) };
    RotatePoints(a.x, a.y, sine, cosine, &c, 1);
    centre = c;
    return true;
}

bool GetArcCentreD(const TslDPoint& a, const TslDPoint& b, double h, TslDPoint& centre)
{
    const double chord = GetDistanceD(a, b);
    if (std::fabs(h) < kLengthTolerance || chord < kLengthTolerance
        || IsGreater(2.0 * h, chord, kLengthTolerance))
        return false;
    const double r = GetArcRadius(chord, h);
    if (r > kMaxArcRadius)
        return false;
    double sine = 0.0;
    double cosine = 0.0;
    GetUnitVectorD(a, b, sine, cosine);
    const double offset = IsGreater(h, 0.0, kLengthTolerance) ? h - r : r + h;
    TslDPoint b1 = b;
    RotatePointsD(a.x, a.y, -sine, cosine, &b1, 1);
    TslDPoint c { (b1.x + a.x) * 0.5, a.y + offset };
    RotatePointsD(a.x, a.y, sine, cosine, &c, 1);
    centre = c;
    return true;
}

double GetSideArcRadius(const TslPoint& a, const TslPoint& b, double h)
{
    if (IsShorterThan(a, b, kDegenerateChord) || std::fabs(h) < kLengthTolerance)
        return 0.0;
    const double chord = GetDistance(a, b);
    if (chord < 2.0 * h)
        return 0.0;
    return GetArcRadius(chord, h);
}

bool ArcPoints(const TslPoint& a, const TslPoint& b, double h, TslPoint* points, int n)
{
    if (n < 1 || points == nullptr)
        return false;
    TslPoint centre;
    double sweep = 0.0;
    if (!CentreAndSweep(a, b, h, centre, sweep))
        return false;
    const double step = sweep / (n + 1);
    for (int i = 0; i < n; ++i) {
        TslPoint p = a;
        RotatePointsByAngle(centre.x, centre.y, (i + 1) * step, &p, 1);
        points[i] = p;
    }
    return true;
}

bool ArcPoints(int32_t headX, int32_t headY, int32_t tailX, int32_t tailY, double h, TslPoint* points, int n)
{
    return ArcPoints({ headX, headY }, { tailX, tailY }, h, points, n);
}

bool ArcTangentPoints(
    int32_t headX, int32_t headY, int32_t tailX, int32_t tailY, double h, TslPoint* points, int n)
{
    return ArcTangentPoints({ headX, headY }, { tailX, tailY }, h, points, n);
}

bool ArcTangentPoints(const TslPoint& a, const TslPoint& b, double h, TslPoint* points, int n)
{
    if (n < 2 || points == nullptr)
        return false;
    TslPoint centre;
    double sweep = 0.0;
    if (!CentreAndSweep(a, b, h, centre, sweep))
        return false;
    const double step = sweep / n;
    for (int i = 0; i < n; ++i) {
        TslPoint p = a;
        RotatePointsByAngle(centre.x, centre.y, (i + 0.5) * step, &p, 1);
        points[i] = p;
    }
    // A chord of the circle pushed out by 1/cos(half step) becomes a tangent.
    ScalePoints(centre.x, centre.y, 1.0 / std::cos(step / 2.0), points, n);
    return true;
}

bool GetArcSweep(double& angle, const TslPoint& a, const TslPoint& b, double h, bool inDegrees)
{
    TslPoint centre;
    double sweep = 0.0;
    if (!CentreAndSweep(a, b, h, centre, sweep))
        return false;
    angle = inDegrees ? sweep * 180.0 / kTslPi : sweep;
    return true;
}

bool PointAlongArc(const TslPoint& a, const TslPoint& b, double h, double distance, TslPoint& point)
{
    TslPoint centre;
    double sweep = 0.0;
    if (!CentreAndSweep(a, b, h, centre, sweep))
        return false;
    const double r = GetDistance(a, centre);
    if (r < kLengthTolerance)
        return false;
    double sine = 0.0;
    double cosine = 0.0;
    GetUnitVector(centre, a, sine, cosine);
    double angle = distance / r;
    if (sweep < 0.0)
        angle = -angle;
    TslPoint p { TruncateToInt(std::trunc(std::cos(angle) * r) + centre.x),
        TruncateToInt(std::trunc(std::sin(angle) * r) + centre.y) };
    RotatePoints(centre.x, centre.y, sine, cosine, &p, 1);
    point = p;
    return true;
}

bool PointOnArcAtChordOffset(const TslPoint& a, const TslPoint& b, double h, double offset, TslPoint& point)
{
    TslPoint centre;
    if (!GetArcCentre(a, b, h, centre))
        return false;
    double sine = 0.0;
    double cosine = 0.0;
    GetUnitVector(a, b, sine, cosine);
    const double r = GetDistance(a, centre);
    TslPoint c = centre;
    RotatePoints(a.x, a.y, -sine, cosine, &c, 1);
    const double x = a.x + offset;
    const double dx = x - c.x;
    if (std::fabs(dx) >= r)
        return false;
    const double q = std::trunc(std::sqrt(r * r - dx * dx));
    TslPoint p { TruncateToInt(x), TruncateToInt(h > 0.0 ? c.y + q : c.y - q) };
    RotatePoints(a.x, a.y, sine, cosine, &p, 1);
    point = p;
    return true;
}

double GetArcLength(const TslPoint& a, const TslPoint& b, double h)
{
    if (std::fabs(h) < kLengthTolerance)
        return GetDistance(a, b);
    TslPoint centre;
    double sweep = 0.0;
    if (!CentreAndSweep(a, b, h, centre, sweep))
        return GetDistance(a, b);
    return GetDistance(centre, b) * std::fabs(sweep);
}

bool ShiftArcSide(TslPoint& a, TslPoint& b, double& h, int32_t d)
{
    if (d == 0)
        return true;
    if (IsShorterThan(a, b, kDegenerateChord))
        return false;
    TslPoint centre;
    if (!GetArcCentre(a, b, h, centre))
        return false;
    const double r = std::trunc(GetDistance(centre, a));
    if (d * h < 0.0 && std::fabs(static_cast<double>(d)) >= r)
        return false;
    const int32_t move = h < 0.0 ? -d : d;
    const TslPoint a1 = MoveRadially(centre, a, move);
    const TslPoint b1 = MoveRadially(centre, b, move);
    h = SameSideAs(h, ArcHeightFromCentre(a1, b1, centre));
    a = a1;
    b = b1;
    return true;
}

bool TrimArcAtPoint(const TslPoint& a, const TslPoint& b, double& h, const TslPoint& p, int part)
{
    if (IsShorterThan(a, b, kDegenerateChord))
        return false;
    TslPoint centre;
    if (!GetArcCentre(a, b, h, centre))
        return false;
    if (std::fabs(GetDistance(centre, a) - GetDistance(centre, p)) >= kArcHitTolerance)
        return false;
    TslPoint pts[2] = { b, p };
    double sine = 0.0;
    double cosine = 0.0;
    if (!ToRadiusFrame(centre, a, pts, 2, sine, cosine))
        return false;
    const double sweep = SignedSweep(GetVectorAngle(centre, pts[0]), h);
    if (!AngleWithinSweep(GetVectorAngle(centre, pts[1]), sweep))
        return false;
    h = SameSideAs(h, part == 0 ? ArcHeightFromCentre(a, p, centre) : ArcHeightFromCentre(p, b, centre));
    return true;
}

bool CutArcAtChordOffsets(TslPoint& a, TslPoint& b, double& h, double d1, double d2)
{
    TslPoint centre;
    TslPoint p1;
    TslPoint p2;
    if (!GetArcCentre(a, b, h, centre) || !PointOnArcAtChordOffset(a, b, h, d1, p1)
        || !PointOnArcAtChordOffset(a, b, h, d2, p2))
        return false;
    h = SameSideAs(h, ArcHeightFromCentre(p1, p2, centre));
    a = p1;
    b = p2;
    return true;
}

bool CutArcAtArcLengths(TslPoint& a, TslPoint& b, double& h, double d1, double d2)
{
    TslPoint centre;
    TslPoint p1;
    TslPoint p2;
    if (!GetArcCentre(a, b, h, centre) || !PointAlongArc(a, b, h, d1, p1) || !PointAlongArc(a, b, h, d2, p2))
        return false;
    h = SameSideAs(h, ArcHeightFromCentre(p1, p2, centre));
    a = p1;
    b = p2;
    return true;
}

double HeronArea(double a, double b, double c)
{
    const double s = (a + b + c) / 2.0;
    const double product = s * (s - a) * (s - b) * (s - c);
    // Lengths that make no triangle (rounding on a flat one included).
    if (!(product > 0.0))
        return 0.0;
    return std::sqrt(product);
}

bool IntersectArcs(const TslPoint& a1, const TslPoint& b1, double h1, const TslPoint& a2, const TslPoint& b2,
    double h2, TslPoint& crossing)
{
    if (IsShorterThan(b1, a2, 10.0)) {
        crossing = b1;
        return true;
    }
    TslPoint c1;
    TslPoint c2;
    if (!GetArcCentre(a1, b1, h1, c1) || !GetArcCentre(a2, b2, h2, c2))
        return false;
    if (IsShorterThan(c1, c2, 10.0))
        return false;
    const double r1 = GetDistance(c1, a1);
    const double r2 = GetDistance(c2, a2);
    const double d = GetDistance(c1, c2);
    // Circles apart, or one inside the other: no crossing.
    if (d > r1 + r2 || d < std::fabs(r1 - r2))
        return false;
    const double k = 2.0 * HeronArea(d, r1, r2) / d;
    // Signed distance of the crossings along the line of centres; it is
    // negative when the crossings lie behind C1, which √(r1² - k²) loses.
    const double along = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
    TslPoint candidates[2] = { { TruncateToInt(c1.x + along), TruncateToInt(c1.y + k) },
        { TruncateToInt(c1.x + along), TruncateToInt(c1.y - k) } };
    double sine = 0.0;
    double cosine = 0.0;
    GetUnitVector(c1, c2, sine, cosine);
    RotatePoints(c1.x, c1.y, sine, cosine, candidates, 2);

    bool counts[2];
    for (int i = 0; i < 2; ++i) {
        counts[i] = IsPointOnArc(a1, b1, h1, candidates[i], kArcHitTolerance)
            && IsPointOnArc(a2, b2, h2, candidates[i], kArcHitTolerance);
    }
    if (counts[0] && counts[1]) {
        crossing
            = GetDistance(candidates[1], a1) < GetDistance(candidates[0], a1) ? candidates[1] : candidates[0];
        return true;
    }
    if (counts[0] || counts[1]) {
        crossing = counts[0] ? candidates[0] : candidates[1];
        return true;
    }
    return false;
}

bool IntersectArcWithSegment(const TslPoint& a, const TslPoint& b, double h, const TslPoint& u,
    const TslPoint& v, TslPoint& crossing, bool tailFirst)
{
    if (tailFirst && IsShorterThan(b, u, kDegenerateChord)) {
        crossing = b;
        return true;
    }
    if (!tailFirst && IsShorterThan(v, a, kDegenerateChord)) {
        crossing = v;
        return true;
    }
    TslPoint centre;
    if (!GetArcCentre(a, b, h, centre))
        return false;
    const double r = GetDistance(centre, a);
    double sine = 0.0;
    double cosine = 0.0;
    if (!GetUnitVector(u, v, sine, cosine))
        return false;
    TslPoint c = centre;
    RotatePoints(u.x, u.y, -sine, cosine, &c, 1);
    const double dy = static_cast<double>(u.y) - c.y;
    if (std::fabs(dy) > r)
        return false;
    const double q = std::sqrt(r * r - dy * dy);
    TslPoint candidates[2] = { { TruncateToInt(c.x + q), u.y }, { TruncateToInt(c.x - q), u.y } };
    RotatePoints(u.x, u.y, sine, cosine, candidates, 2);

    bool counts[2];
    for (int i = 0; i < 2; ++i) {
        counts[i] = IsPointOnArc(a, b, h, candidates[i], kArcHitTolerance)
            && IsPointOnSegmentBand(u, v, candidates[i], kArcHitTolerance);
    }
    if (counts[0] && counts[1]) {
        const bool firstWins = !tailFirst && GetDistance(candidates[0], a) <= GetDistance(candidates[1], a);
        crossing = firstWins ? candidates[0] : candidates[1];
        return true;
    }
    if (counts[0] || counts[1]) {
        crossing = counts[0] ? candidates[0] : candidates[1];
        return true;
    }
    return false;
}

bool IsPointOnArc(const TslPoint& a, const TslPoint& b, double h, const TslPoint& p, double tolerance)
{
    TslDPoint centreD;
    if (!GetArcCentreD(ToDoublePoint(a), ToDoublePoint(b), h, centreD))
        return false;
    // The ends lie on the arc whatever rounding does to their angles.
    if (p == a || p == b)
        return true;
    const TslDPoint pd = ToDoublePoint(p);
    if (std::fabs(GetDistanceD(centreD, ToDoublePoint(a)) - GetDistanceD(centreD, pd)) >= tolerance)
        return false;
    const TslPoint centre = ToIntPoint(centreD);
    TslPoint pts[2] = { b, p };
    double sine = 0.0;
    double cosine = 0.0;
    if (!ToRadiusFrame(centre, a, pts, 2, sine, cosine))
        return false;
    const double sweep = SignedSweep(GetVectorAngle(centre, pts[0]), h);
    return AngleWithinSweep(GetVectorAngle(centre, pts[1]), sweep);
}

double ArcHeightFromCentre(const TslPoint& a, const TslPoint& b, const TslPoint& centre)
{
    if (IsShorterThan(a, b, kDegenerateChord))
        return 0.0;
    const double r = GetDistance(a, centre);
    if (std::fabs(r - GetDistance(b, centre)) >= 5.0)
        return 0.0;
    if (r < kLengthTolerance)
        return 0.0;
    const TslDPoint ad = ToDoublePoint(a);
    double sine = 0.0;
    double cosine = 0.0;
    GetUnitVectorD(ad, ToDoublePoint(b), sine, cosine);
    TslDPoint c = ToDoublePoint(centre);
    RotatePointsD(ad.x, ad.y, -sine, cosine, &c, 1);
    return c.y < ad.y ? (c.y - ad.y) + r : (c.y - ad.y) - r;
}

bool OffsetArcSide(TslPoint& a, TslPoint& b, double& h, double d)
{
    if (std::fabs(d) < kLengthTolerance)
        return false;
    TslPoint centre;
    if (!GetArcCentre(a, b, h, centre))
        return false;
    const double r = GetDistance(centre, a);
    if (d < 0.0 && r + d <= 0.0)
        return false;
    const int32_t move = TruncateToInt(d);
    const TslPoint a1 = MoveRadially(centre, a, move);
    const TslPoint b1 = MoveRadially(centre, b, move);
    h = SameSideAs(h, ArcHeightFromCentre(a1, b1, centre));
    a = a1;
    b = b1;
    return true;
}

double GetDirectionAngle(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    const double dx = static_cast<double>(x1) - x0;
    const double dy = static_cast<double>(y1) - y0;
    if (dy == 0.0)
        return dx < 0.0 ? kTslPi : 0.0;
    const double angle = std::acos(dx / std::sqrt(dx * dx + dy * dy));
    return dy < 0.0 ? angle : 2.0 * kTslPi - angle;
}

int32_t DistanceToSide(const TslSide& side, const TslPoint& p, TslPoint& nearest)
{
    const TslPoint head = side.head;
    const TslPoint tail = side.tail;
    const double angle = GetVectorAngle(head, tail);
    // P and T in the chord's frame, where the side runs along y = H.y.
    TslPoint pts[2] = { p, tail };
    RotatePointsByAngle(head.x, head.y, -angle, pts, 2);
    const TslPoint& p1 = pts[0];
    const TslPoint& t1 = pts[1];

    const int32_t hi = TruncateToInt(side.arcHeight);
    TslPoint candidate { p1.x, head.y };
    TslPoint centre;
    if (hi != 0 && GetArcCentre(head, t1, hi, centre)) {
        const double r = GetDistance(centre, head);
        const double a = GetDirectionAngle(centre.x, centre.y, p1.x, p1.y);
        const TslPoint q1 { TruncateToInt(centre.x + r * std::cos(a)),
            TruncateToInt(centre.y - r * std::sin(a)) };
        const TslPoint q2 { TruncateToInt(centre.x - r * std::cos(a)),
            TruncateToInt(centre.y + r * std::sin(a)) };
        if (hi >= 0)
            candidate = q1.y > centre.y ? q1 : q2;
        else
            candidate = q1.y < centre.y ? q1 : q2;
    }
    if (candidate.x < head.x)
        candidate = head;
    else if (candidate.x > t1.x)
        candidate = t1;
    RotatePointsByAngle(head.x, head.y, angle, &candidate, 1);

    const double d1 = GetDistance(p, head);
    const double d2 = GetDistance(p, tail);
    const double d3 = GetDistance(p, candidate);
    if (d3 < std::min(d1, d2)) {
        nearest = candidate;
        return TruncateToInt(d3);
    }
    if (d2 <= d1) {
        nearest = tail;
        return TruncateToInt(d2);
    }
    nearest = head;
    return TruncateToInt(d1);
}

TslPoint FindNearestSide(const TslSide* sides, int count, const TslPoint& p, int& index)
{
    index = -1;
    TslPoint best { 0, 0 };
    int32_t bestDistance = std::numeric_limits<int32_t>::max();
    for (int i = 0; sides != nullptr && i < count; ++i) {
        TslPoint nearest;
        const int32_t d = DistanceToSide(sides[i], p, nearest);
        if (d < bestDistance) {
            bestDistance = d;
            best = nearest;
            index = i;
        }
    }
    return best;
}

bool CutSideBetweenPoints(const TslSide& side, const TslPoint& p1, const TslPoint& p2, TslSide& out)
{
    TslPoint head = side.head;
    TslPoint tail = side.tail;
    // A straight axis-parallel side is moved onto the cut points' line. An
    // arc keeps its place: its cut points lie off the chord, on the arc.
    if (side.arcHeight == 0.0 && head.x == tail.x) {
        head.x = p1.x;
        tail.x = p1.x;
    }
    if (side.arcHeight == 0.0 && head.y == tail.y) {
        head.y = p1.y;
        tail.y = p1.y;
    }
    const double angle = GetVectorAngle(head, tail);
    TslPoint pts[3] = { p1, p2, tail };
    RotatePointsByAngle(head.x, head.y, -angle, pts, 3);
    const TslPoint& t1 = pts[2];

    const int32_t chordLo = std::min(head.x, t1.x);
    const int32_t chordHi = std::max(head.x, t1.x);
    const int32_t lo = std::clamp(std::min(pts[0].x, pts[1].x), chordLo, chordHi);
    const int32_t hi = std::clamp(std::max(pts[0].x, pts[1].x), chordLo, chordHi);
    if (lo == hi)
        return false;

    TslPoint ends[2] = { { lo, head.y }, { hi, head.y } };
    double height = 0.0;
    if (side.arcHeight != 0.0) {
        TslPoint centre;
        if (!GetArcCentre(head, t1, side.arcHeight, centre))
            return false;
        const double r = GetDistance(centre, head);
        if (r < kLengthTolerance)
            return false;
        // Clamped so that rounding at the chord's ends cannot leave acos's domain.
        const double aLo = std::acos(std::clamp((lo - centre.x) / r, -1.0, 1.0));
        const double aHi = std::acos(std::clamp((hi - centre.x) / r, -1.0, 1.0));
        const double sign = side.arcHeight < 0.0 ? -1.0 : 1.0;
        ends[0].y = TruncateToInt(centre.y + sign * std::trunc(r * std::sin(aLo)));
        ends[1].y = TruncateToInt(centre.y + sign * std::trunc(r * std::sin(aHi)));
        height = -(1.0 - std::fabs(std::cos((aLo - aHi) * 0.5))) * r;
        if (side.arcHeight > 0.0)
            height = -height;
    }
    RotatePointsByAngle(head.x, head.y, angle, ends, 2);
    out.head = ends[0];
    out.tail = ends[1];
    out.arcHeight = height;
    return true;
}

int32_t GetChordLength(const TslSide& side)
{
    return TruncateToInt(GetDistance(side.head, side.tail));
}
