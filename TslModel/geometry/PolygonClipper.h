#pragma once

#include "core/WorldTypes.h"

#include <memory>
#include <vector>

// The polygon clipper of the geometry kernel: polygons of contours of double
// vertices with a hole flag per contour, combined by difference,
// intersection, exclusive-or and union. Built over Clipper 1, which works on
// integers: vertices are scaled by kClipperScale and rounded, so results are
// exact to 1/256 of a world unit over the whole drawing extent. At that scale
// the extent of ±4,000,000 stays within the range where Clipper computes in
// 64 bits; farther coordinates still work, on its slower 128-bit path.
//
// Inputs are read with even-odd fill, subject and clip alike: a point is
// inside a polygon when it lies inside an odd number of its contours. The
// result therefore depends neither on the winding of the contours nor on
// their hole flags; overlapping holes cancel by parity.
//
// Results are written in one documented, deterministic form:
// - every contour has at least three vertices and a non-zero area; shapes
//   that only touch (along an edge or at a corner) give no contour; no
//   vertex repeats its predecessor or lies exactly on the line of its
//   neighbours;
// - outer contours (hole 0) run clockwise on the screen (positive area with
//   the y axis down), holes (hole 1) counter-clockwise;
// - every contour starts at its vertex with the smallest y, ties to the
//   smaller x;
// - outer contours come in ascending order of their vertex sequences (first
//   vertex by y then x, and so on), each directly followed by its own holes in
//   the same order. An island inside a hole is an outer contour of its own.
//   GetOuterContourIndex tells which outer contour a hole belongs to.
// Storage grows as needed; there is no limit on contours or vertices.

inline constexpr double kClipperScale = 256.0;
// Coordinates beyond this magnitude (or not finite) are refused.
inline constexpr double kClipperMaxCoordinate = 1e15;

enum gpc_op {
    GPC_DIFF = 0,
    GPC_INT = 1,
    GPC_XOR = 2,
    GPC_UNION = 3,
};

struct gpc_vertex {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const gpc_vertex&, const gpc_vertex&) = default;
};

struct gpc_vertex_list {
    std::vector<gpc_vertex> vertex;
    int num_vertices() const { return static_cast<int>(vertex.size()); }
    friend bool operator==(const gpc_vertex_list&, const gpc_vertex_list&) = default;
};

// contour[i] has the hole flag hole[i]; AddClipperContour keeps the two in
// step. A missing hole flag reads as 0.
struct gpc_polygon {
    std::vector<gpc_vertex_list> contour;
    std::vector<int> hole;
    int num_contours() const { return static_cast<int>(contour.size()); }
    friend bool operator==(const gpc_polygon&, const gpc_polygon&) = default;
};

// Appends one contour with its hole flag.
void AddClipperContour(gpc_polygon& polygon, std::vector<gpc_vertex> vertices, int hole);
void AddClipperContour(gpc_polygon& polygon, const TslPoint* points, int n, int hole);

// Writes subject `op` clip into result (which may be one of the operands) in
// the form described above. False, with an empty result, when a vertex is
// not finite or lies beyond kClipperMaxCoordinate, or a pointer is null.
bool gpc_polygon_clip(gpc_op op, const gpc_polygon* subject, const gpc_polygon* clip, gpc_polygon* result);
// Frees the contours; the polygon is left with no contours.
void gpc_free_polygon(gpc_polygon* polygon);

// Index of the outer contour that contour i belongs to in a clip result: i
// itself for an outer contour, the nearest outer contour before it for a
// hole; -1 out of range or for a hole with no outer contour before it.
int GetOuterContourIndex(const gpc_polygon& polygon, int i);

// Empties the polygon and gives it the rectangle as one outer contour:
// (left, top), (left, bottom), (right, bottom), (right, top).
void RectToClipperPolygon(const TslRect& rect, gpc_polygon& polygon);
// a `operation` b with 0 difference (a minus b), 1 intersection,
// 2 exclusive-or, 3 union: a new polygon, after which the contours of both
// operands are released (convert them again for another clip). Null, with
// the operands untouched, for an operation outside 0 to 3; null, operands
// released, when the clipper refuses the vertices.
std::unique_ptr<gpc_polygon> ClipPolygons(gpc_polygon& a, gpc_polygon& b, int operation);

// World point of a result vertex: each coordinate truncated towards zero.
TslPoint ClipperVertexToPoint(const gpc_vertex& v);
std::vector<TslPoint> ClipperContourToPoints(const gpc_vertex_list& contour);
