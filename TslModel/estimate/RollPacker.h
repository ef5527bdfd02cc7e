#pragma once

#include "TslModel/estimate/LayoutSolver.h"

#include <cstdint>
#include <vector>

// The roll the packers lay drops on, in the lane frame: the width across,
// the length of one lane along, and the step every drop's start along the
// roll keeps to (1 for plain goods, the vertical repeat for patterned ones,
// so that every drop starts at the same point of the pattern).
struct CRollStrip {
    int32_t width = 0;
    int32_t length = 0;
    int32_t step = 1;
};

// How good a packing is: the used roll length (the lanes' lengths summed)
// first, then the area under the last lane's skyline, so that of two
// packings of one length the one that traps less waste counts better.
struct CPackScore {
    int64_t used = 0;
    int64_t area = 0;
    friend auto operator<=>(const CPackScore&, const CPackScore&) = default;
};

// Packs drops (length along the roll, width across it) as rectangles onto
// lanes of the roll, side by side across the width where they fit, never
// turned. Every size handed over must be positive and fit an empty lane.
//
// A packing takes the drops in a sequence and fills the lowest, then
// leftmost, stretch of the lane's skyline with the first drop of the
// sequence that fits it best; a stretch that none fits is given up as waste.
// A lane that takes no further drop is closed and the next one opened. The
// search tries several sortings of the drops, then swaps drops of the best
// sequence or moves the drop that reaches farthest to an earlier place, and
// keeps the shortest packing. It is bounded by a count of steps (drops
// looked at, stretches passed), never by time, and draws its moves from a
// fixed seed: the same drops always give the same placement.
class CRollPacker {
public:
    CRollPacker(const std::vector<TslSize>& sizes, const CRollStrip& strip);

    // Searches for at most about `budget` steps and fills one placement per
    // size (lanes from 1); answers the best packing's score.
    CPackScore Pack(int64_t budget, std::vector<CLanePlacement>& placements);

    // The steps the last Pack took.
    int64_t GetSteps() const { return m_steps; }

private:
    struct Segment {
        int32_t y = 0;
        int32_t width = 0;
        int64_t height = 0;
    };
    struct WidthSlot {
        int32_t width = 0;
        int index = -1;
    };

    CPackScore PackSequence(const std::vector<int>& sequence, std::vector<CLanePlacement>* placements);
    int64_t StepUp(int64_t x) const;
    void MergeAround(std::size_t index);
    // The place of a width among the drops' widths; -1 when no drop has it.
    int WidthIndex(int32_t width) const;
    std::size_t WidthSlotOf(int32_t width) const;

    std::vector<TslSize> m_sizes;
    CRollStrip m_strip;
    int64_t m_lowerBound = 0;
    int64_t m_steps = 0;
    // The drop that reached farthest in the last lane of the last packing.
    int m_longest = 0;
    // The drops not yet placed, in the sequence's order, for a sequence
    // short enough to be looked along.
    std::vector<int> m_remaining;
    std::vector<Segment> m_skyline;
    // The drops' widths, each once, in a table keyed by the width; each
    // drop's width's place there; how many drops have each width, and how
    // many of those the packing under way has not placed yet: a stretch
    // that no drop left is as wide as needs no search for one.
    std::vector<WidthSlot> m_widthSlots;
    int m_widthShift = 32;
    std::vector<std::size_t> m_widthOf;
    std::vector<int> m_widthCounts;
    std::vector<int> m_widthsLeft;
};
