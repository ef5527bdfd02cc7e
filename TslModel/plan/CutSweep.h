#pragma once

#include "core/WorldTypes.h"

#include <map>
#include <vector>

class CPlanRegionCutShape;

// Finds the cut pieces that hold a point, for points taken in ascending order
// along one axis (the region's cross axis: 0 for x, 1 for y): a piece whose
// outline ends before the point can hold no later one, and one that starts
// after it none yet, so each point is tested against the few pieces that
// straddle it instead of all of them. With any other axis, or a point before
// the one asked for last, every piece is tested.
class CCutSweep {
public:
    explicit CCutSweep(int axis);

    void Add(CPlanRegionCutShape* cut);
    void Remove(CPlanRegionCutShape* cut);
    // The pieces whose area holds the point, in no particular order.
    std::vector<CPlanRegionCutShape*> Holding(TslPoint p);

private:
    struct Piece {
        CPlanRegionCutShape* cut;
        TslRect box;
    };
    int Low(const TslRect& box) const;
    int High(const TslRect& box) const;
    int Along(TslPoint p) const;
    static bool Holds(const Piece& piece, TslPoint p);

    int m_axis;
    bool m_started = false;
    int m_last = 0;
    // Not reached yet, by where they start; reached and not passed; passed.
    std::multimap<int, Piece> m_ahead;
    std::vector<Piece> m_current;
    std::vector<Piece> m_passed;
};
