#pragma once

#include "FloorPlan/Command/Command.h"

#include <vector>

class CStairwayShape;

// Gives every listed stairway the same number of steps per break; undo puts
// each one's own count back. Holds the stairways, never owns them.
class CSetStepsPerBreakCommand : public CCommand {
public:
    CSetStepsPerBreakCommand(std::vector<CStairwayShape*> stairways, int stepsPerBreak);
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Change Steps Per Break"; }
    int IsUndoable() override { return 1; }

private:
    std::vector<CStairwayShape*> m_stairways;
    std::vector<int> m_previous;
    int m_stepsPerBreak = 0;
};
