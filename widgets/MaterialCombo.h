#pragma once

#include <QComboBox>

#include <vector>

class CMaterial;

// A drop-down list for choosing a material: every material of the materials
// database with a swatch of its colour, then "No Material". A material made
// from a tile pattern that the database does not hold is appended when it is
// selected. The item data of an entry is its material (null for "No
// Material"); the database owns its materials, the caller those it appends.
//
// The list follows the database: when the database's materials differ from
// the entries (added, removed, edited), opening the list or asking for the
// selection refills it first, keeping the selected material when it is still
// there.
class CMaterialCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CMaterialCombo(QWidget* parent = nullptr);

    // Refills from the database and selects its current material, or the
    // first entry when it has none.
    void FillMaterials();
    // Null selects "No Material"; a database material selects its first
    // entry (no change when it has none). A tile-pattern material selects the
    // last entry holding it, appending one named after its pattern when there
    // is none.
    void SelectMaterial(CMaterial* material);
    // The material of the selected entry; null for "No Material" or no
    // selection.
    CMaterial* GetSelectedMaterial();
    // Searches from the last entry; the index of the last entry holding the
    // material, or -1.
    int FindItemData(const CMaterial* material) const;
    CMaterial* GetItemMaterial(int index) const;

    void showPopup() override;

private:
    struct ShownMaterial {
        const CMaterial* material;
        int id;
        QString text;
        unsigned int color;
    };
    std::vector<ShownMaterial> ReadDatabase() const;
    // Refills when the database no longer matches the entries.
    void FollowDatabase();
    void Fill(const std::vector<ShownMaterial>& shown);
    void AppendPatternMaterial(CMaterial* material);

    std::vector<ShownMaterial> m_shown;
    // The tile-pattern materials appended by SelectMaterial, kept over a
    // refill.
    std::vector<CMaterial*> m_appended;
};
