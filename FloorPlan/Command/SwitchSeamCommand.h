#pragma once

#include "FloorPlan/Command/ShapeListCommand.h"

class CShapeSet;

// "Switch Seam": moves the seams of the floors of the listed rooms and
// stairways to the other side of the roll (the region recuts itself). Other
// shapes stay. Not undoable.
class CSwitchSeamCommand : public CShapeListCommand {
public:
    // Value 0: a CObjectList of shapes, copied.
    static CCommand* Create(CShapeSet* arguments);

    explicit CSwitchSeamCommand(CObjectList* shapes)
        : CShapeListCommand(shapes)
    {
    }
    void Execute() override;
    std::string GetName() override { return "Switch Seam"; }
};
