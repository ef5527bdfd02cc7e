#include "dialogs/room/RoomFloorPage.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "widgets/MaterialCombo.h"
#include "widgets/RegionPicker.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/MessageHelper.h"
#include "projectfile/FieldValidators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString BorderName(int number)
{
    return QStringLiteral("Border#%1").arg(number);
}

// A length text in (0, 400 m], parsed in the user's settings.
bool ParseWidth(const QString& text, int& value)
{
    std::string s = text.toStdString();
    if (ValidateTextField(s, 1, 0, nullptr, kInvalidFieldMessageId, 0, 0) == 0)
        return false;
    value = 0;
    GetUnitService()->ParseLength(s, value);
    return value > 0 && value <= kMaximumShapeSize;
}

} // namespace

CRoomFloorPage::CRoomFloorPage(CRoomShape* room, QWidget* parent)
    : CRoomPage(room, parent)
{
    BuildControls();
    ReadFloor();
}

void CRoomFloorPage::BuildControls()
{
    m_list = new QComboBox;
    m_add = new QPushButton(QStringLiteral("Add Border"));
    m_delete = new QPushButton(QStringLiteral("Delete Border"));
    m_picker = new CRegionPicker;
    m_picker->setMinimumSize(120, 90);
    m_materialCombo = new CMaterialCombo;
    m_widthEdit = new QLineEdit;
    m_miter = new QCheckBox(QStringLiteral("Miter cut"));
    m_inward = new QCheckBox(QStringLiteral("Lay inward"));
    const char* const names[3] = { "Room and holes", "Room only", "Holes only" };
    auto* types = new QVBoxLayout;
    MakeRadioGroup(m_type, names, types, [this](int type) { OnType(type); });
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Select Border:")), 0, 0);
    top->addWidget(m_list, 0, 1);
    top->addWidget(m_add, 1, 0);
    top->addWidget(m_delete, 1, 1);
    top->addWidget(m_picker, 0, 2, 2, 1);
    auto* box = new QGroupBox(QStringLiteral("Border Properties"));
    auto* form = new QFormLayout(box);
    form->addRow(QStringLiteral("Border Material:"), m_materialCombo);
    form->addRow(QStringLiteral("Width:"), m_widthEdit);
    auto* cuts = new QVBoxLayout;
    cuts->addWidget(m_miter);
    cuts->addWidget(m_inward);
    form->addRow(QStringLiteral("Cut Style:"), cuts);
    form->addRow(QStringLiteral("Border Type:"), types);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box);

    connect(m_add, &QPushButton::clicked, this, &CRoomFloorPage::OnAddBorder);
    connect(m_delete, &QPushButton::clicked, this, &CRoomFloorPage::OnDeleteBorder);
    connect(m_list, &QComboBox::activated, this, [this] { OnSelectBorder(); });
    connect(m_materialCombo, &QComboBox::currentIndexChanged, this, &CRoomFloorPage::OnMaterialChanged);
    connect(m_miter, &QCheckBox::clicked, this, &CRoomFloorPage::OnMiterCut);
    connect(m_inward, &QCheckBox::clicked, this, &CRoomFloorPage::OnLayInward);
    connect(m_widthEdit, &QLineEdit::editingFinished, this, [this] { OnWidthKillFocus(); });
    connect(m_widthEdit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(m_picker, &CRegionPicker::RingClicked, this, &CRoomFloorPage::OnRingClicked);
}

void CRoomFloorPage::ReadFloor()
{
    int oneFoot = 0;
    GetUnitService()->ParseLengthInSystem("1'0\"", 0, oneFoot);
    m_widthEdit->setText(FormatLength(oneFoot));
    CFloorShape* floor = m_room != nullptr ? m_room->GetFloor() : nullptr;
    const int count = floor != nullptr ? std::min(floor->GetBorderCount(), kMaxBorders) : 0;
    for (int i = 0; i < count; ++i) {
        CBorderShape* border = floor->GetBorderAt(i);
        if (border == nullptr)
            continue;
        m_entries.push_back({ border, border->GetMaterial(), border->GetHeight(), border->GetCutStyle(),
            border->GetBorderType() });
        m_list->addItem(BorderName(static_cast<int>(m_entries.size())));
        m_picker->AddRing();
    }
    if (!m_entries.empty()) {
        m_list->setCurrentIndex(0);
        m_picker->SetSelectedRing(1);
        ShowEntry(m_entries.front());
    } else {
        m_miter->setEnabled(false);
        m_inward->setEnabled(false);
        m_showing = true;
        m_materialCombo->setCurrentIndex(m_materialCombo->count() - 1);
        m_showing = false;
    }
    UpdateControls();
}

CRoomFloorPage::BorderEntry* CRoomFloorPage::SelectedEntry()
{
    const int index = m_list->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return nullptr;
    return &m_entries[static_cast<size_t>(index)];
}

void CRoomFloorPage::ShowEntry(const BorderEntry& entry)
{
    m_showing = true;
    m_materialCombo->SelectMaterial(entry.material);
    m_widthEdit->setText(FormatLength(entry.width));
    m_miter->setChecked(entry.cutStyle != 0);
    m_inward->setChecked(entry.cutStyle == 2);
    m_inward->setEnabled(entry.cutStyle != 0);
    if (entry.borderType >= 0 && entry.borderType < 3)
        m_type[entry.borderType]->setChecked(true);
    m_showing = false;
}

void CRoomFloorPage::UpdateControls()
{
    const bool any = !m_entries.empty();
    for (QWidget* w : std::initializer_list<QWidget*> {
             m_list, m_delete, m_materialCombo, m_widthEdit, m_type[0], m_type[1], m_type[2], m_miter })
        w->setEnabled(any);
    if (!any)
        m_inward->setEnabled(false);
    m_add->setEnabled(static_cast<int>(m_entries.size()) < kMaxBorders);
}

void CRoomFloorPage::RenameItems()
{
    for (int i = 0; i < m_list->count(); ++i)
        m_list->setItemText(i, BorderName(i + 1));
}

void CRoomFloorPage::OnAddBorder()
{
    SetModified();
    if (static_cast<int>(m_entries.size()) >= kMaxBorders)
        return;
    int width = 0;
    GetUnitService()->ParseLength(m_widthEdit->text().toStdString(), width);
    BorderEntry entry;
    entry.material = m_materialCombo->GetSelectedMaterial();
    entry.width = width;
    entry.cutStyle = 1;
    entry.borderType = 1;
    m_entries.push_back(entry);
    m_list->addItem(BorderName(static_cast<int>(m_entries.size())));
    m_list->setCurrentIndex(m_list->count() - 1);
    m_picker->AddRing();
    UpdateControls();
    ShowEntry(entry);
}

void CRoomFloorPage::OnDeleteBorder()
{
    SetModified();
    const int index = m_list->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    m_entries.erase(m_entries.begin() + index);
    m_list->removeItem(index);
    m_picker->RemoveRing();
    UpdateControls();
    if (m_entries.empty())
        return;
    RenameItems();
    const int next = std::min(index, static_cast<int>(m_entries.size()) - 1);
    m_list->setCurrentIndex(next);
    OnSelectBorder();
}

void CRoomFloorPage::OnSelectBorder()
{
    SetModified();
    m_picker->SetSelectedRing(m_list->currentIndex() + 1);
    if (const BorderEntry* entry = SelectedEntry())
        ShowEntry(*entry);
}

void CRoomFloorPage::OnRingClicked(int ring)
{
    if (ring == m_list->currentIndex() + 1 || m_list->currentIndex() < 0)
        return;
    m_list->setCurrentIndex(ring - 1);
    OnSelectBorder();
}

void CRoomFloorPage::OnMaterialChanged()
{
    if (m_showing)
        return;
    SetModified();
    BorderEntry* entry = SelectedEntry();
    if (entry == nullptr && !m_entries.empty())
        entry = &m_entries.front();
    if (entry != nullptr)
        entry->material = m_materialCombo->GetSelectedMaterial();
}

void CRoomFloorPage::OnMiterCut()
{
    SetModified();
    if (!m_miter->isChecked())
        m_inward->setChecked(false);
    m_inward->setEnabled(m_miter->isChecked());
    if (BorderEntry* entry = SelectedEntry())
        entry->cutStyle = !m_miter->isChecked() ? 0 : (m_inward->isChecked() ? 2 : 1);
}

void CRoomFloorPage::OnLayInward()
{
    SetModified();
    if (m_inward->isChecked())
        m_miter->setChecked(true);
    if (BorderEntry* entry = SelectedEntry())
        entry->cutStyle = m_inward->isChecked() ? 2 : (m_miter->isChecked() ? 1 : 0);
}

void CRoomFloorPage::OnType(int type)
{
    SetModified();
    if (BorderEntry* entry = SelectedEntry())
        entry->borderType = type;
}

bool CRoomFloorPage::OnWidthKillFocus()
{
    int value = 0;
    if (!ParseWidth(m_widthEdit->text(), value))
        return false;
    std::string text = m_widthEdit->text().toStdString();
    m_widthEdit->setText(QString::fromStdString(NormalizeLengthText(text)));
    if (BorderEntry* entry = SelectedEntry())
        entry->width = value;
    return true;
}

bool CRoomFloorPage::OnApply()
{
    OnWidthKillFocus();
    std::string text = m_widthEdit->text().toStdString();
    if (ValidateTextField(text, 1, 0, nullptr, kInvalidFieldMessageId, 1, 0) == 0) {
        FocusField(m_widthEdit);
        return false;
    }
    int value = 0;
    GetUnitService()->ParseLength(text, value);
    if (ValidateRangeField(&value, 0, kMaximumShapeSize, 0, nullptr, kSizeOutOfRangeMessageId, 1) == 0) {
        FocusField(m_widthEdit);
        return false;
    }
    CFloorShape* floor = m_room != nullptr ? m_room->GetFloor() : nullptr;
    if (floor == nullptr)
        return true;
    for (BorderEntry& entry : m_entries)
        if (entry.border == nullptr)
            entry.border = floor->AddBorder(entry.width, entry.borderType, entry.cutStyle);
    for (int i = 0; i < floor->GetBorderCount();) {
        CBorderShape* border = floor->GetBorderAt(i);
        const bool held = std::any_of(m_entries.begin(), m_entries.end(),
            [border](const BorderEntry& e) { return e.border == border; });
        if (held)
            ++i;
        else
            floor->RemoveBorderAt(i);
    }
    for (BorderEntry& entry : m_entries) {
        entry.border->SetCutStyle(entry.cutStyle);
        entry.border->SetBorderType(entry.borderType);
        entry.border->SetMaterial(entry.material);
        entry.border->SetHeight(entry.width);
    }
    // New and rewritten borders take their strips from the rebuild.
    floor->NotifyChanged();
    return true;
}
