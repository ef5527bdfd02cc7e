#include "FloorPlan/State/AddClosetState.h"

#include "FloorPlan/Dialogs/ClosetSettingsDlg.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"

void CAddClosetState::Enter()
{
    m_ownLabel = ReadSizeDialog<CClosetSettingsDlg>();
}

void CAddClosetState::OnLButtonDown(unsigned flags, int x, int y)
{
    (void)flags;
    if (m_active == 0) {
        return;
    }
    CRoomShape* room = CreateRoomAt(x, y);
    if (room != nullptr) {
        room->SetData(28);
        room->SetName(m_ownLabel);
        room->Rotate(TurnAngle(), x, y);
    }
    AddShape(room);
}

CAddClosetState* GetAddClosetState()
{
    static CAddClosetState state;
    return &state;
}
