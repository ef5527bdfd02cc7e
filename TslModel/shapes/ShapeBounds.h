#pragma once

#include "core/WorldTypes.h"

class CObjectList;
class CPolygonShape;
class CShape;
struct TslSide;

// The smallest rectangle holding the bounding rectangles of every shape in
// the list (elements are CShape*; null elements are passed over). An empty
// rectangle when the list holds no shape. Owns nothing.
TslRect UnionOfShapeBounds(CObjectList& shapes);

// The first of the list's first count shapes (elements are CShape*; null
// elements are passed over) whose own hit test answers at the point, or
// null. Owns nothing.
CShape* FirstShapeHitAt(CObjectList& shapes, int count, int x, int y);

// The box CPolygonShape::GetBoundingRect gives a polygon whose sides are all
// plain straight lines (CLineShape itself, no arc): the heads of such sides
// are its outline points, read here without gathering them. False, the box
// left as it was, where a side is of another kind or an arc, or where the
// polygon has fewer than three sides or more than its outline buffer holds.
// The polygon's own kind must take its outline points from its sides as
// CPolygonShape does; the caller knows it.
bool BoxOfPlainStraightSides(CPolygonShape& polygon, TslRect& box);

// The box BoxOfPlainStraightSides finds for the polygon CPolygonShape's
// constructor makes of these sides (absolute ends), found from the values:
// such a polygon's sides are plain lines and their heads are the values'
// heads. False, the box left as it was, where a side's height makes it an
// arc, or for fewer than three sides or more than the outline buffer holds.
bool BoxOfStraightSideValues(const TslSide* sides, int count, TslRect& box);
