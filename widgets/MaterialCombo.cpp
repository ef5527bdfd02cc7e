#include "widgets/MaterialCombo.h"

#include "widgets/SwatchIcon.h"
#include "core/StringTable.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/TilePattern.h"

namespace {

constexpr int kMaterialRole = Qt::UserRole;
const char kNoMaterial[] = "No Material";
// "Defined Tile Pattern ", for a pattern without a name.
constexpr unsigned int kUnnamedPatternText = 41776;

QVariant MaterialData(const CMaterial* material)
{
    return QVariant::fromValue(reinterpret_cast<quintptr>(material));
}

} // namespace

CMaterialCombo::CMaterialCombo(QWidget* parent)
    : QComboBox(parent)
{
    setIconSize(QSize(16, 16));
    FillMaterials();
}

std::vector<CMaterialCombo::ShownMaterial> CMaterialCombo::ReadDatabase() const
{
    std::vector<ShownMaterial> shown;
    const CMaterialDatabase* database = GetMaterialDatabase();
    for (int i = 0; i < database->GetCount(); ++i) {
        const CMaterial* material = database->GetAt(i);
        shown.push_back({ material, material->GetId(),
            QString::fromStdString(material->GetDescription()) + QLatin1Char(' '),
            static_cast<unsigned int>(material->GetColor()) });
    }
    return shown;
}

void CMaterialCombo::Fill(const std::vector<ShownMaterial>& shown)
{
    const QSignalBlocker quiet(this);
    clear();
    m_shown = shown;
    for (const ShownMaterial& entry : m_shown)
        addItem(MakeSwatchIcon(entry.color), entry.text, MaterialData(entry.material));
    addItem(QString::fromLatin1(kNoMaterial), MaterialData(nullptr));
    for (CMaterial* material : m_appended)
        AppendPatternMaterial(material);
}

void CMaterialCombo::FillMaterials()
{
    m_appended.clear();
    Fill(ReadDatabase());
    const CMaterialDatabase* database = GetMaterialDatabase();
    const int current = database->GetCurrentMaterial() ? database->GetCurrentIndex() : -1;
    setCurrentIndex(current >= 0 && current < static_cast<int>(m_shown.size()) ? current : 0);
}

void CMaterialCombo::FollowDatabase()
{
    std::vector<ShownMaterial> now = ReadDatabase();
    const bool same = std::equal(now.begin(), now.end(), m_shown.begin(), m_shown.end(),
        [](const ShownMaterial& a, const ShownMaterial& b) {
            return a.material == b.material && a.id == b.id && a.text == b.text && a.color == b.color;
        });
    if (same)
        return;
    // The selected material is found again by its record and id, never read
    // through the old entry, whose material may be gone.
    const int selected = currentIndex();
    const int oldCount = static_cast<int>(m_shown.size());
    const ShownMaterial* kept = selected >= 0 && selected < oldCount ? &m_shown[static_cast<size_t>(selected)] : nullptr;
    int keep = -1;
    if (kept) {
        for (size_t i = 0; i < now.size(); ++i) {
            if (now[i].material == kept->material && now[i].id == kept->id)
                keep = static_cast<int>(i);
        }
    }
    const bool noMaterial = selected == oldCount;
    const int appended = selected > oldCount ? selected - oldCount - 1 : -1;
    // A getter must not raise selection changes behind the owner's back.
    const QSignalBlocker quiet(this);
    Fill(now);
    const int count = static_cast<int>(m_shown.size());
    if (keep >= 0)
        setCurrentIndex(keep);
    else if (noMaterial)
        setCurrentIndex(count);
    else if (appended >= 0)
        setCurrentIndex(count + 1 + appended);
    else
        setCurrentIndex(0);
}

void CMaterialCombo::AppendPatternMaterial(CMaterial* material)
{
    const CTilePattern* pattern = material->GetTilePattern();
    QString name = pattern ? QString::fromStdString(pattern->GetNameText()) : QString();
    if (name.isEmpty())
        name = QString::fromStdString(GetTslString(kUnnamedPatternText));
    addItem(name, MaterialData(material));
}

void CMaterialCombo::SelectMaterial(CMaterial* material)
{
    FollowDatabase();
    if (!material || material->GetType() != CMaterial::kTilePattern) {
        const int index = findData(MaterialData(material), kMaterialRole);
        if (index >= 0)
            setCurrentIndex(index);
        return;
    }
    int index = FindItemData(material);
    if (index < 0) {
        m_appended.push_back(material);
        AppendPatternMaterial(material);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

CMaterial* CMaterialCombo::GetSelectedMaterial()
{
    FollowDatabase();
    return GetItemMaterial(currentIndex());
}

int CMaterialCombo::FindItemData(const CMaterial* material) const
{
    const QVariant wanted = MaterialData(material);
    for (int i = count() - 1; i >= 0; --i) {
        if (itemData(i, kMaterialRole) == wanted)
            return i;
    }
    return -1;
}

CMaterial* CMaterialCombo::GetItemMaterial(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return reinterpret_cast<CMaterial*>(itemData(index, kMaterialRole).value<quintptr>());
}

void CMaterialCombo::showPopup()
{
    FollowDatabase();
    QComboBox::showPopup();
}
