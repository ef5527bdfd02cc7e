#pragma once

#include "TslModel/estimate/RollSettings.h"
#include "core/WorldTypes.h"

#include <vector>

class CObjectList;

// Places roll pieces on lanes of the roll, deterministically, in the order
// the pieces are handed over. The rules are in docs/layout-solver.md.
//
// Lane frame: x runs along the roll from 0 to the roll length, y across it
// from 0 to the roll width; a piece's size is (length along the roll, width
// across it).

// Where one piece goes: its 1-based lane and the top-left corner of its
// bounding rectangle in the lane frame.
struct CLanePlacement {
    int lane = 1;
    int32_t x = 0;
    int32_t y = 0;
};

// The progress callback: positions 0 to 500, 500 last.
using TslSolverProgress = void (*)(int position);

// Fills one placement per size. 1 when every piece lies inside its lane; 0
// when a piece is longer than the roll or wider than the roll width: such a
// piece gets a lane of its own at (0, 0) and the pieces after it go on in the
// next lane.
int SolveRollLanes(const std::vector<TslSize>& sizes, const CRollSettings& settings,
    std::vector<CLanePlacement>& placements);

// Places the pieces (CShape*, already turned to the roll) of the list: each
// is moved so that its bounding rectangle's top-left lies on its place in
// the lane frame, and gets its lane number through the layout model link.
// The third argument is not used. Answers SolveRollLanes' result; 0 for a
// null list or settings.
int RunLayoutSolver(CObjectList* pieces, CRollSettings* settings, double, TslSolverProgress progress);
