#include "FloorPlan/State/AddWindowState.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/Dialogs/WindowSettingsDlg.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/AppUtil.h"

#include <cstdint>

void CAddWindowState::Enter()
{
    CWindowSettingsDlg dialog(nullptr, GetActiveBaseView());
    if (RunDialog(dialog) != QDialog::Accepted) {
        GetStateDrawMgr()->FinishState();
        return;
    }
    m_height = dialog.GetHeight();
    m_width = dialog.GetWidth();
    m_depth = dialog.GetDepth();
    m_distanceFromFloor = dialog.GetDistanceFromFloor();
    m_style = dialog.GetStyle();
    m_label = dialog.GetLabel();
    m_lineItem = dialog.GetLineItem();
}

void CAddWindowState::Exit()
{
    m_cursor.Restore();
}

void CAddWindowState::OnMouseMove(unsigned, int, int)
{
    // Only the pointer shows that the tool waits for a wall.
    m_cursor.TakeOver(TslStateCursor::Window);
}

void CAddWindowState::OnLButtonDown(unsigned, int x, int y)
{
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetCurrentLayer();
    for (int i = 0; layer != nullptr && i < model->GetRoomCount(layer); ++i) {
        CShape* room = model->GetRoomAt(i, layer);
        CShape* element = room != nullptr ? model->HitTest(room, x, y) : nullptr;
        auto* section = dynamic_cast<CWallSectionShape*>(element);
        if (element == nullptr || element->GetType() != TSL_SHAPE_WALLSECTION || section == nullptr) {
            continue;
        }
        auto* wall = dynamic_cast<CWallShape*>(section->GetWall());
        if (wall == nullptr) {
            return;
        }
        CWindowShape* window = GetShapeFactory()->CreateWindow(
            x, y, m_depth, m_width, m_height, m_distanceFromFloor, -1, m_style, wall, wall->GetOwner());
        if (window == nullptr) {
            return;
        }
        if (m_lineItem != nullptr)
            window->SetLineItems(SharedLineItemList(m_lineItem));
        window->SetName(m_label);
        if (wall->CanPlaceOpening(window, -1) == 0) {
            // Refused: nothing was recorded, and the window is no one's.
            window->Destroy();
            return;
        }
        CShapeSet arguments;
        arguments.Add(reinterpret_cast<std::intptr_t>(wall));
        arguments.Add(reinterpret_cast<std::intptr_t>(window));
        ExecuteStateCommand("Add Window", &arguments, 0);
        GetStateDrawMgr()->FinishState();
        return;
    }
}

void CAddWindowState::OnRButtonDown(unsigned, int, int)
{
    GetStateDrawMgr()->FinishState();
}

void CAddWindowState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

CAddWindowState* GetAddWindowState()
{
    static CAddWindowState* state = new CAddWindowState;
    return state;
}
