#include "TslModel/shapes/SideBands.h"

#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

int FlattenArcSide(CLineShape* side, TslPoint& e1, TslPoint& e2)
{
    if (side == nullptr)
        return 1;
    TslPoint head;
    TslPoint tail;
    side->GetEnds(head, tail);
    const double height = side->GetArcHeight();
    e1 = head;
    e2 = tail;
    if (std::fabs(height) < kLengthTolerance)
        return 1;
    const TslPoint middle = side->GetMidPoint();
    double sine = 0.0;
    double cosine = 1.0;
    GetUnitVector(head, tail, sine, cosine);
    TslPoint ends[2] = { e1, e2 };
    RotatePoints(middle.x, middle.y, -sine, cosine, ends, 2);
    const int32_t length = TruncateToInt(GetArcLength(head, tail, height));
    const int32_t y = std::min(ends[0].y, middle.y);
    ends[0] = { middle.x - length / 2, y };
    ends[1] = { middle.x + length / 2, y };
    RotatePoints(middle.x, middle.y, sine, cosine, ends, 2);
    e1 = ends[0];
    e2 = ends[1];
    return 1;
}

namespace {

// The band's corners relative to Q (the flattened side's tail) and the move
// of the whole band along n, as MakeSideBand lays them out.
void LayOutSideBand(const TslPoint& head, const TslPoint& tail, double height, int width, int offset, int shift,
    TslPoint& q, TslPoint corners[4], TslPoint& move)
{
    TslPoint p = head;
    q = tail;
    double sine = 0.0;
    double cosine = 1.0;
    GetUnitVector(p, q, sine, cosine);
    if (offset != 0)
        OffsetSegment(p, q, -offset);
    if (std::fabs(height) >= kLengthTolerance) {
        if (CLineShape* flat = GetShapeFactory()->CreateLine(p.x, p.y, q.x, q.y, height, nullptr, nullptr)) {
            FlattenArcSide(flat, p, q);
            flat->Destroy();
        }
    }
    TslPoint pFar = p;
    TslPoint qFar = q;
    OffsetSegment(pFar, qFar, -width);
    corners[0] = { 0, 0 };
    corners[1] = { p.x - q.x, p.y - q.y };
    corners[2] = { pFar.x - q.x, pFar.y - q.y };
    corners[3] = { qFar.x - q.x, qFar.y - q.y };
    move = { TruncateToInt(shift * sine), -TruncateToInt(shift * cosine) };
}

} // namespace

CPolygonShape* MakeSideBand(CLineShape* side, int width, int offset, int shift)
{
    if (side == nullptr)
        return nullptr;
    TslPoint q;
    TslPoint corners[4];
    TslPoint move;
    TslPoint head;
    TslPoint tail;
    side->GetEnds(head, tail);
    LayOutSideBand(head, tail, side->GetArcHeight(), width, offset, shift, q, corners, move);
    CObjectList list;
    for (TslPoint& corner : corners)
        list.Add(&corner);
    CPolygonShape* band = GetShapeFactory()->CreatePolygon(q.x, q.y, &list, side->GetOwner(), side, 0);
    list.RemoveAll();
    if (band != nullptr)
        band->Offset(move.x, move.y);
    return band;
}

bool MakeSideBandSides(
    CLineShape* side, int width, int offset, int shift, TslPoint& at, std::array<TslSide, 4>& sides)
{
    if (side == nullptr)
        return false;
    // A new wall lays out its face's band and then its layer's, as a rule
    // the same band of the same side. The band depends on nothing but the
    // side's ends and height and the three measures: the last two bands are
    // kept by all of these and given again when all are the same to the bit.
    struct Kept {
        TslPoint head;
        TslPoint tail;
        std::uint64_t height = 0;
        int width = 0;
        int offset = 0;
        int shift = 0;
        bool made = false;
        TslPoint at;
        std::array<TslSide, 4> sides;
    };
    thread_local std::array<Kept, 2> kept;
    thread_local std::size_t oldest = 0;
    TslPoint head;
    TslPoint tail;
    side->GetEnds(head, tail);
    const double arcHeight = side->GetArcHeight();
    const std::uint64_t height = std::bit_cast<std::uint64_t>(arcHeight);
    for (const Kept& k : kept) {
        if (k.made && k.width == width && k.offset == offset && k.shift == shift && k.head == head
            && k.tail == tail && k.height == height) {
            at = k.at;
            sides = k.sides;
            return true;
        }
    }
    TslPoint q;
    TslPoint corners[4];
    TslPoint move;
    LayOutSideBand(head, tail, arcHeight, width, offset, shift, q, corners, move);
    // As a POLYGON made from the corners keeps them: clockwise on the screen,
    // joined by straight sides, the whole moved afterwards.
    if (GetPolygonOrientation(corners, 4) == 0)
        std::reverse(corners, corners + 4);
    at = { q.x + move.x, q.y + move.y };
    for (size_t i = 0; i < sides.size(); ++i) {
        const TslPoint& a = corners[i];
        const TslPoint& b = corners[(i + 1) % sides.size()];
        sides[i] = { { at.x + a.x, at.y + a.y }, { at.x + b.x, at.y + b.y }, 0.0 };
    }
    kept[oldest] = { head, tail, height, width, offset, shift, true, at, sides };
    oldest = (oldest + 1) % kept.size();
    return true;
}
