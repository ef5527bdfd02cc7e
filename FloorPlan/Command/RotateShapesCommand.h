#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/ObjectList.h"
#include "TslModel/shapes/TurnRecord.h"
#include "core/WorldTypes.h"

class CShape;
class CShapeSet;

// "Rotate Shapes": turns rooms, rules, free comments and background images
// about the centre of their common bounding rectangle. Execute records what
// the turn changes and Undo writes it back, so that the shapes return
// exactly (a turn back by minus the angle rounds to the grid again).
// Images are turned by the first Execute only. Owns its list, never the
// shapes.
class CRotateShapesCommand : public CCommand {
public:
    // Value 0: direction (0 turns by minus the angle); with more than one
    // value, value 1 a CObjectList (null: the selection); with exactly three,
    // value 2 the address of the angle in radians, else a quarter turn.
    static CCommand* Create(CShapeSet* arguments);

    CRotateShapesCommand(CObjectList* shapes, int direction, double angle);
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Rotate "; }
    int IsUndoable() override { return 1; }

    static int IsRotatable(CShape* shape);
    TslPoint ComputeCentre();

private:
    void TurnAll(double angle, TslPoint centre);
    void NotifyRooms();

    CObjectList m_shapes;
    // Signed: the direction is its sign.
    double m_angle = 0.0;
    TslPoint m_centre {};
    CTurnRecord m_before;
};
