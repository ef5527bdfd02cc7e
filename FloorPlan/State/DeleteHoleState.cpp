#include "FloorPlan/State/DeleteHoleState.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <cstdint>

void CDeleteHoleState::Exit()
{
    m_cursor.Restore();
}

void CDeleteHoleState::OnMouseMove(unsigned flags, int x, int y)
{
    m_cursor.TakeOver(TslStateCursor::DeleteHole);
    CDrawState::OnMouseMove(flags, x, y);
}

void CDeleteHoleState::OnLButtonDown(unsigned, int x, int y)
{
    m_cursor.TakeOver(TslStateCursor::DeleteHole);
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* shape = model->GetSelectedAt(i);
        if (shape != nullptr && shape->GetType() == TSL_SHAPE_WALLLAYER && shape->GetParent() != nullptr) {
            shape = shape->GetParent();
        }
        CShape* child = shape != nullptr ? shape->HitTestChild(x, y) : nullptr;
        if (child == nullptr || child->GetType() != TSL_SHAPE_HOLEHANDLE || child->GetParent() == nullptr) {
            continue;
        }
        CShapeSet arguments;
        arguments.Add(reinterpret_cast<std::intptr_t>(child->GetParent()));
        ExecuteStateCommand("delete hole", &arguments, 0);
        GetStateDrawMgr()->FinishState();
        return;
    }
}

void CDeleteHoleState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        m_cursor.Restore();
        GetStateDrawMgr()->FinishState();
    }
}

CDeleteHoleState* GetDeleteHoleState()
{
    static CDeleteHoleState state;
    return &state;
}
