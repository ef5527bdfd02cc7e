#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"

// Delete Seam: the click takes the seam under the point out of its plan
// region. The tool ends with the click, whether or not a seam was there, or
// with Escape. The crossed-out seam pointer shows while it is active.
class CDeleteSeamState : public CDrawState {
public:
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Exit() override;

private:
    CStateCursor m_cursor;
};

CDeleteSeamState* GetDeleteSeamState();
