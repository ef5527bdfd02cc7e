#include "TslModel/handles/CircleHandle.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/ShapeTypes.h"

CCircleHandle::CCircleHandle(CLineShape* side, CPolygonShape* outline, CShape* owner)
    : CArcSideHandle(side, outline, owner)
    , m_outline(outline)
{
    m_style = 7;
    RecordOutline();
}

void CCircleHandle::RecordOutline()
{
    if (m_outline == nullptr)
        return;
    const TslRect r = m_outline->GetBoundingRect();
    // Integer means, truncated toward zero.
    m_centre = { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
    if (CLineShape* first = m_outline->GetSideAt(0))
        m_arcHeight = first->GetArcHeight();
}

int CCircleHandle::GetType()
{
    return TSL_SHAPE_CIRCLEHANDLE;
}

int CCircleHandle::GetHandleStyle()
{
    return 7;
}

TslPoint CCircleHandle::Drag(int x, int y)
{
    return { x, y };
}

int CCircleHandle::GetFeedbackCount()
{
    return -2;
}

CShape* CCircleHandle::GetFeedbackLine(int)
{
    return nullptr;
}

TslPoint CCircleHandle::EndDrag(int x, int y)
{
    RecordOutline();
    int radius = TruncateToInt(GetDistance(m_centre.x, m_centre.y, x, y));
    TslPoint centre = m_centre;
    double oldHeight = m_arcHeight;
    RunCommand("Move Circle Handle",
        { CommandArg(&centre), CommandArg(&oldHeight), CommandArg(&radius), CommandArg(m_outline) });
    RefreshOwningRegion();
    ResetEditMode();
    return { x, y };
}
