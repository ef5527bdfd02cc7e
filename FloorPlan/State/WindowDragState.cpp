#include "FloorPlan/State/WindowDragState.h"

#include "FloorPlan/State/StateDrawMgr.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "projectfile/ProjectState.h"

namespace {

TslPoint FirstOutlinePoint(CShape* shape)
{
    TslPoint points[4];
    int count = 0;
    shape->GetOutlinePoints(points, 4, &count);
    return count > 0 && count <= 4 ? points[0] : shape->GetAbsolutePosition();
}

// The wall whose side lies under the point: a wall section names its wall,
// a window the wall it stands in.
CWallShape* WallAt(int x, int y)
{
    CModelManager* model = GetModelManager();
    for (CRoomShape* room : COpeningDragState::RoomsOfCurrentFloor()) {
        CShape* hit = model->HitTest(room, x, y);
        if (hit == nullptr) {
            continue;
        }
        if (hit->GetType() == TSL_SHAPE_WALLSECTION) {
            auto* section = dynamic_cast<CWallSectionShape*>(hit);
            return section != nullptr ? dynamic_cast<CWallShape*>(section->GetWall()) : nullptr;
        }
        if (hit->GetType() == TSL_SHAPE_WINDOW) {
            return dynamic_cast<CWallShape*>(hit->GetParent());
        }
        // A stairway answers for its walls itself: the wall is the one whose
        // side lies under the point.
        for (int w = 0; w < room->GetWallCount(); ++w) {
            CWallShape* wall = room->GetWallAt(w);
            if (wall != nullptr && wall->GetSide() != nullptr && wall->GetSide()->HitTest(x, y) != nullptr) {
                return wall;
            }
        }
    }
    return nullptr;
}

} // namespace

void CWindowDragState::OnLButtonDown(unsigned, int x, int y)
{
    m_opening = nullptr;
    for (CRoomShape* room : RoomsOfCurrentFloor()) {
        for (int w = 0; w < room->GetWallCount() && m_opening == nullptr; ++w) {
            CWallShape* wall = room->GetWallAt(w);
            for (int i = 0; wall != nullptr && i < wall->GetWindowCount(); ++i) {
                if (CWindowShape* window = wall->GetWindowAt(i); window != nullptr && window->HitTest(x, y) != nullptr) {
                    m_opening = window;
                    break;
                }
            }
        }
        if (m_opening != nullptr) {
            break;
        }
    }
    m_start = m_current = { x, y };
    if (m_opening != nullptr) {
        const TslPoint first = FirstOutlinePoint(m_opening);
        m_grabOffset = { x - first.x, y - first.y };
    }
}

void CWindowDragState::OnLButtonUp(unsigned, int x, int y)
{
    auto* window = dynamic_cast<CWindowShape*>(m_opening);
    m_opening = nullptr;
    m_current = { x, y };
    auto* own = window != nullptr ? dynamic_cast<CWallShape*>(window->GetParent()) : nullptr;
    CWallShape* target = own != nullptr ? WallAt(x, y) : nullptr;
    if (target != nullptr && target->GetSide() != nullptr && target->GetSide()->HitTest(x, y) != nullptr) {
        own->RemoveWindow(window);
        if (target == own) {
            // The grab point keeps its place on the window's outline.
            const TslPoint first = FirstOutlinePoint(window);
            window->Offset(m_current.x - m_grabOffset.x - first.x, m_current.y - m_grabOffset.y - first.y);
        } else {
            window->SetParent(target);
            window->SetOwner(target->GetOwner());
            window->SetPosition(x, y);
        }
        window->NotifyChanged();
        target->AddWindow(window);
        RefreshRoomOf(own);
        if (target != own) {
            RefreshRoomOf(target);
        }
        SetProjectModified(1);
    }
    GetStateDrawMgr()->FinishState();
}

CWindowDragState* GetWindowDragState()
{
    static CWindowDragState state;
    return &state;
}
