#pragma once

#include "core/WorldTypes.h"

#include <cstdint>
#include <vector>

// Polygon operations of the geometry kernel on closed outlines of integer
// points (the last point joins the first). Stateless.
//
// Areas are signed: with the y axis pointing down, an outline that runs
// clockwise on the screen has a positive area.

// ((p1.y - p2.y)(p0.x - p2.x) - (p1.x - p2.x)(p0.y - p2.y)) * 0.5 of three points.
double GetTriangleArea(const TslPoint p[3]);
// The same formula on three separate corners a, b, c.
double GetCornerCross(const TslPoint& a, const TslPoint& b, const TslPoint& c);
// Signed area as a fan of triangles from the first point; 0 for n < 3.
double GetPolygonArea(const TslPoint* points, int n);
// Sum of the side lengths, the closing side included; 0 for n < 3.
double GetPolygonPerimeter(const TslPoint* points, int n);
// Index of the point with the smallest y, ties to the larger x, the first of
// equal points; 0 for n < 2.
int FindExtremeVertex(const TslPoint* points, int n);
// 1 for an outline turning clockwise on the screen (the corner at the
// extreme vertex is not negative), 0 for counter-clockwise or n < 3.
int GetPolygonOrientation(const TslPoint* points, int n);
// 1 when (x, y) lies inside the polygon or on its border, else 0.
int IsPointInPolygon(const TslPoint* points, int n, int32_t x, int32_t y);
// Sorts points[first..last] in place, ascending by y (byX false) or by x;
// points with equal keys end up in no defined order.
void SortPoints(TslPoint* points, int first, int last, bool byX);
// Bounding rectangle of the points (right and bottom are the largest
// coordinates, not one past). For n < 2 the first point alone; n must be at
// least 1.
void GetPointsBounds(TslRect& bounds, const TslPoint* points, int n);
// n points of the ellipse round the origin with radii rx and ry, point 0 on
// +x and running towards +y, each coordinate truncated towards zero. Empty
// unless rx > 0, ry > 0 and 4 <= n <= 500.
std::vector<TslPoint> EllipseToPolygon(double rx, double ry, int n);
// True when p1 and p2 both lie strictly below or both strictly above p in y.
bool AreOnSameSideY(const TslPoint& p, const TslPoint& p1, const TslPoint& p2);
// 2 when the horizontal ray from the point towards -x, bounded at
// x = -100000, crosses the edge within both, else 0.
int RayCrossesEdge(const TslPoint& point, const TslPoint edge[2]);
