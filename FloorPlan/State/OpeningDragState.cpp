#include "FloorPlan/State/OpeningDragState.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/SideMarker.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeKinds.h"

#include <algorithm>

namespace {

constexpr int kOutlineCapacity = 100;
constexpr TslColorRef kRed = TslRgb(255, 0, 0);

} // namespace

std::vector<CRoomShape*> COpeningDragState::RoomsOfCurrentFloor()
{
    std::vector<CRoomShape*> rooms;
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetCurrentLayer();
    if (layer == nullptr) {
        return rooms;
    }
    for (int i = 0; i < model->GetRoomCount(layer); ++i) {
        if (CRoomShape* room = AsRoom(model->GetRoomAt(i, layer))) {
            rooms.push_back(room);
        }
    }
    for (int i = 0; i < model->GetRoomGroupCount(layer); ++i) {
        if (auto* group = dynamic_cast<CRoomGroupShape*>(model->GetRoomGroupAt(i, layer))) {
            for (int r = 0; r < group->GetRoomCount(); ++r) {
                if (CRoomShape* room = AsRoom(group->GetRoomAt(r))) {
                    rooms.push_back(room);
                }
            }
        }
    }
    for (int i = 0; i < model->GetStairwayCount(layer); ++i) {
        if (CRoomShape* stairway = AsRoom(model->GetStairwayAt(i, layer))) {
            rooms.push_back(stairway);
        }
    }
    return rooms;
}

void COpeningDragState::RefreshRoomOf(CWallShape* wall)
{
    if (wall == nullptr) {
        return;
    }
    if (auto* room = dynamic_cast<CRoomShape*>(wall->GetOwner())) {
        room->SetFloorUpdatePending(1);
        room->NotifyChanged();
    }
}

void COpeningDragState::OnMouseMove(unsigned flags, int x, int y)
{
    m_current = { x, y };
    CDrawState::OnMouseMove(flags, x, y);
}

void COpeningDragState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        m_opening = nullptr;
        GetStateDrawMgr()->FinishState();
    }
}

void COpeningDragState::Draw(CMemDC* dc)
{
    if (m_opening == nullptr) {
        return;
    }
    std::vector<TslPoint> points(kOutlineCapacity + 1);
    int count = 0;
    m_opening->GetOutlinePoints(points.data(), kOutlineCapacity, &count);
    count = std::min(count, kOutlineCapacity);
    if (count < 2) {
        return;
    }
    const int dx = m_current.x - m_start.x;
    const int dy = m_current.y - m_start.y;
    for (int i = 0; i < count; ++i) {
        points[static_cast<std::size_t>(i)].x += dx;
        points[static_cast<std::size_t>(i)].y += dy;
    }
    points[static_cast<std::size_t>(count)] = points[0];
    const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, kRed));
    const int mode = dc->SetBkMode(TRANSPARENT);
    dc->DrawWorldPolyline(points.data(), count + 1);
    auto* wall = dynamic_cast<CWallShape*>(m_opening->GetParent());
    if (wall != nullptr && wall->GetSide() != nullptr) {
        CSideMarker marker(wall->GetSide(), points[0].x, points[0].y, points[1].x, points[1].y, dc);
        marker.Update();
        marker.Draw();
    }
    dc->SetBkMode(mode);
    dc->SelectPen(previous);
}
