#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/ObjectList.h"

class CShape;

// "delete ceiling": takes a ceiling out of use, together with the holes it
// does not keep; undo puts it back in use and gives the holes back. Made and
// run only by "Delete Shapes". The ceiling is borrowed; the holes taken off
// are the command's until undo.
class CDeleteCeilingCommand : public CCommand {
public:
    explicit CDeleteCeilingCommand(CShape* ceiling);
    ~CDeleteCeilingCommand() override;
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "delete ceiling"; }
    int IsUndoable() override { return 1; }

private:
    CShape* m_ceiling = nullptr;
    // Set while this command holds the ceiling out of use.
    int m_active = 0;
    CObjectList m_removedHoles;
};
