#include "FloorPlan/Command/FloorHolesRecutter.h"

#include "FloorPlan/Command/AddHoleCommand.h"
#include "FloorPlan/Command/HoleOwners.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/RoomShape.h"

CFloorHolesRecutter::~CFloorHolesRecutter()
{
    // Last made first: a later command may hold holes an earlier one absorbed.
    while (!m_commands.empty())
        m_commands.pop_back();
}

void CFloorHolesRecutter::Apply(CShape* shape)
{
    auto* floor = dynamic_cast<CFloorShape*>(FindFloorOf(shape));
    if (floor == nullptr)
        return;
    std::vector<CShape*> holes = GetOwnerHoles(floor);
    for (size_t i = 0; i < holes.size(); ++i)
        floor->RemoveHoleAt(0);
    floor->NotifyChanged();
    for (CShape* hole : holes) {
        CShapeSet arguments;
        arguments.Add(reinterpret_cast<std::intptr_t>(floor));
        arguments.Add(reinterpret_cast<std::intptr_t>(hole));
        CCommand* command = CAddHoleCommand::Create(&arguments);
        if (command == nullptr)
            continue;
        m_commands.emplace_back(command);
        command->Execute();
    }
}

void CFloorHolesRecutter::UndoCut()
{
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        (*it)->Undo();
}

void CFloorHolesRecutter::RedoCut()
{
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        (*it)->Execute();
}

void CFloorHolesRecutter::RefreshWalls(CLineShape** sides, int count)
{
    if (sides == nullptr || count <= 0)
        return;
    auto* floor = dynamic_cast<CFloorShape*>(FindFloorOf(sides[0]));
    auto* room = floor != nullptr ? dynamic_cast<CRoomShape*>(floor->GetOwner()) : nullptr;
    if (room != nullptr)
        room->UpdateWalls(sides, count);
}
