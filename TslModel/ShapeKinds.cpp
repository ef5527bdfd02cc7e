#include "TslModel/ShapeKinds.h"

#include "TslModel/GeometryBasics.h"
#include "TslModel/LineShape.h"
#include "TslModel/PolygonShape.h"
#include "TslModel/ShapeTypes.h"

#include <cmath>

namespace {

CShape* IfType(CShape* shape, int type)
{
    return shape != nullptr && shape->GetType() == type ? shape : nullptr;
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
