#include "FloorPlan/State/AddLandingState.h"

#include "FloorPlan/Dialogs/LandingSettingsDlg.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"

void CAddLandingState::Enter()
{
    m_ownLabel = ReadSizeDialog<CLandingSettingsDlg>();
}

void CAddLandingState::OnLButtonDown(unsigned flags, int x, int y)
{
    (void)flags;
    if (m_active == 0) {
        return;
    }
    CRoomShape* room = CreateRoomAt(x, y);
    if (room != nullptr) {
        room->SetData(30);
        room->SetName(m_ownLabel);
        room->Rotate(TurnAngle(), x, y);
    }
    AddShape(room);
}

CAddLandingState* GetAddLandingState()
{
    static CAddLandingState state;
    return &state;
}
