#include "TslModel/handles/HoleHandle.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"

namespace {

TslPoint CentreOf(const TslRect& r)
{
    return { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
}

} // namespace

CHoleHandle::CHoleHandle(CPolygonShape* holeOutline, CShape* owner)
    : m_holeOutline(holeOutline)
{
    SetParent(holeOutline);
    SetOwner(owner);
    m_style = 5;
    if (holeOutline != nullptr) {
        m_workingOutline = GetShapeFactory()->CopyPolygon(holeOutline, holeOutline->GetParent(), owner);
        const TslPoint c = GetAnchorPoint();
        SetPosition(c.x, c.y);
    }
}

CHoleHandle::~CHoleHandle()
{
    DestroyChild(m_workingOutline);
    m_workingOutline = nullptr;
}

int CHoleHandle::GetType()
{
    return TSL_SHAPE_HOLEHANDLE;
}

CShape* CHoleHandle::HitTest(int x, int y)
{
    ResetFeedback();
    TslPoint marker[4];
    GetMarker(marker);
    const TslRect r = BoundsOfPoints(marker, 4);
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom ? this : nullptr;
}

void CHoleHandle::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    const TslPoint c = GetAnchorPoint();
    const int d = PixelsToWorld(6);
    if (count != nullptr)
        *count = 4;
    if (points == nullptr || capacity < 4)
        return;
    points[0] = { c.x - d, c.y };
    points[1] = { c.x, c.y + d };
    points[2] = { c.x + d, c.y };
    points[3] = { c.x, c.y - d };
}

int CHoleHandle::GetHandleStyle()
{
    return 5;
}

void CHoleHandle::MoveWorkingOutline(int x, int y)
{
    if (m_workingOutline == nullptr || m_holeOutline == nullptr)
        return;
    m_workingOutline->Assign(m_holeOutline);
    const TslPoint c = GetAnchorPoint();
    m_workingOutline->Offset(x - c.x, y - c.y);
}

TslPoint CHoleHandle::Drag(int x, int y)
{
    MoveWorkingOutline(x, y);
    SetPosition(x, y);
    return { x, y };
}

int CHoleHandle::GetFeedbackCount()
{
    return m_workingOutline != nullptr ? m_workingOutline->GetSideCount() : 0;
}

CShape* CHoleHandle::GetFeedbackLine(int index)
{
    return m_workingOutline != nullptr ? m_workingOutline->GetSideAt(index) : nullptr;
}

TslPoint CHoleHandle::EndDrag(int x, int y)
{
    MoveWorkingOutline(x, y);
    if (m_holeOutline == nullptr)
        return { x, y };
    CShape* hole = m_holeOutline->GetParent();
    // Without a HOLE shape the outline stands for itself.
    const TslPoint c = CentreOf(hole != nullptr ? hole->GetBoundingRect() : m_holeOutline->GetBoundingRect());
    TslPoint offset { x - c.x, y - c.y };
    RunCommand("Move Hole", { CommandArg(hole), CommandArg(&offset) });
    return { x, y };
}

void CHoleHandle::ResetFeedback()
{
    if (m_workingOutline != nullptr && m_holeOutline != nullptr)
        m_workingOutline->Assign(m_holeOutline);
}

TslPoint CHoleHandle::GetAnchorPoint()
{
    if (m_holeOutline == nullptr)
        return GetAbsolutePosition();
    return CentreOf(m_holeOutline->GetBoundingRect());
}
