#include "FloorPlan/Dialogs/CircleRoomSettingsDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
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

constexpr int kRadiusId = 1101;
constexpr int kLabelId = 1269;
constexpr int kMaximumRadius = 2000000;
constexpr unsigned int kRadiusRangeMessageId = 41799u;

} // namespace

CCircleRoomSettingsDlg::CCircleRoomSettingsDlg(QWidget* parent)
    : QDialog(parent)
    , m_labels(GetSystemSetting()->GetRoomLabelList())
{
    setWindowTitle(QStringLiteral("Circle Room Settings"));
    GetUnitService()->ParseLength("6'4\"", m_radius);
    m_radiusText = FormatLength(m_radius);

    m_radiusEdit = new CSystemMeasureEdit(this);
    m_radiusEdit->setObjectName(QStringLiteral("radiusEdit"));
    m_radiusEdit->setText(ToQt(m_radiusText));
    SetControlId(m_radiusEdit, kRadiusId);
    m_labelCombo = MakeLabelCombo(this, kLabelId);
    FillLabelCombo(m_labelCombo, m_labels, m_label);
    m_labelCombo->model()->sort(0);
    m_labelCombo->setCurrentIndex(m_labelCombo->findText(m_labelCombo->currentText(), Qt::MatchExactly));
    m_label = ToStd(m_labelCombo->currentText());


    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Radius:"), this), 0, 0);
    grid->addWidget(m_radiusEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Label:"), this), 1, 0);
    grid->addWidget(m_labelCombo, 1, 1);
    QHBoxLayout* buttons = MakeOkCancelRow(this, [this] { OnOK(); });
    grid->addLayout(buttons, 2, 0, 1, 2);
}

void CCircleRoomSettingsDlg::OnOK()
{
    m_radiusText = ToStd(m_radiusEdit->text());
    m_label = ToStd(m_labelCombo->currentText());
    TslWindow* self = ToTslWindow(this);
    if (ValidateTextField(m_radiusText, 1, kRadiusId, self, kInvalidFieldMessageId, 1, 0) == 0
        || ValidateTextField(m_label, 0, kLabelId, self, kInvalidFieldMessageId, 1, 0) == 0)
        return;
    GetUnitService()->ParseLength(m_radiusText, m_radius);
    if (ValidateRangeField(&m_radius, 0, kMaximumRadius, kRadiusId, self, kRadiusRangeMessageId, 1) == 0)
        return;
    if (CheckLabelInUse(m_label, kLabelId, self, kLabelInUseMessageId, 1) != 0)
        return;
    AddNewLabel(m_labels, m_labelCombo, m_label);
    accept();
}
