#include "FloorPlan/Command/DeleteWallCommand.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"

#include <vector>

CDeleteWallCommand::CDeleteWallCommand(CShape* wall)
    : m_wall(wall)
{
}

CDeleteWallCommand::~CDeleteWallCommand()
{
    // Undo empties the list, so these are holes the model no longer holds.
    for (int i = 0; i < m_removedHoles.GetCount(); ++i)
        static_cast<CShape*>(m_removedHoles.GetAt(i))->Destroy();
}

void CDeleteWallCommand::NotifyOwnerRegion()
{
    auto* room = dynamic_cast<CRoomShape*>(m_wall->GetOwner());
    CFloorShape* floor = room != nullptr ? room->GetFloor() : nullptr;
    if (floor != nullptr && floor->GetPlanRegion() != nullptr)
        GetChangeNotifier()->Notify(floor->GetPlanRegion(), 64, 1);
}

void CDeleteWallCommand::Execute()
{
    auto* wall = dynamic_cast<CWallShape*>(m_wall);
    if (wall == nullptr)
        return;
    CModelManager* model = GetModelManager();
    // A wall already out of use is left alone both ways: deleting it again
    // (through its section and itself in one delete, or a second time) must
    // not remember the state 1 its doors carry now, nor undo put it in use.
    if (m_active != 0 || wall->GetUsed() == 0) {
        model->Deselect(wall);
        return;
    }
    m_active = 1;
    m_doorStates.clear();
    // The section is the wall's only while the wall is in use.
    if (CWallSectionShape* section = wall->GetWallSection())
        model->Deselect(section);
    wall->SetUsed(0);
    model->Deselect(wall);

    // Taking a hole off shortens the wall's list, so walk a copy of it.
    std::vector<CHoleShape*> holes;
    for (int i = 0; i < wall->GetHoleCount(); ++i)
        holes.push_back(wall->GetHoleAt(i));
    for (CHoleShape* hole : holes) {
        if (hole == nullptr)
            continue;
        if (wall->KeepsHole(hole) == 0 && wall->RemoveHole(hole) != 0)
            m_removedHoles.Add(hole);
        model->Deselect(hole);
    }

    for (int i = 0; i < wall->GetDoorCount(); ++i) {
        CDoorShape* door = wall->GetDoorAt(i);
        if (door == nullptr)
            continue;
        model->Deselect(door);
        m_doorStates[door] = door->GetDoorState();
        door->SetDoorState(1);
    }
    NotifyOwnerRegion();
}

void CDeleteWallCommand::Undo()
{
    auto* wall = dynamic_cast<CWallShape*>(m_wall);
    if (wall == nullptr || m_active == 0)
        return;
    m_active = 0;
    wall->SetUsed(1);
    wall->NotifyChanged();

    // A hole the wall now refuses (its face changed meanwhile) stays with the
    // command, which frees it, rather than belonging to no one.
    CObjectList refused;
    for (int i = 0; i < m_removedHoles.GetCount(); ++i) {
        auto* hole = static_cast<CHoleShape*>(m_removedHoles.GetAt(i));
        if (wall->AddHole(hole) == 0)
            refused.Add(hole);
    }
    m_removedHoles.RemoveAll();
    refused.CopyTo(&m_removedHoles);

    for (int i = 0; i < wall->GetDoorCount(); ++i) {
        CDoorShape* door = wall->GetDoorAt(i);
        if (door == nullptr)
            continue;
        auto saved = m_doorStates.find(door);
        door->SetDoorState(saved != m_doorStates.end() ? saved->second : 0);
    }
    NotifyOwnerRegion();
}
