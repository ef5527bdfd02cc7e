#include "FloorPlan/Dialogs/WindowSettingsDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "FloorPlan/Dialogs/OpeningFields.h"
#include "widgets/LineItemCombo.h"
#include "widgets/SystemMeasureEdit.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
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
    OpeningFields::FillLabel(m_labelCombo, m_labels, m_label, m_newWindow);
    OpeningFields::ShowLengths({ { m_widthEdit, kWidthId, &m_widthText, &m_width },
                                   { m_heightEdit, kHeightId, &m_heightText, &m_height },
                                   { m_depthEdit, kDepthId, &m_depthText, &m_depth },
                                   { m_distanceEdit, kDistanceId, &m_distanceText, &m_distance } },
        m_newWindow);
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
    m_distanceText = ToStd(m_distanceEdit->text());
    m_label = ToStd(m_labelCombo->currentText());
    TslWindow* self = ToTslWindow(this);
    int width = 0;
    int height = 0;
    int depth = 0;
    if (!OpeningFields::ReadLengths({ { m_widthEdit, kWidthId, &m_widthText, &width },
                                        { m_heightEdit, kHeightId, &m_heightText, &height },
                                        { m_depthEdit, kDepthId, &m_depthText, &depth } },
            self, kWindowFieldMessageId))
        return;
    const int style = m_styleList->currentIndex() == 1 ? 1 : 0;
    int distance = 0;
    if (style == 0
        && ValidateLengthField(m_distanceText, kDistanceId, self, 0, kMaximumShapeSize, kWindowFieldMessageId,
               kSizeOutOfRangeMessageId, 1)
            == 0)
        return;
    if (style == 0)
        GetUnitService()->ParseLength(m_distanceText, distance);
    if (!OpeningFields::CheckDepth(depth, m_wallThickness, kDepthId, self))
        return;
    m_depth = depth;
    m_width = width;
    m_height = height;
    m_distance = distance;
    m_style = style;
    if (!OpeningFields::AcceptLabel(m_label, m_previousLabel, m_labels, m_labelCombo, kLabelId, self))
        return;
    m_lineItem = m_lineItemCombo->GetSelectedLineItem();
    accept();
}
