#include "FloorPlan/Dialogs/BlueprintScaleDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "TslModel/document/BlueprintRescaler.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelMove.h"
#include "core/DefaultLists.h"
#include "core/ObjectList.h"
#include "core/StringTable.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/AppUtil.h"
#include "projectfile/ProjectState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <cerrno>
#include <cstdlib>
#include <string>

using namespace DialogFields;

namespace {

constexpr unsigned int kQuestionStartId = 41791u;
constexpr unsigned int kQuestionToId = 41792u;
constexpr unsigned int kQuestionEndId = 41793u;
constexpr double kSmallestFactor = 0.00001;

} // namespace

CBlueprintScaleDlg::CBlueprintScaleDlg(QWidget* parent, CModelManager* model)
    : QDialog(parent)
    , m_model(model != nullptr ? model : GetModelManager())
{
    setWindowTitle(QStringLiteral("Blueprint Scale"));
    m_currentCombo = new QComboBox(this);
    m_currentCombo->setObjectName(QStringLiteral("currentCombo"));
    m_currentCombo->setEditable(true);
    m_currentCombo->setInsertPolicy(QComboBox::NoInsert);
    SetControlId(m_currentCombo, 1270);
    FillScales(m_currentCombo);
    m_changedCombo = new QComboBox(this);
    m_changedCombo->setObjectName(QStringLiteral("changedCombo"));
    m_changedCombo->setEditable(true);
    m_changedCombo->setInsertPolicy(QComboBox::NoInsert);
    SetControlId(m_changedCombo, 1269);
    FillScales(m_changedCombo);


    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Current scale:"), this), 0, 0);
    grid->addWidget(m_currentCombo, 0, 1);
    grid->addWidget(new QLabel(tr("Changed scale:"), this), 1, 0);
    grid->addWidget(m_changedCombo, 1, 1);
    QHBoxLayout* buttons = MakeOkCancelRow(this, [this] { OnOK(); });
    grid->addLayout(buttons, 2, 0, 1, 2);
}

double CBlueprintScaleDlg::ParseScale(const QString& text)
{
    return ParseScaleRatio(text, this);
}

void CBlueprintScaleDlg::OnOK()
{
    const double current = ParseScale(m_currentCombo->currentText());
    if (current <= 0.0)
        return;
    const double changed = ParseScale(m_changedCombo->currentText());
    if (changed <= 0.0)
        return;
    const double factor = current / changed;
    if (factor <= kSmallestFactor)
        return;
    const std::string question = GetTslString(kQuestionStartId) + ToStd(m_currentCombo->currentText())
        + GetTslString(kQuestionToId) + ToStd(m_changedCombo->currentText()) + GetTslString(kQuestionEndId);
    if (GetMessageHelper()->ShowText(
            question, kWarningCaptionId, MB_OKCANCEL | MB_ICONEXCLAMATION, ToTslWindow(this))
        != IDOK)
        return;
    TslRect before {};
    m_model->GetExtent(&before);
    CBlueprintRescaler(m_model).Rescale(factor);
    TslRect after {};
    m_model->GetExtent(&after);
    OffsetAllShapes(m_model, before.left - after.left, before.top - after.top);
    // The rescale runs outside the command manager, which would otherwise
    // mark the project; closing without the save question would lose it.
    SetProjectModified(1);
    GetAppUtil()->RepaintActiveView(1);
    accept();
}
