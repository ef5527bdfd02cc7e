#pragma once

#include "core/WorldTypes.h"

// The few point, arc and polygon computations that the line and polygon
// shapes need, kept private to the shapes (namespaced so that they never
// collide with the geometry kernel's functions of the same purpose).
// Rounding and tolerances follow the kernel's rules: rotations round halves
// away from zero, a sine or cosine below 1e-10 counts as 0, arc heights below
// 0.0005 are straight.
namespace shape_geometry {

double Pi();
int RoundHalfAway(double value);
double Distance(int x0, int y0, int x1, int y1);

// Turns the points in place about (cx, cy); false (points untouched) for
// n < 1.
bool RotatePointsByAngle(int cx, int cy, double angle, TslPoint* points, int n);

// 1 when the corner at the extreme vertex (smallest y, then largest x) turns
// clockwise on the screen or is flat, 0 when it turns the other way or there
// are fewer than 3 points.
int PolygonOrientation(const TslPoint* points, int n);
double PolygonArea(const TslPoint* points, int n);
double PolygonPerimeter(const TslPoint* points, int n);
// 1 inside or on the border, 0 outside.
int PointInPolygon(const TslPoint* points, int n, int x, int y);
// True when p lies in the band of half-width w around the segment a-b, a's
// end included and b's end excluded.
bool PointNearSegment(TslPoint a, TslPoint b, TslPoint p, int w);

// n points of the polyline circumscribing the arc over a-b with height h;
// false (points untouched) when n < 2 or the arc has no centre.
bool ArcTangentPoints(TslPoint a, TslPoint b, double h, TslPoint* points, int n);
// n points on the arc itself, strictly between its ends; false when n < 1 or
// the arc has no centre.
bool ArcPoints(TslPoint a, TslPoint b, double h, TslPoint* points, int n);

// A length in device pixels of the plan view as world units, for pick
// tolerances. The view installs its conversion (its scale and zoom) when it
// is made; without one a pixel counts as one world unit.
int DeviceToWorldLength(int pixels);
void SetDeviceToWorldLength(int (*conversion)(int pixels));

} // namespace shape_geometry
