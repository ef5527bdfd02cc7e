#pragma once

#include "core/WorldTypes.h"

class CLineShape;
class CPolygonShape;
class CShape;

// Where lines cross outlines, and the point and span probes over regions.
// The crossings are kept in two module tables: IntersectSegmentWithPolygon's
// (50 points) and the outline table (200 points) that IntersectLineWithOutline
// and GetCrossingsThroughPoint share. A returned pointer stays valid until the
// next call that fills the same table; callers that need the points longer
// copy them. User-interface thread only. A side is an arc when its height is
// 0.0005 or more in magnitude.

// The crossings of segment A-B with every side of the polygon, in side
// order; arc sides are crossed piece by piece along their outline points.
// Null and a count of 0 when there is none. At most 50 are kept.
TslPoint* IntersectSegmentWithPolygon(
    CPolygonShape* polygon, const TslPoint& a, const TslPoint& b, int* count);
// The crossings with the region's outline followed by those with each hole;
// null and 0 when the outline is not crossed (the holes are then not
// searched). The shape may be a region or any POLYGON. At most 200 are kept.
TslPoint* IntersectLineWithOutline(CShape* region, const TslPoint& a, const TslPoint& b, int* count);
// The crossings of the vertical (flag 0) or horizontal (flag 1) line through
// the point with the region's outline and holes, within the region's bounds
// and sorted along the line. Null, and *count untouched, for a null region or
// a point outside the outline.
TslPoint* GetCrossingsThroughPoint(CShape* region, int x, int y, int flag, int* count);
// 1 when the point lies in the polygon of the shape's first 100 outline
// points, border included.
int IsPointInShape(CShape* shape, int x, int y);
// The part of the arc side between the arc points over chord offsets d1 and
// d2 goes to the out side (head, tail, height); false, out untouched, for a
// straight side or when either point is missing.
bool CutSideAtChordOffsets(CLineShape* side, CLineShape* out, double d1, double d2);
// 1 when the 200-unit probe strip along the span lies at least half inside
// the region: along y for (flag 0, direction 0) and (flag 1, direction 1 or
// 8), else along x. The direction shape supplies its code through
// CLayoutDirected (1 when it has none). 0 when either shape is null.
int IsSpanInsideShape(CShape* directionShape, CShape* region, int x1, int y1, int x2, int y2, int flag);
int IsSpanInsideShape(int direction, CShape* region, int x1, int y1, int x2, int y2, int flag);
