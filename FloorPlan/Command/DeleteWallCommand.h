#pragma once

#include "FloorPlan/Command/Command.h"

class CShape;

// "delete wall": takes a wall out of use without taking it out of its room;
// undo puts it back in use. Made and run only by "Delete Shapes". The wall is
// borrowed.
class CDeleteWallCommand : public CCommand {
public:
    explicit CDeleteWallCommand(CShape* wall);
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "delete wall"; }
    int IsUndoable() override { return 1; }

private:
    void NotifyOwnerRegion();

    CShape* m_wall = nullptr;
};
