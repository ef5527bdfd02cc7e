#include "TslModel/plan/walls/OpeningFrame.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

COpeningFrame MakeOpeningFrame(const TslPoint& a, const TslPoint& b)
{
    COpeningFrame frame;
    frame.origin = a;
    frame.angle = GetVectorAngle(a, b);
    return frame;
}

int COpeningFrame::OffsetAlong(const TslPoint& absolute) const
{
    TslPoint p = absolute;
    RotatePointsByAngle(origin.x, origin.y, -angle, &p, 1);
    return p.x - origin.x;
}

std::vector<TslPoint> COpeningFrame::Turn(std::vector<TslPoint> points) const
{
    if (!points.empty())
        RotatePointsByAngle(0, 0, angle, points.data(), static_cast<int>(points.size()));
    return points;
}

TslPoint COpeningFrame::ToWorld(const TslPoint& p) const
{
    TslPoint q = p;
    RotatePointsByAngle(0, 0, angle, &q, 1);
    return { origin.x + q.x, origin.y + q.y };
}

CPolygonShape* COpeningFrame::MakePolygon(
    const std::vector<TslPoint>& points, CShape* owner, CShape* parent) const
{
    std::vector<TslPoint> turned = Turn(points);
    CObjectList list;
    for (TslPoint& p : turned)
        list.Add(&p);
    return GetShapeFactory()->CreatePolygon(origin.x, origin.y, &list, owner, parent, 0);
}

CLineShape* COpeningFrame::MakeLine(
    const TslPoint& a, const TslPoint& b, double arcHeight, CShape* owner, CShape* parent) const
{
    const TslPoint wa = ToWorld(a);
    const TslPoint wb = ToWorld(b);
    return GetShapeFactory()->CreateLine(wa.x, wa.y, wb.x, wb.y, arcHeight, owner, parent);
}
