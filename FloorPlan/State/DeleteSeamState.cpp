#include "FloorPlan/State/DeleteSeamState.h"

#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/SeamShape.h"
#include "projectfile/ProjectState.h"

void CDeleteSeamState::OnMouseMove(unsigned flags, int x, int y)
{
    m_cursor.TakeOver(TslStateCursor::DeleteSeam);
    CDrawState::OnMouseMove(flags, x, y);
}

void CDeleteSeamState::OnLButtonDown(unsigned, int x, int y)
{
    m_cursor.TakeOver(TslStateCursor::DeleteSeam);
    if (CPlanRegionShape* region = FindPlanRegionAt(x, y)) {
        for (int i = 0; i < region->GetSeamCount(); ++i) {
            CSeamShape* seam = region->GetSeamAt(i);
            if (seam == nullptr || seam->HitTest(x, y) == nullptr) {
                continue;
            }
            const int before = region->GetSeamCount();
            region->DeleteSeam(seam);
            // The region may refuse (a cut wider than the roll): then the
            // project is as it was.
            if (region->GetSeamCount() < before) {
                SetProjectModified(1);
            }
            break;
        }
    }
    GetStateDrawMgr()->FinishState();
}

void CDeleteSeamState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

void CDeleteSeamState::Exit()
{
    m_cursor.Restore();
}

CDeleteSeamState* GetDeleteSeamState()
{
    static CDeleteSeamState state;
    return &state;
}
