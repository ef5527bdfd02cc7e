#pragma once

#include "FloorPlan/State/PendingDragState.h"

// Drags a window along the walls and drops it on the wall side under the release.
//
// Not built yet: the window does not move; the drag only ends.
class CWindowDragState : public CPendingDragState { };

CWindowDragState* GetWindowDragState();
