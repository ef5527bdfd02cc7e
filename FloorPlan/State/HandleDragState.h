#pragma once

#include "FloorPlan/State/PendingDragState.h"

// Drags an edit handle of a selected shape and reshapes the shape through the handle's command.
//
// Not built yet: the handle does not move; the drag only ends.
class CHandleDragState : public CPendingDragState { };

CHandleDragState* GetHandleDragState();
