#include "FloorPlan/Command/SelectionLayoutDirection.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/walls/WallLayer.h"

#include <cmath>

namespace {

// The direction mode of an angle held by the shape itself.
constexpr int kFreeAngle = 8;

} // namespace

void SetSelectionLayoutDirection(double angleDegrees)
{
    SetShapesLayoutDirection(GetSelectedShapes(), angleDegrees);
}

void SetShapesLayoutDirection(const std::vector<CShape*>& shapes, double angleDegrees)
{
    const double pi = 2.0 * std::asin(1.0);
    const double angle = -angleDegrees * pi / 180.0;
    for (CShape* shape : shapes) {
        const int type = shape->GetType();
        if (type == TSL_SHAPE_CEILING) {
            if (auto* ceiling = dynamic_cast<CCeilingShape*>(shape)) {
                ceiling->SetEstimateDirection(angle);
                ceiling->SetDirection(kFreeAngle);
                ceiling->NotifyChanged();
            }
        } else if (IsPlainRoomType(type) != 0) {
            if (auto* room = dynamic_cast<CRoomShape*>(shape)) {
                room->SetEstimateDirection(angle);
                if (CFloorShape* floor = room->GetFloor())
                    floor->SetDirection(kFreeAngle);
                room->NotifyChanged();
            }
        } else if (type == TSL_SHAPE_WALLLAYER) {
            if (auto* layer = dynamic_cast<CWallLayer*>(shape)) {
                layer->SetEstimationDirection(angle);
                layer->SetDirection(kFreeAngle);
                layer->NotifyChanged();
            }
        }
    }
}
