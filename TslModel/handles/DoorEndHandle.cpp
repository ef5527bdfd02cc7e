#include "TslModel/handles/DoorEndHandle.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/handles/DoorHandleTarget.h"

CDoorEndHandle::CDoorEndHandle(CDoorHandleTarget* door, int atHead)
    : COpeningEndHandle(door, atHead)
{
    m_placesItself = true;
}

TslPoint CDoorEndHandle::GetAbsolutePosition()
{
    return GetAnchorPoint();
}

CShape* CDoorEndHandle::HitTest(int x, int y)
{
    const TslPoint at = GetAnchorPoint();
    Drag(at.x, at.y);
    return HitsMarkerRect(x, y) ? this : nullptr;
}

TslPoint CDoorEndHandle::EndDrag(int x, int y)
{
    Drag(x, y);
    CShape* door = m_opening != nullptr ? m_opening->GetOpeningShape() : nullptr;
    if (door != nullptr)
        GetChangeNotifier()->NotifyNow(door, 2);
    ApplyFeedback();
    if (m_opening != nullptr)
        m_opening->UpdateWallOpenings();
    const TslPoint at = GetAnchorPoint();
    SetPosition(at.x, at.y);
    if (door != nullptr)
        GetChangeNotifier()->NotifyNow(door, 1);
    return { x, y };
}
