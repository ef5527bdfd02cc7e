#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/ObjectList.h"

class CPlanRegionShape;
class CShape;
class CShapeSet;

// A command over a list of shapes that it copies when it is made (the
// shapes themselves stay the model's), changing them directly: not
// undoable.
class CShapeListCommand : public CCommand {
public:
    void Undo() override { }
    int IsUndoable() override { return 0; }

protected:
    explicit CShapeListCommand(CObjectList* shapes);
    // Value 0 of the arguments as a shape list; null when there is none.
    static CObjectList* ListArgument(CShapeSet* arguments);
    // The plan region of a room's floor; null for a shape without one.
    static CPlanRegionShape* FloorRegionOf(CShape* shape);

    CObjectList m_shapes;
};
