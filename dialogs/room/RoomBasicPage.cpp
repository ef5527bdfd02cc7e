#include "dialogs/room/RoomBasicPage.h"

#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "widgets/MaterialCombo.h"
#include "core/DefaultLists.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "materials/Material.h"
#include "platform/MessageHelper.h"
#include "projectfile/FieldValidators.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

constexpr unsigned int kNoLabelMessageId = 41460u;
constexpr unsigned int kBadDimensionMessageId = 41461u;

bool HasArcSide(CPolygonShape* outline)
{
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        CLineShape* side = outline->GetSideAt(i);
        if (side != nullptr && std::fabs(side->GetArcHeight()) >= 0.0005)
            return true;
    }
    return false;
}

CObjectList* LabelNames(int kind)
{
    switch (kind) {
    case 26:
        return GetDefaultLists()->GetRoomNames();
    case 27:
        return GetDefaultLists()->GetHallwayNames();
    case 28:
        return GetDefaultLists()->GetClosetNames();
    case 30:
        return GetDefaultLists()->GetLandingNames();
    default:
        return nullptr;
    }
}

std::string Trimmed(const QString& text)
{
    return text.trimmed().toStdString();
}

} // namespace

CRoomBasicPage::CRoomBasicPage(CRoomShape* room, QWidget* parent)
    : CRoomPage(room, parent)
{
    BuildControls();
    ReadRoom();
}

void CRoomBasicPage::BuildControls()
{
    m_widthEdit = new QLineEdit;
    m_lengthEdit = new QLineEdit;
    m_labelCombo = new QComboBox;
    m_labelCombo->setEditable(true);
    m_labelCombo->setInsertPolicy(QComboBox::NoInsert);
    // The label is what the user types; no inline completion takes a listed
    // one in its place.
    m_labelCombo->setCompleter(nullptr);
    m_materialCombo = new CMaterialCombo;
    m_infoEdit = new QPlainTextEdit;
    auto* directions = new QHBoxLayout;
    MakeRadioGroup(m_direction, kDirectionNames, directions, [this](int) { SetModified(); });
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Width:"), m_widthEdit);
    form->addRow(QStringLiteral("Length:"), m_lengthEdit);
    form->addRow(QStringLiteral("Label:"), m_labelCombo);
    auto* materialBox = new QGroupBox(QStringLiteral("Material "));
    auto* materialForm = new QFormLayout(materialBox);
    materialForm->addRow(QStringLiteral("Material:"), m_materialCombo);
    materialForm->addRow(QStringLiteral("Layout Direction: "), directions);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(materialBox);
    layout->addWidget(new QLabel(QStringLiteral("Additional Information:")));
    layout->addWidget(m_infoEdit);

    connect(m_widthEdit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(m_lengthEdit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(m_infoEdit, &QPlainTextEdit::textChanged, this, [this] { SetModified(); });
    connect(m_labelCombo, &QComboBox::editTextChanged, this, [this] { SetModified(); });
    connect(m_labelCombo, &QComboBox::currentIndexChanged, this, [this] { SetModified(); });
    connect(m_materialCombo, &QComboBox::currentIndexChanged, this, [this] { SetModified(); });
}

void CRoomBasicPage::ReadRoom()
{
    CFloorShape* floor = m_room != nullptr ? m_room->GetFloor() : nullptr;
    if (floor == nullptr)
        return;
    CRegionShape* region = floor->GetFloorRegion();
    CPolygonShape* outline = region != nullptr ? region->GetOutlinePolygon() : nullptr;
    TslRect rect {};
    if (outline != nullptr && IsAxisAlignedRectangle(outline, rect) && !HasArcSide(outline)) {
        m_widthEdit->setText(FormatLength(rect.right - rect.left));
        m_lengthEdit->setText(FormatLength(rect.bottom - rect.top));
        m_sizeLocked = false;
    } else {
        m_widthEdit->setEnabled(false);
        m_lengthEdit->setEnabled(false);
        m_sizeLocked = true;
    }

    CPlanRegionShape* plan = floor->GetPlanRegion();
    CMaterial* material = plan != nullptr ? plan->GetMaterial() : nullptr;
    m_materialCombo->setCurrentIndex(m_materialCombo->count() - 1);
    if (material != nullptr) {
        if (material->GetType() == CMaterial::kTilePattern)
            m_materialCombo->SelectMaterial(material);
        for (int i = 0; i < m_materialCombo->count(); ++i) {
            CMaterial* entry = m_materialCombo->GetItemMaterial(i);
            if (entry != nullptr && entry->GetId() == material->GetId()) {
                m_materialCombo->setCurrentIndex(i);
                break;
            }
        }
    }

    int choice = 0;
    if (floor->GetDirection() == 8)
        choice = 2;
    else if (plan != nullptr && plan->GetDirection() == 0)
        choice = 1;
    m_direction[choice]->setChecked(true);

    if (CObjectList* names = LabelNames(m_room->GetType())) {
        for (int i = 0; i < names->GetCount(); ++i) {
            const auto* name = static_cast<const std::string*>(names->GetAt(i));
            const QString text = QString::fromStdString(*name);
            bool known = false;
            for (int j = 0; j < m_labelCombo->count() && !known; ++j)
                known = m_labelCombo->itemText(j).startsWith(text, Qt::CaseInsensitive);
            if (!known)
                m_labelCombo->addItem(text);
        }
    }
    if (const std::string name = m_room->GetName(); !name.empty())
        m_label = name;
    if (const std::string& info = m_room->GetAdditionMessage(); !info.empty())
        m_additionalInfo = info;
    m_labelCombo->setEditText(QString::fromStdString(m_label));
    m_infoEdit->setPlainText(QString::fromStdString(m_additionalInfo));
}

int CRoomBasicPage::Choice() const
{
    for (int i = 0; i < 3; ++i)
        if (m_direction[i]->isChecked())
            return i;
    return 0;
}

bool CRoomBasicPage::OnKillActive()
{
    m_label = m_labelCombo->currentText().toStdString();
    m_additionalInfo = m_infoEdit->toPlainText().toStdString();
    if (Trimmed(m_labelCombo->currentText()).empty()) {
        GetMessageHelper()->Warning(kNoLabelMessageId);
        m_labelCombo->setFocus();
        if (m_labelCombo->lineEdit() != nullptr)
            m_labelCombo->lineEdit()->selectAll();
        return false;
    }
    if (!m_sizeLocked) {
        const int system = GetSystemSetting()->GetMeasurementSystem();
        std::string widthText = m_widthEdit->text().toStdString();
        std::string lengthText = m_lengthEdit->text().toStdString();
        int width = 0;
        int length = 0;
        if (ValidateTextField(widthText, 1, 0, nullptr, kBadDimensionMessageId, 1, 0) == 0
            || !GetUnitService()->ParseLengthInSystem(widthText, system, width)) {
            FocusField(m_widthEdit);
            return false;
        }
        if (ValidateTextField(lengthText, 1, 0, nullptr, kBadDimensionMessageId, 1, 0) == 0
            || !GetUnitService()->ParseLengthInSystem(lengthText, system, length)) {
            FocusField(m_lengthEdit);
            return false;
        }
        if (ValidateRangeField(&width, 0, kMaximumShapeSize, 0, nullptr, kSizeOutOfRangeMessageId, 1) == 0) {
            FocusField(m_widthEdit);
            return false;
        }
        if (ValidateRangeField(&length, 0, kMaximumShapeSize, 0, nullptr, kSizeOutOfRangeMessageId, 1) == 0) {
            FocusField(m_lengthEdit);
            return false;
        }
        m_width = width;
        m_length = length;
    }
    m_material = m_materialCombo->GetSelectedMaterial();
    m_validated = true;
    WriteLayoutDirection(true);
    return true;
}

bool CRoomBasicPage::OnApply()
{
    OnKillActive();
    return true;
}

void CRoomBasicPage::WriteLayoutDirection(bool withOther)
{
    CFloorShape* floor = m_room != nullptr ? m_room->GetFloor() : nullptr;
    if (floor == nullptr)
        return;
    switch (Choice()) {
    case 0:
        floor->SetDirection(1);
        break;
    case 1:
        floor->SetDirection(0);
        break;
    default:
        if (withOther)
            floor->SetDirection(8);
        break;
    }
}

void CRoomBasicPage::ApplyToRoom()
{
    CFloorShape* floor = m_room != nullptr ? m_room->GetFloor() : nullptr;
    if (floor == nullptr || !m_validated)
        return;
    floor->SetMaterial(m_material);
    WriteLayoutDirection(false);
    m_room->SetName(m_label);
    m_room->SetAdditionMessage(m_additionalInfo);
    if (m_width > 0 && m_length > 0) {
        const TslRect bounds = m_room->GetBoundingRect();
        const TslPoint corners[4] = { { bounds.left, bounds.top }, { bounds.left + m_width, bounds.top },
            { bounds.left + m_width, bounds.top + m_length }, { bounds.left, bounds.top + m_length } };
        // The corner that the room's turn brings to its first wall starts
        // it; a turn within an eighth of a quarter either way counts as that
        // quarter.
        const int k = static_cast<int>((m_room->GetAngle() + std::numbers::pi / 4) / (std::numbers::pi / 2));
        const int n = m_room->GetWallCount();
        for (int i = 0; i < n; ++i) {
            CLineShape* side = m_room->GetSideOfWall(m_room->GetWallAt(i));
            if (side == nullptr)
                continue;
            const TslPoint& head = corners[((k + i) % n) % 4];
            const TslPoint& tail = corners[((k + i + 1) % n) % 4];
            side->SetHead(head.x, head.y);
            side->SetTail(tail.x, tail.y);
        }
        m_room->SetFloorUpdatePending(1);
        m_room->SetCeilingUpdatePending(1);
    }
    m_room->NotifyChanged();
}
