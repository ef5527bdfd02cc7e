#pragma once

#include "TslModel/estimate/RollOutline.h"
#include "TslModel/estimate/RollPacker.h"

#include <cstdint>
#include <vector>

// Drops joined so that one's notch holds the other: the group's outline (the
// members' bands, each where its member lies) and each member's drop and the
// place of its bounding rectangle's top-left within the group's.
struct CDropGroup {
    struct Member {
        int drop = 0;
        int32_t x = 0;
        int32_t y = 0;
    };
    CRollOutline outline;
    std::vector<Member> members;
};

// Joins drops in pairs where the pair's bounding rectangle is smaller than
// the two drops' rectangles together, the pairs that save the most first,
// in two rounds, so that a pair may take a third and a fourth drop; every
// other drop is a group of its own. The second drop of a pair lies against
// the first from further along the roll, at a place across where a band's
// edge of one meets a band's edge of the other, pushed back as far as it
// goes; a pair keeps within the roll's width and length and, on a patterned
// roll, its drops' starts a whole number of steps apart. Drops of one
// outline are tried once for each kind of partner. Bounded by a count of
// steps; the same drops in the same order give the same groups.
std::vector<CDropGroup> PairDrops(const std::vector<CRollOutline>& drops, const CRollStrip& strip, int64_t budget);

// The members' placements from the groups'.
void PlaceGroupMembers(const std::vector<CDropGroup>& groups, const std::vector<CLanePlacement>& groupPlaces,
    std::vector<CLanePlacement>& placements);
