#include "materials/MaterialDatabase.h"

#include "materials/DefaultDatabases.h"
#include "materials/Material.h"
#include "materials/MaterialFactory.h"
#include "materials/MeasureBasis.h"
#include "materials/TilePatternRegistry.h"

#include <algorithm>

namespace {

void PrepareByType(CMaterial& material)
{
    if (!material.GetStoredUnit().empty())
        return;
    const bool metric = IsMetricMeasurement();
    switch (material.GetType()) {
    case CMaterial::kCarpet:
    case CMaterial::kVinyl:
        material.SetUnit(metric ? "MR" : "SY");
        break;
    default:
        material.SetUnit(metric ? "SM" : "SF");
        break;
    }
}

} // namespace

CMaterialDatabase::~CMaterialDatabase()
{
    if (GetInstalledMaterialDatabase() == this)
        InstallMaterialDatabase(nullptr);
    RemoveAll();
}

int CMaterialDatabase::GetCount() const
{
    return static_cast<int>(m_materials.size());
}

CMaterial* CMaterialDatabase::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_materials[static_cast<size_t>(index)];
}

bool CMaterialDatabase::Add(CMaterial* material)
{
    if (!material || FindEqual(material))
        return false;
    PrepareByType(*material);
    // An id read from a file may meet one given to a material made earlier in
    // this run; references by id must stay unambiguous.
    while (FindById(material->GetId()))
        material->RenewId();
    m_materials.push_back(material);
    return true;
}

CMaterial* CMaterialDatabase::FindEqual(const CMaterial* material) const
{
    for (CMaterial* held : m_materials) {
        if (held->IsEqual(material))
            return held;
    }
    return nullptr;
}

CMaterial* CMaterialDatabase::FindById(int32_t id) const
{
    for (CMaterial* held : m_materials) {
        if (held->GetId() == id)
            return held;
    }
    return nullptr;
}

int CMaterialDatabase::IndexOf(const CMaterial* material) const
{
    const auto it = std::find(m_materials.begin(), m_materials.end(), material);
    return it == m_materials.end() ? -1 : static_cast<int>(it - m_materials.begin());
}

bool CMaterialDatabase::Remove(CMaterial* material)
{
    const int index = IndexOf(material);
    // A tile pattern refers to its tile materials by pointer, also while no
    // floor lays it; removing one of them would leave the pattern dangling.
    if (index < 0 || material->IsUsed() || GetTilePatternRegistry()->UsesMaterial(material))
        return false;
    CMaterial* current = GetCurrentMaterial();
    m_materials.erase(m_materials.begin() + index);
    GetMaterialFactory()->Release(material);
    if (current == material)
        m_current = m_materials.empty() ? -1 : std::min(index, GetCount() - 1);
    else if (current)
        m_current = IndexOf(current);
    return true;
}

void CMaterialDatabase::RemoveAll()
{
    std::vector<CMaterial*> materials;
    materials.swap(m_materials);
    for (CMaterial* material : materials)
        GetMaterialFactory()->Release(material);
    m_current = -1;
}

void CMaterialDatabase::LoadDefaults()
{
    RemoveAll();
    for (CMaterial* material : MakeDefaultMaterials()) {
        if (!Add(material))
            GetMaterialFactory()->Release(material);
    }
    m_current = GetCount() > 0 ? 0 : -1;
}

CMaterialDatabase* GetMaterialDatabase()
{
    static CMaterialDatabase* const database = [] {
        static CMaterialDatabase instance;
        InstallMaterialDatabase(&instance);
        return &instance;
    }();
    return database;
}
