#pragma once

#include "core/WorldTypes.h"

class CBackgroundImage;
class CCeilingShape;
class CPlanRegionShape;
class CPolygonShape;
class CRoomShape;
class CShape;
class CWallLayer;
class CWallShape;

// Questions about a shape's kind and what it carries that callers would
// otherwise answer with type-id switches. Stateless; the shapes are only
// read. Room kinds are the type ids 26 to 31 (room, hallway, closet,
// stairway, landing, free-drawn room); surfaces are walls (14), ceilings
// (17), plan regions (9) and wall sections (6).
//
// The down-casts answer the shape as its kind's class when its type id is
// the kind's and it really is of that class, else null (null for null): a
// shape that only carries a kind's id is never taken for it. A stairway is a
// room. Code that only needs to know the kind, such as the layout estimator
// over its link's shapes, asks IsRoomKindType of the type id instead.

bool IsRoomKindType(int type);
CRoomShape* AsRoom(CShape* shape);
CCeilingShape* AsCeiling(CShape* shape);
CWallShape* AsWall(CShape* shape);
CWallLayer* AsWallLayer(CShape* shape);
CBackgroundImage* AsBackgroundImage(CShape* shape);
// False for null.
bool IsSurfaceType(CShape* shape);
// What a shape or a room carries (ShapeHasMaterialType, RoomUsesMaterialType)
// is answered by TslModel/shapes/ShapeQueries.h.
// The angle (radians) by which the estimator turns the region's pieces to
// lay them out: minus the angle of the region's layout frame
// (CPlanRegionShape::GetLayoutAngle), which the region's container decides:
// the free angle of a room's floor or a ceiling laid in direction 8, a
// stairway's angle, a wall's base side (plus a wall layer's free angle in
// direction 8), a border strip's side. 0.0 when none applies; fixed direction
// codes 0 to 7 are the estimator's business.
double GetLayoutAngle(CPlanRegionShape* region);
// True, with the polygon's bounding rectangle, when the polygon has exactly
// four straight sides whose corners form an axis-parallel rectangle.
bool IsAxisAlignedRectangle(CPolygonShape* polygon, TslRect& rect);
