#include "FloorPlan/Dialogs/StepsPerBreakDlg.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/SetStepsPerBreakCommand.h"
#include "FloorPlan/Dialogs/DialogFields.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

using namespace DialogFields;

namespace {

std::vector<CStairwayShape*> SelectedStairways()
{
    std::vector<CStairwayShape*> stairways;
    for (CShape* shape : GetSelectedShapes()) {
        if (shape->GetType() != TSL_SHAPE_STAIRWAY)
            continue;
        if (auto* stairway = dynamic_cast<CStairwayShape*>(shape))
            stairways.push_back(stairway);
    }
    return stairways;
}

// Whether the floor's width runs along the steps, so that it bounds how many
// steps one break can cover.
bool WidthBoundsSteps(CStairwayShape* stairway)
{
    const double epsilon = std::numeric_limits<double>::epsilon();
    const bool alongSine = std::fabs(std::fabs(std::sin(stairway->GetRoomLayoutAngle())) - 1.0) <= epsilon;
    const int direction = stairway->GetStairFloorDirection();
    return (direction == 1 && !alongSine) || (direction == 0 && alongSine);
}

} // namespace

CStepsPerBreakDlg::CStepsPerBreakDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Change Steps Per Break"));
    int current = 0;
    for (CStairwayShape* stairway : SelectedStairways()) {
        current = stairway->GetStepsPerBreak();
        m_maximum = std::min(m_maximum, stairway->GetStairs());
        const int depth = stairway->GetStepDepth();
        if (depth > 0 && WidthBoundsSteps(stairway))
            m_maximum = std::min(m_maximum, stairway->GetStairFloorWidth() / depth);
    }
    if (current > m_maximum)
        current = 0;

    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("stepsList"));
    SetControlId(m_list, 1269);
    for (int i = 1; i <= m_maximum; ++i)
        m_list->addItem(QString::number(i));
    m_list->setCurrentIndex(current - 1);


    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Steps Per Break:"), this), 0, 0);
    grid->addWidget(m_list, 0, 1);
    QHBoxLayout* buttons = MakeOkCancelRow(this, [this] { OnOK(); });
    grid->addLayout(buttons, 1, 0, 1, 2);
}

void CStepsPerBreakDlg::OnOK()
{
    const int stepsPerBreak = m_list->currentIndex() + 1;
    std::vector<CStairwayShape*> stairways = SelectedStairways();
    if (!stairways.empty()) {
        if (auto* command = new (std::nothrow) CSetStepsPerBreakCommand(std::move(stairways), stepsPerBreak))
            GetCommandManager()->Execute(command, 0);
    }
    accept();
}
