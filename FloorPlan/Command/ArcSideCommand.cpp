#include "FloorPlan/Command/ArcSideCommand.h"

#include "FloorPlan/Command/HoleOwners.h"
#include "FloorPlan/Command/HoleRecutter.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/RoomShape.h"

#include <new>

CCommand* CArcSideCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    auto* side = reinterpret_cast<CLineShape*>(arguments->GetAt(0));
    const auto* height = reinterpret_cast<const double*>(arguments->GetAt(1));
    if (side == nullptr || height == nullptr)
        return nullptr;
    return new (std::nothrow) CArcSideCommand(side, *height);
}

CArcSideCommand::CArcSideCommand(CLineShape* side, double arcHeight)
    : m_side(side)
    , m_newHeight(arcHeight)
    , m_oldHeight(side->GetArcHeight())
{
}

namespace {

// The room whose floor outline the side belongs to, or null.
CRoomShape* RoomOfSide(CLineShape* side)
{
    return dynamic_cast<CRoomShape*>(side->GetOwner());
}

void UpdateWallAlong(CRoomShape* room, CLineShape* side)
{
    if (side != nullptr)
        room->UpdateWalls(&side, 1);
}

} // namespace

CArcSideCommand::~CArcSideCommand() = default;

void CArcSideCommand::Execute()
{
    m_side->SetArcHeight(m_newHeight);
    ApplyFreshRecutter(m_recutter, FindHoleOrFloor(m_side), m_side);
    if (CRoomShape* room = RoomOfSide(m_side)) {
        auto* outline = dynamic_cast<CPolygonShape*>(m_side->GetParent());
        UpdateWallAlong(room, outline != nullptr ? outline->GetPrevSide(m_side) : nullptr);
        UpdateWallAlong(room, m_side);
        UpdateWallAlong(room, outline != nullptr ? outline->GetNextSide(m_side) : nullptr);
    }
}

void CArcSideCommand::Undo()
{
    if (m_recutter)
        m_recutter->UndoCut();
    m_side->SetArcHeight(m_oldHeight);
    if (m_recutter)
        m_recutter->RedoCut();
    if (CRoomShape* room = RoomOfSide(m_side))
        UpdateWallAlong(room, m_side);
}
