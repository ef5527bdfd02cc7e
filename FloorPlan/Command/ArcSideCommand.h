#pragma once

#include "FloorPlan/Command/Command.h"

#include <memory>

class CHoleRecutter;
class CLineShape;
class CShapeSet;

// "Arc Side": bends an outline side into an arc of the given height, or
// straightens it with 0; undo gives back the height it had when the command
// was made. The side is borrowed.
class CArcSideCommand : public CCommand {
public:
    // Value 0: the side; 1: address of the new arc height (double).
    static CCommand* Create(CShapeSet* arguments);

    CArcSideCommand(CLineShape* side, double arcHeight);
    ~CArcSideCommand() override;
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return ""; }
    int IsUndoable() override { return 1; }

private:
    CLineShape* m_side = nullptr;
    double m_newHeight = 0.0;
    double m_oldHeight = 0.0;
    std::unique_ptr<CHoleRecutter> m_recutter;
};
