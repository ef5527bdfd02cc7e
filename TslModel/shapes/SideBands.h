#pragma once

#include "TslModel/geometry/ArcGeometry.h"
#include "core/WorldTypes.h"

#include <array>

class CLineShape;
class CPolygonShape;

// The covered band of a wall or wall layer along one side of a room: as long
// as the side (an arc laid out flat at its arc length), as wide as the wall's
// height or the layer's span. The band's normal n is (sine, -cosine) of the
// side's unit vector from head to tail.

// E1, E2: the head and tail of a straight side; for an arc side a straight
// segment as long as the arc, parallel to the chord and centred on the arc's
// middle point, on the chord's line or the middle point's line, whichever
// lies lower in the chord's own frame. Always 1.
int FlattenArcSide(CLineShape* side, TslPoint& e1, TslPoint& e2);
// A new POLYGON (the caller's) with the corners tail, head, head + w n,
// tail + w n of the (flattened) side, moved first by o along n and then as a
// whole by s along n; the side's owner reference, the side as parent. Null
// for a null side.
CPolygonShape* MakeSideBand(CLineShape* side, int width, int offset, int shift);
// The sides that band holds, as absolute points, and its absolute position:
// the polygon MakeSideBand would make, without making it. False for a null
// side.
bool MakeSideBandSides(
    CLineShape* side, int width, int offset, int shift, TslPoint& at, std::array<TslSide, 4>& sides);
