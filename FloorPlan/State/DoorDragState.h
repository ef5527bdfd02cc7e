#pragma once

#include "FloorPlan/State/PendingDragState.h"

// Drags a door along the walls and drops it on the wall side under the release.
//
// Not built yet: the door does not move; the drag only ends.
class CDoorDragState : public CPendingDragState { };

CDoorDragState* GetDoorDragState();
