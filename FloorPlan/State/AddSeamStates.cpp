#include "FloorPlan/State/AddSeamStates.h"

#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "projectfile/ProjectState.h"

void CAddLengthSeamState::OnLButtonDown(unsigned, int x, int y)
{
    m_cursor.TakeOver(GetCursorShape());
    if (CPlanRegionShape* region = FindPlanRegionAt(x, y)) {
        AddSeam(region, x, y);
        SetProjectModified(1);
    }
    GetStateDrawMgr()->FinishState();
}

void CAddLengthSeamState::OnMouseMove(unsigned, int, int)
{
    // The pointer is all the feedback: nothing to repaint.
    m_cursor.TakeOver(GetCursorShape());
}

void CAddLengthSeamState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

void CAddLengthSeamState::Exit()
{
    m_cursor.Restore();
}

TslStateCursor CAddLengthSeamState::GetCursorShape() const
{
    return TslStateCursor::AddLengthSeam;
}

int CAddLengthSeamState::AddSeam(CPlanRegionShape* region, int x, int y)
{
    return region->AddLengthSeam(x, y);
}

void CAddTSeamState::OnMouseMove(unsigned flags, int x, int y)
{
    m_cursor.TakeOver(GetCursorShape());
    CDrawState::OnMouseMove(flags, x, y);
}

TslStateCursor CAddTSeamState::GetCursorShape() const
{
    return TslStateCursor::AddTSeam;
}

int CAddTSeamState::AddSeam(CPlanRegionShape* region, int x, int y)
{
    return region->AddTSeam(x, y);
}

CAddLengthSeamState* GetAddLengthSeamState()
{
    static CAddLengthSeamState state;
    return &state;
}

CAddTSeamState* GetAddTSeamState()
{
    static CAddTSeamState* state = new CAddTSeamState;
    return state;
}
