#include "dialogs/materials/TileEditorDlg.h"

#include "core/AppFolders.h"
#include "dialogs/materials/TilePatternPreview.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/TileLayouts.h"
#include "materials/TilePattern.h"
#include "materials/TilePatternRegistry.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "projectfile/TileEditorXml.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <numbers>

namespace {

// The materials a pattern can lay: those with a tile's two sides.
bool IsTileMaterial(const CMaterial* material)
{
    return material->GetType() != CMaterial::kTilePattern && material->GetType() != CMaterial::kCarpet
        && material->GetType() != CMaterial::kVinyl && material->GetWidth() > 0 && material->GetLength() > 0;
}

void Warn(const QString& text)
{
    GetMessageHelper()->ShowText(text.toStdString(), kWarningCaptionId, MB_ICONEXCLAMATION);
}

} // namespace

CTileEditorDlg::CTileEditorDlg(QWidget* parent)
    : QDialog(parent)
    , m_working(std::make_unique<CTilePattern>())
{
    setWindowTitle(tr("Tile Editor"));
    auto* form = new QFormLayout;
    m_saved = new QComboBox(this);
    m_saved->setObjectName(QStringLiteral("saved"));
    m_saved->addItem(tr("(new pattern)"));
    CTilePatternRegistry* registry = GetTilePatternRegistry();
    for (int i = 0; i < registry->GetPatternCount(1); ++i)
        m_saved->addItem(QString::fromStdString(registry->GetPattern(i, 1)->GetNameText()));
    form->addRow(tr("&Open:"), m_saved);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    form->addRow(tr("&Name:"), m_name);
    m_layout = new QComboBox(this);
    m_layout->setObjectName(QStringLiteral("layout"));
    for (int i = 0; i < GetTileLayoutCount(); ++i) {
        const TslTileLayout* layout = GetTileLayoutAt(i);
        m_layout->addItem(QString::fromUtf8(layout->name), layout->id);
    }
    form->addRow(tr("&Layout:"), m_layout);
    m_angle = new QDoubleSpinBox(this);
    m_angle->setObjectName(QStringLiteral("angle"));
    m_angle->setRange(0.0, 359.9);
    m_angle->setDecimals(1);
    m_angle->setSuffix(QStringLiteral("°"));
    form->addRow(tr("&Turn:"), m_angle);

    auto* tiles = new QGroupBox(tr("Tiles"), this);
    m_slotForm = new QFormLayout(tiles);
    m_preview = new CTilePatternPreview(this);
    m_preview->setMinimumSize(300, 240);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* save = buttons->addButton(tr("&Save"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("save"));
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(tiles);
    left->addStretch();
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addWidget(m_preview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    connect(save, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(m_layout, &QComboBox::currentIndexChanged, this, [this] { FillSlots(); });
    connect(m_angle, &QDoubleSpinBox::valueChanged, this, [this] { Rebuild(); });
    connect(m_saved, &QComboBox::currentIndexChanged, this, [this](int index) { OnLoad(index - 1); });
    FillSlots();
}

CTileEditorDlg::~CTileEditorDlg()
{
    // The preview refers to the working pattern, which goes first.
    m_preview->SetPattern(nullptr);
}

QComboBox* CTileEditorDlg::Slot(int index) const
{
    return index >= 0 && index < static_cast<int>(m_slots.size()) ? m_slots[static_cast<size_t>(index)] : nullptr;
}

void CTileEditorDlg::FillSlots()
{
    for (QComboBox* slot : m_slots)
        m_slotForm->removeRow(slot);
    m_slots.clear();
    const TslTileLayout* layout = FindTileLayout(m_layout->currentData().toInt());
    const int count = layout != nullptr ? layout->materialCount : 0;
    CMaterialDatabase* database = GetMaterialDatabase();
    for (int s = 0; s < count; ++s) {
        auto* slot = new QComboBox(this);
        slot->setObjectName(QStringLiteral("slot%1").arg(s));
        for (int i = 0; i < database->GetCount(); ++i) {
            CMaterial* material = database->GetAt(i);
            if (IsTileMaterial(material))
                slot->addItem(QString::fromStdString(material->GetDisplayName() + "  " + material->GetSizeText()),
                    QVariant::fromValue<void*>(material));
        }
        connect(slot, &QComboBox::currentIndexChanged, this, [this] { Rebuild(); });
        m_slotForm->addRow(tr("Tile %1:").arg(s + 1), slot);
        m_slots.push_back(slot);
    }
    Rebuild();
}

std::vector<CMaterial*> CTileEditorDlg::ChosenMaterials() const
{
    std::vector<CMaterial*> materials;
    for (const QComboBox* slot : m_slots)
        materials.push_back(static_cast<CMaterial*>(slot->currentData().value<void*>()));
    return materials;
}

void CTileEditorDlg::Rebuild()
{
    m_working->Build(m_layout->currentData().toInt(), ChosenMaterials());
    m_working->SetRotateAngle(m_angle->value() * std::numbers::pi / 180.0);
    m_preview->SetPattern(m_working.get());
    m_preview->update();
}

void CTileEditorDlg::OnLoad(int index)
{
    const CTilePattern* pattern = GetTilePatternRegistry()->GetPattern(index, 1);
    if (pattern == nullptr)
        return;
    m_name->setText(QString::fromStdString(pattern->GetNameText()));
    m_layout->setCurrentIndex(std::max(0, m_layout->findData(pattern->GetLayoutId())));
    FillSlots();
    for (int s = 0; s < pattern->GetMaterialCount(); ++s)
        if (QComboBox* slot = Slot(s))
            slot->setCurrentIndex(std::max(0, slot->findData(QVariant::fromValue<void*>(pattern->GetMaterial(s)))));
    m_angle->setValue(pattern->GetRotateAngle() * 180.0 / std::numbers::pi);
    Rebuild();
}

bool CTileEditorDlg::OnSave()
{
    const std::string name = m_name->text().trimmed().toStdString();
    if (name.empty()) {
        Warn(tr("Enter a name for the tile pattern."));
        m_name->setFocus();
        return false;
    }
    std::vector<CMaterial*> materials = ChosenMaterials();
    for (const CMaterial* material : materials) {
        if (material == nullptr) {
            Warn(tr("Choose a tile for every place of the layout. Tiles need a width and a length in the material "
                    "database."));
            return false;
        }
    }
    CTilePatternRegistry* registry = GetTilePatternRegistry();
    const bool existed = registry->FindPattern(name) != nullptr;
    CTilePattern* saved = registry->CreatePattern(name, m_layout->currentData().toInt(),
        static_cast<int>(materials.size()), materials.data(), m_angle->value() * std::numbers::pi / 180.0);
    if (saved == nullptr)
        return false;
    SaveTilePatternFile(GetAppDataPath(kAppDataTilePattern));
    if (!existed)
        m_saved->addItem(QString::fromStdString(name));
    return true;
}
