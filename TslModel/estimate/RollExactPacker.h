#pragma once

#include "TslModel/estimate/RollPacker.h"

#include <cstdint>
#include <vector>

// Finds the shortest packing of a few drops in one lane by a complete
// branch-and-bound search, for plans small enough that the best placement
// can be proved. Every size handed over must be positive and fit the lane.
//
// Some shortest packing has every drop pushed as far back along the roll
// and as far towards the roll's first edge as it goes. In such a packing a
// drop's place across the roll is a sum of other drops' widths, and taken in
// the order of their starts along the roll each drop starts where the drops
// before it that share its stretch across end (moved up to the next step).
// The search tries exactly those placements, in that order, and cuts off
// every branch whose bound (the drops' ends, the area still to lay over the
// room left) cannot beat the best length found. It is bounded by a count of
// nodes, never by time.
class CRollExactPacker {
public:
    CRollExactPacker(const std::vector<TslSize>& sizes, const CRollStrip& strip);

    // Looks for a packing shorter than `shorterThan` within `nodeBudget`
    // nodes; true with the shortest one found in the placements (lane 1).
    bool Improve(int64_t shorterThan, int64_t nodeBudget, std::vector<CLanePlacement>& placements);
    // True when the last Improve searched the whole tree: what it answered
    // is then the shortest there is.
    bool IsComplete() const { return m_complete; }

private:
    struct Placed {
        int64_t x = 0;
        int32_t y = 0;
    };
    struct Stretch {
        int64_t height = 0;
        int64_t width = 0;
    };

    void Search(int depth, int64_t lastX, int32_t lastY, int64_t end, int64_t areaLeft);
    bool Supports(int64_t x) const;
    int64_t Bound(int64_t fromX, int64_t areaLeft);
    int64_t StepUp(int64_t x) const;

    std::vector<TslSize> m_sizes;
    CRollStrip m_strip;
    std::vector<std::vector<int32_t>> m_across;
    std::vector<int> m_twin;
    std::vector<bool> m_placed;
    std::vector<Placed> m_at;
    std::vector<int> m_order;
    std::vector<Placed> m_bestAt;
    std::vector<int32_t> m_cuts;
    std::vector<Stretch> m_stretches;
    int64_t m_best = 0;
    int64_t m_nodes = 0;
    int64_t m_budget = 0;
    bool m_found = false;
    bool m_complete = false;
};
