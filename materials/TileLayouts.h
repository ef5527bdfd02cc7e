#pragma once

#include "core/WorldTypes.h"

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
bool LayOutTiles(int layoutId, const std::vector<TslSize>& materialSizes, TslLaidPattern& out);
