#include "FloorPlan/Command/EditRoomCommand.h"

#include <utility>

CEditRoomCommand::CEditRoomCommand(CRoomShape* room, CRoomPropertiesState before, CRoomPropertiesState after)
    : m_room(room)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
}

void CEditRoomCommand::Execute()
{
    m_after.Restore(m_room);
}

void CEditRoomCommand::Undo()
{
    m_before.Restore(m_room);
}

std::string CEditRoomCommand::GetName()
{
    return "Room Properties";
}
