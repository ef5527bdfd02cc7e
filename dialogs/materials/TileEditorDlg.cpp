#include "dialogs/materials/TileEditorDlg.h"

#include "core/AppFolders.h"
#include "core/UnitService.h"
#include "dialogs/materials/TileGridEditor.h"
#include "dialogs/materials/TilePatternPreview.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/TileLayouts.h"
#include "materials/TilePattern.h"
#include "materials/TilePatternRegistry.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "projectfile/TileEditorXml.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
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

// Repeats may step back (a negative shift), which the length texts do not
// write: the sign is kept apart.
QString LengthText(int32_t length)
{
    std::string text;
    GetUnitService()->FormatLength(text, length < 0 ? -length : length);
    return (length < 0 ? QStringLiteral("-") : QString()) + QString::fromStdString(text);
}

bool ReadLength(const QString& typed, int32_t& out)
{
    QString text = typed.trimmed();
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text = text.mid(1).trimmed();
    int value = 0;
    if (text.isEmpty() || text == QStringLiteral("0")) {
        out = 0;
        return true;
    }
    if (!GetUnitService()->ParseLength(text.toStdString(), value))
        return false;
    out = negative ? -value : value;
    return true;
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
    m_layout->addItem(QString::fromUtf8(FindTileLayout(kFreeTileLayoutId)->name), kFreeTileLayoutId);
    form->addRow(tr("&Layout:"), m_layout);
    m_angle = new QDoubleSpinBox(this);
    m_angle->setObjectName(QStringLiteral("angle"));
    m_angle->setRange(0.0, 359.9);
    m_angle->setDecimals(1);
    m_angle->setSuffix(QStringLiteral("°"));
    form->addRow(tr("&Turn:"), m_angle);

    m_slotBox = new QGroupBox(tr("Tiles"), this);
    m_slotForm = new QFormLayout(m_slotBox);

    m_freeBox = new QGroupBox(tr("Free Grid"), this);
    auto* free = new QGridLayout(m_freeBox);
    m_freeTile = MakeTileCombo();
    m_freeTile->setObjectName(QStringLiteral("freeTile"));
    m_freeTurned = new QCheckBox(tr("T&urned"), m_freeBox);
    m_freeTurned->setObjectName(QStringLiteral("freeTurned"));
    free->addWidget(new QLabel(tr("Ti&le:"), m_freeBox), 0, 0);
    free->addWidget(m_freeTile, 0, 1, 1, 2);
    free->addWidget(m_freeTurned, 0, 3);
    free->addWidget(new QLabel(tr("Repeat across:"), m_freeBox), 1, 0);
    free->addWidget(new QLabel(tr("Repeat down:"), m_freeBox), 2, 0);
    for (int i = 0; i < 4; ++i) {
        m_repeat[i] = new QLineEdit(m_freeBox);
        m_repeat[i]->setObjectName(QStringLiteral("repeat%1").arg(i));
        free->addWidget(m_repeat[i], 1 + i / 2, 1 + i % 2);
        connect(m_repeat[i], &QLineEdit::textEdited, this, [this] {
            m_repeatsTyped = true;
            RebuildFree();
        });
    }
    m_grid = new CTileGridEditor(m_freeBox);
    m_grid->setObjectName(QStringLiteral("grid"));
    free->addWidget(m_grid, 3, 0, 1, 4);
    m_status = new QLabel(m_freeBox);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    free->addWidget(m_status, 4, 0, 1, 4);
    auto currentTile = [this] {
        m_grid->SetCurrentTile(
            static_cast<CMaterial*>(m_freeTile->currentData().value<void*>()), m_freeTurned->isChecked());
    };
    connect(m_freeTile, &QComboBox::currentIndexChanged, this, currentTile);
    connect(m_freeTurned, &QCheckBox::toggled, this, currentTile);
    connect(m_grid, &CTileGridEditor::TilesChanged, this, [this] { OnGridChanged(); });
    currentTile();
    m_preview = new CTilePatternPreview(this);
    m_preview->setMinimumSize(300, 240);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* save = buttons->addButton(tr("&Save"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("save"));
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_slotBox);
    left->addWidget(m_freeBox);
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
    m_slotBox->setVisible(!IsFreeGrid());
    m_freeBox->setVisible(IsFreeGrid());
    for (int s = 0; s < count; ++s) {
        QComboBox* slot = MakeTileCombo();
        slot->setObjectName(QStringLiteral("slot%1").arg(s));
        connect(slot, &QComboBox::currentIndexChanged, this, [this] { Rebuild(); });
        m_slotForm->addRow(tr("Tile %1:").arg(s + 1), slot);
        m_slots.push_back(slot);
    }
    Rebuild();
}

QComboBox* CTileEditorDlg::MakeTileCombo()
{
    auto* combo = new QComboBox(this);
    CMaterialDatabase* database = GetMaterialDatabase();
    for (int i = 0; i < database->GetCount(); ++i) {
        CMaterial* material = database->GetAt(i);
        if (IsTileMaterial(material))
            combo->addItem(QString::fromStdString(material->GetDisplayName() + "  " + material->GetSizeText()),
                QVariant::fromValue<void*>(material));
    }
    return combo;
}

QLineEdit* CTileEditorDlg::RepeatEdit(int index) const
{
    return index >= 0 && index < 4 ? m_repeat[index] : nullptr;
}

bool CTileEditorDlg::IsFreeGrid() const
{
    return m_layout->currentData().toInt() == kFreeTileLayoutId;
}

void CTileEditorDlg::FreeTiles(std::vector<CMaterial*>& materials, std::vector<TslFreeTile>& tiles) const
{
    materials.clear();
    tiles.clear();
    for (const CTileGridEditor::Tile& laid : m_grid->GetTiles()) {
        auto it = std::find(materials.begin(), materials.end(), laid.material);
        if (it == materials.end())
            it = materials.insert(materials.end(), laid.material);
        tiles.push_back({ static_cast<int>(it - materials.begin()), laid.position, laid.turned });
    }
}

bool CTileEditorDlg::ReadRepeats(TslPoint& across, TslPoint& down) const
{
    int32_t values[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!ReadLength(m_repeat[i]->text(), values[i]))
            return false;
    across = { values[0], values[1] };
    down = { values[2], values[3] };
    return true;
}

void CTileEditorDlg::ShowRepeats(TslPoint across, TslPoint down)
{
    const int32_t values[4] = { across.x, across.y, down.x, down.y };
    for (int i = 0; i < 4; ++i)
        m_repeat[i]->setText(LengthText(values[i]));
}

void CTileEditorDlg::OnGridChanged()
{
    // Until the user sets them, the repeats step by the tiles' extent, which
    // is right for every pattern that fills a rectangle.
    if (!m_repeatsTyped) {
        TslRect extent { 0, 0, 0, 0 };
        for (const CTileGridEditor::Tile& tile : m_grid->GetTiles()) {
            const TslRect r = CTileGridEditor::TileRect(tile);
            extent.right = std::max(extent.right, r.right);
            extent.bottom = std::max(extent.bottom, r.bottom);
        }
        int32_t left = extent.right;
        int32_t top = extent.bottom;
        for (const CTileGridEditor::Tile& tile : m_grid->GetTiles()) {
            left = std::min(left, tile.position.x);
            top = std::min(top, tile.position.y);
        }
        ShowRepeats({ extent.right - left, 0 }, { 0, extent.bottom - top });
    }
    RebuildFree();
}

void CTileEditorDlg::RebuildFree()
{
    TslPoint across;
    TslPoint down;
    std::vector<CMaterial*> materials;
    std::vector<TslFreeTile> tiles;
    FreeTiles(materials, tiles);
    m_grid->SetRepeats({}, {});
    std::string reason;
    if (!ReadRepeats(across, down)) {
        reason = tr("A repeat is not a length.").toStdString();
    } else {
        m_grid->SetRepeats(across, down);
        auto pattern = std::make_unique<CTilePattern>();
        if (pattern->BuildFree(materials, tiles, across, down, &reason)) {
            pattern->SetRotateAngle(m_angle->value() * std::numbers::pi / 180.0);
            m_preview->SetPattern(pattern.get());
            m_working = std::move(pattern);
        }
    }
    if (!reason.empty()) {
        m_preview->SetPattern(nullptr);
        m_working = std::make_unique<CTilePattern>();
    }
    m_status->setText(reason.empty() ? tr("The tiles cover the floor.") : QString::fromStdString(reason));
    m_preview->update();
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
    if (IsFreeGrid()) {
        RebuildFree();
        return;
    }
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
    if (pattern->IsFreeLayout()) {
        std::vector<CTileGridEditor::Tile> tiles;
        for (const TslFreeTile& placed : pattern->GetFreeTiles())
            tiles.push_back({ pattern->GetMaterial(placed.materialSlot), placed.position, placed.turned });
        m_grid->SetTiles(tiles);
        ShowRepeats(pattern->GetFreeHorizontalRepeat(), pattern->GetFreeVerticalRepeat());
        m_repeatsTyped = true;
    }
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
    CTilePatternRegistry* registry = GetTilePatternRegistry();
    if (IsFreeGrid()) {
        std::vector<CMaterial*> materials;
        std::vector<TslFreeTile> tiles;
        FreeTiles(materials, tiles);
        TslPoint across;
        TslPoint down;
        if (!ReadRepeats(across, down)) {
            Warn(tr("Enter the repeats as lengths."));
            return false;
        }
        const bool existed = registry->FindPattern(name) != nullptr;
        std::string reason;
        if (registry->CreateFreePattern(
                name, materials, tiles, across, down, m_angle->value() * std::numbers::pi / 180.0, &reason)
            == nullptr) {
            Warn(tr("The pattern was not saved: %1").arg(QString::fromStdString(reason)));
            return false;
        }
        SaveTilePatternFile(GetAppDataPath(kAppDataTilePattern));
        if (!existed)
            m_saved->addItem(QString::fromStdString(name));
        return true;
    }
    std::vector<CMaterial*> materials = ChosenMaterials();
    for (const CMaterial* material : materials) {
        if (material == nullptr) {
            Warn(tr("Choose a tile for every place of the layout. Tiles need a width and a length in the material "
                    "database."));
            return false;
        }
    }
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
