#include "FloorPlan/State/AddHallwayState.h"

#include "FloorPlan/Dialogs/HallwaySettingsDlg.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"

void CAddHallwayState::Enter()
{
    m_ownLabel = ReadSizeDialog<CHallwaySettingsDlg>();
}

void CAddHallwayState::OnLButtonDown(unsigned flags, int x, int y)
{
    (void)flags;
    if (m_active == 0) {
        return;
    }
    CRoomShape* room = CreateRoomAt(x, y);
    if (room != nullptr) {
        // The two ends are open to the rooms the hallway joins.
        for (int side : { 0, 2 }) {
            if (CWallShape* wall = room->GetWallAt(side); wall != nullptr) {
                wall->SetUsed(0);
            }
        }
        room->SetData(27);
        room->Rotate(TurnAngle(), x, y);
        room->SetName(m_ownLabel);
    }
    AddShape(room);
}

CAddHallwayState* GetAddHallwayState()
{
    static CAddHallwayState state;
    return &state;
}
