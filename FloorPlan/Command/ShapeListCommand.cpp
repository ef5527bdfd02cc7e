#include "FloorPlan/Command/ShapeListCommand.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/Shape.h"

CShapeListCommand::CShapeListCommand(CObjectList* shapes)
{
    for (int i = 0; shapes != nullptr && i < shapes->GetCount(); ++i)
        m_shapes.Add(shapes->GetAt(i));
}

CObjectList* CShapeListCommand::ListArgument(CShapeSet* arguments)
{
    if (arguments == nullptr || arguments->GetCount() < 1)
        return nullptr;
    return reinterpret_cast<CObjectList*>(arguments->GetAt(0));
}

CPlanRegionShape* CShapeListCommand::FloorRegionOf(CShape* shape)
{
    auto* room = dynamic_cast<CModelRoomParts*>(shape);
    auto* floor = room != nullptr ? dynamic_cast<CModelFloorParts*>(room->GetRoomFloor()) : nullptr;
    return floor != nullptr ? dynamic_cast<CPlanRegionShape*>(floor->GetFloorPlanRegionShape()) : nullptr;
}
