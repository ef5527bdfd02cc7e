#include "FloorPlan/Dialogs/StairwayPropertiesDlg.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/EditStairwayCommand.h"
#include "FloorPlan/Dialogs/DialogFields.h"
#include "FloorPlan/Dialogs/StairwayFields.h"
#include "TslModel/plan/StairwayShape.h"
#include "widgets/MaterialCombo.h"
#include "widgets/SystemMeasureEdit.h"
#include "core/SystemSetting.h"
#include "materials/Material.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/FieldValidators.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <climits>
#include <new>

using namespace DialogFields;

namespace {

constexpr int kLabelId = 1070;
constexpr int kRiserId = 1055;
constexpr int kTreadId = 1127;
constexpr int kWidthId = 1128;
constexpr int kStepsId = 1054;
constexpr unsigned int kNoLabelMessageId = 41460u;
// The direction code of a horizontal step layout.
constexpr int kHorizontal = 1;

} // namespace

CStairwayPropertiesDlg::CStairwayPropertiesDlg(QWidget* parent, CStairwayShape* stairway)
    : QDialog(parent)
    , m_stairway(stairway)
    , m_labels(GetSystemSetting()->GetStairwayLabelList())
{
    setWindowTitle(QStringLiteral("Stairway Properties"));
    const CStairwayProperties values = CStairwayProperties::Read(stairway);

    m_materialCombo = new CMaterialCombo(this);
    m_materialCombo->setObjectName(QStringLiteral("materialCombo"));
    SetControlId(m_materialCombo, 1113);
    m_horizontal = new QRadioButton(tr("Horizontal"), this);
    m_horizontal->setObjectName(QStringLiteral("horizontalRadio"));
    m_vertical = new QRadioButton(tr("Vertical"), this);
    m_vertical->setObjectName(QStringLiteral("verticalRadio"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_horizontal);
    group->addButton(m_vertical);
    m_treadEdit = MakeLengthEdit(this, "treadEdit", kTreadId);
    m_riserEdit = MakeLengthEdit(this, "riserEdit", kRiserId);
    m_widthEdit = MakeLengthEdit(this, "widthEdit", kWidthId);
    m_stepsEdit = new QLineEdit(QStringLiteral("10"), this);
    m_stepsEdit->setObjectName(QStringLiteral("stepsEdit"));
    SetControlId(m_stepsEdit, kStepsId);
    m_labelCombo = MakeLabelCombo(this, kLabelId);
    m_infoEdit = new QPlainTextEdit(this);
    m_infoEdit->setObjectName(QStringLiteral("infoEdit"));
    SetControlId(m_infoEdit, 1122);

    if (stairway != nullptr) {
        (values.direction == kHorizontal ? m_horizontal : m_vertical)->setChecked(true);
        m_treadEdit->setText(ToQt(FormatLength(values.tread)));
        m_riserEdit->setText(ToQt(FormatLength(values.riser)));
        m_widthEdit->setText(ToQt(FormatLength(values.width)));
        m_infoEdit->setPlainText(ToQt(values.additionalInfo));
        m_stepsEdit->setText(QString::number(values.steps));
        FillCombo(m_labelCombo, m_labels);
        if (m_labelCombo->findText(ToQt(values.name), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            m_labelCombo->addItem(ToQt(values.name));
        m_labelCombo->setCurrentIndex(
            m_labelCombo->findText(ToQt(values.name), Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_labelCombo->setEditText(ToQt(values.name));
        m_material = values.material;
        m_materialCombo->SelectMaterial(m_material);
        // A copy of a database material selects the entry it was made from.
        if (m_material != nullptr && m_materialCombo->GetSelectedMaterial() != m_material) {
            for (int i = 0; i < m_materialCombo->count(); ++i) {
                CMaterial* entry = m_materialCombo->GetItemMaterial(i);
                if (entry != nullptr && entry->GetSource() == m_material->GetSource()) {
                    m_materialCombo->setCurrentIndex(i);
                    break;
                }
            }
        }
    }
    connect(m_materialCombo, &QComboBox::activated, this, [this] { m_materialChosen = true; });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Material:"), this), 0, 0);
    grid->addWidget(m_materialCombo, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Layout Direction: "), this), 1, 0);
    grid->addWidget(m_horizontal, 1, 1);
    grid->addWidget(m_vertical, 1, 2);
    grid->addWidget(new QLabel(tr("Tread:"), this), 2, 0);
    grid->addWidget(m_treadEdit, 2, 1);
    grid->addWidget(new QLabel(tr("Riser:"), this), 2, 2);
    grid->addWidget(m_riserEdit, 2, 3);
    grid->addWidget(new QLabel(tr("Width:"), this), 3, 0);
    grid->addWidget(m_widthEdit, 3, 1);
    grid->addWidget(new QLabel(tr("Steps:"), this), 3, 2);
    grid->addWidget(m_stepsEdit, 3, 3);
    grid->addWidget(new QLabel(tr("Label:"), this), 4, 0);
    grid->addWidget(m_labelCombo, 4, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Additional Information:"), this), 5, 0);
    grid->addWidget(m_infoEdit, 5, 1, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(MakeOkCancelRow(this, [this] { OnOK(); }));
}

CMaterial* CStairwayPropertiesDlg::ChosenMaterial()
{
    // Until the user picks another entry the stairway keeps its material,
    // also one that the list does not hold.
    return m_materialChosen ? m_materialCombo->GetSelectedMaterial() : m_material;
}

void CStairwayPropertiesDlg::OnOK()
{
    if (m_stairway == nullptr) {
        accept();
        return;
    }
    CStairwayFields fields(kWidthId, kTreadId, kRiserId, kStepsId);
    fields.tread.text = ToStd(m_treadEdit->text());
    fields.riser.text = ToStd(m_riserEdit->text());
    fields.width.text = ToStd(m_widthEdit->text());
    fields.steps.text = ToStd(m_stepsEdit->text());
    const std::string label = ToStd(m_labelCombo->currentText().trimmed());
    TslWindow* self = ToTslWindow(this);
    if (!fields.CheckTexts({ &fields.tread, &fields.riser, &fields.width }, self))
        return;
    if (label.empty()) {
        GetMessageHelper()->Warning(kNoLabelMessageId, 0, self);
        FocusInvalidField(kLabelId, self);
        return;
    }
    fields.Parse();
    if (ValidateRangeField(&fields.steps.value, 0, INT_MAX, kStepsId, self, kSizeOutOfRangeMessageId, 1) == 0
        || !fields.CheckValues({ &fields.riser, &fields.tread, &fields.width }, self))
        return;
    CStairwayProperties after = CStairwayProperties::Read(m_stairway);
    const CStairwayProperties before = after;
    after.tread = fields.tread.value;
    after.riser = fields.riser.value;
    after.width = fields.width.value;
    after.steps = fields.steps.value;
    after.name = label;
    after.additionalInfo = ToStd(m_infoEdit->toPlainText());
    // A direction the radios do not name (a diagonal one) stays while the
    // radio reading it is kept.
    const bool wasHorizontal = before.direction == kHorizontal;
    if (m_horizontal->isChecked() != wasHorizontal)
        after.direction = m_horizontal->isChecked() ? kHorizontal : 0;
    after.material = ChosenMaterial();
    if (!(after == before)) {
        if (auto* command = new (std::nothrow) CEditStairwayCommand(m_stairway, before, after))
            GetCommandManager()->Execute(command, 0);
    }
    accept();
}

int RunStairwayPropertiesDialog(CStairwayShape* stairway, QWidget* parent)
{
    CStairwayPropertiesDlg dialog(parent, stairway);
    return RunDialog(dialog);
}
