#pragma once

#include "core/WorldTypes.h"

#include <cstdint>

#include <string>
#include <vector>

class CMaterial;
class CShape;
class CWallShape;

// The working copy of the layer settings of the walls the Set Wall Layer
// dialog edits: per wall a cut mode (0 horizontal from the floor, 1 from the
// ceiling, 2 vertical from the left, 3 from the right) and the layers' sizes
// and materials. With two walls or more it also holds "All Selected" (key
// kAllSelected), an editing template that reaches the walls only through
// ApplyAllSelected. Nothing reaches a wall before the caller stores the
// table. The walls and materials are borrowed.
//
// Sizes always add up to the wall's extent for the mode: equal shares give
// the remainder of the division to the last layer, and a size change is
// taken from the neighbour (the next layer, the one before for the last).
class CWallLayerTable {
public:
    // The key of the "All Selected" entry.
    static inline CShape* const kAllSelected = reinterpret_cast<CShape*>(static_cast<intptr_t>(-1));

    struct Layer {
        int size = 0;
        CMaterial* material = nullptr;
    };

    // Takes every wall of the list that has a layer manager, once each, in
    // list order; "All Selected", a copy of the first wall's entry, comes
    // last when at least two were taken.
    void LoadWalls(CShape* const* shapes, int count);

    // Keys including "All Selected"; GetWallAt gives null out of range.
    int GetWallCount() const { return static_cast<int>(m_keys.size()); }
    CShape* GetWallAt(int index) const;
    bool HasWall(CShape* key) const { return Find(key) != nullptr; }
    // The walls alone, in order.
    std::vector<CWallShape*> GetWalls() const;

    // (0, 0, length, height) of the wall; for "All Selected" the largest
    // length and height over the walls. False for an unknown key.
    bool GetWallRect(CShape* key, TslRect& rect) const;
    // The rectangle's height for modes 0 and 1, its width for 2 and 3.
    int GetWallExtent(CShape* key, int mode) const;

    // 0 for an unknown key.
    int GetCutMode(CShape* key) const;
    // Moving between the horizontal and the vertical pair resets the sizes.
    void SetCutMode(CShape* key, int mode);
    // 1 for an unknown key.
    int GetLayerCount(CShape* key) const;
    // Refused (false) below 1 or for an unknown key; resets the sizes.
    bool SetLayerCount(CShape* key, int count);
    // 0 (or no change) for an unknown key or index.
    int GetLayerSize(CShape* key, int index) const;
    CMaterial* GetLayerMaterial(CShape* key, int index) const;
    void SetLayerMaterial(CShape* key, int index, CMaterial* material);
    // Refused for a single layer, an unknown key or index, or when the
    // neighbour would keep less than 1.
    bool SetLayerSize(CShape* key, int index, int size);
    // The layers of a key (empty for an unknown one).
    std::vector<Layer> GetLayers(CShape* key) const;

    // "All Selected", or the room's name, "_Wall_#" and the wall's 1-based
    // number in its room; false when the wall is not found in its room.
    bool GetWallName(CShape* key, std::string& name) const;
    static std::string GetLayerName(int index);

    // Gives every wall the count, mode, sizes and materials of "All
    // Selected"; sizes go through SetLayerSize, so a size the wall cannot
    // take leaves it its equal shares.
    void ApplyAllSelected();

private:
    struct Entry {
        int mode = 0;
        std::vector<Layer> layers;
    };
    Entry* Find(CShape* key);
    const Entry* Find(CShape* key) const;
    void ResetSizes(CShape* key, Entry& entry) const;

    std::vector<CShape*> m_keys;
    std::vector<Entry> m_entries;
};
