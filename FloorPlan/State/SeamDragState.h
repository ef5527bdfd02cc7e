#pragma once

#include "FloorPlan/State/PendingDragState.h"

// Drags a seam of the shown layout along its region.
//
// Not built yet: the seam does not move; the drag only ends.
class CSeamDragState : public CPendingDragState { };

CSeamDragState* GetSeamDragState();
