#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"

// Pick Edge: while the Set Layout Direction dialog asks for an edge, a click
// on a side of a selected room (a side handle, a wall or its section) hands
// that side to the dialog. The tool stays until the dialog lets it go or
// Escape ends it; leaving it takes the dialog out of its pick mode.
class CPickEdgeState : public CDrawState {
public:
    void Enter() override;
    void Exit() override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    bool IsPicking() const { return m_picking; }

private:
    CStateCursor m_cursor;
    bool m_picking = false;
};

CPickEdgeState* GetPickEdgeState();
