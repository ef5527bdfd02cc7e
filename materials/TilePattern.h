#pragma once

#include "core/WorldTypes.h"

#include <string>
#include <vector>

class CMaterial;

// A tile pattern: one of the built-in layouts (materials/TileLayouts.h) filled
// with tile materials and turned by an angle. It places tiles at positions in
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
    // Lays the tiles out again from the current material sizes.
    void Rebuild();
    int GetLayoutId() const { return m_layoutId; }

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
    void AddTileMaterialUses(int delta);

    std::string m_name;
    int m_layoutId = 0;
    double m_angle = 0.0;
    double m_scale = 1.0;
    std::vector<CMaterial*> m_materials;
    std::vector<Tile> m_tiles;
    TslPoint m_horizontalRepeat;
    TslPoint m_verticalRepeat;
    int m_useCount = 0;
};
