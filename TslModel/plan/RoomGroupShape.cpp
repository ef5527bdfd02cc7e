#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <new>

CRoomGroupShape::~CRoomGroupShape() = default;

int CRoomGroupShape::GetType()
{
    return TSL_SHAPE_ROOMGROUP;
}

TslPoint CRoomGroupShape::GetOffsetFrom(CShape*)
{
    return {};
}

TslPoint CRoomGroupShape::GetAbsolutePosition()
{
    return {};
}

void CRoomGroupShape::SetPosition(int, int)
{
}

CShape* CRoomGroupShape::GetOwner()
{
    return nullptr;
}

CShape* CRoomGroupShape::GetParent()
{
    return nullptr;
}

TslRect CRoomGroupShape::GetBoundingRect()
{
    return UnionOfShapeBounds(m_rooms);
}

CShape* CRoomGroupShape::HitTest(int x, int y)
{
    for (int i = 0; i < m_rooms.GetCount(); ++i) {
        auto* room = static_cast<CShape*>(m_rooms.GetAt(i));
        if (room == nullptr)
            continue;
        if (CShape* hit = room->HitTest(x, y))
            return hit;
    }
    return nullptr;
}

void CRoomGroupShape::MirrorX(int x, int y)
{
    for (int i = 0; i < m_rooms.GetCount(); ++i)
        if (auto* room = static_cast<CShape*>(m_rooms.GetAt(i)))
            room->MirrorX(x, y);
}

void CRoomGroupShape::MirrorY(int x, int y)
{
    for (int i = 0; i < m_rooms.GetCount(); ++i)
        if (auto* room = static_cast<CShape*>(m_rooms.GetAt(i)))
            room->MirrorY(x, y);
}

void CRoomGroupShape::Rotate(double angle, int cx, int cy)
{
    for (int i = 0; i < m_rooms.GetCount(); ++i)
        if (auto* room = static_cast<CShape*>(m_rooms.GetAt(i)))
            room->Rotate(angle, cx, cy);
}

void CRoomGroupShape::KeepTurnState(CTurnRecord& record)
{
    for (int i = 0; i < m_rooms.GetCount(); ++i)
        if (auto* room = static_cast<CShape*>(m_rooms.GetAt(i)))
            room->KeepTurnState(record);
}

void CRoomGroupShape::Offset(int dx, int dy)
{
    for (int i = 0; i < m_rooms.GetCount(); ++i)
        if (auto* room = static_cast<CShape*>(m_rooms.GetAt(i)))
            room->Offset(dx, dy);
}

void CRoomGroupShape::Destroy()
{
}

int CRoomGroupShape::GetRoomCount()
{
    return m_rooms.GetCount();
}

CShape* CRoomGroupShape::GetRoomAt(int index)
{
    return static_cast<CShape*>(m_rooms.GetAt(index));
}

void CRoomGroupShape::AddRoom(CShape* room)
{
    m_rooms.Add(room);
}

void CRoomGroupShape::Absorb(CRoomGroupShape** other)
{
    // The other group must exist; a group absorbing itself would delete
    // itself, so both are refused rather than trusted.
    if (other == nullptr || *other == nullptr || *other == this)
        return;
    CRoomGroupShape* from = *other;
    for (int i = 0; i < from->m_rooms.GetCount(); ++i)
        m_rooms.Add(from->m_rooms.GetAt(i));
    from->m_rooms.RemoveAll();
    delete from;
    *other = nullptr;
}

CRoomGroupShape* CRoomGroupShape::Duplicate()
{
    auto* copy = new (std::nothrow) CRoomGroupShape();
    if (copy == nullptr)
        return nullptr;
    for (int i = 0; i < m_rooms.GetCount(); ++i)
        if (auto* room = static_cast<CShape*>(m_rooms.GetAt(i)))
            copy->m_rooms.Add(room->Clone(nullptr, nullptr));
    return copy;
}

void DestroyOwnedShape(CShape* shape)
{
    if (auto* group = dynamic_cast<CRoomGroupShape*>(shape))
        delete group;
    else if (shape != nullptr)
        shape->Destroy();
}
