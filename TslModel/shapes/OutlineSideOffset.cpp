#include "TslModel/shapes/OutlineSideOffset.h"

#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/plan/ShapeFactory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <typeinfo>
#include <vector>

namespace {

bool IsArcHeight(double h)
{
    return std::fabs(h) >= kLengthTolerance;
}

// Two integer points apart are a unit or more apart, so a side is shorter
// than the degenerate chord exactly when its ends are one point.
static_assert(kDegenerateChord > kLengthTolerance && kDegenerateChord - kLengthTolerance <= 1.0);

bool IsDegenerate(CLineShape* side)
{
    // Every wall's ring asks this of its sides: a plain line answers from
    // its own ends, without the walk up its parents that finds them.
    if (typeid(*side) == typeid(CLineShape))
        return side->EndsCoincide();
    TslPoint head;
    TslPoint tail;
    side->GetEnds(head, tail);
    return IsShorterThan(head, tail, kDegenerateChord);
}

void SetLine(CLineShape* line, const TslPoint& head, const TslPoint& tail)
{
    line->SetHead(head.x, head.y);
    line->SetTail(tail.x, tail.y);
}

} // namespace

int FindNonDegenerateSide(CPolygonShape* outline, int start, int stop, bool forward)
{
    const int n = outline != nullptr ? outline->GetSideCount() : 0;
    if (n <= 0)
        return -1;
    int j = start % n;
    if (j < 0)
        j += n;
    CLineShape* side = outline->GetSideAt(j);
    if (side == nullptr)
        return -1;
    if (!IsDegenerate(side))
        return j;
    for (;;) {
        j = forward ? (j + 1) % n : (j + n - 1) % n;
        if (j == stop)
            return -1;
        side = outline->GetSideAt(j);
        if (side == nullptr)
            return -1;
        if (!IsDegenerate(side))
            return j;
    }
}

namespace {

TslSide SideOf(CLineShape* line)
{
    TslSide side;
    line->GetEnds(side.head, side.tail);
    side.arcHeight = line->GetArcHeight();
    return side;
}

// Where OffsetSideToLine moves the side's ends, and the height it gives an
// arc side's copy before the copy's chord holds it; false for a side whose
// ends coincide.
// Straight sides shorter than this along an axis have a unit vector of
// exactly (+-1, 0) or (0, +-1): their squared length, and so its root, is
// exact in a double.
constexpr int64_t kExactAxisLength = int64_t { 1 } << 26;
// Distances below this (and not NaN) keep every sum of the turn exact.
constexpr double kExactAxisDistance = 2147483648.0;

bool IsExactAxisSide(const TslSide& side)
{
    if (side.head.x != side.tail.x && side.head.y != side.tail.y)
        return false;
    const int64_t length = std::abs(static_cast<int64_t>(side.tail.x) - side.head.x)
        + std::abs(static_cast<int64_t>(side.tail.y) - side.head.y);
    return length < kExactAxisLength;
}

bool OffsetSideEnds(const TslSide& side, double d, int flag, TslPoint& head, TslPoint& tail, double& height)
{
    const TslDPoint a = ToDoublePoint(side.head);
    const TslDPoint b = ToDoublePoint(side.tail);
    if (IsSamePointD(a, b))
        return false;
    if (!IsArcHeight(side.arcHeight) && std::fabs(d) < kExactAxisDistance && IsExactAxisSide(side)) {
        // The turn into the side's frame and back moves a straight side
        // along an axis by the whole distance across it and nothing else,
        // every step an exact sum of integers in doubles: moved here without
        // it, rounded (and held to the integers) as the turn's ends are.
        const double k = std::trunc(flag == 0 ? -d : d);
        if (side.head.y == side.tail.y) {
            const double cosine = side.tail.x > side.head.x ? 1.0 : -1.0;
            const int32_t y = RoundHalfAway(a.y + k * cosine);
            head = { side.head.x, y };
            tail = { side.tail.x, y };
        } else {
            const double sine = side.tail.y > side.head.y ? 1.0 : -1.0;
            const int32_t x = RoundHalfAway(a.x - k * sine);
            head = { x, side.head.y };
            tail = { x, side.tail.y };
        }
        height = side.arcHeight + (flag == 0 ? -d : d);
        return true;
    }
    double sine = 0.0;
    double cosine = 1.0;
    GetUnitVectorD(a, b, sine, cosine);
    TslDPoint turned = b;
    RotatePointsD(a.x, a.y, -sine, cosine, &turned, 1);
    if (flag == 0)
        d = -d;
    const double h = side.arcHeight;
    TslDPoint ends[2];
    if (!IsArcHeight(h)) {
        const double k = std::trunc(d);
        ends[0] = { a.x, a.y + k };
        ends[1] = { turned.x, turned.y + k };
    } else {
        ends[0] = { a.x + d, a.y };
        ends[1] = { turned.x - d, turned.y };
    }
    RotatePointsD(a.x, a.y, sine, cosine, ends, 2);
    head = ToIntPoint(ends[0]);
    tail = ToIntPoint(ends[1]);
    height = h + d;
    return true;
}

// The height a LINE from a to b keeps when given h: at most half its chord.
double HeldToChord(double h, const TslPoint& a, const TslPoint& b)
{
    const double half = GetDistance(a.x, a.y, b.x, b.y) * 0.5;
    return std::fabs(h) > half ? std::copysign(half, h) : h;
}

// What OffsetSideToLine leaves in a new line (both ends at the origin,
// straight): the side's copy, or that line for a side whose ends coincide.
TslSide CopyOfSide(const TslSide& side, double d, int flag)
{
    TslSide copy;
    double height = 0.0;
    if (!OffsetSideEnds(side, d, flag, copy.head, copy.tail, height))
        return TslSide {};
    if (IsArcHeight(side.arcHeight))
        copy.arcHeight = HeldToChord(height, copy.head, copy.tail);
    return copy;
}

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A wall's ring copies its own side and both neighbours, so each side of a
// room is copied by three walls made one after the other, as a rule at the
// same distance. A copy depends on nothing but the side's points and
// height, the distance and the flag: the last few copies are kept by all of
// these and given again when all are the same to the bit.
TslSide KeptCopyOfSide(const TslSide& side, double d, int flag)
{
    struct Kept {
        TslSide side;
        double d = 0.0;
        int flag = -1; // no copy kept yet: a flag is 0 or 1
        TslSide copy;
    };
    thread_local std::array<Kept, 4> kept;
    thread_local std::size_t oldest = 0;
    for (const Kept& k : kept) {
        if (k.flag == flag && k.side.head == side.head && k.side.tail == side.tail
            && SameBits(k.side.arcHeight, side.arcHeight) && SameBits(k.d, d))
            return k.copy;
    }
    const TslSide copy = CopyOfSide(side, d, flag);
    kept[oldest] = { side, d, flag, copy };
    oldest = (oldest + 1) % kept.size();
    return copy;
}

} // namespace

int OffsetSideToLine(CLineShape* side, CLineShape* line, double d, int flag)
{
    if (side == nullptr || line == nullptr)
        return 0;
    TslPoint head;
    TslPoint tail;
    double height = 0.0;
    if (!OffsetSideEnds(SideOf(side), d, flag, head, tail, height))
        return 0;
    const bool arc = IsArcHeight(side->GetArcHeight());
    if (arc)
        line->SetArcHeight(0.0);
    SetLine(line, head, tail);
    if (arc)
        line->SetArcHeight(height);
    return 1;
}

int ArcFollowsOrientation(CLineShape* side)
{
    if (side == nullptr)
        return 0;
    const double h = side->GetArcHeight();
    if (!IsArcHeight(h))
        return 0;
    double area = 0.0;
    if (auto* outline = dynamic_cast<CPolygonShape*>(side->GetParent())) {
        std::vector<TslPoint> corners(static_cast<size_t>(outline->GetPointCount()));
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i] = outline->GetPointAt(static_cast<int>(i));
        area = GetPolygonArea(corners.data(), static_cast<int>(corners.size()));
    }
    return (area > 0.0 && h > 0.0) || (area <= 0.0 && h < 0.0) ? 1 : 0;
}

int IntersectLineWithArcCircle(const TslPoint& u, const TslPoint& v, const TslPoint& a, const TslPoint& b,
    double h, TslPoint& first, TslPoint& second)
{
    if (!IsArcHeight(h))
        return 0;
    TslDPoint z;
    if (!GetArcCentreD(ToDoublePoint(a), ToDoublePoint(b), h, z))
        return 0;
    const double r = GetSideArcRadius(a, b, h);
    if (r <= 0.0)
        return 0;
    const TslDPoint ud = ToDoublePoint(u);
    const TslDPoint vd = ToDoublePoint(v);
    TslDPoint k1;
    TslDPoint k2;
    double s = 0.0;
    if (std::fabs(ud.x - vd.x) < kLengthTolerance) {
        const double q = r * r - (z.x - ud.x) * (z.x - ud.x);
        if (q < 0.0)
            return 0;
        s = std::sqrt(q);
        k1 = { ud.x, z.y + s };
        k2 = { ud.x, z.y - s };
    } else if (std::fabs(ud.y - vd.y) < kLengthTolerance) {
        const double q = r * r - (z.y - ud.y) * (z.y - ud.y);
        if (q < 0.0)
            return 0;
        s = std::sqrt(q);
        k1 = { z.x + s, ud.y };
        k2 = { z.x - s, ud.y };
    } else {
        const double m = (vd.y - ud.y) / (vd.x - ud.x);
        const double c = ud.y - (vd.y - ud.y) * ud.x / (vd.x - ud.x);
        const double aa = 1.0 + m * m;
        const double beta = 2.0 * (m * c - m * z.y - z.x) / aa;
        const double disc = beta * beta - 4.0 * ((c - z.y) * (c - z.y) + z.x * z.x - r * r) / aa;
        if (disc < 0.0)
            return 0;
        s = std::sqrt(disc);
        k1.x = (s - beta) * 0.5;
        k2.x = (-beta - s) * 0.5;
        k1.y = m * k1.x + c;
        k2.y = m * k2.x + c;
    }
    double t = 0.0;
    if (u.x == v.x)
        t = (k1.y - k2.y) * (u.y < v.y ? 1.0 : -1.0);
    else
        t = (k1.x - k2.x) * (u.x < v.x ? 1.0 : -1.0);
    if (t >= 0.0) {
        first = ToIntPoint(k2);
        second = ToIntPoint(k1);
    } else {
        first = ToIntPoint(k1);
        second = ToIntPoint(k2);
    }
    return std::fabs(s) < kLengthTolerance ? 1 : 2;
}

int IntersectArcCircles(const TslPoint& a1, const TslPoint& a2, double ha, const TslPoint& b1,
    const TslPoint& b2, double hb, TslPoint& first, TslPoint& second)
{
    if (!IsArcHeight(ha) || !IsArcHeight(hb))
        return 0;
    TslDPoint za;
    TslDPoint zb;
    if (!GetArcCentreD(ToDoublePoint(a1), ToDoublePoint(a2), ha, za)
        || !GetArcCentreD(ToDoublePoint(b1), ToDoublePoint(b2), hb, zb))
        return 0;
    const double ra = GetSideArcRadius(a1, a2, ha);
    const double rb = GetSideArcRadius(b1, b2, hb);
    const double da = -2.0 * za.x;
    const double ea = -2.0 * za.y;
    const double ka = za.x * za.x + za.y * za.y - ra * ra;
    const double db = -2.0 * zb.x;
    const double eb = -2.0 * zb.y;
    const double kb = zb.x * zb.x + zb.y * zb.y - rb * rb;
    const double dd = da - db;
    const double de = ea - eb;
    const double k = kb - ka;
    if (std::fabs(dd) < kLengthTolerance && std::fabs(de) < kLengthTolerance
        && std::fabs(ka - kb) < kLengthTolerance)
        return -1;
    TslDPoint g;
    TslDPoint f;
    if (std::fabs(dd) < kLengthTolerance) {
        if (std::fabs(de) < kLengthTolerance)
            return 0;
        g = { 10000.0, k / de };
        f = { 0.0, k / de };
    } else if (std::fabs(de) < kLengthTolerance) {
        g = { k / dd, 0.0 };
        f = { k / dd, 10000.0 };
    } else {
        g = { 0.0, k / de };
        f = { k / dd, 0.0 };
        // A radical line through the origin meets both axes there: take a
        // second point along the line instead.
        if (GetDistanceD(g, f) < 1.0) {
            const double length = std::sqrt(dd * dd + de * de);
            f = { g.x + 10000.0 * de / length, g.y - 10000.0 * dd / length };
        }
    }
    return IntersectLineWithArcCircle(ToIntPoint(g), ToIntPoint(f), a1, a2, ha, first, second);
}

TslPoint ChooseArcLineCorner(const TslPoint& head, const TslPoint& tail, double h, const TslPoint& first,
    const TslPoint& second, const TslPoint& end)
{
    if (IsPointOnArc(head, tail, h, first, 100.0))
        return first;
    if (IsPointOnArc(head, tail, h, second, 100.0))
        return second;
    TslPoint centre;
    if (!GetArcCentre(head, tail, h, centre))
        return end;
    const double rho = GetDistance(head, centre);
    const bool firstNear = std::fabs(rho - GetDistance(first, centre)) < 50.0;
    const bool secondNear = std::fabs(rho - GetDistance(second, centre)) < 50.0;
    if (firstNear != secondNear)
        return firstNear ? first : second;
    return end;
}

namespace {

TslPoint ChooseArcArcCornerOf(const TslSide& a, const TslSide& b, const TslPoint& first,
    const TslPoint& second, const TslPoint& fallback)
{
    const auto onBoth = [&a, &b](const TslPoint& p) {
        return IsPointOnArc(a.head, a.tail, a.arcHeight, p, 100.0)
            && IsPointOnArc(b.head, b.tail, b.arcHeight, p, 100.0);
    };
    const bool firstOn = onBoth(first);
    const bool secondOn = onBoth(second);
    if (firstOn && secondOn)
        return IsLess(GetDistance(a.tail, first), GetDistance(a.tail, second), kLengthTolerance) ? first
                                                                                                 : second;
    if (firstOn)
        return first;
    if (secondOn)
        return second;
    return fallback;
}

// Two walls of a room made one after the other meet at a corner: the first
// finds it as its far side's tail, the next as its far side's head, from
// the same two straight copies. A crossing depends on nothing but the four
// ends: the last two are kept by them and given again when all four are
// the same.
uint8_t KeptSegmentsCrossing(
    const TslPoint& a1, const TslPoint& a2, const TslPoint& b1, const TslPoint& b2, TslPoint& x)
{
    struct Kept {
        TslPoint a1;
        TslPoint a2;
        TslPoint b1;
        TslPoint b2;
        bool made = false;
        uint8_t code = 0;
        TslPoint x;
    };
    thread_local std::array<Kept, 2> kept;
    thread_local std::size_t oldest = 0;
    for (const Kept& k : kept) {
        if (k.made && k.a1 == a1 && k.a2 == a2 && k.b1 == b1 && k.b2 == b2) {
            x = k.x;
            return k.code;
        }
    }
    // Without a crossing the segments leave the point as it was: the
    // caller's, which it replaces for such codes.
    TslPoint crossing = x;
    const uint8_t code = IntersectSegments(a1, a2, b1, b2, crossing);
    x = crossing;
    if (code != kCrossNone && code != kCrossCollinear) {
        kept[oldest] = { a1, a2, b1, b2, true, code, crossing };
        oldest = (oldest + 1) % kept.size();
    }
    return code;
}

// kept: the crossing of straight copies may be one kept (KeptSegmentsCrossing).
int FindCopiesCrossing(const TslSide& a, const TslSide& b, TslPoint& x, const TslPoint& fallback, bool kept)
{
    const TslPoint a1 = a.head;
    const TslPoint a2 = a.tail;
    const double ha = a.arcHeight;
    const TslPoint b1 = b.head;
    const TslPoint b2 = b.tail;
    const double hb = b.arcHeight;
    TslPoint first;
    TslPoint second;
    if (!IsArcHeight(ha) && !IsArcHeight(hb)) {
        const uint8_t code
            = kept ? KeptSegmentsCrossing(a1, a2, b1, b2, x) : IntersectSegments(a1, a2, b1, b2, x);
        if (code == kCrossCollinear) {
            x = a2;
            return 1;
        }
        if (code == kCrossNone) {
            x = fallback;
            return 0;
        }
        return 1;
    }
    if (IsArcHeight(ha) && !IsArcHeight(hb)) {
        const int count = IntersectLineWithArcCircle(b2, b1, a1, a2, ha, first, second);
        x = count == 0 ? fallback : ChooseArcLineCorner(a1, a2, ha, first, second, a2);
        return 1;
    }
    if (!IsArcHeight(ha)) {
        const int count = IntersectLineWithArcCircle(a1, a2, b1, b2, hb, first, second);
        x = count == 0 ? fallback : ChooseArcLineCorner(b1, b2, hb, first, second, b1);
        return 1;
    }
    const int count = IntersectArcCircles(a1, a2, ha, b1, b2, hb, first, second);
    if (count < 1)
        x = fallback;
    else if (count == 1)
        x = first;
    else
        x = ChooseArcArcCornerOf(a, b, first, second, fallback);
    return 1;
}

int FindCopiesCorner(const TslSide& a, const TslSide& b, TslPoint& x, const TslPoint& fallback, bool kept)
{
    const int found = FindCopiesCrossing(a, b, x, fallback, kept);
    // Copies a hair off parallel meet beyond what a plan can hold (the
    // crossing is clamped to the integer range): a quad reaching there would
    // span more than its coordinates can, so the side's own end stands in.
    if (!IsWithinPlanLimit(x))
        x = fallback;
    return found;
}

} // namespace

int FindOffsetCorner(CLineShape* a, CLineShape* b, TslPoint& x, const TslPoint& fallback)
{
    return FindCopiesCorner(SideOf(a), SideOf(b), x, fallback, false);
}

double RoundToHalf(double v)
{
    const double a = std::fabs(v);
    const double k = std::trunc(a);
    const double rounded = a - k >= 0.3 ? k + 0.5 : k;
    return v < 0.0 ? -rounded : rounded;
}

double ArcHeightForChord(
    const TslPoint& head, const TslPoint& tail, double h, const TslPoint& u, const TslPoint& v)
{
    const double r = GetSideArcRadius(head, tail, h);
    if (r <= 0.0)
        return 0.0;
    const double c1 = RoundToHalf(GetDistance(head, tail));
    const double c2 = RoundToHalf(GetDistance(u, v));
    const double e1 = r - std::sqrt(std::max(0.0, r * r - c1 * c1 * 0.25));
    const double e2 = r - std::sqrt(std::max(0.0, r * r - c2 * c2 * 0.25));
    if (e1 < kLengthTolerance)
        return 0.0;
    return e2 * h / e1;
}

bool MakeOffsetSideRing(CLineShape* previous, CLineShape* side, CLineShape* next, double dOwn, double dPrev,
    double dNext, std::array<TslSide, 4>& ring)
{
    if (previous == nullptr || side == nullptr || next == nullptr)
        return false;
    const TslSide before = SideOf(previous);
    const TslSide own = SideOf(side);
    const TslSide after = SideOf(next);
    if (IsArcHeight(before.arcHeight) && std::fabs(dPrev) < kLengthTolerance)
        dPrev = dOwn;
    const TslSide copyPrev = KeptCopyOfSide(before, dPrev, ArcFollowsOrientation(previous));
    const TslSide copyMid = KeptCopyOfSide(own, dOwn, ArcFollowsOrientation(side));
    if (IsArcHeight(after.arcHeight) && std::fabs(dNext) < kLengthTolerance)
        dNext = dOwn;
    const TslSide copyNext = KeptCopyOfSide(after, dNext, ArcFollowsOrientation(next));
    TslPoint x1;
    TslPoint x2;
    FindCopiesCorner(copyPrev, copyMid, x1, copyMid.head, true);
    FindCopiesCorner(copyMid, copyNext, x2, copyMid.tail, true);
    TslSide far { x2, x1, 0.0 };
    // The far side runs against the middle copy, hence the minus.
    if (IsArcHeight(own.arcHeight))
        far.arcHeight
            = HeldToChord(-ArcHeightForChord(copyMid.head, copyMid.tail, copyMid.arcHeight, x2, x1), x2, x1);
    ring = { own, TslSide { own.tail, x2, 0.0 }, far, TslSide { x1, own.head, 0.0 } };
    return true;
}

CPolygonShape* MakeRingPolygon(const std::array<TslSide, 4>& ring, CShape* parent, CShape* owner)
{
    const TslPoint at = owner != nullptr ? owner->GetAbsolutePosition() : TslPoint {};
    return GetShapeFactory()->CreatePolygon(
        at.x, at.y, ring.data(), static_cast<int>(ring.size()), owner, parent);
}

bool MakeOutlineSideRing(
    CPolygonShape* outline, int index, int dOwn, int dPrev, int dNext, std::array<TslSide, 4>& ring)
{
    if (outline == nullptr || index < 0 || index >= outline->GetSideCount())
        return false;
    const int n = outline->GetSideCount();
    const int prev = (n + index - 1) % n;
    const int i = FindNonDegenerateSide(outline, index, prev, true);
    if (i < 0)
        return false;
    const int p = FindNonDegenerateSide(outline, prev, i, false);
    if (p < 0)
        return false;
    const int q = FindNonDegenerateSide(outline, (i + 1) % n, i, true);
    if (q < 0)
        return false;
    std::array<TslSide, 4> quad;
    if (!MakeOffsetSideRing(
            outline->GetSideAt(p), outline->GetSideAt(i), outline->GetSideAt(q), dOwn, dPrev, dNext, quad))
        return false;
    if (i == index) {
        ring = quad;
        return true;
    }
    // The side at the index is too short to carry a quad of its own: it gets
    // the sliver from its point to the head corner of the next usable side.
    CLineShape* side = outline->GetSideAt(index);
    const TslPoint x1 = quad[3].head;
    ring = { SideOf(side), TslSide { side->GetTail(), x1, 0.0 }, TslSide { x1, x1, 0.0 },
        TslSide { x1, side->GetHead(), 0.0 } };
    return true;
}

