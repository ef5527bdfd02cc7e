#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/ObjectList.h"

class CModelingLayer;
class CShapeSet;

// "Add Shapes": puts new rooms, stairways, room groups, rules and comments
// into the floor layer that was current when the command was made, and joins
// each new room to the rooms it touches. Done, the model owns the shapes;
// undone, the command does, and it destroys them when it is dropped.
class CAddShapesCommand : public CCommand {
public:
    // Value 0: a CObjectList of the new shapes, copied.
    static CCommand* Create(CShapeSet* arguments);

    explicit CAddShapesCommand(CObjectList* shapes);
    ~CAddShapesCommand() override;
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return ""; }
    int IsUndoable() override { return 1; }

private:
    CObjectList m_shapes;
    CModelingLayer* m_layer = nullptr;
    int m_undone = 0;
};
