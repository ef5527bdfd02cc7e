#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/ObjectList.h"

class CShapeSet;

// "Switch Seam": moves the seams of the floors of the listed rooms and
// stairways to the other side of the roll (the region recuts itself). Other
// shapes stay. Not undoable.
class CSwitchSeamCommand : public CCommand {
public:
    // Value 0: a CObjectList of shapes, copied.
    static CCommand* Create(CShapeSet* arguments);

    explicit CSwitchSeamCommand(CObjectList* shapes);
    void Execute() override;
    void Undo() override { }
    std::string GetName() override { return "Switch Seam"; }
    int IsUndoable() override { return 0; }

private:
    CObjectList m_shapes;
};
