#include "FloorPlan/Command/DeleteWallCommand.h"

#include "TslModel/ChangeNotifier.h"
#include "TslModel/FloorShape.h"
#include "TslModel/ModelManager.h"
#include "TslModel/PlanRegionShape.h"
#include "TslModel/RoomShape.h"
#include "TslModel/WallShape.h"

CDeleteWallCommand::CDeleteWallCommand(CShape* wall)
    : m_wall(wall)
{
}

void CDeleteWallCommand::NotifyOwnerRegion()
{
    auto* room = dynamic_cast<CRoomShape*>(m_wall->GetOwner());
    CFloorShape* floor = room != nullptr ? room->GetFloor() : nullptr;
    if (floor != nullptr && floor->GetPlanRegion() != nullptr)
        GetChangeNotifier()->Notify(floor->GetPlanRegion(), 64, 1);
}

void CDeleteWallCommand::Execute()
{
    auto* wall = dynamic_cast<CWallShape*>(m_wall);
    if (wall == nullptr)
        return;
    wall->SetUsed(0);
    GetModelManager()->Deselect(wall);
    NotifyOwnerRegion();
}

void CDeleteWallCommand::Undo()
{
    auto* wall = dynamic_cast<CWallShape*>(m_wall);
    if (wall == nullptr)
        return;
    wall->SetUsed(1);
    wall->NotifyChanged();
    NotifyOwnerRegion();
}
