#include "FloorPlan/Command/SwitchLayoutDirectionCommand.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "materials/Material.h"

#include <new>

namespace {

CPlanRegionShape* FloorRegionOf(CShape* shape)
{
    auto* room = dynamic_cast<CModelRoomParts*>(shape);
    auto* floor = room != nullptr ? dynamic_cast<CModelFloorParts*>(room->GetRoomFloor()) : nullptr;
    return floor != nullptr ? dynamic_cast<CPlanRegionShape*>(floor->GetFloorPlanRegionShape()) : nullptr;
}

} // namespace

CCommand* CSwitchLayoutDirectionCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr || arguments->GetCount() < 1)
        return nullptr;
    return new (std::nothrow) CSwitchLayoutDirectionCommand(reinterpret_cast<CObjectList*>(arguments->GetAt(0)));
}

CSwitchLayoutDirectionCommand::CSwitchLayoutDirectionCommand(CObjectList* shapes)
{
    for (int i = 0; shapes != nullptr && i < shapes->GetCount(); ++i)
        m_shapes.Add(shapes->GetAt(i));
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
