#include "FloorPlan/Command/SetStepsPerBreakCommand.h"

#include "TslModel/plan/StairwayShape.h"

CSetStepsPerBreakCommand::CSetStepsPerBreakCommand(std::vector<CStairwayShape*> stairways, int stepsPerBreak)
    : m_stairways(std::move(stairways))
    , m_stepsPerBreak(stepsPerBreak)
{
}

void CSetStepsPerBreakCommand::Execute()
{
    m_previous.clear();
    for (CStairwayShape* stairway : m_stairways) {
        m_previous.push_back(stairway->GetStepsPerBreak());
        stairway->SetStepsPerBreak(m_stepsPerBreak);
        stairway->NotifyChanged();
    }
}

void CSetStepsPerBreakCommand::Undo()
{
    for (std::size_t i = 0; i < m_stairways.size() && i < m_previous.size(); ++i) {
        m_stairways[i]->SetStepsPerBreak(m_previous[i]);
        m_stairways[i]->NotifyChanged();
    }
}
