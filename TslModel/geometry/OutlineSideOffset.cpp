#include "TslModel/geometry/OutlineSideOffset.h"

#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool IsArcHeight(double h)
{
    return std::fabs(h) >= kLengthTolerance;
}

bool IsDegenerate(CLineShape* side)
{
    return IsShorterThan(side->GetHead(), side->GetTail(), kDegenerateChord);
}

CLineShape* ScratchLine()
{
    return GetShapeFactory()->CreateLine(0, 0, 0, 0, 0.0, nullptr, nullptr);
}

void DestroyQuietly(CShape* shape) noexcept
{
    if (shape == nullptr)
        return;
    try {
        shape->Destroy();
    } catch (...) {
        // A scratch line that cannot be given up must not stop the others.
    }
}

void SetLine(CLineShape* line, const TslPoint& head, const TslPoint& tail)
{
    line->SetHead(head.x, head.y);
    line->SetTail(tail.x, tail.y);
}

// The quad of four sides, made at the owner reference's place.
CPolygonShape* MakeQuad(CLineShape* const sides[4], CShape* parent, CShape* owner)
{
    CObjectList* list = CreateObjectList();
    if (list == nullptr)
        return nullptr;
    for (int i = 0; i < 4; ++i)
        list->Add(sides[i]);
    const TslPoint at = owner != nullptr ? owner->GetAbsolutePosition() : TslPoint {};
    CPolygonShape* quad = GetShapeFactory()->CreatePolygon(at.x, at.y, list, owner, parent, 1);
    DestroyObjectList(list);
    return quad;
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

int OffsetSideToLine(CLineShape* side, CLineShape* line, double d, int flag)
{
    if (side == nullptr || line == nullptr)
        return 0;
    const TslDPoint head = ToDoublePoint(side->GetHead());
    const TslDPoint tail = ToDoublePoint(side->GetTail());
    if (IsSamePointD(head, tail))
        return 0;
    double sine = 0.0;
    double cosine = 1.0;
    GetUnitVectorD(head, tail, sine, cosine);
    TslDPoint turned = tail;
    RotatePointsD(head.x, head.y, -sine, cosine, &turned, 1);
    if (flag == 0)
        d = -d;
    const double h = side->GetArcHeight();
    TslDPoint ends[2];
    if (!IsArcHeight(h)) {
        const double k = std::trunc(d);
        ends[0] = { head.x, head.y + k };
        ends[1] = { turned.x, turned.y + k };
    } else {
        ends[0] = { head.x + d, head.y };
        ends[1] = { turned.x - d, turned.y };
    }
    RotatePointsD(head.x, head.y, sine, cosine, ends, 2);
    if (IsArcHeight(h))
        line->SetArcHeight(0.0);
    SetLine(line, ToIntPoint(ends[0]), ToIntPoint(ends[1]));
    if (IsArcHeight(h))
        line->SetArcHeight(h + d);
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

TslPoint ChooseArcArcCorner(
    CLineShape* a, CLineShape* b, const TslPoint& first, const TslPoint& second, const TslPoint& fallback)
{
    const auto onBoth = [a, b](const TslPoint& p) {
        return IsPointOnArc(a->GetHead(), a->GetTail(), a->GetArcHeight(), p, 100.0)
            && IsPointOnArc(b->GetHead(), b->GetTail(), b->GetArcHeight(), p, 100.0);
    };
    const bool firstOn = onBoth(first);
    const bool secondOn = onBoth(second);
    if (firstOn && secondOn) {
        const TslPoint tail = a->GetTail();
        return IsLess(GetDistance(tail, first), GetDistance(tail, second), kLengthTolerance) ? first : second;
    }
    if (firstOn)
        return first;
    if (secondOn)
        return second;
    return fallback;
}

namespace {

int FindCopiesCrossing(CLineShape* a, CLineShape* b, TslPoint& x, const TslPoint& fallback)
{
    const TslPoint a1 = a->GetHead();
    const TslPoint a2 = a->GetTail();
    const double ha = a->GetArcHeight();
    const TslPoint b1 = b->GetHead();
    const TslPoint b2 = b->GetTail();
    const double hb = b->GetArcHeight();
    TslPoint first;
    TslPoint second;
    if (!IsArcHeight(ha) && !IsArcHeight(hb)) {
        const uint8_t code = IntersectSegments(a1, a2, b1, b2, x);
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
        x = ChooseArcArcCorner(a, b, first, second, fallback);
    return 1;
}

} // namespace

int FindOffsetCorner(CLineShape* a, CLineShape* b, TslPoint& x, const TslPoint& fallback)
{
    const int found = FindCopiesCrossing(a, b, x, fallback);
    // Copies a hair off parallel meet beyond what a plan can hold (the
    // crossing is clamped to the integer range): a quad reaching there would
    // span more than its coordinates can, so the side's own end stands in.
    if (!IsWithinPlanLimit(x))
        x = fallback;
    return found;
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

CPolygonShape* MakeOffsetSideQuad(CLineShape* previous, CLineShape* side, CLineShape* next, double dOwn,
    double dPrev, double dNext, CShape* parent, CShape* owner)
{
    if (previous == nullptr || side == nullptr || next == nullptr)
        return nullptr;
    CLineShape* lines[6]
        = { ScratchLine(), ScratchLine(), ScratchLine(), ScratchLine(), ScratchLine(), ScratchLine() };
    CPolygonShape* quad = nullptr;
    if (std::all_of(std::begin(lines), std::end(lines), [](CLineShape* line) { return line != nullptr; })) {
        CLineShape* copyPrev = lines[0];
        CLineShape* copyMid = lines[1];
        CLineShape* copyNext = lines[2];
        if (IsArcHeight(previous->GetArcHeight()) && std::fabs(dPrev) < kLengthTolerance)
            dPrev = dOwn;
        OffsetSideToLine(previous, copyPrev, dPrev, ArcFollowsOrientation(previous));
        OffsetSideToLine(side, copyMid, dOwn, ArcFollowsOrientation(side));
        if (IsArcHeight(next->GetArcHeight()) && std::fabs(dNext) < kLengthTolerance)
            dNext = dOwn;
        OffsetSideToLine(next, copyNext, dNext, ArcFollowsOrientation(next));
        TslPoint x1;
        TslPoint x2;
        FindOffsetCorner(copyPrev, copyMid, x1, copyMid->GetHead());
        FindOffsetCorner(copyMid, copyNext, x2, copyMid->GetTail());
        const TslPoint midHead = copyMid->GetHead();
        const TslPoint midTail = copyMid->GetTail();
        const double midHeight = copyMid->GetArcHeight();
        SetLine(lines[3], side->GetTail(), x2);
        SetLine(lines[4], x2, x1);
        SetLine(lines[5], x1, side->GetHead());
        // The far side runs against the middle copy, hence the minus.
        if (IsArcHeight(side->GetArcHeight()))
            lines[4]->SetArcHeight(-ArcHeightForChord(midHead, midTail, midHeight, x2, x1));
        CLineShape* const sides[4] = { side, lines[3], lines[4], lines[5] };
        quad = MakeQuad(sides, parent, owner);
    }
    for (CLineShape* line : lines)
        DestroyQuietly(line);
    return quad;
}

CPolygonShape* MakeDegenerateSideQuad(CLineShape* side, const TslPoint& p, CShape* parent, CShape* owner)
{
    if (side == nullptr)
        return nullptr;
    CLineShape* l1 = GetShapeFactory()->CreateLine(
        side->GetTail().x, side->GetTail().y, p.x, p.y, 0.0, nullptr, nullptr);
    CLineShape* l2 = GetShapeFactory()->CreateLine(p.x, p.y, p.x, p.y, 0.0, nullptr, nullptr);
    CLineShape* l3 = GetShapeFactory()->CreateLine(
        p.x, p.y, side->GetHead().x, side->GetHead().y, 0.0, nullptr, nullptr);
    CPolygonShape* quad = nullptr;
    if (l1 != nullptr && l2 != nullptr && l3 != nullptr) {
        CLineShape* const sides[4] = { side, l1, l2, l3 };
        quad = MakeQuad(sides, parent, owner);
    }
    DestroyQuietly(l1);
    DestroyQuietly(l2);
    DestroyQuietly(l3);
    return quad;
}
