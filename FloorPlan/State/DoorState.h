#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"
#include "core/WorldTypes.h"


#include <string>

class CLineItem;

// Puts doors into room walls: the sizes and style come from the "Door
// Settings" dialog, a click on a wall of a room adds a door there ("Add
// Door") and ends the tool, and every click, hit or miss, joins the doors of
// neighbouring rooms that stand in one opening ("Add Dock Door").
class CDoorState : public CDrawState {
public:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Enter() override;
    void Exit() override;

private:
    void ShowCursor();

    // The view's pointer from before the tool showed its own.
    CStateCursor m_pointer;
    TslPoint m_mouse {};
    int m_width = 0;
    int m_height = 0;
    int m_depth = 0;
    int m_ignoreArea = 0;
    int m_style = 0;
    int m_leafSwitched = 0;
    std::string m_label;
    CLineItem* m_lineItem = nullptr;
};

CDoorState* GetDoorState();
