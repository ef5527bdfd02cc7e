#pragma once

#include "core/WorldTypes.h"

#include <vector>

class CShape;

// Probes of the seam and cut work of plan regions over any shape with
// outline points, and for regions their holes. Stateless.

// The shape's absolute outline points (at most 1000).
std::vector<TslPoint> GetShapePoints(CShape* shape);
// 1 when the point lies inside the outline or on it and not strictly inside
// a hole of a region.
int IsPointInShapeArea(CShape* shape, int x, int y);
// Every crossing of the segment with the sides of the outline and of the
// holes, in no order, duplicates kept.
std::vector<TslPoint> GetShapeCrossings(CShape* shape, const TslPoint& a, const TslPoint& b);
// True when a probe 200 wide centred on the span (across it) overlaps the
// shape's area in at least half of the probe's area. Spans must be axis-parallel.
bool IsSpanInsideShape(CShape* shape, const TslPoint& a, const TslPoint& b);
// The area of the outline minus the areas of the holes.
double GetShapeNetArea(CShape* shape);
