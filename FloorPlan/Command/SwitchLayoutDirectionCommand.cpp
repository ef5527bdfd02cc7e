#include "FloorPlan/Command/SwitchLayoutDirectionCommand.h"

#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "materials/Material.h"

#include <new>

CCommand* CSwitchLayoutDirectionCommand::Create(CShapeSet* arguments)
{
    CObjectList* shapes = ListArgument(arguments);
    return shapes != nullptr ? new (std::nothrow) CSwitchLayoutDirectionCommand(shapes) : nullptr;
}

void CSwitchLayoutDirectionCommand::Execute()
{
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape == nullptr || !IsRoomKindType(shape->GetType()))
            continue;
        CPlanRegionShape* region = FloorRegionOf(shape);
        CMaterial* material = region != nullptr ? region->GetMaterial() : nullptr;
        if (material == nullptr
            || (material->GetType() != CMaterial::kCarpet && material->GetType() != CMaterial::kVinyl))
            continue;
        const int direction = region->GetDirection();
        const int switched = direction == 1 || direction == 8 ? 0 : 1;
        // A floor keeps a free angle against its region's own changes; the
        // switch is meant to end it, so it goes to the floor itself.
        auto* room = dynamic_cast<CModelRoomParts*>(shape);
        if (auto* floor = dynamic_cast<CFloorShape*>(room->GetRoomFloor()))
            floor->SetDirection(switched);
        else
            region->SetDirection(switched);
    }
}
