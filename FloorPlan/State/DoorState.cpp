#include "FloorPlan/State/DoorState.h"

#include "FloorPlan/Dialogs/DoorSettingsDlg.h"
#include "FloorPlan/State/StateCursor.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "platform/qt/DialogRunner.h"

void CDoorState::Enter()
{
    CDoorSettingsDlg dialog;
    if (RunDialog(dialog) != QDialog::Accepted) {
        GetStateDrawMgr()->FinishState();
        return;
    }
    m_width = dialog.GetWidth();
    m_height = dialog.GetHeight();
    m_depth = dialog.GetDepth();
    m_ignoreArea = dialog.GetIgnoreArea();
    m_style = dialog.GetDoorType();
    m_leafSwitched = dialog.GetSwitchLeaf();
    m_label = dialog.GetLabel();
    m_lineItem = dialog.GetLineItem();
}

void CDoorState::ShowCursor()
{
    m_pointer.TakeOver(TslStateCursor::Door);
}

void CDoorState::Exit()
{
    m_pointer.Restore();
}

void CDoorState::OnMouseMove(unsigned flags, int x, int y)
{
    (void)flags;
    ShowCursor();
    // The tool draws nothing: the plan is not repainted.
    m_mouse = { x, y };
}

void CDoorState::OnLButtonDown(unsigned flags, int x, int y)
{
    (void)flags;
    ShowCursor();
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetCurrentLayer();
    CShape* hitRoom = nullptr;
    CShape* section = nullptr;
    for (int i = 0; layer != nullptr && i < model->GetRoomCount(layer); ++i) {
        CShape* room = model->GetRoomAt(i, layer);
        CShape* hit = model->HitTest(room, x, y);
        if (hit != nullptr && hit->GetType() == TSL_SHAPE_WALLSECTION) {
            hitRoom = room;
            section = hit;
            break;
        }
    }
    CDoorShape* door = nullptr;
    if (auto* wallSection = dynamic_cast<CWallSectionShape*>(section)) {
        CShape* wall = wallSection->GetWall();
        door = wall != nullptr
            ? GetShapeFactory()->CreateDoor(x, y, m_depth, m_width, m_height, m_style, wall->GetOwner(), wall)
            : nullptr;
        if (door != nullptr) {
            door->SetIgnoreArea(m_ignoreArea);
            door->SetLeafSide(m_leafSwitched);
            door->SetName(m_label);
            if (m_lineItem != nullptr) {
                door->SetLineItems(SharedLineItemList(m_lineItem));
            }
            RunPairCommand("Add Door", wall, door);
        }
    }
    RunPairCommand("Add Dock Door", model, hitRoom);
    if (door != nullptr) {
        GetStateDrawMgr()->FinishState();
    }
}

void CDoorState::OnRButtonDown(unsigned flags, int x, int y)
{
    (void)flags, (void)x, (void)y;
    GetStateDrawMgr()->FinishState();
}

void CDoorState::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    (void)repeat, (void)flags;
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

CDoorState* GetDoorState()
{
    static CDoorState state;
    return &state;
}
