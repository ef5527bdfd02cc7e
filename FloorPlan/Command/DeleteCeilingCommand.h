#pragma once

#include "FloorPlan/Command/Command.h"

class CShape;

// "delete ceiling": takes a ceiling out of use; undo puts it back in use.
// Made and run only by "Delete Shapes". The ceiling is borrowed.
class CDeleteCeilingCommand : public CCommand {
public:
    explicit CDeleteCeilingCommand(CShape* ceiling);
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "delete ceiling"; }
    int IsUndoable() override { return 1; }

private:
    CShape* m_ceiling = nullptr;
};
