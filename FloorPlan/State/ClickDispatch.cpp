#include "FloorPlan/State/ClickDispatch.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/State/DoorDragState.h"
#include "FloorPlan/State/HandleDragState.h"
#include "FloorPlan/State/MovePieceState.h"
#include "FloorPlan/State/MoveShapesState.h"
#include "FloorPlan/State/SelectRectState.h"
#include "FloorPlan/State/ShapeClipboard.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/WindowDragState.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/handles/EditHandle.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <cstdint>

namespace {

bool EstimateShown()
{
    return GetViewFlags()->GetEstimateState() == 1;
}

int RunWithPoint(const char* name, int x, int y)
{
    TslPoint point { x, y };
    CShapeSet arguments;
    arguments.Add(reinterpret_cast<std::intptr_t>(&point));
    ExecuteStateCommand(name, &arguments, 0);
    return 1;
}

CEditHandle* HandleAt(CShape* shape, int x, int y)
{
    return dynamic_cast<CEditHandle*>(shape->HitTestChild(x, y));
}

// A door, a window or a comment is dragged alone; 1 when p was one.
// While the estimate is shown a room's label is not drawn (the cut labels
// stand in its place): what is not seen is not dragged on its own.
bool IsHiddenRoomLabel(CShape* p)
{
    if (!EstimateShown() || p->GetType() != TSL_SHAPE_COMMENT)
        return false;
    CRoomShape* room = AsRoom(p->GetParent());
    return room != nullptr && static_cast<CShape*>(room->GetLabel()) == p;
}

// What a press on the shape takes hold of: a hidden label's room.
CShape* PressTarget(CShape* p)
{
    return p != nullptr && IsHiddenRoomLabel(p) ? p->GetParent() : p;
}

bool IsSelected(CShape* p)
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        if (model->GetSelectedAt(i) == p)
            return true;
    }
    return false;
}

// Whether a press at the point takes hold of a selected shape. A room group
// answers the hit for its rooms, while Select All and clicks select the rooms
// themselves: the group's room under the point is what counts.
bool OnSelection(int x, int y)
{
    CModelManager* model = GetModelManager();
    CShape* hit = PressTarget(model->HitTest(nullptr, x, y));
    if (hit == nullptr)
        return false;
    if (IsSelected(hit))
        return true;
    auto* group = dynamic_cast<CRoomGroupShape*>(hit);
    for (int i = 0; group != nullptr && i < group->GetRoomCount(); ++i) {
        CShape* room = group->GetRoomAt(i);
        if (room != nullptr && IsSelected(room) && PressTarget(model->HitTest(room, x, y)) == room)
            return true;
    }
    return false;
}

int DragAlone(CShape* p)
{
    CDrawState* drag = nullptr;
    switch (p->GetType()) {
    case TSL_SHAPE_DOOR:
        drag = GetDoorDragState();
        break;
    case TSL_SHAPE_WINDOW:
        drag = GetWindowDragState();
        break;
    case TSL_SHAPE_COMMENT:
        drag = GetMoveShapesState();
        break;
    default:
        return 0;
    }
    CModelManager* model = GetModelManager();
    model->ClearSelection();
    model->Select(p);
    GetStateDrawMgr()->SetState(drag, 0);
    return 1;
}

void SelectAndMove(CShape* p)
{
    if (p != nullptr) {
        GetModelManager()->Select(p);
    }
    // Joined inside the delivery of the press: the move state gets the same
    // press at once and its drag starts at the clicked point.
    GetStateDrawMgr()->SetState(GetMoveShapesState(), 1);
}

} // namespace

CClickDispatch::CClickDispatch()
    : m_clipboard(GetShapeClipboard())
{
}

void CClickDispatch::Prepare(int x, int y)
{
    EndCommandGroup();
    m_clipboard->Update(x, y);
    m_onSelection = OnSelection(x, y);
}

bool CClickDispatch::InSeveralSelected() const
{
    return GetModelManager()->GetSelectionCount() > 1 && m_onSelection;
}

int CClickDispatch::TryLayoutPiece(int x, int y)
{
    if (!EstimateShown()) {
        return 0;
    }
    CLayoutCache* cache = GetLayoutCache();
    if (cache == nullptr || cache->PieceAtPoint(x, y) == nullptr) {
        return 0;
    }
    GetStateDrawMgr()->SetState(GetMovePieceState(), 0);
    return 1;
}

int CClickDispatch::SwitchCutListData(int x, int y)
{
    return RunWithPoint("Switch CutList Data", x, y);
}

int CClickDispatch::SwitchCutList(int x, int y)
{
    return RunWithPoint("Switch CutList", x, y);
}

int CClickDispatch::TryHandleDrag(int x, int y)
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* shape = model->GetSelectedAt(i);
        if (shape == nullptr) {
            continue;
        }
        const int type = shape->GetType();
        if (type == TSL_SHAPE_WALLLAYER && shape->GetParent() != nullptr) {
            shape = shape->GetParent();
        }
        const bool surface = type == TSL_SHAPE_WALL || type == TSL_SHAPE_WALLLAYER || type == TSL_SHAPE_CEILING;
        if (!surface && shape->GetChildCount() <= 0) {
            continue;
        }
        CEditHandle* handle = HandleAt(shape, x, y);
        if (handle == nullptr) {
            continue;
        }
        if (IsHandleDraggable(handle) != 0) {
            GetStateDrawMgr()->SetState(GetHandleDragState(), 0);
            return 1;
        }
        // A handle of a wall or a ceiling that cannot be dragged still takes
        // the click: it never selects or moves what lies beneath.
        if (surface) {
            return 1;
        }
    }
    return 0;
}

int CClickDispatch::Select(unsigned flags, int x, int y)
{
    CModelManager* model = GetModelManager();
    const bool control = (flags & MK_CONTROL) != 0;
    if (m_clipboard->GetHitAnything() == 0) {
        // With Control the rectangle adds to what is selected, so the
        // selection stays until the rectangle says otherwise.
        if (!control) {
            model->ClearSelection();
        }
        GetStateDrawMgr()->SetState(GetSelectRectState(), 1);
        EndCommandGroup();
        return 1;
    }
    if (!m_onSelection && !control) {
        model->ClearSelection();
    }
    if (model->GetSelectionCount() > 0) {
        // A label, door or window under the pointer goes with its room
        // instead of leaving the selection on its own.
        const bool several = InSeveralSelected();
        for (int i = 0; !several && i < model->GetSelectionCount(); ++i) {
            CShape* p = PressTarget(model->HitTest(model->GetSelectedAt(i), x, y));
            if (p != nullptr && DragAlone(p) != 0) {
                return 1;
            }
        }
        // On a selection of several the press is already held by it; adding
        // a group it hit would move its rooms twice.
        SelectAndMove(several ? nullptr : PressTarget(model->HitTest(nullptr, x, y)));
        return 1;
    }
    CShape* p = PressTarget(model->HitTest(nullptr, x, y));
    if (p != nullptr && DragAlone(p) != 0) {
        return 1;
    }
    SelectAndMove(p);
    return 1;
}
