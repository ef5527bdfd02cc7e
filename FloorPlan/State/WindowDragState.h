#pragma once

#include "FloorPlan/State/OpeningDragState.h"

// Drags a window along the walls: dropped on its own wall it keeps where it
// was grabbed relative to its outline, on another wall it moves there at the
// drop point. A press that finds no window leaves nothing to drag and the
// release only ends the state.
class CWindowDragState : public COpeningDragState {
public:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;

private:
    // The press point less the window's first outline point.
    TslPoint m_grabOffset;
};

CWindowDragState* GetWindowDragState();
