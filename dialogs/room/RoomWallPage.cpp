#include "dialogs/room/RoomWallPage.h"

#include "FloorPlan/SizeEntryEdit.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "widgets/MaterialCombo.h"
#include "widgets/ShapePreview.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "dialogs/room/WallPreview.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "platform/MessageHelper.h"
#include "projectfile/FieldValidators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// Marks the combo entry that stands for several materials.
constexpr int kSeveralRole = Qt::UserRole + 1;

CRoomWallPage::WallLayerDialog& InstalledWallLayerDialog()
{
    static CRoomWallPage::WallLayerDialog dialog;
    return dialog;
}

int MaterialIdOf(CMaterial* material)
{
    return material != nullptr ? material->GetId() : 0;
}

CMaterial* RegionMaterial(CWallLayer* layer)
{
    CPlanRegionShape* region = layer != nullptr ? layer->GetPlanRegionAt(0) : nullptr;
    return region != nullptr ? region->GetMaterial() : nullptr;
}

CWallRecord ReadWall(CWallShape* wall, int index)
{
    CWallRecord record;
    record.wallIndex = index;
    record.used = wall->GetUsed();
    record.visible = wall->GetVisible();
    record.height = wall->GetBandHeight(0);
    CWallLayerManager* layers = wall->GetLayerManager();
    const int count = layers != nullptr ? layers->GetCount() : 0;
    if (count == 1) {
        CWallLayer* layer = layers->GetLayerAt(0);
        const int direction = layer != nullptr ? layer->GetDirection() : 1;
        record.direction = direction == 1 ? 0 : (direction == 0 ? 1 : 2);
        record.material = RegionMaterial(layer);
        record.materialId = MaterialIdOf(record.material);
        return record;
    }
    bool allOne = true;
    bool allZero = true;
    bool sameMaterial = true;
    CMaterial* first
        = count > 0 && layers->GetLayerAt(0) != nullptr ? layers->GetLayerAt(0)->GetMaterial() : nullptr;
    for (int i = 0; i < count; ++i) {
        CWallLayer* layer = layers->GetLayerAt(i);
        if (layer == nullptr)
            continue;
        allOne = allOne && layer->GetDirection() == 1;
        allZero = allZero && layer->GetDirection() == 0;
        sameMaterial = sameMaterial && layer->GetMaterial() == first;
    }
    record.direction = allOne ? 0 : (allZero ? 1 : 2);
    if (sameMaterial) {
        record.material = first;
        record.materialId = MaterialIdOf(first);
    } else {
        record.materialId = CWallRecord::kSeveralMaterials;
    }
    return record;
}

} // namespace

void CRoomWallPage::SetWallLayerDialog(WallLayerDialog dialog)
{
    InstalledWallLayerDialog() = std::move(dialog);
}

CRoomWallPage::CRoomWallPage(CRoomShape* room, QWidget* parent)
    : CRoomPage(room, parent)
{
    BuildWallRecords();
    BuildControls();
    if (m_room == nullptr)
        return;
    m_list->addItem(QStringLiteral("All Walls"));
    for (int i = 0; i < m_room->GetWallCount(); ++i)
        m_list->addItem(QStringLiteral("Wall #%1").arg(i + 1));
    m_list->setCurrentIndex(AllWallsAgree() ? 0 : (m_list->count() > 1 ? 1 : 0));
    ShowRecord();
    ReadOutline();
    m_preview->SetRoom(m_room);
    m_preview->SetRecords(&m_records);
}

void CRoomWallPage::BuildControls()
{
    m_list = new QComboBox;
    m_missing = new QCheckBox(QStringLiteral("Missing wall"));
    m_display = new QCheckBox(QStringLiteral("Display wall"));
    m_materialCombo = new CMaterialCombo;
    m_heightEdit = new QLineEdit;
    m_wallLayer = new QPushButton(QStringLiteral("Set Wall Layer..."));
    m_wallLayer->setEnabled(static_cast<bool>(InstalledWallLayerDialog()));
    m_outline = new CShapePreview;
    m_outline->setMinimumSize(120, 90);
    m_preview = new CWallPreview;
    m_preview->setMinimumSize(240, 80);
    const char* const names[3] = { "From wall to wall", "From the floor onto the walls", "Other" };
    auto* directions = new QVBoxLayout;
    MakeRadioGroup(m_direction, names, directions, [this](int) { StoreAndShow(); });
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Select Wall:")), 0, 0);
    top->addWidget(m_list, 0, 1);
    top->addWidget(m_missing, 1, 0);
    top->addWidget(m_display, 1, 1);
    top->addWidget(m_outline, 0, 2, 2, 1);
    auto* box = new QGroupBox(QStringLiteral("Wall Properties"));
    auto* form = new QFormLayout(box);
    form->addRow(QStringLiteral("Wall Material:"), m_materialCombo);
    form->addRow(QStringLiteral("Wall Height:"), m_heightEdit);
    form->addRow(QStringLiteral("Layout Direction:"), directions);
    form->addRow(QStringLiteral("Wall Layer:"), m_wallLayer);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box);
    layout->addWidget(m_preview, 1);

    connect(m_list, &QComboBox::activated, this, [this] { OnWallSelChange(); });
    connect(m_outline, &CShapePreview::EdgeClicked, this, &CRoomWallPage::OnPreviewPick);
    connect(m_materialCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showing)
            StoreAndShow();
    });
    connect(m_heightEdit, &QLineEdit::editingFinished, this, &CRoomWallPage::OnHeightKillFocus);
    connect(m_heightEdit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(m_missing, &QCheckBox::clicked, this, [this] {
        SetModified();
        m_display->setEnabled(!m_missing->isChecked());
    });
    connect(m_display, &QCheckBox::clicked, this, [this] { SetModified(); });
    connect(m_wallLayer, &QPushButton::clicked, this, &CRoomWallPage::OnSetWallLayer);
}

void CRoomWallPage::ReadOutline()
{
    CFloorShape* floor = m_room->GetFloor();
    CRegionShape* region = floor != nullptr ? floor->GetFloorRegion() : nullptr;
    CPolygonShape* outline = region != nullptr ? region->GetOutlinePolygon() : nullptr;
    if (outline == nullptr)
        return;
    std::vector<TslPoint> points;
    for (int i = 0; i < outline->GetPointCount(); ++i)
        points.push_back(outline->GetPointAt(i));
    m_outline->SetOutline(points.data(), static_cast<int>(points.size()), outline->GetBoundingRect());
}

void CRoomWallPage::BuildWallRecords()
{
    m_records.clear();
    if (m_room == nullptr)
        return;
    for (int i = 0; i < m_room->GetWallCount(); ++i)
        if (CWallShape* wall = m_room->GetWallAt(i))
            m_records.push_back(ReadWall(wall, i));
    if (m_records.empty())
        return;
    CWallRecord all = m_records.front();
    if (!AllWallsAgree()) {
        all.used = 1;
        all.visible = 0;
        all.direction = 1;
        all.materialId = 0;
        all.material = nullptr;
    }
    all.wallIndex = -1;
    m_records.insert(m_records.begin(), all);
}

bool CRoomWallPage::AllWallsAgree() const
{
    // Before the "All Walls" record is put first the walls start at 0.
    const size_t first = !m_records.empty() && m_records.front().wallIndex == -1 ? 1 : 0;
    for (size_t i = first + 1; i < m_records.size(); ++i)
        if (!m_records[i].SameSettings(m_records[first]))
            return false;
    return true;
}

CMaterial* CRoomWallPage::FindMaterial(const CWallRecord& record)
{
    if (record.materialId == 0 || record.materialId == CWallRecord::kSeveralMaterials)
        return nullptr;
    if (CMaterialDatabase* database = GetMaterialDatabase())
        if (CMaterial* material = database->FindById(record.materialId))
            return material;
    if (record.material != nullptr && record.material->GetId() == record.materialId)
        return record.material;
    return nullptr;
}

void CRoomWallPage::ShowRecord()
{
    if (m_room == nullptr || m_records.empty())
        return;
    const int selection = m_list->currentIndex();
    QWidget* controls[] = { m_display, m_missing, m_heightEdit, m_direction[0], m_direction[1],
        m_direction[2], m_materialCombo };
    if (selection < 0 || selection >= static_cast<int>(m_records.size())) {
        for (QWidget* w : controls)
            w->setEnabled(false);
        return;
    }
    m_showing = true;
    m_shownRecord = selection;
    const CWallRecord& record = m_records[static_cast<size_t>(selection)];
    m_outline->SetHighlight(selection - 1);
    m_preview->SetSelectedWall(selection - 1);
    for (QWidget* w : controls)
        w->setEnabled(true);
    m_missing->setChecked(record.used == 0);
    m_display->setChecked(record.visible != 0);
    m_display->setEnabled(!m_missing->isChecked());
    if (record.materialId == 0) {
        m_materialCombo->SelectMaterial(nullptr);
    } else if (record.materialId == CWallRecord::kSeveralMaterials) {
        int index = m_materialCombo->findData(true, kSeveralRole);
        if (index < 0) {
            m_materialCombo->addItem(QString());
            index = m_materialCombo->count() - 1;
            m_materialCombo->setItemData(index, true, kSeveralRole);
        }
        m_materialCombo->setCurrentIndex(index);
    } else {
        m_materialCombo->SelectMaterial(FindMaterial(record));
    }
    m_direction[record.direction >= 0 && record.direction < 3 ? record.direction : 0]->setChecked(true);
    m_heightEdit->setText(FormatLength(record.height));
    m_showing = false;
}

bool CRoomWallPage::ValidateHeightField(bool report)
{
    std::string text = m_heightEdit->text().toStdString();
    return ValidateLengthField(text, 0, nullptr, 0, kMaximumShapeSize, kInvalidFieldMessageId,
               kSizeOutOfRangeMessageId, report ? 1 : 0)
        != 0;
}

bool CRoomWallPage::StoreRecord()
{
    if (m_room == nullptr || m_records.empty())
        return true;
    if (!ValidateHeightField(false))
        return false;
    std::string text = m_heightEdit->text().trimmed().toStdString();
    int height = 0;
    if (CompleteFeetInchText(text) == 0
        || !GetUnitService()->ParseLengthInSystem(text, GetSystemSetting()->GetMeasurementSystem(), height))
        return false;
    CWallRecord values;
    const int entry = m_materialCombo->currentIndex();
    if (entry >= 0 && m_materialCombo->itemData(entry, kSeveralRole).toBool()) {
        values.materialId = CWallRecord::kSeveralMaterials;
    } else if (CMaterial* material = m_materialCombo->GetItemMaterial(entry)) {
        values.materialId = material->GetId();
        values.material = material;
    }
    values.height = height;
    values.used = m_missing->isChecked() ? 0 : 1;
    values.visible = m_display->isChecked() ? 1 : 0;
    values.direction = 0;
    for (int i = 0; i < 3; ++i) {
        if (m_direction[i]->isChecked()) {
            values.direction = i;
            break;
        }
    }
    auto take = [](CWallRecord& record, const CWallRecord& from) {
        const int wall = record.wallIndex;
        record = from;
        record.wallIndex = wall;
    };
    const int selection = m_list->currentIndex();
    if (m_shownRecord == 0) {
        for (CWallRecord& record : m_records)
            take(record, values);
    } else if (selection == 0) {
        const CWallRecord all = m_records.front();
        for (size_t i = 1; i < m_records.size(); ++i)
            take(m_records[i], all);
    } else if (m_shownRecord > 0 && m_shownRecord < static_cast<int>(m_records.size())) {
        take(m_records[static_cast<size_t>(m_shownRecord)], values);
    }
    m_preview->update();
    return true;
}

void CRoomWallPage::StoreAndShow()
{
    SetModified();
    StoreRecord();
    ShowRecord();
}

void CRoomWallPage::OnWallSelChange()
{
    SetModified();
    if (!StoreRecord())
        return;
    ShowRecord();
}

void CRoomWallPage::OnPreviewPick()
{
    SetModified();
    const int wall = m_outline->GetHighlight();
    if (wall == -1)
        return;
    m_list->setCurrentIndex(wall + 1);
    OnWallSelChange();
}

void CRoomWallPage::OnHeightKillFocus()
{
    std::string text = m_heightEdit->text().toStdString();
    m_heightEdit->setText(QString::fromStdString(NormalizeLengthText(text)));
    if (StoreRecord())
        ShowRecord();
}

void CRoomWallPage::OnSetWallLayer()
{
    const WallLayerDialog& dialog = InstalledWallLayerDialog();
    if (m_room == nullptr || !dialog)
        return;
    std::vector<CWallShape*> walls;
    const int selection = m_list->currentIndex();
    if (selection == 0) {
        for (int i = 0; i < m_room->GetWallCount(); ++i)
            walls.push_back(m_room->GetWallAt(i));
    } else if (selection > 0) {
        walls.push_back(m_room->GetWallAt(selection - 1));
    }
    if (!dialog(walls.data(), static_cast<int>(walls.size())))
        return;
    BuildWallRecords();
    ShowRecord();
}

bool CRoomWallPage::OnKillActive()
{
    if (StoreRecord())
        return true;
    if (!ValidateHeightField(true))
        FocusField(m_heightEdit);
    return false;
}

void CRoomWallPage::ApplyToRoom()
{
    if (m_room == nullptr || m_records.empty())
        return;
    for (const CWallRecord& record : m_records) {
        CWallShape* wall = record.wallIndex >= 0 ? m_room->GetWallAt(record.wallIndex) : nullptr;
        if (wall == nullptr)
            continue;
        CWallLayerManager* layers = wall->GetLayerManager();
        const int count = layers != nullptr ? layers->GetCount() : 0;
        // A material the page cannot find again (no longer in the database)
        // leaves the layers' own materials as they are.
        CMaterial* material = FindMaterial(record);
        const bool setMaterial = record.materialId == 0 || material != nullptr;
        for (int i = 0; i < count; ++i) {
            CWallLayer* layer = layers->GetLayerAt(i);
            if (layer == nullptr)
                continue;
            if (setMaterial)
                layer->SetMaterial(material);
            if (record.direction == 0)
                layer->SetDirection(1);
            else if (record.direction == 1)
                layer->SetDirection(0);
        }
        wall->SetHeight(record.height);
        wall->SetUsed(record.used);
        wall->SetVisible(record.visible);
    }
}
