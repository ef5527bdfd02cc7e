#include "TslModel/ShapeKinds.h"

#include "TslModel/BorderShape.h"
#include "TslModel/CeilingShape.h"
#include "TslModel/FloorShape.h"
#include "TslModel/GeometryBasics.h"
#include "TslModel/LineShape.h"
#include "TslModel/PlanRegionShape.h"
#include "TslModel/PolygonShape.h"
#include "TslModel/RoomShape.h"
#include "TslModel/ShapeTypes.h"
#include "TslModel/WallLayer.h"
#include "TslModel/WallShape.h"

#include <cmath>

namespace {

CShape* IfType(CShape* shape, int type)
{
    return shape != nullptr && shape->GetType() == type ? shape : nullptr;
}

// Minus the direction of the side the wall stands on, head to tail; false
// when the wall has no such side.
bool GetWallAngle(CShape* shape, double& angle)
{
    auto* wall = dynamic_cast<CWallShapeBase*>(shape);
    CLineShape* side = wall != nullptr ? wall->GetBaseSide() : nullptr;
    if (side == nullptr)
        return false;
    angle = -GetVectorAngle(side->GetHead(), side->GetTail());
    return true;
}

} // namespace

bool IsRoomKindType(int type)
{
    return type >= TSL_SHAPE_ROOM && type <= TSL_SHAPE_FREEDRAWROOM;
}

CShape* AsRoom(CShape* shape)
{
    return shape != nullptr && IsRoomKindType(shape->GetType()) ? shape : nullptr;
}

CShape* AsCeiling(CShape* shape)
{
    return IfType(shape, TSL_SHAPE_CEILING);
}

CShape* AsWall(CShape* shape)
{
    return IfType(shape, TSL_SHAPE_WALL);
}

CShape* AsWallLayer(CShape* shape)
{
    return IfType(shape, TSL_SHAPE_WALLLAYER);
}

bool IsSurfaceType(CShape* shape)
{
    if (shape == nullptr)
        return false;
    switch (shape->GetType()) {
    case TSL_SHAPE_WALL:
    case TSL_SHAPE_CEILING:
    case TSL_SHAPE_WALLSECTION:
    case TSL_SHAPE_PLANREGION:
        return true;
    default:
        return false;
    }
}

double GetLayoutAngle(CPlanRegionShape* region)
{
    CShape* owner = region != nullptr ? region->GetParent() : nullptr;
    if (owner == nullptr)
        return 0.0;
    double angle = 0.0;
    switch (owner->GetType()) {
    case TSL_SHAPE_FLOOR: {
        auto* floor = dynamic_cast<CFloorShape*>(owner);
        auto* room = floor != nullptr ? dynamic_cast<CRoomShape*>(AsRoom(floor->GetParent())) : nullptr;
        if (room == nullptr)
            return 0.0;
        if (room->GetType() == TSL_SHAPE_STAIRWAY)
            return -room->GetAngle();
        if (room->GetType() == TSL_SHAPE_ROOM && floor->GetDirection() == 8)
            return -room->GetEstimateDirection();
        return 0.0;
    }
    case TSL_SHAPE_CEILING: {
        auto* ceiling = dynamic_cast<CCeilingShape*>(owner);
        return ceiling != nullptr && ceiling->GetDirection() == 8 ? -ceiling->GetEstimateDirection() : 0.0;
    }
    case TSL_SHAPE_WALL:
        return GetWallAngle(owner, angle) ? angle : 0.0;
    case TSL_SHAPE_WALLLAYER: {
        auto* layer = dynamic_cast<CWallLayer*>(owner);
        if (layer == nullptr || !GetWallAngle(layer->GetParent(), angle))
            return 0.0;
        return layer->GetDirection() == 8 ? angle - layer->GetEstimationDirection() : angle;
    }
    case TSL_SHAPE_BORDER: {
        // The border knows which of its sides a strip follows, and answers
        // nothing for a ring laid around the room.
        auto* border = dynamic_cast<CBorderShape*>(owner);
        return border != nullptr && border->GetLayoutAngle(region, angle) != 0 ? -angle : 0.0;
    }
    default:
        return 0.0;
    }
}

bool IsAxisAlignedRectangle(CPolygonShape* polygon, TslRect& rect)
{
    if (polygon == nullptr || polygon->GetPointCount() != 4 || polygon->GetSideCount() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        CLineShape* side = polygon->GetSideAt(i);
        if (side == nullptr || std::fabs(side->GetArcHeight()) >= kLengthTolerance)
            return false;
    }
    const TslPoint p0 = polygon->GetPointAt(0);
    const TslPoint p1 = polygon->GetPointAt(1);
    const TslPoint p2 = polygon->GetPointAt(2);
    const TslPoint p3 = polygon->GetPointAt(3);
    const bool atFirst = (p0.x == p3.x && p0.y == p1.y) || (p0.x == p1.x && p0.y == p3.y);
    const bool atThird = (p2.x == p3.x && p2.y == p1.y) || (p2.x == p1.x && p2.y == p3.y);
    if (!atFirst || !atThird)
        return false;
    rect = polygon->GetBoundingRect();
    return true;
}
