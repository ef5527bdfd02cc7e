#include "TslModel/handles/DoorSwingHandle.h"

#include "TslModel/shapes/LineSides.h"
#include "TslModel/handles/DoorHandleTarget.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"

CDoorSwingHandle::CDoorSwingHandle(CDoorHandleTarget* door)
    : m_door(door)
{
    CShape* shape = door != nullptr ? door->GetOpeningShape() : nullptr;
    SetParent(shape);
    SetOwner(shape != nullptr ? shape->GetOwner() : nullptr);
    const TslPoint at = GetAnchorPoint();
    SetPosition(at.x, at.y);
    for (CLineShape*& line : m_lines)
        line = GetShapeFactory()->CreateLine(0, 0, 0, 0, 0.0, nullptr, nullptr);
    if (door != nullptr)
        m_swingAngle = door->GetSwingAngle();
}

CDoorSwingHandle::~CDoorSwingHandle()
{
    for (CLineShape*& line : m_lines) {
        DestroyChild(line);
        line = nullptr;
    }
}

CShape* CDoorSwingHandle::HitTest(int x, int y)
{
    const TslPoint at = GetAnchorPoint();
    SetPosition(at.x, at.y);
    Drag(at.x, at.y);
    return HitsMarkerRect(x, y) ? this : nullptr;
}

void CDoorSwingHandle::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    WriteSquare(GetAnchorPoint(), PixelsToWorld(3), points, capacity, count);
}

int CDoorSwingHandle::GetHandleStyle()
{
    return 5;
}

TslPoint CDoorSwingHandle::Drag(int x, int y)
{
    if (m_door == nullptr)
        return { x, y };
    CLineShape* jambs[2] = { m_door->GetJambLine(0), m_door->GetJambLine(1) };
    if (jambs[0] == nullptr || jambs[1] == nullptr)
        return { x, y };
    int nearest = -1;
    const TslPoint q = FindNearestSide(jambs, 2, TslPoint { x, y }, nearest);
    if (nearest < 0)
        return { x, y };
    CLineShape* jamb = jambs[nearest];
    const TslPoint head = jamb->GetHead();
    const TslPoint tail = jamb->GetTail();
    const TslPoint m { (head.x + tail.x) / 2, (head.y + tail.y) / 2 };

    const double a0 = GetVectorAngle(head, tail);
    TslPoint turned[2] = { q, tail };
    RotatePointsByAngle(head.x, head.y, -a0, turned, 2);
    const TslPoint mTurned { (head.x + turned[1].x) / 2, (head.y + turned[1].y) / 2 };
    double angle = GetDirectionAngle(mTurned.x, mTurned.y, turned[0].x, turned[0].y);
    if (m_door->IsSwingFlipped() != 0)
        angle -= CShape::Pi();
    angle = 2.0 * CShape::Pi() - angle;
    if (nearest == 0 && angle > CShape::Pi())
        angle -= 2.0 * CShape::Pi();
    m_swingAngle = angle;
    UpdateFeedback(m, q, nearest == 0 ? 1 : 0);
    return q;
}

void CDoorSwingHandle::UpdateFeedback(TslPoint m, TslPoint q, int towardNegative)
{
    const double a = GetVectorAngle(m, q);
    TslPoint turnedQ = q;
    RotatePointsByAngle(m.x, m.y, -a, &turnedQ, 1);
    const int d = towardNegative != 0 ? -kLeafThickness : kLeafThickness;
    TslPoint corners[4] = { m, turnedQ, { turnedQ.x, turnedQ.y + d }, { m.x, turnedQ.y + d } };
    RotatePointsByAngle(m.x, m.y, a, corners, 4);
    for (int i = 0; i < 4; ++i) {
        CLineShape* line = m_lines[i];
        if (line == nullptr)
            continue;
        const TslPoint& from = corners[i];
        const TslPoint& to = corners[(i + 1) % 4];
        line->SetHead(from.x, from.y);
        line->SetTail(to.x, to.y);
    }
}

int CDoorSwingHandle::GetFeedbackCount()
{
    return 4;
}

CShape* CDoorSwingHandle::GetFeedbackLine(int index)
{
    if (index < 0 || index >= 4)
        return nullptr;
    return m_lines[index];
}

TslPoint CDoorSwingHandle::EndDrag(int x, int y)
{
    const TslPoint q = Drag(x, y);
    if (m_door != nullptr) {
        m_door->SetSwingAngle(m_swingAngle);
        if (CShape* shape = m_door->GetOpeningShape())
            shape->NotifyChanged();
    }
    return q;
}

void CDoorSwingHandle::ResetFeedback()
{
}

TslPoint CDoorSwingHandle::GetAnchorPoint()
{
    CPolygonShape* part = m_door != nullptr ? m_door->GetThirdPart() : nullptr;
    CLineShape* side = part != nullptr ? part->GetSideAt(0) : nullptr;
    if (side == nullptr)
        return CShape::GetAbsolutePosition();
    const TslPoint h = side->GetHead();
    const TslPoint t = side->GetTail();
    return { h.x + TruncateToInt(0.85 * (t.x - h.x)), h.y + TruncateToInt(0.85 * (t.y - h.y)) };
}
