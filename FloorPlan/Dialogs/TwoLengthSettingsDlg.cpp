#include "FloorPlan/Dialogs/TwoLengthSettingsDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "widgets/SystemMeasureEdit.h"
#include "core/SystemSetting.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/FieldValidators.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

using namespace DialogFields;

CTwoLengthSettingsDlg::CTwoLengthSettingsDlg(const Setup& setup, QWidget* parent)
    : QDialog(parent)
    , m_widthId(setup.widthId)
    , m_lengthId(setup.lengthId)
    , m_labelId(setup.labelId)
    , m_label(setup.label)
    , m_width(setup.width)
    , m_length(setup.length)
    , m_labels(setup.labels)
{
    setWindowTitle(QString::fromUtf8(setup.title));
    if (GetSystemSetting()->GetPrefillOpeningSizes() != 0) {
        m_widthText = FormatLength(m_width);
        m_lengthText = FormatLength(m_length);
    }

    m_widthEdit = MakeLengthEdit(this, "widthEdit", m_widthId);
    m_widthEdit->setText(ToQt(m_widthText));
    m_lengthEdit = MakeLengthEdit(this, "lengthEdit", m_lengthId);
    m_lengthEdit->setText(ToQt(m_lengthText));
    m_labelCombo = MakeLabelCombo(this, m_labelId);
    FillLabelCombo(m_labelCombo, m_labels, m_label);
    m_label = ToStd(m_labelCombo->currentText());


    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Width:"), this), 0, 0);
    grid->addWidget(m_widthEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Length:"), this), 1, 0);
    grid->addWidget(m_lengthEdit, 1, 1);
    grid->addWidget(new QLabel(tr("Label:"), this), 2, 0);
    grid->addWidget(m_labelCombo, 2, 1);
    QHBoxLayout* buttons = MakeOkCancelRow(this, [this] { OnOK(); }, setup.okId, setup.cancelId);
    grid->addLayout(buttons, 3, 0, 1, 2);
    m_widthEdit->setFocus();
}

void CTwoLengthSettingsDlg::OnOK()
{
    m_widthText = ToStd(m_widthEdit->text());
    m_lengthText = ToStd(m_lengthEdit->text());
    m_label = ToStd(m_labelCombo->currentText());
    const std::vector<std::string> entries = ComboTexts(m_labelCombo);
    if (ValidateShapeFields(m_label, m_widthText, m_lengthText, m_width, m_length, m_labelId, m_widthId,
            m_lengthId, &entries, m_labels, ToTslWindow(this))
        == 0)
        return;
    m_widthEdit->setText(ToQt(m_widthText));
    m_lengthEdit->setText(ToQt(m_lengthText));
    m_labelCombo->setEditText(ToQt(m_label));
    accept();
}
