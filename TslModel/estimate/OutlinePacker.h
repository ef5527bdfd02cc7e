#pragma once

#include "TslModel/estimate/RollOutline.h"
#include "TslModel/estimate/RollPacker.h"

#include <cstdint>
#include <vector>

// Packs drops by their outlines onto lanes of the roll, so that a drop's
// notch holds another drop or part of one; never turned. Every outline
// handed over must have a positive size and fit an empty lane.
//
// A packing takes the drops in a sequence and lays each where it lies
// farthest back along the roll, then nearest the first edge, in the first
// open lane that holds it; a drop lies there when none of its bands meets a
// band of a drop laid before. The places looked at are those where one of
// its bands starts where a band laid before ends, across the roll or along
// it. A lane that holds no further drop stays open for later, smaller ones
// while the one after it fills; then it is closed. Of a long lane only the
// bands that reach farthest are kept, everything behind them counting as
// full, so that a drop is looked at against a few dozen bands.
//
// The search tries several sortings of the drops, then swaps drops of the
// best sequence or moves the drop that reaches farthest to an earlier place,
// and keeps the shortest packing. A few drops in one lane are then searched
// outright (Improve). Both are bounded by counts of steps, never by time,
// and the moves come from a fixed seed: the same drops in the same order
// always give the same placement.
class COutlinePacker {
public:
    COutlinePacker(const std::vector<CRollOutline>& outlines, const CRollStrip& strip);

    // Searches for at most about `budget` steps and fills one placement per
    // outline (lanes from 1, the top-left of its bounding rectangle);
    // answers the best packing's score.
    CPackScore Pack(int64_t budget, std::vector<CLanePlacement>& placements);

    // A complete search for a packing of all the drops in one lane shorter
    // than `shorterThan`, within `nodeBudget` nodes: every drop pushed back
    // along the roll and towards the first edge as far as it goes, tried in
    // the order of their starts along the roll. True with the shortest found
    // in the placements.
    bool Improve(int64_t shorterThan, int64_t nodeBudget, std::vector<CLanePlacement>& placements);
    // True when the last Improve searched its whole tree.
    bool IsComplete() const { return m_complete; }

    int64_t GetSteps() const { return m_steps; }

private:
    struct Box {
        int64_t x0 = 0;
        int64_t x1 = 0;
        int32_t y0 = 0;
        int32_t y1 = 0;
    };
    struct Lane {
        int number = 1;
        std::vector<Box> boxes;
        // Everything up to here along the roll counts as full: the bands
        // dropped from a long lane lay behind it.
        int64_t floor = 0;
        int64_t end = 0;
    };
    struct Spot {
        int64_t x = 0;
        int32_t y = 0;
    };

    CPackScore PackSequence(const std::vector<int>& sequence, std::vector<CLanePlacement>* placements);
    bool FindSpot(const Lane& lane, int drop, int64_t limit, Spot& spot);
    // The least x >= from, on the step, at which the drop at y meets none
    // of the boxes; -1 when that is not below limit.
    int64_t LeftmostAt(const std::vector<Box>& boxes, int drop, int32_t y, int64_t from, int64_t limit);
    void Lay(Lane& lane, int drop, const Spot& spot);
    int64_t StepUp(int64_t x) const;

    void Search(int depth, int64_t lastX, int64_t end, int64_t areaLeft);

    std::vector<CRollOutline> m_outlines;
    CRollStrip m_strip;
    int64_t m_lowerBound = 0;
    int64_t m_steps = 0;
    int m_farthest = 0;

    // The complete search's state.
    std::vector<int32_t> m_across;
    std::vector<bool> m_placed;
    std::vector<Spot> m_at;
    std::vector<Spot> m_bestAt;
    std::vector<Box> m_laid;
    // The places along the roll tried at each depth.
    std::vector<std::vector<int64_t>> m_along;
    std::vector<int> m_twin;
    int64_t m_best = 0;
    int64_t m_nodes = 0;
    int64_t m_budget = 0;
    bool m_found = false;
    bool m_complete = false;
};
