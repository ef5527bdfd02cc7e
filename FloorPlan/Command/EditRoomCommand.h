#pragma once

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/RoomPropertiesState.h"

class CRoomShape;

// The properties of one room as the room property sheet left them: Execute
// puts the "after" values into the room, Undo the "before" ones. The room is
// the model's; the command only remembers values.
class CEditRoomCommand : public CCommand {
public:
    CEditRoomCommand(CRoomShape* room, CRoomPropertiesState before, CRoomPropertiesState after);

    void Execute() override;
    void Undo() override;
    std::string GetName() override;
    int IsUndoable() override { return 1; }

private:
    CRoomShape* m_room = nullptr;
    CRoomPropertiesState m_before;
    CRoomPropertiesState m_after;
};
