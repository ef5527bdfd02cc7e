#include "FloorPlan/Dialogs/WindowSettingsDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "app/controls/LineItemCombo.h"
#include "app/controls/SystemMeasureEdit.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/FieldValidators.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>


using namespace DialogFields;

namespace {

constexpr int kLineItemId = 1391;
constexpr int kWidthId = 1000;
constexpr int kHeightId = 1009;
constexpr int kDepthId = 1001;
constexpr int kDistanceId = 1016;
constexpr int kLabelId = 1390;
constexpr int kStyleId = 1269;
constexpr unsigned int kWindowFieldMessageId = 41475u;
constexpr unsigned int kThinDepthMessageId = 41456u;
// A common window made from a French one stands this high.
constexpr int kCommonWindowDistance = 10700;

} // namespace

CWindowSettingsDlg::CWindowSettingsDlg(CWindowShape* window, QWidget* parent)
    : QDialog(parent)
    , m_label(GetSystemSetting()->GetDefWindowLabel())
    , m_labels(GetSystemSetting()->GetWindowLabelList())
    , m_window(window)
    , m_wallThickness(GetSystemSetting()->GetDefWallThick())
{
    setWindowTitle(QStringLiteral("Window Settings"));
    m_width = ParseImperial("3'0\"");
    m_height = ParseImperial("4'0\"");
    m_distance = ParseImperial("3'6\"");
    m_depthText = FormatLength(m_wallThickness);
    GetUnitService()->ParseLength(m_depthText, m_depth);

    m_lineItemCombo = new CLineItemCombo(this);
    m_lineItemCombo->setObjectName(QStringLiteral("lineItemCombo"));
    SetControlId(m_lineItemCombo, kLineItemId);
    m_widthEdit = MakeLengthEdit(this, "widthEdit", kWidthId);
    m_heightEdit = MakeLengthEdit(this, "heightEdit", kHeightId);
    m_depthEdit = MakeLengthEdit(this, "depthEdit", kDepthId);
    m_distanceEdit = MakeLengthEdit(this, "distanceEdit", kDistanceId);
    m_labelCombo = MakeLabelCombo(this, kLabelId);
    m_styleList = new QComboBox(this);
    m_styleList->setObjectName(QStringLiteral("styleList"));
    SetControlId(m_styleList, kStyleId);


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
    addRow(tr("Distance from floor:"), m_distanceEdit);
    addRow(tr("Label:"), m_labelCombo);
    addRow(tr("Style:"), m_styleList);
    QHBoxLayout* buttons = MakeOkCancelRow(this, [this] { OnOK(); }, 1067, 1068);
    grid->addLayout(buttons, row, 0, 1, 2);
}

void CWindowSettingsDlg::showEvent(QShowEvent* event)
{
    // The caller sets an existing window's values between construction and
    // the run, so the controls are filled when the dialog first shows.
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CWindowSettingsDlg::OnInitDialog()
{
    m_lineItemCombo->FillLineItems();
    m_lineItemCombo->SelectLineItem(m_lineItem);
    if (m_newWindow != 0) {
        FillLabelCombo(m_labelCombo, m_labels, m_label);
    } else {
        FillCombo(m_labelCombo, m_labels);
        m_labelCombo->setEditText(ToQt(m_label));
    }
    if (m_newWindow != 0 && GetSystemSetting()->GetPrefillOpeningSizes() == 0) {
        m_widthText.clear();
        m_heightText.clear();
        m_depthText.clear();
        m_distanceText.clear();
    } else {
        m_widthText = FormatLength(m_width);
        m_heightText = FormatLength(m_height);
        m_depthText = FormatLength(m_depth);
        m_distanceText = FormatLength(m_distance);
    }
    m_widthEdit->setText(ToQt(m_widthText));
    m_heightEdit->setText(ToQt(m_heightText));
    m_depthEdit->setText(ToQt(m_depthText));
    m_distanceEdit->setText(ToQt(m_distanceText));
    m_styleList->addItem(tr("Common Window"));
    m_styleList->addItem(tr("French Window"));
    m_styleList->setCurrentIndex(GetStyle());
    m_distanceEdit->setReadOnly(GetStyle() == 1);
    connect(m_styleList, &QComboBox::currentIndexChanged, this, [this] { OnStyleChange(); });
}

void CWindowSettingsDlg::OnStyleChange()
{
    if (m_styleList->currentIndex() == 1) {
        m_style = 1;
        m_distance = 0;
        m_distanceEdit->setText(ToQt(FormatLength(0)));
        m_distanceEdit->setReadOnly(true);
        return;
    }
    m_style = 0;
    std::string typed = ToStd(m_distanceEdit->text());
    int distance = 0;
    GetUnitService()->ParseLength(typed, distance);
    if (distance == 0)
        m_distance = kCommonWindowDistance;
    m_distanceEdit->setText(ToQt(FormatLength(m_distance)));
    m_distanceEdit->setReadOnly(false);
}

void CWindowSettingsDlg::OnOK()
{
    m_widthText = ToStd(m_widthEdit->text());
    m_heightText = ToStd(m_heightEdit->text());
    m_depthText = ToStd(m_depthEdit->text());
    m_distanceText = ToStd(m_distanceEdit->text());
    m_label = ToStd(m_labelCombo->currentText());
    TslWindow* self = ToTslWindow(this);
    if (ValidateTextField(m_widthText, 1, kWidthId, self, kWindowFieldMessageId, 1, 0) == 0
        || ValidateTextField(m_heightText, 1, kHeightId, self, kWindowFieldMessageId, 1, 0) == 0
        || ValidateTextField(m_depthText, 1, kDepthId, self, kWindowFieldMessageId, 1, 0) == 0)
        return;
    int width = 0;
    int height = 0;
    int depth = 0;
    CUnitService* units = GetUnitService();
    units->ParseLength(m_widthText, width);
    units->ParseLength(m_heightText, height);
    units->ParseLength(m_depthText, depth);
    if (ValidateRangeField(&width, 0, kMaximumShapeSize, kWidthId, self, kSizeOutOfRangeMessageId, 1) == 0
        || ValidateRangeField(&height, 0, kMaximumShapeSize, kHeightId, self, kSizeOutOfRangeMessageId, 1) == 0
        || ValidateRangeField(&depth, 0, kMaximumShapeSize, kDepthId, self, kSizeOutOfRangeMessageId, 1) == 0)
        return;
    const int style = m_styleList->currentIndex() == 1 ? 1 : 0;
    int distance = 0;
    if (style == 0
        && ValidateLengthField(m_distanceText, kDistanceId, self, 0, kMaximumShapeSize, kWindowFieldMessageId,
               kSizeOutOfRangeMessageId, 1)
            == 0)
        return;
    if (style == 0)
        units->ParseLength(m_distanceText, distance);
    if (depth < m_wallThickness) {
        GetMessageHelper()->Warning(kThinDepthMessageId, 0, self);
        FocusInvalidField(kDepthId, self);
        return;
    }
    m_depth = depth;
    m_width = width;
    m_height = height;
    m_distance = distance;
    m_style = style;
    if (m_label != m_previousLabel && CheckLabelInUse(m_label, kLabelId, self, kLabelInUseMessageId, 1) != 0)
        return;
    AddNewLabel(m_labels, m_labelCombo, m_label);
    m_lineItem = m_lineItemCombo->GetSelectedLineItem();
    accept();
}
