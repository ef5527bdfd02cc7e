#pragma once

#include "FloorPlan/Paint/Brush.h"
#include "FloorPlan/Paint/Pen.h"
#include "core/WorldTypes.h"

class CMemDC;
class CShape;

// The outline of a shape (its outline points, world units) drawn with the
// pen, and the brush for the filled form; the canvas's previous pen and
// brush are selected back afterwards. Outlines of any length are drawn
// whole. Nothing happens without a canvas or a shape.
void DrawOpenPolyline(CMemDC* dc, CShape* shape, const CPen& pen);
// Closed back to the first point.
void DrawClosedPolyline(CMemDC* dc, CShape* shape, const CPen& pen);
void DrawFilledPolygon(CMemDC* dc, CShape* shape, const CPen& pen, const CBrush& brush);

// The angle (radians, counter-clockwise) as whole clockwise degrees for the
// arcs: 0 gives 360, 0.5 pi gives 270, -0.5 pi gives 90.
int RadiansToClockwiseDegrees(double angle);

// Moves the grid origin in whole steps to the last grid node at or before
// the target corner, keeping a staggered grid staggered: with shiftY > 0
// every column step also moves y by shiftY, otherwise every row step moves x
// by shiftX. Steps of 0 or less leave the point as it is.
void AlignTileGrid(TslPoint& point, int stepY, int stepX, int shiftY, int shiftX, int targetX, int targetY);
