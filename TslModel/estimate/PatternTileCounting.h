#pragma once

#include "TslModel/estimate/TileCounting.h"
#include "core/WorldTypes.h"

#include <unordered_map>
#include <vector>

class CMaterial;
class CShape;
class CTilePattern;

// Counting the tiles of a tile pattern over a region: the pattern's repeats
// are laid over the region, turned to the pattern's angle and anchored at the
// pattern start point, and for each tile material the whole tiles, cut, half
// and quarter pieces are added to a count map (the classes of
// ClassifyPieceArea, mode as there). All values are world units.

// The count map: tile material -> its four counters. Owned by the caller; a
// record is made, all zero, the first time a repeat that touches the region
// meets its material, and the counts add up over successive calls.
using CPatternCountMap = std::unordered_map<CMaterial*, CTilePieceCounts>;

// One repeat of a pattern as the count lays it: each tile's material and
// rectangle relative to the repeat origin, the extent of the tiles, the two
// repeat offsets (along a row, down a column) and the turn angle (radians).
struct CPatternLayout {
    struct Tile {
        CMaterial* material = nullptr;
        TslRect cell;
    };
    std::vector<Tile> tiles;
    TslRect extent;
    TslPoint horizontal;
    TslPoint vertical;
    double angle = 0.0;
};

// The layout of a tile pattern in world units: a tile's rectangle is the
// size the pattern gives it, its sides exchanged where the pattern turns it,
// so that the counted rectangles are those the pattern lays.
CPatternLayout GetPatternLayout(const CTilePattern& pattern);

// True when the repeats make a grid the count can walk: hx > 0, vy > 0, and
// neither repeat longer than the extent (larger steps would leave gaps and a
// zero step no grid at all).
bool IsCountablePattern(const CPatternLayout& layout);

// The first repeat origin and the grid size. R is grown by twice the drift
// that the shifts and drops add up to over it; the origin lies on the grid of
// the start point, at or left of and above the grown rectangle by whole
// repeats, far enough that every repeat whose cell reaches into it is laid
// (also for a pattern whose extent is longer than its repeat step).
// Answers the start point and 0 counts for a pattern that is not countable.
TslPoint AlignPatternGrid(TslPoint start, const TslRect& r, const TslRect& extent, TslPoint horizontal,
    TslPoint vertical, int& columns, int& rows);

// Lays the layout over the region (its outline and holes; the region is never
// changed) from the start point, turned with the region by minus the
// pattern's angle about the region's absolute position. 1 when counted; 0,
// counts untouched, for a null region or a pattern that is not countable.
int CountPatternLayoutTiles(
    CShape* region, const CPatternLayout& layout, TslPoint start, int mode, CPatternCountMap& counts);

// The estimator's form: the four values after the start point and the two
// after the out counters are not used; both out counters are set to 0.
int CountPatternTiles(CShape* region, const CTilePattern* pattern, int32_t startX, int32_t startY, int, int,
    int, int, int mode, int& out1, int& out2, int, int, CPatternCountMap& counts);
