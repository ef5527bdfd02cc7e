#pragma once

#include "TslModel/estimate/LayoutSolver.h"
#include "TslModel/estimate/RollOutline.h"
#include "TslModel/estimate/RollSettings.h"

#include <vector>

// One room of the material: its drops laid along the roll each way
// (indexed by the direction code, 0 or 1) and the code it lies in now. A
// fixed room keeps its code and needs only that code's drops.
struct CRoomDirectionOptions {
    std::vector<CRollOutline> drops[2];
    int current = 1;
    bool fixed = false;
};

// The direction code each room takes so that the material's roll is as
// short as the search finds: a quick packing of rectangles compares turns
// room by room, the largest rooms first, for a bounded count of packings;
// then the full solver confirms the turns against the rooms as they lie,
// and they are all given up unless the roll gets shorter. The same rooms in
// any order give the same codes. When the solver was asked, `solved` (if
// given) gets its solve of the codes returned, the rooms' drops in the
// rooms' order, so that the estimate lays it without solving again;
// otherwise it is left empty.
std::vector<int> ChooseRoomDirections(const std::vector<CRoomDirectionOptions>& rooms,
    const CRollSettings& settings, CSolvedRoll* solved = nullptr);
