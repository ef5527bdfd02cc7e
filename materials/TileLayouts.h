#pragma once

#include "core/WorldTypes.h"

#include <string>
#include <vector>

// The fixed table of built-in tile layouts that tile patterns are made from.
// A layout says where the tiles of its materials lie in one repeat of the
// pattern and how the repeats follow each other; the sizes come from the
// materials, so one layout serves any tile size.
//
// Every layout keeps the horizontal repeat within the pattern's width and the
// vertical repeat within its height, with both positive, so that the repeats
// cover the plane without gaps from one repeat to the next.

struct TslTileLayout {
    int id = 0;
    const char* name = "";
    // Number of materials the layout places (material slots 0 .. count - 1).
    int materialCount = 0;
};

// One tile of a laid-out pattern. size is the tile as it lies: x across, y
// down, already exchanged for a turned tile.
struct TslLaidTile {
    int materialSlot = 0;
    TslPoint position;
    TslSize size;
    bool turned = false;
};

struct TslLaidPattern {
    std::vector<TslLaidTile> tiles;
    TslPoint horizontalRepeat;
    TslPoint verticalRepeat;
};

// A tile of a free-grid pattern as the user placed it: the slot of its
// material, its top-left corner in one repeat and whether it lies turned a
// quarter (its width then runs down).
struct TslFreeTile {
    int materialSlot = 0;
    TslPoint position;
    bool turned = false;

    bool operator==(const TslFreeTile&) const = default;
};

// The layout id of patterns whose tiles the user places on a free grid,
// with repeats of their own; it has no built-in arrangement.
inline constexpr int kFreeTileLayoutId = 100;
// The most tiles one repeat of a free-grid pattern may hold, and how far from
// the repeat's origin a tile may lie (10 m): enough for any real pattern,
// and it keeps the sums of positions, sizes and repeats far inside 32 bits.
inline constexpr int kMaxFreeTiles = 256;
inline constexpr int32_t kMaxFreeTileOffset = 100000;

// The built-in layouts. FindTileLayout also knows the free-grid layout
// ("Free Grid"), which the count and GetTileLayoutAt leave out.
int GetTileLayoutCount();
// Null outside 0 .. count - 1.
const TslTileLayout* GetTileLayoutAt(int index);
// Null when no built-in layout has the id.
const TslTileLayout* FindTileLayout(int id);

// Lays out the layout with the given id for materials of the given sizes
// (cx = the material's width, cy = its length; one entry per slot, a slot
// without a usable material has a size of 0). Tiles of a slot without a size
// are left out; a pattern without any tile has repeats of 0. False for an
// unknown id.
// The free-grid layout gives no tiles here: see LayOutFreeTiles.
bool LayOutTiles(int layoutId, const std::vector<TslSize>& materialSizes, TslLaidPattern& out);

// Lays out user-placed tiles with the given repeats, sizes as LayOutTiles
// takes them. Tiles of a slot without a size are left out.
void LayOutFreeTiles(const std::vector<TslSize>& materialSizes, const std::vector<TslFreeTile>& tiles,
    TslPoint horizontalRepeat, TslPoint verticalRepeat, TslLaidPattern& out);

// Why user-placed tiles cannot make a pattern, or the empty text when they
// can: every tile needs a slot with a size and a place within reach, no two
// tiles (in one repeat or in neighbouring ones) may overlap, and the repeats
// (across: x > 0; down: y > 0) must close the tiles up without gaps, so that
// the pattern covers a floor exactly once and its tiles can be counted.
std::string CheckFreeTileLayout(const std::vector<TslSize>& materialSizes, const std::vector<TslFreeTile>& tiles,
    TslPoint horizontalRepeat, TslPoint verticalRepeat);
