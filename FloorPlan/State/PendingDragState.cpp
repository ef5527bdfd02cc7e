#include "FloorPlan/State/PendingDragState.h"

#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/VirtualKeys.h"

void CPendingDragState::OnLButtonUp(unsigned, int, int)
{
    GetStateDrawMgr()->FinishState();
}

void CPendingDragState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}
