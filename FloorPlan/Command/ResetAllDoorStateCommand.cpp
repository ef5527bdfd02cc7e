#include "FloorPlan/Command/ResetAllDoorStateCommand.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/shapes/Shape.h"

#include <new>

CCommand* CResetAllDoorStateCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr || arguments->GetCount() < 1)
        return nullptr;
    return new (std::nothrow) CResetAllDoorStateCommand(static_cast<int>(arguments->GetAt(0)));
}

void CResetAllDoorStateCommand::Execute()
{
    CModelManager* model = GetModelManager();
    for (int r = 0; r < model->GetRoomCount(nullptr); ++r) {
        auto* room = dynamic_cast<CModelRoomParts*>(model->GetRoomAt(r, nullptr));
        if (room == nullptr)
            continue;
        for (int w = 0; w < room->GetRoomWallCount(); ++w) {
            auto* wall = dynamic_cast<CModelWallParts*>(room->GetRoomWallAt(w));
            for (int d = 0; wall != nullptr && d < wall->GetWallDoorCount(); ++d) {
                if (auto* door = dynamic_cast<CDoorShape*>(wall->GetWallDoorAt(d)))
                    door->SetIgnoreArea(m_ignoreArea);
            }
        }
        auto* floor = dynamic_cast<CModelFloorParts*>(room->GetRoomFloor());
        if (floor != nullptr && floor->GetFloorPlanRegionShape() != nullptr)
            floor->GetFloorPlanRegionShape()->NotifyChanged();
    }
}
