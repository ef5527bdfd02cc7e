#include "FloorPlan/State/SelectState.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/Paint/ViewMapper.h"
#include "FloorPlan/State/ClickDispatch.h"
#include "FloorPlan/State/SeamDragState.h"
#include "FloorPlan/State/StateCursor.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "projectfile/AppUtil.h"

#include <cstdint>

namespace {

constexpr int kNudge = 200;

bool EstimateShown()
{
    return GetViewFlags()->GetEstimateState() == 1;
}

bool IsSelected(CModelManager* model, CShape* shape)
{
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        if (model->GetSelectedAt(i) == shape) {
            return true;
        }
    }
    return false;
}

// The menu of a selected shape under the point: one, none (the walk ends),
// or passed over (the walk goes on with the next selected shape).
enum class MenuPick { Menu, Passed, Ends };

MenuPick ShapeMenu(CShape* shape, TslPlanMenu& menu)
{
    const bool loose = shape->GetParent() == nullptr;
    switch (shape->GetType()) {
    case TSL_SHAPE_COMMENT:
        if (!loose) {
            return MenuPick::Passed;
        }
        menu = TslPlanMenu::Comment;
        return MenuPick::Menu;
    case TSL_SHAPE_RULE:
        if (!loose) {
            return MenuPick::Ends;
        }
        menu = TslPlanMenu::Dimension;
        return MenuPick::Menu;
    case TSL_SHAPE_DOOR:
    case TSL_SHAPE_WINDOW:
        menu = TslPlanMenu::DoorWindow;
        return MenuPick::Menu;
    case TSL_SHAPE_WALLSECTION:
        menu = TslPlanMenu::WallSection;
        return MenuPick::Menu;
    case TSL_SHAPE_CEILING:
    case TSL_SHAPE_WALL:
    case TSL_SHAPE_WALLLAYER:
        menu = TslPlanMenu::Surface;
        return MenuPick::Menu;
    case TSL_SHAPE_PLANREGION:
        menu = TslPlanMenu::PlanRegion;
        return MenuPick::Menu;
    case TSL_SHAPE_STAIRWAY:
        menu = TslPlanMenu::Stairway;
        return MenuPick::Menu;
    case TSL_SHAPE_ROOM:
        menu = TslPlanMenu::Room;
        return MenuPick::Menu;
    case TSL_SHAPE_BACKGROUNDIMAGE:
        menu = TslPlanMenu::TakeoffImage;
        return MenuPick::Menu;
    default:
        return MenuPick::Ends;
    }
}

TslPlanMenu SpaceMenu()
{
    CommandManager* commands = GetCommandManager();
    if (GetModelManager()->GetClipboardCount() == 0 && commands->CanUndo() == 0 && commands->CanRedo() == 0) {
        return TslPlanMenu::None;
    }
    return GetStateDrawMgr()->GetEditMode() == kEditModeArcWall ? TslPlanMenu::ArcMode
                                                                : TslPlanMenu::EmptySpace;
}

bool PlanIsEmpty()
{
    TslRect extent;
    GetModelManager()->GetExtent(&extent);
    return extent.right <= extent.left || extent.bottom <= extent.top;
}

// Shows the menu last built at the world point.
void ShowBuiltMenu(int x, int y)
{
    const TslPoint device = GetViewMapper()->WorldToDevicePoint({ x, y });
    QPoint screen(device.x, device.y);
    if (CTslBaseView* view = GetActiveBaseView()) {
        screen = view->viewport()->mapToGlobal(screen);
    }
    GetMenuMgr()->TrackPopupMenu(screen);
}

} // namespace

void CSelectState::OnLButtonDown(unsigned flags, int x, int y)
{
    CClickDispatch dispatch;
    dispatch.Prepare(x, y);
    if (dispatch.TryLayoutPiece(x, y) != 0) {
        return;
    }
    if (EstimateShown() && FindSeamAt(x, y) != nullptr) {
        GetStateDrawMgr()->SetState(GetSeamDragState(), 0);
        return;
    }
    if (dispatch.TryHandleDrag(x, y) != 0) {
        return;
    }
    if (EstimateShown()) {
        dispatch.SwitchCutListData(x, y);
        dispatch.SwitchCutList(x, y);
    }
    dispatch.Select(flags, x, y);
}

void CSelectState::OnMouseMove(unsigned, int, int)
{
    if (GetStateDrawMgr()->GetEditMode() == kEditModeArcWall) {
        if (CStateCursor::GetViewCursor().shape() != Qt::SizeAllCursor) {
            CStateCursor::SetViewCursor(CStateCursor::Make(TslStateCursor::ArcWall));
            m_arcCursorShown = true;
        }
    } else if (m_arcCursorShown) {
        // The arc pointer lasts as long as the mode, as it would if it were
        // set anew on every move.
        CStateCursor::SetViewCursor(QCursor(Qt::ArrowCursor));
        m_arcCursorShown = false;
    }
}

void CSelectState::SelectForMenu(unsigned flags, int x, int y)
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* element = model->HitTest(model->GetSelectedAt(i), x, y);
        if (element == nullptr) {
            continue;
        }
        const int type = element->GetType();
        if (type == TSL_SHAPE_DOOR || type == TSL_SHAPE_WINDOW) {
            return;
        }
        if ((type == TSL_SHAPE_COMMENT || type == TSL_SHAPE_RULE) && element->GetParent() == nullptr) {
            model->ClearSelection();
            model->Select(element);
            return;
        }
    }
    CShape* hit = model->HitTest(nullptr, x, y);
    if (hit == nullptr) {
        model->ClearSelection();
    } else if ((flags & MK_CONTROL) != 0) {
        model->Select(hit);
    } else if (!IsSelected(model, hit)) {
        model->ClearSelection();
        model->Select(hit);
    }
}

TslPlanMenu CSelectState::ChooseMenu(int x, int y)
{
    CModelManager* model = GetModelManager();
    TslPlanMenu menu = TslPlanMenu::None;
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* shape = model->GetSelectedAt(i);
        if (shape == nullptr || shape->HitTest(x, y) == nullptr) {
            continue;
        }
        const MenuPick pick = ShapeMenu(shape, menu);
        if (pick != MenuPick::Passed) {
            break;
        }
    }
    if (menu == TslPlanMenu::None) {
        menu = SpaceMenu();
    }
    if (PlanIsEmpty()) {
        menu = TslPlanMenu::EmptySpace;
    }
    return menu;
}

void CSelectState::OnRButtonDown(unsigned flags, int x, int y)
{
    if (GetModelManager() == nullptr) {
        return;
    }
    SelectForMenu(flags, x, y);
    RepaintActiveView();
    const TslPlanMenu menu = ChooseMenu(x, y);
    if (menu == TslPlanMenu::None) {
        return;
    }
    if (!GetMenuMgr()->BuildPopupMenu(menu)) {
        // A shape menu that cannot be built gives way to the menu of empty
        // space.
        const TslPlanMenu space = SpaceMenu();
        if (space == TslPlanMenu::None || !GetMenuMgr()->BuildPopupMenu(space)) {
            return;
        }
    }
    ShowBuiltMenu(x, y);
}

void CSelectState::Nudge(int dx, int dy)
{
    if (GetModelManager()->GetSelectionCount() == 0) {
        return;
    }
    MoveSelection(dx, dy, 0);
}

void CSelectState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    // Every key press is an undo group of its own.
    EndCommandGroup();
    CModelManager* model = GetModelManager();
    switch (key) {
    case VK_DELETE:
    case VK_SELECT:
        if (model->GetSelectionCount() > 0) {
            CObjectList shapes;
            for (int i = 0; i < model->GetSelectionCount(); ++i) {
                shapes.Add(model->GetSelectedAt(i));
            }
            CShapeSet arguments;
            arguments.Add(reinterpret_cast<std::intptr_t>(&shapes));
            ExecuteStateCommand("Delete Shapes", &arguments, 1);
        }
        break;
    case VK_ESCAPE:
        GetStateDrawMgr()->FinishState();
        GetStateDrawMgr()->SetEditMode(kEditModeNormal);
        break;
    case VK_LEFT:
        Nudge(-kNudge, 0);
        break;
    case VK_RIGHT:
        Nudge(kNudge, 0);
        break;
    case VK_UP:
        Nudge(0, -kNudge);
        break;
    case VK_DOWN:
        Nudge(0, kNudge);
        break;
    case VK_ADD:
    case VK_OEM_PLUS:
        if (CTslBaseView* view = GetActiveBaseView()) {
            view->RunCommand(kCmdZoomIn);
        }
        break;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
        if (CTslBaseView* view = GetActiveBaseView()) {
            view->RunCommand(kCmdZoomOut);
        }
        break;
    default:
        break;
    }
    EndCommandGroup();
}

CSelectState* GetSelectState()
{
    static CSelectState state;
    return &state;
}
