#pragma once

#include "core/WorldTypes.h"

class CModelManager;

// Moves every top-level element of every floor layer by (dx, dy): rooms of
// every kind, the members of each room group (not the group itself),
// stairways, comments, rules and background images, fixed images included
// (their movable flag is set for the move and restored). Children move with
// their elements. No change notification and no undo step; the caller
// redraws. The one-argument forms work on GetModelManager().
void OffsetAllShapes(CModelManager* model, int dx, int dy);
void OffsetAllShapes(int dx, int dy);

// Moves the plan so that the extent's left and top (the plan's smallest x
// and y, as the caller computed them) become 0 where they are negative;
// right and bottom are not used.
void ShiftModelToPositive(CModelManager* model, const TslRect& extent);
void ShiftModelToPositive(const TslRect& extent);
