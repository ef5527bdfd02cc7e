#pragma once

#include "core/WorldTypes.h"

#include <vector>

class CMemDC;
class CPolygonShape;

// What the circle room and the circle hole share: a circle is kept as the
// square inscribed in it whose four sides are quarter-circle arcs, and its
// preview is a polygon of 24 points.

// The side of the square inscribed in a circle of the radius, truncated.
int InscribedSquareSide(int radius);
// The four corners (0, 0), (s, 0), (s, s), (0, s) of that square.
std::vector<TslPoint> InscribedSquare(int radius);
// Bends every side of the square's outline into its quarter circle and marks
// the outline a circle.
void BendIntoCircle(CPolygonShape* outline, int radius);
// 24 points on the circle, offsets from its centre, truncated towards zero;
// none for a radius of 0 or less.
std::vector<TslPoint> CirclePreviewPoints(int radius);
// The preview points moved by the centre as a closed polyline, in the pen
// the caller selected.
void DrawCirclePreview(CMemDC* dc, const TslPoint& centre, const std::vector<TslPoint>& points);
