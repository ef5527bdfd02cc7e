#pragma once

#include "core/WorldTypes.h"

class CObjectList;
class CShape;

// The smallest rectangle holding the bounding rectangles of every shape in
// the list (elements are CShape*; null elements are passed over). An empty
// rectangle when the list holds no shape. Owns nothing.
TslRect UnionOfShapeBounds(CObjectList& shapes);

// The first of the list's first count shapes (elements are CShape*; null
// elements are passed over) whose own hit test answers at the point, or
// null. Owns nothing.
CShape* FirstShapeHitAt(CObjectList& shapes, int count, int x, int y);
