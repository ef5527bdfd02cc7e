#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/ObjectList.h"

#include <utility>
#include <vector>

class CModelingLayer;
class CShape;
class CShapeSet;

// "Delete Shapes": takes rooms, stairways, comments, room groups and rules
// out of the model and destroys editable background images for good. Undo
// puts each shape back on the floor layer it was taken from and joins the
// restored rooms to their neighbours again. Done, the command owns the shapes
// it took out and destroys them when it is dropped; undone, it owns none.
class CDeleteShapesCommand : public CCommand {
public:
    // Value 0: a CObjectList of the shapes; no set or a null value takes the
    // selection of the current layer.
    static CCommand* Create(CShapeSet* arguments);

    explicit CDeleteShapesCommand(CObjectList* shapes);
    ~CDeleteShapesCommand() override;
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return ""; }
    int IsUndoable() override { return 1; }

private:
    CObjectList m_shapes;
    // What the last Execute took out of the model, with the layer of each.
    std::vector<std::pair<CShape*, CModelingLayer*>> m_removed;
    int m_done = 0;
};
