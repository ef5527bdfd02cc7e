#include "FloorPlan/Command/CenterPatternCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <new>

namespace {

void Centre(CShape* region, TslPoint centre)
{
    if (auto* plan = dynamic_cast<CPlanRegionShape*>(region))
        plan->SetPatternStart(centre.x, centre.y);
}

} // namespace

CCommand* CCenterPatternCommand::Create(CShapeSet*)
{
    return new (std::nothrow) CCenterPatternCommand;
}

void CCenterPatternCommand::Execute()
{
    for (CShape* shape : GetSelectedShapes()) {
        const TslRect r = shape->GetBoundingRect();
        const TslPoint centre { (r.left + r.right) / 2, (r.top + r.bottom) / 2 };
        const int type = shape->GetType();
        if (type >= TSL_SHAPE_ROOM && type <= TSL_SHAPE_FREEDRAWROOM) {
            auto* room = dynamic_cast<CModelRoomParts*>(shape);
            auto* floor = room != nullptr ? dynamic_cast<CModelFloorParts*>(room->GetRoomFloor()) : nullptr;
            if (floor != nullptr)
                Centre(floor->GetFloorPlanRegionShape(), centre);
        } else if (type == TSL_SHAPE_WALLLAYER) {
            if (auto* layer = dynamic_cast<CModelSurfaceParts*>(shape)) {
                for (int i = 0; i < layer->GetSurfacePlanRegionCount(); ++i)
                    Centre(layer->GetSurfacePlanRegionAt(i), centre);
            }
        } else if (type == TSL_SHAPE_CEILING) {
            auto* ceiling = dynamic_cast<CModelSurfaceParts*>(shape);
            if (ceiling != nullptr && ceiling->GetSurfacePlanRegionCount() > 0)
                Centre(ceiling->GetSurfacePlanRegionAt(0), centre);
        } else if (shape->GetParent() != nullptr && shape->GetParent()->GetType() == TSL_SHAPE_BORDER) {
            Centre(shape, centre);
        }
    }
}
