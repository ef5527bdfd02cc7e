#pragma once

#include "TslModel/geometry/ArcGeometry.h"

#include <cstdint>

class CLineShape;

// The arc side operations of the geometry kernel on LINE shapes. A null
// side has no distance to offer: it answers the largest distance, a null out
// side refuses the cut.
TslSide GetSideOf(CLineShape& line);
int32_t DistanceToSide(CLineShape* side, const TslPoint& p, TslPoint& nearest);
TslPoint FindNearestSide(CLineShape* const* sides, int count, const TslPoint& p, int& index);
// Sets the out side's head, tail and arc height to the part between P1 and
// P2; false, out untouched, when that part is empty.
bool CutSideBetweenPoints(CLineShape* side, const TslPoint& p1, const TslPoint& p2, CLineShape* out);
int32_t GetChordLength(CLineShape* side);
