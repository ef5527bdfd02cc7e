#include "FloorPlan/Dialogs/StairwaySettingsDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "widgets/SystemMeasureEdit.h"
#include "core/SystemSetting.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/FieldValidators.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace DialogFields;

namespace {

constexpr int kWidthId = 1059;
constexpr int kTreadId = 1058;
constexpr int kRiserId = 1060;
constexpr int kStepsId = 1004;
constexpr int kLabelId = 1071;

} // namespace

CStairwaySettingsDlg::CStairwaySettingsDlg(QWidget* parent)
    : QDialog(parent)
    , m_fields(kWidthId, kTreadId, kRiserId, kStepsId)
    , m_label(GetSystemSetting()->GetDefStairwayLabel())
    , m_labels(GetSystemSetting()->GetStairwayLabelList())
{
    setWindowTitle(QStringLiteral("Stairway Settings"));
    const CSystemSetting* settings = GetSystemSetting();
    if (settings->GetPrefillOpeningSizes() != 0) {
        m_fields.width.value = settings->GetDefStairwayWidth();
        m_fields.tread.value = settings->GetDefStairwayLength();
        m_fields.riser.value = settings->GetDefStairwayHeight();
        m_fields.steps.value = settings->GetDefStairwayStairs();
        for (CStairwayFields::Field* length : { &m_fields.width, &m_fields.tread, &m_fields.riser })
            length->text = FormatLength(length->value);
        m_fields.steps.text = std::to_string(m_fields.steps.value);
    }

    auto lengthEdit = [this](const char* name, int id, const std::string& text) {
        CSystemMeasureEdit* edit = MakeLengthEdit(this, name, id);
        edit->setText(ToQt(text));
        return edit;
    };
    m_widthEdit = lengthEdit("widthEdit", kWidthId, m_fields.width.text);
    m_treadEdit = lengthEdit("treadEdit", kTreadId, m_fields.tread.text);
    m_riserEdit = lengthEdit("riserEdit", kRiserId, m_fields.riser.text);
    m_stepsEdit = new QLineEdit(ToQt(m_fields.steps.text), this);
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
    m_fields.width.text = ToStd(m_widthEdit->text());
    m_fields.tread.text = ToStd(m_treadEdit->text());
    m_fields.riser.text = ToStd(m_riserEdit->text());
    m_fields.steps.text = ToStd(m_stepsEdit->text());
    m_label = ToStd(m_labelCombo->currentText());
    TslWindow* self = ToTslWindow(this);
    if (!m_fields.CheckTexts({ &m_fields.width, &m_fields.tread, &m_fields.riser }, self)
        || ValidateTextField(m_label, 0, kLabelId, self, kInvalidFieldMessageId, 1, 0) == 0)
        return;
    m_fields.Parse();
    if (!m_fields.CheckValues({ &m_fields.width, &m_fields.tread, &m_fields.riser }, self))
        return;
    if (CheckLabelInUse(m_label, kLabelId, self, kLabelInUseMessageId, 1) != 0)
        return;
    AddNewLabel(m_labels, m_labelCombo, m_label);
    m_widthEdit->setText(ToQt(m_fields.width.text));
    m_treadEdit->setText(ToQt(m_fields.tread.text));
    m_riserEdit->setText(ToQt(m_fields.riser.text));
    m_stepsEdit->setText(ToQt(m_fields.steps.text));
    m_labelCombo->setEditText(ToQt(m_label));
    accept();
}
