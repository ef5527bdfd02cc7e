#pragma once

#include "TslModel/geometry/PolygonClipper.h"
#include "core/WorldTypes.h"

class CObjectList;
class CShape;
class CRegionShape;

// Boolean operations on floor-plan shapes over the polygon clipper. Shapes go
// in as any shape whose outline points (and, for regions, holes) can be read;
// results come out as new REGION shapes made by the shape factory, one per
// outer contour of the clipper's result, each holding as POLYGON holes the
// hole contours that lie in it. Result lists belong to the caller, who gives
// them up with DeleteShapeList; an empty result is an empty list, never null
// (null only when no list can be allocated). A null shape counts as empty.
//
// Operation codes: 0 difference (first minus second), 1 intersection,
// 2 exclusive-or, 3 union; any other code is intersection.

// 0, 2 and 3 stay, every other value gives 1.
int ToClipOperation(int operation);

// The most outline points of a shape the clips take: the rest are left out.
constexpr int kMaxClipContourPoints = 1000;

// The shape's outline (at most kMaxClipContourPoints points) as contour 0 and, for a
// region, one hole contour per hole. The polygon is emptied first.
void ShapeToClipperPolygon(CShape* shape, gpc_polygon& polygon);
// Appends one REGION per outer contour to the list (a new list when null is
// given) and puts every hole contour, as a POLYGON, into the region of the
// outer contour that contains it; answers the list.
CObjectList* ClipperPolygonToShapes(const gpc_polygon& polygon, CObjectList* list);

CObjectList* BooleanOpShapes(CShape* a, CShape* b, int operation);
CObjectList* ClipShapeToRect(CShape* shape, const TslRect& rect);
// True when a intersected with b is exactly one contour (a hole counts).
bool IsSingleIntersection(CShape* a, CShape* b);
// Compares the outlines: 2 when they do not intersect, 1 when a lies wholly
// inside b, 0 when they overlap partly or b lies inside a.
int ClassifyShapeOverlap(CShape* a, CShape* b);
// 1 when the two shapes are not the same shape and their areas (holes taken
// out) intersect with a positive area, else 0.
int ShapesOverlap(CShape* a, CShape* b);
// Destroys every non-null shape of the list, then the list; null does
// nothing.
void DeleteShapeList(CObjectList* list);

// A temporary REGION of the shape's outline (no holes), without owner or
// parent; null for a null shape. The caller destroys it.
CRegionShape* MakeOutlineRegion(CShape* shape);
// Signed area of a clipper polygon: outer contours count positive, holes
// negative.
double GetClipperPolygonArea(const gpc_polygon& polygon);
