#include "TslModel/plan/walls/DoorLink.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/walls/WallShapeBase.h"

#include <cmath>
#include <cstdlib>

CDoorLink::~CDoorLink()
{
    m_first = nullptr;
    m_second = nullptr;
}

void CDoorLink::Attach(CShape* shape, int firstEnd)
{
    if (shape == nullptr || shape->GetType() != 12)
        return;
    auto* door = static_cast<CDoorShape*>(shape);
    if (firstEnd != 0)
        m_first = door;
    else
        m_second = door;
    door->SetLink(this);
}

void CDoorLink::Detach(CDoorShape* door)
{
    if (door == nullptr)
        return;
    if (door == m_first) {
        m_first->SetLink(nullptr);
        m_first = nullptr;
        if (m_second != nullptr) {
            m_second->SetLink(nullptr);
            m_second = nullptr;
        }
    } else if (door == m_second) {
        m_second->SetLink(nullptr);
        m_second = nullptr;
    }
}

CDoorShape* CDoorLink::GetEnd(int firstEnd)
{
    return firstEnd != 0 ? m_first : m_second;
}

int CDoorLink::IsFirstEnd(CDoorShape* door)
{
    return door != nullptr && door == m_first ? 1 : 0;
}

int CDoorLink::IsInUse()
{
    for (CDoorShape* end : { m_first, m_second }) {
        if (end != nullptr && end->GetLink() == this)
            return 1;
    }
    return 0;
}

CDoorShape* CDoorLink::OtherEnd(CDoorShape* door)
{
    return door == m_first ? m_second : m_first;
}

int CDoorLink::MoveOtherEnd(CDoorShape* door, int dx, int dy)
{
    if (door == nullptr || m_first == nullptr || m_second == nullptr)
        return 0;
    CDoorShape* other = OtherEnd(door);
    // The other door is itself moving this door: stop the bounce.
    if (other->IsLinkUpdatePending() != 0)
        return 1;
    CChangeNotifier* hub = GetChangeNotifier();
    hub->NotifyNow(other, 2);
    const TslPoint at = other->GetAbsolutePosition();
    other->SetPosition(at.x + dx, at.y + dy);
    other->NotifyChanged();
    hub->NotifyNow(other, 1);
    return 1;
}

void CDoorLink::SyncOtherEnd(CDoorShape* door)
{
    if (door == nullptr || m_first == nullptr || m_second == nullptr)
        return;
    CDoorShape* other = OtherEnd(door);
    if (other->IsLinkUpdatePending() == 0) {
        CChangeNotifier* hub = GetChangeNotifier();
        if (other->GetDepth() != door->GetDepth()) {
            other->SetDepth(door->GetDepth());
            other->Invalidate();
        }
        const int oldWidth = other->GetWidth();
        const int newWidth = door->GetWidth();
        if (oldWidth != newWidth) {
            const int dw = newWidth - oldWidth;
            const TslPoint a = door->GetAbsolutePosition();
            const TslPoint b = other->GetAbsolutePosition();
            const int dx = a.x - b.x;
            const int dy = a.y - b.y;
            const int s = dx != 0 ? std::abs(dx) : std::abs(dy);
            auto* wall = dynamic_cast<CWallShapeBase*>(other->GetParent());
            CLineShape* side = wall != nullptr ? wall->GetBaseSide() : nullptr;
            if (s == oldWidth && side != nullptr) {
                const double angle = GetVectorAngle(side->GetHead(), side->GetTail());
                // Truncated to -1, 0 or 1: only a wall along an axis shifts the door.
                const int c = static_cast<int>(std::cos(angle));
                const int sn = static_cast<int>(std::sin(angle));
                hub->NotifyNow(other, 2);
                const TslPoint at = other->GetAbsolutePosition();
                other->SetPosition(at.x - c * dw, at.y - sn * dw);
                other->NotifyChanged();
                hub->NotifyNow(other, 1);
            } else if (s == newWidth) {
                hub->NotifyNow(other, 2);
                other->NotifyChanged();
                hub->NotifyNow(other, 1);
            }
            other->SetWidth(newWidth);
        }
        if (other->GetHeight() != door->GetHeight()) {
            other->SetHeight(door->GetHeight());
            other->Invalidate();
        }
    }
    CShape* owner = other->GetOwner();
    if (owner != nullptr && owner->GetType() == 26) {
        auto* room = dynamic_cast<CWatchedRoomParts*>(owner);
        if (CShape* floor = room != nullptr ? room->GetWatchedFloor() : nullptr)
            floor->NotifyChanged();
    }
}
