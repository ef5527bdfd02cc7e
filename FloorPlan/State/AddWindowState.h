#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"

#include <string>

class CLineItem;

// Puts a window into a wall: entering asks for the window in "Window
// Settings" (Cancel ends the tool), then a click on a wall places it as one
// undoable "Add Window". A wall that has no room for it there refuses it and
// the tool waits for another click; a right click or Escape ends the tool.
class CAddWindowState : public CDrawState {
public:
    void Enter() override;
    void Exit() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

private:
    int m_height = 0;
    int m_width = 0;
    int m_depth = 0;
    int m_distanceFromFloor = 0;
    int m_style = 0;
    std::string m_label;
    CLineItem* m_lineItem = nullptr;
    CStateCursor m_cursor;
};

CAddWindowState* GetAddWindowState();
