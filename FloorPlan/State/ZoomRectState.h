#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"
#include "core/WorldTypes.h"

// Zoom to a rectangle: drag a rectangle, release, then click inside it to
// zoom the view to it; a click outside starts a new one. The right button
// or Escape ends the tool. The magnifier pointer shows while it is active.
class CZoomRectState : public CDrawState {
public:
    void Enter() override;
    void Exit() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

    // While it is 1 the view's command does not start the tool again.
    static int IsActive() { return s_active; }

private:
    static int s_active;

    int m_dragging = 0;
    int m_shown = 0;
    TslPoint m_anchor;
    TslRect m_rect;
    CStateCursor m_cursor;
};

CZoomRectState* GetZoomRectState();
