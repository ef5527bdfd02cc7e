#include "materials/TilePatternRegistry.h"

#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "materials/TilePattern.h"

#include <algorithm>

CTilePatternRegistry::~CTilePatternRegistry()
{
    RemoveAll();
}

int CTilePatternRegistry::GetPatternCount(int named) const
{
    return static_cast<int>(named ? m_named.size() : m_unnamed.size());
}

CTilePattern* CTilePatternRegistry::GetPattern(int index, int named) const
{
    const auto& list = named ? m_named : m_unnamed;
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<size_t>(index)].get();
}

CTilePattern* CTilePatternRegistry::FindPattern(const std::string& name) const
{
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

CTilePattern* CTilePatternRegistry::CreatePattern(
    const std::string& name, int layoutId, int materialCount, CMaterial* const* materials, double angle)
{
    std::vector<CMaterial*> list;
    if (materials && materialCount > 0)
        list.assign(materials, materials + materialCount);
    auto pattern = std::make_unique<CTilePattern>();
    if (!pattern->Build(layoutId, list))
        return nullptr;
    return Adopt(std::move(pattern), name, angle);
}

CTilePattern* CTilePatternRegistry::CreateFreePattern(const std::string& name,
    const std::vector<CMaterial*>& materials, const std::vector<TslFreeTile>& tiles, TslPoint horizontalRepeat,
    TslPoint verticalRepeat, double angle, std::string* error)
{
    auto pattern = std::make_unique<CTilePattern>();
    if (!pattern->BuildFree(materials, tiles, horizontalRepeat, verticalRepeat, error))
        return nullptr;
    return Adopt(std::move(pattern), name, angle);
}

CTilePattern* CTilePatternRegistry::Adopt(std::unique_ptr<CTilePattern> pattern, const std::string& name, double angle)
{
    pattern->SetName(name);
    pattern->SetRotateAngle(angle);
    if (name.empty()) {
        m_unnamed.push_back(std::move(pattern));
        return m_unnamed.back().get();
    }
    if (CTilePattern* existing = FindPattern(name)) {
        existing->UpdateFrom(*pattern);
        return existing;
    }
    CTilePattern* added = pattern.get();
    m_named.push_back(std::move(pattern));
    m_byName[name] = added;
    return added;
}

bool CTilePatternRegistry::RemovePattern(CTilePattern* pattern)
{
    if (!pattern || pattern->IsUsed())
        return false;
    for (CMaterial* material : m_patternMaterials) {
        if (material->GetTilePattern() == pattern)
            return false;
    }
    for (auto* list : { &m_named, &m_unnamed }) {
        const auto it = std::find_if(
            list->begin(), list->end(), [pattern](const auto& held) { return held.get() == pattern; });
        if (it != list->end()) {
            m_byName.erase(pattern->GetNameText());
            list->erase(it);
            return true;
        }
    }
    return false;
}

bool CTilePatternRegistry::UsesMaterial(const CMaterial* material) const
{
    for (const auto* list : { &m_named, &m_unnamed }) {
        for (const auto& pattern : *list) {
            const auto& materials = pattern->GetMaterials();
            if (std::find(materials.begin(), materials.end(), material) != materials.end())
                return true;
        }
    }
    return false;
}

CMaterial* CTilePatternRegistry::GetPatternMaterial(int index) const
{
    if (index < 0 || index >= GetPatternMaterialCount())
        return nullptr;
    return m_patternMaterials[static_cast<size_t>(index)];
}

int CTilePatternRegistry::AddPatternMaterial(CMaterial* material)
{
    if (!material)
        return -1;
    m_patternMaterials.push_back(material);
    return GetPatternMaterialCount() - 1;
}

void CTilePatternRegistry::RemoveAll()
{
    // Materials first: each hands its counted uses back to its pattern (and
    // so to the tile materials) while the pattern still exists.
    std::vector<CMaterial*> materials;
    materials.swap(m_patternMaterials);
    for (CMaterial* material : materials)
        GetMaterialFactory()->Release(material);
    m_byName.clear();
    m_named.clear();
    m_unnamed.clear();
}

void CTilePatternRegistry::RemoveProjectPatterns()
{
    std::vector<CMaterial*> materials;
    materials.swap(m_patternMaterials);
    for (CMaterial* material : materials)
        GetMaterialFactory()->Release(material);
    m_unnamed.clear();
}

CTilePatternRegistry* GetTilePatternRegistry()
{
    // The tile materials live in the materials database; making the database
    // first makes it outlive the registry at exit.
    GetMaterialDatabase();
    static CTilePatternRegistry registry;
    return &registry;
}
