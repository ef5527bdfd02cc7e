#include "FloorPlan/Dialogs/DoorSettingsDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "FloorPlan/Dialogs/OpeningFields.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "widgets/LineItemCombo.h"
#include "widgets/SystemMeasureEdit.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/FieldValidators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>


using namespace DialogFields;

namespace {

constexpr int kLineItemId = 1390;
constexpr int kWidthId = 1038;
constexpr int kHeightId = 1039;
constexpr int kDepthId = 1037;
constexpr int kLabelId = 1269;
constexpr int kStyleId = 1268;

} // namespace

CDoorSettingsDlg::CDoorSettingsDlg(CDoorShape* door, QWidget* parent)
    : QDialog(parent)
    , m_ignoreArea(GetSystemSetting()->GetIgnoreDoorArea())
    , m_label(GetSystemSetting()->GetDefDoorLabel())
    , m_labels(GetSystemSetting()->GetDoorLabelList())
    , m_door(door)
    , m_wallThickness(GetSystemSetting()->GetDefWallThick())
{
    setWindowTitle(QStringLiteral("Door Settings"));
    m_width = ParseImperial("3'0\"");
    m_height = ParseImperial("6'0\"");
    m_depthText = FormatLength(m_wallThickness);
    GetUnitService()->ParseLength(m_depthText, m_depth);
    if (m_door != nullptr) {
        m_ignoreArea = m_door->GetIgnoreArea();
        m_width = m_door->GetWidth();
        m_height = m_door->GetHeight();
        m_depth = m_door->GetDepth();
        SetDoorType(m_door->GetStyle());
    }

    m_lineItemCombo = new CLineItemCombo(this);
    m_lineItemCombo->setObjectName(QStringLiteral("lineItemCombo"));
    SetControlId(m_lineItemCombo, kLineItemId);
    m_widthEdit = MakeLengthEdit(this, "widthEdit", kWidthId);
    m_heightEdit = MakeLengthEdit(this, "heightEdit", kHeightId);
    m_depthEdit = MakeLengthEdit(this, "depthEdit", kDepthId);
    m_labelCombo = MakeLabelCombo(this, kLabelId);
    m_styleList = new QComboBox(this);
    m_styleList->setObjectName(QStringLiteral("styleList"));
    SetControlId(m_styleList, kStyleId);
    m_styleList->addItem(tr("Common Door"));
    m_styleList->addItem(tr("Door Without Leaf"));
    m_styleList->addItem(tr("French Door"));
    m_ignoreAreaCheck = new QCheckBox(tr("Ignore the door's area"), this);
    m_ignoreAreaCheck->setObjectName(QStringLiteral("ignoreAreaCheck"));
    SetControlId(m_ignoreAreaCheck, 1129);
    m_switchLeafCheck = new QCheckBox(tr("Switch the door's leaf"), this);
    m_switchLeafCheck->setObjectName(QStringLiteral("switchLeafCheck"));
    SetControlId(m_switchLeafCheck, 1130);


    auto* grid = new QGridLayout(this);
    int row = 0;
    auto addRow = [this, grid, &row](const QString& text, QWidget* field) {
        grid->addWidget(new QLabel(text, this), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    addRow(tr("Line item:"), m_lineItemCombo);
    addRow(tr("Width:"), m_widthEdit);
    addRow(tr("Height:"), m_heightEdit);
    addRow(tr("Depth:"), m_depthEdit);
    addRow(tr("Label:"), m_labelCombo);
    addRow(tr("Style:"), m_styleList);
    grid->addWidget(m_ignoreAreaCheck, row++, 0, 1, 2);
    grid->addWidget(m_switchLeafCheck, row++, 0, 1, 2);
    QHBoxLayout* buttons = MakeOkCancelRow(this, [this] { OnOK(); }, 1040, 1041);
    grid->addLayout(buttons, row, 0, 1, 2);
}

void CDoorSettingsDlg::SetDoorType(int type)
{
    if (type < 0 || type > 2)
        return;
    m_doorType = type;
    m_styleIndex = type;
    if (m_initialised)
        m_styleList->setEnabled(type == 0);
}

void CDoorSettingsDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CDoorSettingsDlg::OnInitDialog()
{
    m_lineItemCombo->FillLineItems();
    m_lineItemCombo->SelectLineItem(m_lineItem);
    OpeningFields::FillLabel(m_labelCombo, m_labels, m_label, m_newDoor);
    OpeningFields::ShowLengths({ { m_widthEdit, kWidthId, &m_widthText, &m_width },
                                   { m_heightEdit, kHeightId, &m_heightText, &m_height },
                                   { m_depthEdit, kDepthId, &m_depthText, &m_depth } },
        m_newDoor);
    m_ignoreAreaCheck->setChecked(m_ignoreArea != 0);
    m_switchLeafCheck->setChecked(m_switchLeaf != 0);
    m_styleList->setCurrentIndex(m_styleIndex);
    OnStyleChange();
    connect(m_styleList, &QComboBox::currentIndexChanged, this, [this] { OnStyleChange(); });
}

void CDoorSettingsDlg::OnStyleChange()
{
    m_styleIndex = m_styleList->currentIndex();
    m_switchLeafCheck->setEnabled(m_styleIndex == 0);
}

void CDoorSettingsDlg::OnOK()
{
    m_label = ToStd(m_labelCombo->currentText());
    m_ignoreArea = m_ignoreAreaCheck->isChecked() ? 1 : 0;
    m_switchLeaf = m_switchLeafCheck->isChecked() ? 1 : 0;
    TslWindow* self = ToTslWindow(this);
    int width = 0;
    int height = 0;
    int depth = 0;
    if (!OpeningFields::ReadLengths({ { m_widthEdit, kWidthId, &m_widthText, &width },
                                        { m_heightEdit, kHeightId, &m_heightText, &height },
                                        { m_depthEdit, kDepthId, &m_depthText, &depth } },
            self, kInvalidFieldMessageId)
        || !OpeningFields::CheckDepth(depth, m_wallThickness, kDepthId, self))
        return;
    m_width = width;
    m_height = height;
    m_depth = depth;
    m_styleIndex = m_styleList->currentIndex();
    m_doorType = m_styleIndex >= 0 && m_styleIndex <= 2 ? m_styleIndex : 0;
    if (!OpeningFields::AcceptLabel(m_label, m_previousLabel, m_labels, m_labelCombo, kLabelId, self))
        return;
    m_lineItem = m_lineItemCombo->GetSelectedLineItem();
    accept();
}
