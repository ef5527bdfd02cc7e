#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/ObjectList.h"

class CShape;
class CShapeSet;

// "Move Shapes": moves the selected shapes by an offset in world units. A
// shape that belongs to another one moves through its owner, and every shape
// moves once however many of its parts are listed; background images move
// on Execute only. A zero offset is run and then dropped. Owns its list,
// never the shapes.
class CMoveShapesCommand : public CCommand {
public:
    // Value 0: dx; 1: dy; 2: address of an int, the dock-door flag (1: join
    // touching rooms after the move and after its undo).
    static CCommand* Create(CShapeSet* arguments);

    CMoveShapesCommand(CObjectList* shapes, int dx, int dy, int dockDoorFlag);
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Move Shapes"; }
    int IsUndoable() override { return m_moved; }

private:
    // Puts in the list's place the shapes that the move really offsets: a
    // part whose owner is listed is left to it, another part moves its owner
    // (a comment moves itself), and each shape is taken once.
    void ResolveTargets();
    void MoveTargets(int dx, int dy);
    int IsListed(CShape* shape);

    int m_dx = 0;
    int m_dy = 0;
    CObjectList m_shapes;
    int m_moved = 0;
    int m_dockDoorFlag = 0;
    int m_resolved = 0;
};
