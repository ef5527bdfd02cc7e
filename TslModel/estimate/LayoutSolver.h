#pragma once

#include "TslModel/estimate/RollOutline.h"
#include "TslModel/estimate/RollSettings.h"
#include "core/WorldTypes.h"

#include <vector>

class CObjectList;

// Places roll pieces on lanes of the roll so that they take as little roll
// as it can find: side by side across the width where they fit, short
// pieces beside long ones, a piece in another's notch, in an order it
// chooses itself, so that the drawing order does not change the length.
// Deterministic and bounded by counts of steps. The rules are in
// docs/layout-solver.md.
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
// piece gets a lane of its own at (0, 0), after the lanes of the others.
int SolveRollLanes(const std::vector<TslSize>& sizes, const CRollSettings& settings,
    std::vector<CLanePlacement>& placements);
// The same by the pieces' outlines: no two outlines of a lane overlap,
// though their rectangles may.
int SolveRollLanes(const std::vector<CRollOutline>& outlines, const CRollSettings& settings,
    std::vector<CLanePlacement>& placements);

// One solve kept with what it was given, so that a caller who has solved
// the same drops with the same settings lays them without solving again.
struct CSolvedRoll {
    std::vector<CRollOutline> outlines;
    CRollSettings settings;
    std::vector<CLanePlacement> placements;
    int solved = 0;
    // True when solving these outlines with these settings gives the kept
    // placements: the same outlines in the same order and every setting
    // the solver reads.
    bool Holds(const std::vector<CRollOutline>& others, const CRollSettings& with) const;
};

// The roll the placements take: over the lanes, the sum of each lane's
// farthest piece end.
int64_t UsedRollLength(const std::vector<TslSize>& sizes, const std::vector<CLanePlacement>& placements);

// The least roll length the pieces can take, however they are placed: the
// larger of their area over the roll width (rounded up) and the longest
// piece. 0 for no pieces; the longest piece alone for a roll of no width.
int64_t RollLengthLowerBound(const std::vector<TslSize>& sizes, int32_t rollWidth);
// The same of outlines: their own area, not their rectangles'.
int64_t OutlineLengthLowerBound(const std::vector<CRollOutline>& outlines, int32_t rollWidth);

// The pieces' sizes (CShape*; bounding rectangles' width and height) as the
// solver sees them; a null entry has no size.
std::vector<TslSize> RollPieceSizes(CObjectList* pieces);
// The same of the pieces' bounding rectangles, one per piece.
std::vector<TslSize> RollPieceSizes(const std::vector<TslRect>& boxes);
// The pieces' outlines (CShape*) as they lie now, one per entry; a null
// entry has none. A hole is part of its piece: nothing is laid in it. A
// piece with a curved side is its bounding rectangle.
std::vector<CRollOutline> RollPieceOutlines(CObjectList* pieces);

// Places the pieces (CShape*, already turned to the roll) of the list by
// their outlines: each is moved so that its bounding rectangle's top-left
// lies on its place in the lane frame, and gets its lane number through the
// layout model link. The third argument is not used. Answers
// SolveRollLanes' result; 0 for a null list or settings.
int RunLayoutSolver(CObjectList* pieces, CRollSettings* settings, double, TslSolverProgress progress);
// The same with the pieces' bounding rectangles and outlines as they lie
// now, one per entry of the list (any for a null entry), read once by the
// caller: a cut piece's rectangle is worked out from its outline at every
// ask. Fewer rectangles or outlines than entries answer 0 and move nothing.
// A known solve that holds the outlines and settings is laid as it stands.
int RunLayoutSolver(CObjectList* pieces, const std::vector<TslRect>& boxes,
    const std::vector<CRollOutline>& outlines, CRollSettings* settings, TslSolverProgress progress,
    const CSolvedRoll* known = nullptr);
