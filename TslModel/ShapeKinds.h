#pragma once

#include "core/WorldTypes.h"

class CPolygonShape;
class CShape;

// Questions about a shape's kind that callers would otherwise answer with
// type-id switches. Stateless; the shapes are only read. Room kinds are the
// type ids 26 to 31 (room, hallway, closet, stairway, landing, free-drawn
// room); surfaces are walls (14), ceilings (17), plan regions (9) and wall
// sections (6).
//
// The down-casts answer the shape itself when its type id is the kind's, else
// null (null for null); they hand out the shape protocol until the kinds'
// own classes offer more.

bool IsRoomKindType(int type);
CShape* AsRoom(CShape* shape);
CShape* AsCeiling(CShape* shape);
CShape* AsWall(CShape* shape);
CShape* AsWallLayer(CShape* shape);
// False for null.
bool IsSurfaceType(CShape* shape);
// True, with the polygon's bounding rectangle, when the polygon has exactly
// four straight sides whose corners form an axis-parallel rectangle.
bool IsAxisAlignedRectangle(CPolygonShape* polygon, TslRect& rect);
