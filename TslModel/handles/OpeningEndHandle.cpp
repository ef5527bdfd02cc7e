#include "TslModel/handles/OpeningEndHandle.h"

#include "TslModel/shapes/LineSides.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/handles/OpeningHandleTarget.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"

COpeningEndHandle::COpeningEndHandle(COpeningHandleTarget* opening, int atHead)
    : m_opening(opening)
    , m_atHead(atHead)
{
    CShape* shape = opening != nullptr ? opening->GetOpeningShape() : nullptr;
    SetParent(shape);
    SetOwner(shape != nullptr ? shape->GetOwner() : nullptr);
    const TslPoint at = GetAnchorPoint();
    SetPosition(at.x, at.y);
    m_feedback = GetShapeFactory()->CreateLine(0, 0, 0, 0, 0.0, nullptr, nullptr);
}

COpeningEndHandle::~COpeningEndHandle()
{
    DestroyChild(m_feedback);
    m_feedback = nullptr;
}

void COpeningEndHandle::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    WriteSquare(GetAnchorPoint(), PixelsToWorld(3), points, capacity, count);
}

int COpeningEndHandle::GetHandleStyle()
{
    return 5;
}

TslPoint COpeningEndHandle::Drag(int x, int y)
{
    if (m_opening == nullptr || m_feedback == nullptr)
        return { x, y };
    CShape* fixedMarker = m_opening->GetEndMarker(m_atHead != 0 ? 1 : 0);
    CLineShape* side = m_opening->GetWallSide();
    if (fixedMarker != nullptr && side != nullptr)
        CutSideBetweenPoints(side, fixedMarker->GetAbsolutePosition(), TslPoint { x, y }, m_feedback);
    return { x, y };
}

int COpeningEndHandle::GetFeedbackCount()
{
    return 1;
}

CShape* COpeningEndHandle::GetFeedbackLine(int)
{
    return m_feedback;
}

void COpeningEndHandle::ResetFeedback()
{
    if (m_feedback == nullptr)
        return;
    m_feedback->SetArcHeight(0.0);
    m_feedback->SetHead(0, 0);
    m_feedback->SetTail(0, 0);
}

TslPoint COpeningEndHandle::GetAnchorPoint()
{
    CPolygonShape* outline = m_opening != nullptr ? m_opening->GetOpeningOutline() : nullptr;
    CLineShape* side = outline != nullptr ? outline->GetSideAt(2) : nullptr;
    if (side == nullptr)
        return CShape::GetAbsolutePosition();
    return m_atHead != 0 ? side->GetHead() : side->GetTail();
}

void COpeningEndHandle::ApplyFeedback()
{
    if (m_opening == nullptr || m_feedback == nullptr)
        return;
    const int width = GetChordLength(m_feedback);
    if (m_atHead == 0) {
        if (CShape* second = m_opening->GetEndMarker(1)) {
            const TslPoint start = m_feedback->GetHead();
            const TslPoint at = second->GetAbsolutePosition();
            if (CShape* shape = m_opening->GetOpeningShape())
                shape->Offset(start.x - at.x, start.y - at.y);
        }
    }
    m_opening->SetOpeningWidth(width);
}
