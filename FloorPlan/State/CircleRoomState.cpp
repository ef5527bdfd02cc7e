#include "FloorPlan/State/CircleRoomState.h"

#include "FloorPlan/Dialogs/CircleRoomSettingsDlg.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/State/CircleOutline.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/RegionShape.h"
#include "core/ObjectList.h"
#include "platform/qt/DialogRunner.h"

#include <cmath>

void CCircleRoomState::Enter()
{
    m_preview.clear();
    CCircleRoomSettingsDlg dialog;
    if (RunDialog(dialog) != QDialog::Accepted) {
        GetStateDrawMgr()->FinishState();
        return;
    }
    m_radius = dialog.GetRadius();
    m_name = dialog.GetLabel();
    m_preview = CirclePreviewPoints(m_radius);
}

void CCircleRoomState::Exit()
{
    m_preview.clear();
}

void CCircleRoomState::OnMouseMove(unsigned flags, int x, int y)
{
    m_centre = { x, y };
    CDrawState::OnMouseMove(flags, x, y);
}

void CCircleRoomState::Draw(CMemDC* dc)
{
    if (dc == nullptr || m_preview.empty()) {
        return;
    }
    const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, TslRgb(255, 0, 0)));
    DrawCirclePreview(dc, m_centre, m_preview);
    dc->MoveTo(m_centre.x, m_centre.y);
    dc->LineTo(m_centre.x + m_preview.front().x, m_centre.y + m_preview.front().y);
    dc->SelectPen(previous);
}

void CCircleRoomState::OnLButtonDown(unsigned flags, int x, int y)
{
    (void)flags;
    // Only after the dialog gave a radius: a room without size is no room.
    if (m_preview.empty()) {
        return;
    }
    m_centre = { x, y };
    std::vector<TslPoint> square = InscribedSquare(m_radius);
    const int d = static_cast<int>(std::sin(std::asin(1.0) / 2.0) * m_radius);
    CObjectList corners;
    for (TslPoint& corner : square) {
        corners.Add(&corner);
    }
    CRoomShape* room = GetShapeFactory()->CreateRoom(x - d, y - d, &corners);
    corners.RemoveAll();
    if (room != nullptr) {
        if (CFloorShape* floor = room->GetFloor(); floor != nullptr && floor->GetFloorRegion() != nullptr) {
            // The room keeps the edit handles of the square it is drawn as.
            floor->BuildPendingHandles();
            BendIntoCircle(floor->GetFloorRegion(), m_radius);
            floor->GetFloorRegion()->Refresh(1);
            floor->Refresh();
        }
        room->UpdateWalls();
        room->SetName(m_name);
        room->NotifyChanged();
        AddShapeAsOneStep(room);
    }
    GetStateDrawMgr()->FinishState();
}

void CCircleRoomState::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    (void)repeat, (void)flags;
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

CCircleRoomState* GetCircleRoomState()
{
    static CCircleRoomState state;
    return &state;
}
