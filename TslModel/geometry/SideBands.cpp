#include "TslModel/geometry/SideBands.h"

#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <algorithm>
#include <cmath>

int FlattenArcSide(CLineShape* side, TslPoint& e1, TslPoint& e2)
{
    if (side == nullptr)
        return 1;
    const TslPoint head = side->GetHead();
    const TslPoint tail = side->GetTail();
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

CPolygonShape* MakeSideBand(CLineShape* side, int width, int offset, int shift)
{
    if (side == nullptr)
        return nullptr;
    TslPoint p = side->GetHead();
    TslPoint q = side->GetTail();
    double sine = 0.0;
    double cosine = 1.0;
    GetUnitVector(p, q, sine, cosine);
    if (offset != 0)
        OffsetSegment(p, q, -offset);
    const double height = side->GetArcHeight();
    if (std::fabs(height) >= kLengthTolerance) {
        if (CLineShape* flat = GetShapeFactory()->CreateLine(p.x, p.y, q.x, q.y, height, nullptr, nullptr)) {
            FlattenArcSide(flat, p, q);
            flat->Destroy();
        }
    }
    TslPoint pFar = p;
    TslPoint qFar = q;
    OffsetSegment(pFar, qFar, -width);
    TslPoint corners[4] = { { 0, 0 }, { p.x - q.x, p.y - q.y }, { pFar.x - q.x, pFar.y - q.y },
        { qFar.x - q.x, qFar.y - q.y } };
    CObjectList list;
    for (TslPoint& corner : corners)
        list.Add(&corner);
    CPolygonShape* band = GetShapeFactory()->CreatePolygon(q.x, q.y, &list, side->GetOwner(), side, 0);
    list.RemoveAll();
    if (band != nullptr)
        band->Offset(TruncateToInt(shift * sine), -TruncateToInt(shift * cosine));
    return band;
}
