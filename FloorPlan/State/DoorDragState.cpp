#include "FloorPlan/State/DoorDragState.h"

CDoorDragState* GetDoorDragState()
{
    static CDoorDragState state;
    return &state;
}
