#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"

// Deletes the hole whose handle is clicked on a selected shape, as one
// undoable "delete hole"; a click beside every hole handle does nothing.
class CDeleteHoleState : public CDrawState {
public:
    void Exit() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

private:
    CStateCursor m_cursor;
};

CDeleteHoleState* GetDeleteHoleState();
