#include "FloorPlan/Dialogs/StairwaySettingsDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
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
#include <QLineEdit>

#include <climits>
#include <cstdint>

using namespace DialogFields;

namespace {

constexpr int kWidthId = 1059;
constexpr int kTreadId = 1058;
constexpr int kRiserId = 1060;
constexpr int kStepsId = 1004;
constexpr int kLabelId = 1071;
constexpr unsigned int kStepsMessageId = 41832u;
constexpr unsigned int kRunRangeMessageId = 41846u;

} // namespace

CStairwaySettingsDlg::CStairwaySettingsDlg(QWidget* parent)
    : QDialog(parent)
    , m_label(GetSystemSetting()->GetDefStairwayLabel())
    , m_labels(GetSystemSetting()->GetStairwayLabelList())
{
    setWindowTitle(QStringLiteral("Stairway Settings"));
    const CSystemSetting* settings = GetSystemSetting();
    if (settings->GetPrefillOpeningSizes() != 0) {
        m_width = settings->GetDefStairwayWidth();
        m_tread = settings->GetDefStairwayLength();
        m_riser = settings->GetDefStairwayHeight();
        m_steps = settings->GetDefStairwayStairs();
        m_widthText = FormatLength(m_width);
        m_treadText = FormatLength(m_tread);
        m_riserText = FormatLength(m_riser);
        m_stepsText = std::to_string(m_steps);
    }

    auto lengthEdit = [this](const char* name, int id, const std::string& text) {
        CSystemMeasureEdit* edit = MakeLengthEdit(this, name, id);
        edit->setText(ToQt(text));
        return edit;
    };
    m_widthEdit = lengthEdit("widthEdit", kWidthId, m_widthText);
    m_treadEdit = lengthEdit("treadEdit", kTreadId, m_treadText);
    m_riserEdit = lengthEdit("riserEdit", kRiserId, m_riserText);
    m_stepsEdit = new QLineEdit(ToQt(m_stepsText), this);
    m_stepsEdit->setObjectName(QStringLiteral("stepsEdit"));
    SetControlId(m_stepsEdit, kStepsId);
    m_labelCombo = MakeLabelCombo(this, kLabelId);
    FillLabelCombo(m_labelCombo, m_labels, m_label);
    m_label = ToStd(m_labelCombo->currentText());


    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Width:"), this), 0, 0);
    grid->addWidget(m_widthEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Tread:"), this), 0, 2);
    grid->addWidget(m_treadEdit, 0, 3);
    grid->addWidget(new QLabel(tr("Riser:"), this), 1, 0);
    grid->addWidget(m_riserEdit, 1, 1);
    grid->addWidget(new QLabel(tr("Steps:"), this), 1, 2);
    grid->addWidget(m_stepsEdit, 1, 3);
    grid->addWidget(new QLabel(tr("Label:"), this), 2, 0);
    grid->addWidget(m_labelCombo, 2, 1);
    QHBoxLayout* buttons = MakeOkCancelRow(this, [this] { OnOK(); }, 1062, 1063);
    grid->addLayout(buttons, 3, 0, 1, 4);
}

void CStairwaySettingsDlg::OnOK()
{
    m_widthText = ToStd(m_widthEdit->text());
    m_treadText = ToStd(m_treadEdit->text());
    m_riserText = ToStd(m_riserEdit->text());
    m_stepsText = ToStd(m_stepsEdit->text());
    m_label = ToStd(m_labelCombo->currentText());
    TslWindow* self = ToTslWindow(this);
    if (ValidateTextField(m_widthText, 1, kWidthId, self, kInvalidFieldMessageId, 1, 0) == 0
        || ValidateTextField(m_treadText, 1, kTreadId, self, kInvalidFieldMessageId, 1, 0) == 0
        || ValidateTextField(m_riserText, 1, kRiserId, self, kInvalidFieldMessageId, 1, 0) == 0
        || ValidateIntegerField(m_stepsText, kStepsId, self, kStepsMessageId, 1, 0, 0) == 0
        || ValidateTextField(m_label, 0, kLabelId, self, kInvalidFieldMessageId, 1, 0) == 0)
        return;
    CUnitService* units = GetUnitService();
    units->ParseLength(m_widthText, m_width);
    units->ParseLength(m_treadText, m_tread);
    units->ParseLength(m_riserText, m_riser);
    m_steps = DigitsValue(m_stepsText);
    if (ValidateRangeField(&m_width, 0, kMaximumShapeSize, kWidthId, self, kSizeOutOfRangeMessageId, 1) == 0
        || ValidateRangeField(&m_tread, 0, kMaximumShapeSize, kTreadId, self, kSizeOutOfRangeMessageId, 1) == 0
        || ValidateRangeField(&m_riser, 0, kMaximumShapeSize, kRiserId, self, kSizeOutOfRangeMessageId, 1)
            == 0)
        return;
    const std::int64_t run = (static_cast<std::int64_t>(m_riser) + m_tread) * m_steps;
    if (!(run > 0 && run <= kMaximumShapeSize)) {
        GetMessageHelper()->Warning(kRunRangeMessageId, 0, self);
        return;
    }
    if (CheckLabelInUse(m_label, kLabelId, self, kLabelInUseMessageId, 1) != 0)
        return;
    AddNewLabel(m_labels, m_labelCombo, m_label);
    m_widthEdit->setText(ToQt(m_widthText));
    m_treadEdit->setText(ToQt(m_treadText));
    m_riserEdit->setText(ToQt(m_riserText));
    m_stepsEdit->setText(ToQt(m_stepsText));
    m_labelCombo->setEditText(ToQt(m_label));
    accept();
}
