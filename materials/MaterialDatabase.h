#pragma once

#include "core/MaterialBase.h"
#include "materials/Material.h"

#include <cstdint>
#include <utility>
#include <vector>

// The process-wide database installs itself for the core services
// (InstallMaterialDatabase) when it is made.
//
// The materials database: the materials the user estimates with, in order,
// and the current material (the one a new floor receives). It owns its
// materials. The current index may be any number; only an index inside the
// list names a material (-1 or the count mean none).
class CMaterialDatabase : public CMaterialDatabaseBase {
public:
    CMaterialDatabase() = default;
    CMaterialDatabase(const CMaterialDatabase&) = delete;
    CMaterialDatabase& operator=(const CMaterialDatabase&) = delete;
    virtual ~CMaterialDatabase();

    int GetCount() const;
    // Null outside 0 .. count - 1.
    CMaterial* GetAt(int index) const;
    // The same, for the core services that see the database through its
    // interface.
    int GetCount() override { return std::as_const(*this).GetCount(); }
    CMaterial* GetAt(int index) override { return std::as_const(*this).GetAt(index); }

    // Prepares the record by its type (an empty unit becomes the usual unit
    // of the type) and appends it, unless an equal material (CMaterial::IsEqual)
    // is held already. True when appended: the database then owns it and its
    // id is unique in the database. False for null or an equal material: the
    // caller keeps it.
    bool Add(CMaterial* material);
    // The first held material equal to the given one, or null.
    CMaterial* FindEqual(const CMaterial* material) const;
    // The first material whose id is the given one, or null.
    CMaterial* FindById(int32_t id) const;
    // Index of the material, -1 when not held.
    int IndexOf(const CMaterial* material) const;

    // Removes and destroys an unused material; false for a used material, a
    // tile material of a pattern of the tile-pattern registry, or one the
    // database does not hold. The current index keeps pointing at
    // the same material when it can.
    bool Remove(CMaterial* material);
    // Destroys every material; the current index becomes -1.
    void RemoveAll();

    int GetCurrentIndex() const { return m_current; }
    // Stores any index, also one past the last.
    void SetCurrentIndex(int index) override { m_current = index; }
    // The material at the current index, null when there is none.
    CMaterial* GetCurrentMaterial() const { return GetAt(m_current); }

    // Replaces the contents with the built-in materials; the first becomes
    // current.
    void LoadDefaults();

private:
    std::vector<CMaterial*> m_materials;
    int m_current = -1;
};

CMaterialDatabase* GetMaterialDatabase();
