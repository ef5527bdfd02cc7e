#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/ObjectList.h"

#include <map>
#include <memory>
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
// Walls and ceilings are not removed but taken out of use; doors and windows
// are taken off their walls (the walls' own lists say who holds them).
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
    // The wall and ceiling sub-commands, by the wall, wall section or
    // ceiling they were made for; made on the first Execute that meets them.
    std::map<CShape*, std::unique_ptr<CCommand>> m_subCommands;
    // Doors and windows the last Execute took off their walls, with the wall.
    std::vector<std::pair<CShape*, CShape*>> m_openings;

    CCommand* SubCommandFor(CShape* key, CShape* wallOrCeiling, bool ceiling);
    // The index of the door in the list, kept pointing at it when the list
    // loses an entry before it.
    void RemoveDoor(CShape* door, int& index);
};
