#include "FloorPlan/State/DoorDragState.h"

#include "FloorPlan/State/StateDrawMgr.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "projectfile/ProjectState.h"

namespace {

bool SideAccepts(CWallShape* wall, int x, int y)
{
    return wall != nullptr && wall->GetSide() != nullptr && wall->GetSide()->HitTest(x, y) != nullptr;
}

CWallShape* WallSideAt(int x, int y)
{
    for (CRoomShape* room : COpeningDragState::RoomsOfCurrentFloor()) {
        for (int w = 0; w < room->GetWallCount(); ++w) {
            if (CWallShape* wall = room->GetWallAt(w); SideAccepts(wall, x, y)) {
                return wall;
            }
        }
    }
    return nullptr;
}

// The link's other door, when the link pairs two.
CDoorShape* PairedDoor(CDoorShape* door)
{
    CDoorLink* link = door->GetLink();
    if (link == nullptr) {
        return nullptr;
    }
    CDoorShape* first = link->GetEnd(1);
    CDoorShape* second = link->GetEnd(0);
    if (first == nullptr || second == nullptr) {
        return nullptr;
    }
    return first == door ? second : first;
}

} // namespace

void CDoorDragState::OnLButtonDown(unsigned, int x, int y)
{
    m_start = m_current = { x, y };
    m_opening = nullptr;
    for (CRoomShape* room : RoomsOfCurrentFloor()) {
        for (int w = 0; w < room->GetWallCount(); ++w) {
            CWallShape* wall = room->GetWallAt(w);
            for (int d = 0; wall != nullptr && d < wall->GetDoorCount(); ++d) {
                if (CDoorShape* door = wall->GetDoorAt(d); door != nullptr && door->HitTest(x, y) != nullptr) {
                    m_opening = door;
                }
            }
        }
    }
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        auto* door = dynamic_cast<CDoorShape*>(model->GetSelectedAt(i));
        if (door == nullptr) {
            continue;
        }
        CDoorLink* link = door->GetLink();
        if (link != nullptr && link->GetEnd(1) != door && link->GetEnd(0) != door && link->GetEnd(0) != nullptr) {
            // A door its link no longer lists stands for the link's second
            // door.
            model->Deselect(door);
            door = link->GetEnd(0);
            model->Select(door);
        }
        m_opening = door;
    }
    if (m_opening == nullptr) {
        GetStateDrawMgr()->FinishState();
    }
}

void CDoorDragState::OnLButtonUp(unsigned, int x, int y)
{
    auto* door = dynamic_cast<CDoorShape*>(m_opening);
    m_opening = nullptr;
    if (door == nullptr) {
        GetStateDrawMgr()->FinishState();
        return;
    }
    m_current = { x, y };
    auto* own = dynamic_cast<CWallShape*>(door->GetParent());
    CWallShape* target = SideAccepts(own, x, y) ? own : WallSideAt(x, y);
    if (target != nullptr && own != nullptr) {
        const int dx = m_current.x - m_start.x;
        const int dy = m_current.y - m_start.y;
        own->RemoveDoor(door);
        if (target == own) {
            door->Offset(dx, dy);
            door->NotifyChanged();
            own->AddDoor(door, nullptr);
            if (CDoorLink* link = door->GetLink(); link != nullptr && PairedDoor(door) != nullptr) {
                link->MoveOtherEnd(door, dx, dy);
            }
        } else {
            // The pairing belonged to the shared wall the door leaves; the
            // neighbour's door stays where it is, on its own.
            if (CDoorLink* link = door->GetLink()) {
                link->Detach(door);
                if (link->IsEmpty() != 0 && link->IsFreedByDoors() != 0) {
                    delete link;
                }
            }
            door->SetParent(target);
            door->SetOwner(target->GetOwner());
            door->SetPosition(x, y);
            door->NotifyChanged();
            target->AddDoor(door, nullptr);
            target->NotifyChanged();
            RefreshRoomOf(target);
        }
        RefreshRoomOf(own);
        SetProjectModified(1);
    }
    GetStateDrawMgr()->FinishState();
}

CDoorDragState* GetDoorDragState()
{
    static CDoorDragState state;
    return &state;
}
