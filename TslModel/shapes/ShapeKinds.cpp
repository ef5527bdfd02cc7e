#include "TslModel/shapes/ShapeKinds.h"

#include "TslModel/plan/BackgroundImage.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallShape.h"

#include <cmath>

namespace {

// The type id is asked first so that a shape of another kind is never cast.
template <typename Kind> Kind* IfKind(CShape* shape, int type)
{
    return shape != nullptr && shape->GetType() == type ? dynamic_cast<Kind*>(shape) : nullptr;
}

} // namespace

bool IsRoomKindType(int type)
{
    return type >= TSL_SHAPE_ROOM && type <= TSL_SHAPE_FREEDRAWROOM;
}

CRoomShape* AsRoom(CShape* shape)
{
    return shape != nullptr && IsRoomKindType(shape->GetType()) ? dynamic_cast<CRoomShape*>(shape) : nullptr;
}

CCeilingShape* AsCeiling(CShape* shape)
{
    return IfKind<CCeilingShape>(shape, TSL_SHAPE_CEILING);
}

CWallShape* AsWall(CShape* shape)
{
    return IfKind<CWallShape>(shape, TSL_SHAPE_WALL);
}

CWallLayer* AsWallLayer(CShape* shape)
{
    return IfKind<CWallLayer>(shape, TSL_SHAPE_WALLLAYER);
}

CBackgroundImage* AsBackgroundImage(CShape* shape)
{
    return IfKind<CBackgroundImage>(shape, TSL_SHAPE_BACKGROUNDIMAGE);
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
    // One rule for the frame and the estimate: the estimate turns a piece
    // back by the angle the frame turned it out by.
    const double frame = region != nullptr ? region->GetLayoutAngle() : 0.0;
    return frame != 0.0 ? -frame : 0.0;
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
