#pragma once

#include "FloorPlan/Command/Command.h"

class CShapeSet;

// "Center Pattern": moves the pattern start of every selected area (a room's
// floor, a ceiling, a wall layer, a border's plan region) to the middle of
// the selected shape's bounding rectangle. Not undoable; holds nothing.
class CCenterPatternCommand : public CCommand {
public:
    // The arguments are not read.
    static CCommand* Create(CShapeSet* arguments);

    void Execute() override;
    void Undo() override { }
    std::string GetName() override { return "CenterPattern"; }
    int IsUndoable() override { return 0; }
};
