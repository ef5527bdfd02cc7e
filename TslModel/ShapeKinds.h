#pragma once

#include "core/WorldTypes.h"

class CPlanRegionShape;
class CPolygonShape;
class CShape;

// Questions about a shape's kind and what it carries that callers would
// otherwise answer with type-id switches. Stateless; the shapes are only
// read. Room kinds are the type ids 26 to 31 (room, hallway, closet,
// stairway, landing, free-drawn room); surfaces are walls (14), ceilings
// (17), plan regions (9) and wall sections (6).
//
// The down-casts answer the shape itself when its type id is the kind's,
// else null (null for null). They decide by the type id alone and answer the
// shape protocol: the layout estimator asks them about shapes of its layout
// link that carry a room's id without being CRoomShape. Callers that need a
// kind's own operations cast the answer to the kind's class.

bool IsRoomKindType(int type);
CShape* AsRoom(CShape* shape);
CShape* AsCeiling(CShape* shape);
CShape* AsWall(CShape* shape);
CShape* AsWallLayer(CShape* shape);
// False for null.
bool IsSurfaceType(CShape* shape);
// What a shape or a room carries (ShapeHasMaterialType, RoomUsesMaterialType)
// is answered by TslModel/ShapeQueries.h.
// The angle (radians) at which the estimator lays material over the region,
// decided by the region's parent: the negated free angle of a room's floor,
// a stairway or a ceiling, the negated direction of a wall's base side (less
// a wall layer's own free angle), or of a border strip's side. 0.0 when none
// applies; fixed direction codes 0 to 7 are the estimator's business.
double GetLayoutAngle(CPlanRegionShape* region);
// True, with the polygon's bounding rectangle, when the polygon has exactly
// four straight sides whose corners form an axis-parallel rectangle.
bool IsAxisAlignedRectangle(CPolygonShape* polygon, TslRect& rect);
