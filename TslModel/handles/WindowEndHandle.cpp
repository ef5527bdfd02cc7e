#include "TslModel/handles/WindowEndHandle.h"

#include "TslModel/handles/WindowHandleTarget.h"

CWindowEndHandle::CWindowEndHandle(CWindowHandleTarget* window, int atHead)
    : COpeningEndHandle(window, atHead)
    , m_window(window)
{
    m_placesItself = true;
}

TslPoint CWindowEndHandle::GetAbsolutePosition()
{
    return GetAnchorPoint();
}

CShape* CWindowEndHandle::HitTest(int x, int y)
{
    return HitsMarkerRect(x, y) ? this : nullptr;
}

TslPoint CWindowEndHandle::EndDrag(int x, int y)
{
    Drag(x, y);
    ApplyFeedback();
    const TslPoint at = GetAbsolutePosition();
    Drag(at.x, at.y);
    if (m_window != nullptr && m_window->GetEndDragFlag() == 1) {
        CShape* shape = m_window->GetOpeningShape();
        if (CShape* owner = shape != nullptr ? shape->GetOwner() : nullptr)
            owner->NotifyChanged();
    }
    return { x, y };
}
