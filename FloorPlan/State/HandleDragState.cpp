#include "FloorPlan/State/HandleDragState.h"

CHandleDragState* GetHandleDragState()
{
    static CHandleDragState state;
    return &state;
}
