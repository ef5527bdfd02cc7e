#include "TslModel/handles/CommentEndHandle.h"

#include "TslModel/plan/CommentShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/ShapeFactory.h"

CCommentEndHandle::CCommentEndHandle(CObjectList* sides, int x, int y, CCommentShape* comment, int atHead)
    : CPointHandle(sides, x, y, kCornerMode, comment, comment)
    , m_comment(comment)
    , m_atHead(atHead)
{
    if (CLineShape* shaft = GetAffectedSide(0)) {
        const TslPoint h = shaft->GetHead();
        const TslPoint t = shaft->GetTail();
        m_feedback
            = GetShapeFactory()->CreateLine(h.x, h.y, t.x, t.y, shaft->GetArcHeight(), nullptr, nullptr);
    }
    const TslPoint at = GetAnchorPoint();
    SetPosition(at.x, at.y);
}

CCommentEndHandle::~CCommentEndHandle()
{
    DestroyChild(m_feedback);
    m_feedback = nullptr;
}

CShape* CCommentEndHandle::HitTest(int x, int y)
{
    return HitsMarkerRect(x, y) ? this : nullptr;
}

void CCommentEndHandle::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    WriteSquare(GetAnchorPoint(), PixelsToWorld(3), points, capacity, count);
}

int CCommentEndHandle::GetHandleStyle()
{
    return 5;
}

TslPoint CCommentEndHandle::Drag(int x, int y)
{
    Resync();
    if (m_feedback != nullptr) {
        if (m_atHead != 0)
            m_feedback->SetHead(x, y);
        else
            m_feedback->SetTail(x, y);
    }
    return { x, y };
}

int CCommentEndHandle::GetFeedbackCount()
{
    return 1;
}

CShape* CCommentEndHandle::GetFeedbackLine(int)
{
    return m_feedback;
}

TslPoint CCommentEndHandle::EndDrag(int x, int y)
{
    const TslPoint p = Drag(x, y);
    if (CLineShape* shaft = GetAffectedSide(0)) {
        if (m_atHead != 0)
            shaft->SetHead(p.x, p.y);
        else
            shaft->SetTail(p.x, p.y);
    }
    // The comment keeps this handle while it sets its arrow again, so the
    // handle is still there to resync.
    if (m_comment != nullptr)
        m_comment->RebuildArrow();
    Resync();
    return p;
}

TslPoint CCommentEndHandle::GetAnchorPoint()
{
    CLineShape* shaft = GetAffectedSide(0);
    if (shaft == nullptr)
        return GetAbsolutePosition();
    return m_atHead != 0 ? shaft->GetHead() : shaft->GetTail();
}

void CCommentEndHandle::Resync()
{
    const TslPoint at = GetAnchorPoint();
    SetPosition(at.x, at.y);
    if (m_feedback != nullptr)
        if (CLineShape* shaft = GetAffectedSide(0))
            m_feedback->CopyFrom(shaft);
}
