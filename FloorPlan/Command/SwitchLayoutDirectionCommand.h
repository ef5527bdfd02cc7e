#pragma once

#include "FloorPlan/Command/ShapeListCommand.h"

class CShapeSet;

// "Switch Layout Direction": turns the roll goods (carpet, vinyl) of the
// floors of the listed rooms between across (1) and along (0): a floor laid
// across or at a free angle goes along, any other across. Other shapes and
// floors of other materials stay. Not undoable.
class CSwitchLayoutDirectionCommand : public CShapeListCommand {
public:
    // Value 0: a CObjectList of shapes, copied.
    static CCommand* Create(CShapeSet* arguments);

    explicit CSwitchLayoutDirectionCommand(CObjectList* shapes)
        : CShapeListCommand(shapes)
    {
    }
    void Execute() override;
    std::string GetName() override { return "Switch Layout Direction"; }
};
