#include "FloorPlan/State/WindowDragState.h"

CWindowDragState* GetWindowDragState()
{
    static CWindowDragState state;
    return &state;
}
