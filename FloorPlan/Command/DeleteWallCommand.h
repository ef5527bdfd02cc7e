#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/ObjectList.h"

#include <cstdint>
#include <unordered_map>

class CDoorShape;
class CShape;

// "delete wall": takes a wall out of use without taking it out of its room.
// The holes the wall does not keep come off with it and its doors carry
// state 1 meanwhile; undo puts the wall back in use, gives the holes back
// and restores each door's state. Made and run only by "Delete Shapes". The
// wall is borrowed; the holes taken off are the command's until undo.
class CDeleteWallCommand : public CCommand {
public:
    explicit CDeleteWallCommand(CShape* wall);
    ~CDeleteWallCommand() override;
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "delete wall"; }
    int IsUndoable() override { return 1; }

private:
    void NotifyOwnerRegion();

    CShape* m_wall = nullptr;
    // Set while this command holds the wall out of use.
    int m_active = 0;
    CObjectList m_removedHoles;
    std::unordered_map<CDoorShape*, uint16_t> m_doorStates;
};
