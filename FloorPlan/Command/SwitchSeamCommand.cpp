#include "FloorPlan/Command/SwitchSeamCommand.h"

#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <new>

CCommand* CSwitchSeamCommand::Create(CShapeSet* arguments)
{
    CObjectList* shapes = ListArgument(arguments);
    return shapes != nullptr ? new (std::nothrow) CSwitchSeamCommand(shapes) : nullptr;
}

void CSwitchSeamCommand::Execute()
{
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape == nullptr || (shape->GetType() != TSL_SHAPE_ROOM && shape->GetType() != TSL_SHAPE_STAIRWAY))
            continue;
        if (CPlanRegionShape* region = FloorRegionOf(shape))
            region->ToggleSeamFlag();
    }
}
