#include "FloorPlan/Command/SetLayoutAngleCommand.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/SelectionLayoutDirection.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <new>

namespace {

// The shapes that carry a layout angle of their own, as the layout-angle
// operation picks them.
bool TakesLayoutAngle(CShape* shape)
{
    const int type = shape->GetType();
    if (type == TSL_SHAPE_CEILING)
        return dynamic_cast<CCeilingShape*>(shape) != nullptr;
    if (type == TSL_SHAPE_WALLLAYER)
        return dynamic_cast<CWallLayer*>(shape) != nullptr;
    auto* room = IsPlainRoomType(type) != 0 ? dynamic_cast<CRoomShape*>(shape) : nullptr;
    return room != nullptr && room->GetFloor() != nullptr;
}

} // namespace

CSetLayoutAngleCommand::CSetLayoutAngleCommand(std::vector<CShape*> shapes, double angleDegrees)
    : m_shapes(std::move(shapes))
    , m_angleDegrees(angleDegrees)
{
}

void CSetLayoutAngleCommand::Execute()
{
    m_previous.clear();
    for (CShape* shape : m_shapes) {
        if (!TakesLayoutAngle(shape))
            continue;
        Previous previous { shape };
        if (auto* ceiling = dynamic_cast<CCeilingShape*>(shape)) {
            previous.direction = ceiling->GetDirection();
            previous.angle = ceiling->GetEstimateDirection();
        } else if (auto* layer = dynamic_cast<CWallLayer*>(shape)) {
            previous.direction = layer->GetDirection();
            previous.angle = layer->GetEstimationDirection();
        } else if (auto* room = dynamic_cast<CRoomShape*>(shape)) {
            previous.direction = room->GetFloor()->GetDirection();
            previous.angle = room->GetEstimateDirection();
        }
        m_previous.push_back(previous);
    }
    SetShapesLayoutDirection(m_shapes, m_angleDegrees);
}

void CSetLayoutAngleCommand::Undo()
{
    for (const Previous& previous : m_previous) {
        CShape* shape = previous.shape;
        if (auto* ceiling = dynamic_cast<CCeilingShape*>(shape)) {
            ceiling->SetEstimateDirection(previous.angle);
            ceiling->SetDirection(previous.direction);
        } else if (auto* layer = dynamic_cast<CWallLayer*>(shape)) {
            layer->SetEstimationDirection(previous.angle);
            layer->SetDirection(previous.direction);
        } else if (auto* room = dynamic_cast<CRoomShape*>(shape)) {
            room->SetEstimateDirection(previous.angle);
            if (CFloorShape* floor = room->GetFloor())
                floor->SetDirection(previous.direction);
        }
        shape->NotifyChanged();
    }
}

void RunSetLayoutAngle(double angleDegrees)
{
    std::vector<CShape*> shapes = GetSelectedShapes();
    bool any = false;
    for (CShape* shape : shapes)
        any = any || TakesLayoutAngle(shape);
    if (!any)
        return;
    if (auto* command = new (std::nothrow) CSetLayoutAngleCommand(std::move(shapes), angleDegrees))
        GetCommandManager()->Execute(command, 0);
}
