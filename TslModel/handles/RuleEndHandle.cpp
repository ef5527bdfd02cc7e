#include "TslModel/handles/RuleEndHandle.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "platform/CursorPlatform.h"

CRuleEndHandle::CRuleEndHandle(CObjectList* sides, int x, int y, int mode, CShape* owner, CShape* parent)
    : CPointHandle(sides, x, y, mode, owner, parent)
{
    if (CLineShape* line = GetAffectedSide(0)) {
        const TslPoint h = line->GetHead();
        const TslPoint t = line->GetTail();
        m_feedback
            = GetShapeFactory()->CreateLine(h.x, h.y, t.x, t.y, line->GetArcHeight(), nullptr, nullptr);
        m_atHead = IsShorterThan(h, TslPoint { x, y }, 1.0) ? 1 : 0;
    }
}

CRuleEndHandle::~CRuleEndHandle()
{
    DestroyChild(m_feedback);
    m_feedback = nullptr;
}

CShape* CRuleEndHandle::HitTest(int x, int y)
{
    Resync();
    return CPointHandle::HitTest(x, y);
}

int CRuleEndHandle::GetHandleStyle()
{
    return 5;
}

TslPoint CRuleEndHandle::Drag(int x, int y)
{
    Resync();
    if (CCursorPlatform* cursor = CursorPlatformSlot::Get())
        cursor->SetCursor(TslCursorShape::Cross);
    if (m_feedback != nullptr) {
        if (m_atHead != 0)
            m_feedback->SetHead(x, y);
        else
            m_feedback->SetTail(x, y);
    }
    m_dragState = 1;
    return { x, y };
}

int CRuleEndHandle::GetFeedbackCount()
{
    return 1;
}

CShape* CRuleEndHandle::GetFeedbackLine(int)
{
    return m_feedback;
}

TslPoint CRuleEndHandle::EndDrag(int x, int y)
{
    const TslPoint p = Drag(x, y);
    CLineShape* line = GetAffectedSide(0);
    m_dragState = m_atHead != 0 ? 1 : 0;
    // "Move Point" moves the end itself and keeps where the end was for its
    // undo, so it has to find the end still there: moved first, the undo
    // would put it back onto the new place.
    RunCommand("Move Point", { x, y, m_dragState, CommandArg(line) });
    // Without an editor to run the command, or when it refused, the release
    // still moves the end.
    if (line != nullptr && GetAnchorPoint() != p) {
        if (m_atHead != 0)
            line->SetHead(p.x, p.y);
        else
            line->SetTail(p.x, p.y);
    }
    Resync();
    // The rule keeps its handles while it rebuilds its drawing.
    if (CShape* rule = GetParent())
        rule->NotifyChanged();
    m_dragState = 0;
    return p;
}

TslPoint CRuleEndHandle::GetAnchorPoint()
{
    CLineShape* line = GetAffectedSide(0);
    if (line == nullptr)
        return GetAbsolutePosition();
    return m_atHead != 0 ? line->GetHead() : line->GetTail();
}

void CRuleEndHandle::Resync()
{
    const TslPoint at = GetAnchorPoint();
    SetPosition(at.x, at.y);
    if (m_feedback != nullptr)
        if (CLineShape* line = GetAffectedSide(0))
            m_feedback->CopyFrom(line);
}
