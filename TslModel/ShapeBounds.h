#pragma once

#include "core/WorldTypes.h"

class CObjectList;

// The smallest rectangle holding the bounding rectangles of every shape in
// the list (elements are CShape*; null elements are passed over). An empty
// rectangle when the list holds no shape. Owns nothing.
TslRect UnionOfShapeBounds(CObjectList& shapes);
