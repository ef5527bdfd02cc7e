#pragma once

#include "core/WorldTypes.h"
#include "materials/TileLayouts.h"

#include <string>
#include <vector>

class CMaterial;

// A tile pattern: one of the built-in layouts (materials/TileLayouts.h) filled
// with tile materials and turned by an angle, or tiles the user placed on the
// free grid, each with a material of the pattern's list, with repeats of
// their own. It places tiles at positions in
// one repeat and says where the next repeat begins across (hnext) and down
// (vnext). Positions, sizes and repeats are kept in pattern units; a scale
// factor (1 unless set) turns them into world units.
//
// The registry owns patterns; the materials database owns the tile
// materials, which the pattern only refers to. A pattern counts the uses of
// the pattern materials made from it and passes each use on to its tile
// materials, so that they count as used while the plan lays the pattern.
class CTilePattern {
public:
    CTilePattern() = default;
    CTilePattern(const CTilePattern&) = delete;
    CTilePattern& operator=(const CTilePattern&) = delete;
    virtual ~CTilePattern();

    // Copies the name (empty for an unnamed pattern); returns 1.
    int GetName(std::string& out) const;
    std::string GetNameText() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

    // Lays the pattern out again from the layout and the materials (in slot
    // order; null entries and pattern materials are never laid). False, with
    // nothing changed, when no built-in layout has the id.
    bool Build(int layoutId, const std::vector<CMaterial*>& materials);
    // Makes a free-grid pattern of the placed tiles (each naming a slot of
    // the materials) and the two repeats. False, with nothing changed, when
    // CheckFreeTileLayout refuses them; the reason then goes to error.
    bool BuildFree(const std::vector<CMaterial*>& materials, const std::vector<TslFreeTile>& tiles,
        TslPoint horizontalRepeat, TslPoint verticalRepeat, std::string* error = nullptr);
    // Lays the tiles out again from the current material sizes. A free-grid
    // pattern keeps its places, even where a changed size makes them
    // overlap: CheckFreeLayout then says so.
    void Rebuild();
    int GetLayoutId() const { return m_layoutId; }
    bool IsFreeLayout() const { return m_layoutId == kFreeTileLayoutId; }
    // The placed tiles and repeats of a free-grid pattern (empty and (0, 0)
    // for a built-in layout), in pattern units.
    const std::vector<TslFreeTile>& GetFreeTiles() const { return m_freeTiles; }
    TslPoint GetFreeHorizontalRepeat() const { return m_freeHorizontal; }
    TslPoint GetFreeVerticalRepeat() const { return m_freeVertical; }
    // CheckFreeTileLayout for a free-grid pattern with the current material
    // sizes; always empty for a built-in layout.
    std::string CheckFreeLayout() const;

    // Radians, kept within [0, 2π).
    double GetRotateAngle() const { return m_angle; }
    double GetAngle() const { return m_angle; }
    void SetRotateAngle(double radians);

    // Pattern units to world units; only positive finite factors are taken.
    double GetScale() const { return m_scale; }
    bool SetScale(double scale);

    // The tile materials in slot order.
    int GetMaterialCount() const { return static_cast<int>(m_materials.size()); }
    // Null outside 0 .. count - 1.
    CMaterial* GetMaterial(int index) const;
    const std::vector<CMaterial*>& GetMaterials() const { return m_materials; }

    // The tiles laid in one repeat; 0 for an empty pattern.
    int GetTileCount() const { return static_cast<int>(m_tiles.size()); }
    // Null outside 0 .. count - 1.
    CMaterial* GetTileMaterial(int index) const;
    // raw 0: world units; raw 1: pattern units. Outside the tiles: (0, 0).
    TslPoint GetTilePosition(int index, int raw) const;
    // raw 0: the tile material's width as x and length as y; raw 1: the size
    // the pattern keeps for the tile, as the material lies before turning.
    TslPoint GetTileSize(int index, int raw) const;
    bool IsTileTurned(int index) const;
    // The union of the tiles' rectangles (a turned tile's sides exchanged);
    // raw 0 scales it to world units.
    TslRect GetExtent(int raw) const;
    TslPoint GetHorizontalRepeat(int raw) const;
    TslPoint GetVerticalRepeat(int raw) const;

    // Use counting by pattern materials; RemoveUser never goes below 0. Both
    // answer the new count.
    int AddUser();
    int RemoveUser();
    int GetUseCount() const { return m_useCount; }
    bool IsUsed() const { return m_useCount > 0; }

    // Takes over layout, materials, angle, scale and tiles of another pattern;
    // keeps this pattern's name and moves its counted uses to the new tile
    // materials.
    void UpdateFrom(const CTilePattern& other);

private:
    struct Tile {
        CMaterial* material = nullptr;
        TslPoint position;
        // As the material lies before turning: x its width, y its length.
        TslSize size;
        bool turned = false;
    };

    const Tile* TileAt(int index) const;
    TslPoint Scaled(TslPoint point, int raw) const;
    void SetMaterials(const std::vector<CMaterial*>& materials);
    std::vector<TslSize> MaterialSizes() const;
    void AddTileMaterialUses(int delta);

    std::string m_name;
    int m_layoutId = 0;
    double m_angle = 0.0;
    double m_scale = 1.0;
    std::vector<CMaterial*> m_materials;
    std::vector<Tile> m_tiles;
    std::vector<TslFreeTile> m_freeTiles;
    TslPoint m_freeHorizontal;
    TslPoint m_freeVertical;
    TslPoint m_horizontalRepeat;
    TslPoint m_verticalRepeat;
    int m_useCount = 0;
};
