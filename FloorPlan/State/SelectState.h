#pragma once

#include "FloorPlan/State/DrawState.h"

enum class TslPlanMenu;

// The default tool, active whenever no other is: a left click selects and
// starts what the click dispatch decides (a drag of the selection, of a
// door, window, handle or layout piece, or the selection rectangle); a right
// click selects and opens the popup menu of what was clicked; Delete deletes
// the selection, the arrow keys nudge it by 20 mm, each key press one undo
// group; plus and minus zoom; Escape leaves the arc-wall mode.
class CSelectState : public CDrawState {
public:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    // The popup menu for a right click at the point, after the right-click
    // selection; None when no menu is to be shown.
    TslPlanMenu ChooseMenu(int x, int y);

private:
    void SelectForMenu(unsigned flags, int x, int y);
    void Nudge(int dx, int dy);

    bool m_arcCursorShown = false;
};

CSelectState* GetSelectState();
