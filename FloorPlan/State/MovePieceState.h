#pragma once

#include "FloorPlan/State/PendingDragState.h"

// Drags one piece of the shown layout to where the layout estimator lets it go.
//
// Not built yet: the piece does not move; the drag only ends.
class CMovePieceState : public CPendingDragState { };

CMovePieceState* GetMovePieceState();
