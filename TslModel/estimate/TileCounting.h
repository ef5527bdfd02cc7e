#pragma once

#include "core/WorldTypes.h"

#include <cstdint>

class CObjectList;
class CShape;
struct gpc_polygon;

// Tile counting over a region: a grid of rectangular tiles with grout joints
// is laid over a shape, turned to a layout angle and anchored at a pattern
// start point, and each tile cell's piece of the shape is sorted by its area
// into whole tiles, cut pieces, half pieces and quarter pieces (slivers under
// 1/256 of a tile are not counted). Lengths are world units; the tile has
// length L along x and width W along y, grout g between tiles.
//
// Mode 1 sorts into cut or whole only, 2 also half pieces, 3 also quarters.

struct CTilePieceCounts {
    int32_t quarters = 0;
    int32_t halves = 0;
    int32_t cuts = 0;
    int32_t wholes = 0;
};

// The class of one piece of area a in a cell of tile area A: adds 1 to the
// matching counter (nothing for a sliver or a mode outside 1..3).
void ClassifyPieceArea(double a, double tileArea, int mode, CTilePieceCounts& counts);

// Sets the four counters for the pieces of one cell (CShape*, a null piece
// ends the walk). Cut pieces and whole tiles are appended to the out list
// when one is given; the list does not own them.
void ClassifyTilePieces(CObjectList* out, CObjectList* pieces, double tileArea, int mode, int& quarters,
    int& halves, int& cuts, int& wholes);

// Tiles needed for the counters: two quarters make a half, two halves a tile,
// both rounded up, plus every cut piece and whole tile.
int32_t TilesNeeded(const CTilePieceCounts& counts);

// The grid point (x0, y0) of the first cell: row mode (stagY <= 0) moves y by
// whole stepY to y0 <= top < y0 + stepY, each step moving x by stagX, then x
// alone to x0 <= left < x0 + stepX; column mode exchanges the roles. Steps
// must be positive (the point is answered unchanged otherwise).
TslPoint AlignGridOrigin(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom,
    int32_t stepX, int32_t stepY, int32_t stagX, int32_t stagY);

// Counts the tiles over the shape (its outline and holes). The shape is never
// changed: the grid is turned by the angle (radians) about the shape's
// absolute position by turning a copy of its outline and the start point.
// Answers a new, empty list that the caller frees with DestroyObjectList;
// null, with both counts 0, when the shape is null, L or W is 0, or a grid
// step (L + g, W + g) is not positive.
CObjectList* CountTilesInRegion(CShape* shape, int32_t startX, int32_t startY, double angle, int32_t length,
    int32_t width, int32_t stagX, int32_t stagY, int32_t grout, int mode, int& wholeTiles, int& tilesNeeded);

// The same over a clipper polygon already in the counting frame, adding the
// four counters of every cell to counts.
void CountTilesInPolygon(const gpc_polygon& polygon, TslPoint start, int32_t length, int32_t width,
    int32_t stagX, int32_t stagY, int32_t grout, int mode, CTilePieceCounts& counts);

// Cuts the shape into the cells of a staggered grid (w x h cells, rows
// shifted by w / n from one row to the next, or columns by h / n with the
// column flag) and answers the REGION pieces, owned by the caller
// (DeleteShapeList). Empty for a null shape or a cell size that is not
// positive.
CObjectList* CutShapeIntoGrid(
    CShape* shape, int32_t startX, int32_t startY, int32_t w, int32_t h, int n, int columnFlag);
