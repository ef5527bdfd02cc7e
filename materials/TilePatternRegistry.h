#pragma once

#include "materials/TileLayouts.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CMaterial;
class CTilePattern;

// The process-wide store of tile patterns: the named patterns the user saved
// (one per name), unnamed patterns, and the materials made from patterns.
// It owns all three; a pattern material refers to a pattern of this registry.
class CTilePatternRegistry {
public:
    CTilePatternRegistry() = default;
    CTilePatternRegistry(const CTilePatternRegistry&) = delete;
    CTilePatternRegistry& operator=(const CTilePatternRegistry&) = delete;
    virtual ~CTilePatternRegistry();

    // Named patterns for a non-zero flag, unnamed ones for 0.
    int GetPatternCount(int named) const;
    int GetCount(int named) const { return GetPatternCount(named); }
    // Null outside 0 .. count - 1.
    CTilePattern* GetPattern(int index, int named) const;
    // The named pattern of that name, or null.
    CTilePattern* FindPattern(const std::string& name) const;

    // Makes a pattern of the built-in layout with the id, holding the
    // materials in the given order and the rotation; null when no built-in
    // layout has the id. An unnamed pattern (empty name) joins the unnamed
    // list. A named one joins the named list, or, when a pattern of that name
    // exists already, that pattern is updated from the new one and returned.
    CTilePattern* CreatePattern(
        const std::string& name, int layoutId, int materialCount, CMaterial* const* materials, double angle);

    // The same for a free-grid pattern of placed tiles (CTilePattern::
    // BuildFree); null, with the reason in error, when the tiles cannot make
    // a pattern.
    CTilePattern* CreateFreePattern(const std::string& name, const std::vector<CMaterial*>& materials,
        const std::vector<TslFreeTile>& tiles, TslPoint horizontalRepeat, TslPoint verticalRepeat, double angle,
        std::string* error = nullptr);

    // Removes and destroys a pattern that no material is made from; false for
    // a pattern in use or one the registry does not hold.
    bool RemovePattern(CTilePattern* pattern);

    // True when a pattern of the registry lays the material as a tile.
    bool UsesMaterial(const CMaterial* material) const;

    int GetPatternMaterialCount() const { return static_cast<int>(m_patternMaterials.size()); }
    // Null outside 0 .. count - 1.
    CMaterial* GetPatternMaterial(int index) const;
    // Takes ownership and answers the material's index; -1 for null.
    int AddPatternMaterial(CMaterial* material);

    // Destroys every pattern material, then every pattern, and empties the
    // name map.
    void RemoveAll();
    // What closing a project takes away: every pattern material and every
    // unnamed pattern. The named patterns are the user's library and stay.
    void RemoveProjectPatterns();

private:
    CTilePattern* Adopt(std::unique_ptr<CTilePattern> pattern, const std::string& name, double angle);

    std::vector<std::unique_ptr<CTilePattern>> m_named;
    std::vector<std::unique_ptr<CTilePattern>> m_unnamed;
    std::map<std::string, CTilePattern*> m_byName;
    std::vector<CMaterial*> m_patternMaterials;
};

// The registry, created on first use.
CTilePatternRegistry* GetTilePatternRegistry();
