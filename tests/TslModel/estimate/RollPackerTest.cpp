#include "TslModel/estimate/RollPacker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A generated set of drops and the packing the packer gave it when its
// search looked at every drop not yet placed for each stretch. The search
// is bounded by the steps it counts, so the same steps, score and placement
// show that a faster search walks the same way: one step more or less
// anywhere and the search would stop at another packing.
struct PackingRecord {
    std::string name;
    int drops;
    // Drop sizes: 0 room-like (lengths 1.5 m to 5.5 m, a third of the drops
    // the roll's full width), 1 four lengths and four widths only, so that
    // many drops end level with a neighbour or fill a stretch exactly, 2
    // room-like but none the roll's full width, as in a plan whose rooms are
    // each one drop narrower than the roll: nearly no stretch has a drop as
    // wide as itself.
    int kind;
    CRollStrip strip;
    int64_t budget;
    int64_t used;
    int64_t area;
    int64_t steps;
    uint64_t fingerprint;
    friend void PrintTo(const PackingRecord& r, std::ostream* out) { *out << r.name; }
};

std::vector<TslSize> Drops(int count, int kind)
{
    uint32_t seed = 7;
    auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 8) % below);
    };
    const int32_t lengths[] = { 10000, 20000, 30000, 40000 };
    const int32_t widths[] = { 36576, 18288, 12192, 6096 };
    std::vector<TslSize> sizes;
    for (int i = 0; i < count; ++i) {
        if (kind == 1)
            sizes.push_back({ lengths[next(4)], widths[next(4)] });
        else if (kind == 2)
            sizes.push_back({ 15000 + next(40000), 1000 + next(35576) });
        else
            sizes.push_back({ 15000 + next(40000), next(3) == 0 ? 36576 : 1000 + next(35576) });
    }
    return sizes;
}

// Lanes, starts and offsets of every drop in order, hashed (FNV-1a).
uint64_t Fingerprint(const std::vector<CLanePlacement>& placements)
{
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](int64_t value) {
        for (int b = 0; b < 8; ++b) {
            hash ^= static_cast<uint64_t>(value >> (8 * b)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    };
    for (const CLanePlacement& p : placements) {
        mix(p.lane);
        mix(p.x);
        mix(p.y);
    }
    return hash;
}

class RollPackerRecordTest : public ::testing::TestWithParam<PackingRecord> { };

TEST_P(RollPackerRecordTest, PlacesAsRecorded)
{
    const PackingRecord& r = GetParam();
    CRollPacker packer(Drops(r.drops, r.kind), r.strip);
    std::vector<CLanePlacement> placements;
    const CPackScore score = packer.Pack(r.budget, placements);
    EXPECT_EQ(score.used, r.used);
    EXPECT_EQ(score.area, r.area);
    EXPECT_EQ(packer.GetSteps(), r.steps);
    EXPECT_EQ(Fingerprint(placements), r.fingerprint);
}

INSTANTIATE_TEST_SUITE_P(GeneratedDrops, RollPackerRecordTest,
    ::testing::Values(PackingRecord { "FortyRoomDrops", 40, 0, { 36576, 1524000, 1 }, 2000000,
            985594, 35834967662, 2001855, 9590222229560326244ull },
        PackingRecord { "SixHundredRoomDrops", 600, 0, { 36576, 1524000, 1 }, 2000000,
            14714399, 36849603284, 6774118, 3559105353535985605ull },
        PackingRecord { "NoDropAsWideAsTheRoll", 300, 2, { 36576, 1524000, 1 }, 2000000,
            5767252, 43275169813, 2464095, 18441560787714252073ull },
        PackingRecord { "ShortRollsOnARepeat", 300, 0, { 36576, 300000, 6096 }, 2000000,
            8073935, 5197762990, 2095246, 4805420837632633161ull },
        PackingRecord { "FewSizesManyTies", 500, 1, { 36576, 1000000, 1 }, 2000000,
            6110000, 3901440000, 3155369, 12439550052926897482ull },
        PackingRecord { "FewSizesSmallBudget", 120, 1, { 36576, 200000, 1 }, 20000,
            1680000, 2926080000, 50203, 1547915223743691167ull }),
    [](const ::testing::TestParamInfo<PackingRecord>& info) { return info.param.name; });

} // namespace
