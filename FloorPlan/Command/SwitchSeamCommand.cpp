#include "FloorPlan/Command/SwitchSeamCommand.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <new>

CCommand* CSwitchSeamCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr || arguments->GetCount() < 1)
        return nullptr;
    return new (std::nothrow) CSwitchSeamCommand(reinterpret_cast<CObjectList*>(arguments->GetAt(0)));
}

CSwitchSeamCommand::CSwitchSeamCommand(CObjectList* shapes)
{
    for (int i = 0; shapes != nullptr && i < shapes->GetCount(); ++i)
        m_shapes.Add(shapes->GetAt(i));
}

void CSwitchSeamCommand::Execute()
{
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape == nullptr || (shape->GetType() != TSL_SHAPE_ROOM && shape->GetType() != TSL_SHAPE_STAIRWAY))
            continue;
        auto* room = dynamic_cast<CModelRoomParts*>(shape);
        auto* floor = room != nullptr ? dynamic_cast<CModelFloorParts*>(room->GetRoomFloor()) : nullptr;
        auto* region = floor != nullptr ? dynamic_cast<CPlanRegionShape*>(floor->GetFloorPlanRegionShape()) : nullptr;
        if (region != nullptr)
            region->ToggleSeamFlag();
    }
}
