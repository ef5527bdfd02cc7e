#include "FloorPlan/State/SeamDragState.h"

CSeamDragState* GetSeamDragState()
{
    static CSeamDragState state;
    return &state;
}
