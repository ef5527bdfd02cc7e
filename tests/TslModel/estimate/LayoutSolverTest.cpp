#include "TslModel/estimate/LayoutSolver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CRollSettings Roll(double width, double length, double verticalRepeat = 0.0)
{
    CRollSettings settings;
    settings.rollWidth = width;
    settings.rollLength = length;
    if (verticalRepeat > 0.0) {
        settings.patterned = 1;
        settings.verticalRepeat = verticalRepeat;
        settings.horizontalRepeat = verticalRepeat;
    }
    return settings;
}

bool Overlap(const TslSize& a, const CLanePlacement& pa, const TslSize& b, const CLanePlacement& pb)
{
    return pa.lane == pb.lane && pa.x < pb.x + b.cx && pb.x < pa.x + a.cx && pa.y < pb.y + b.cy
        && pb.y < pa.y + a.cy;
}

struct SolverCase {
    std::string name;
    CRollSettings settings;
    std::vector<TslSize> sizes;
    std::vector<CLanePlacement> expected;
    int solved;
};

class SolveRollLanesTest : public ::testing::TestWithParam<SolverCase> { };

TEST_P(SolveRollLanesTest, PlacesInOrderWithinTheRoll)
{
    const SolverCase& c = GetParam();
    std::vector<CLanePlacement> placements;
    EXPECT_EQ(SolveRollLanes(c.sizes, c.settings, placements), c.solved);
    ASSERT_EQ(placements.size(), c.expected.size());
    for (std::size_t i = 0; i < placements.size(); ++i) {
        EXPECT_EQ(placements[i].lane, c.expected[i].lane) << "piece " << i;
        EXPECT_EQ(placements[i].x, c.expected[i].x) << "piece " << i;
        EXPECT_EQ(placements[i].y, c.expected[i].y) << "piece " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, SolveRollLanesTest,
    ::testing::Values(
        SolverCase { "OneDrop", Roll(36576, 1524000), { { 40000, 30000 } }, { { 1, 0, 0 } }, 1 },
        SolverCase { "DropsEndToEnd", Roll(36576, 1524000), { { 40000, 36576 }, { 20000, 36576 } },
            { { 1, 0, 0 }, { 1, 40000, 0 } }, 1 },
        // Two narrow fill pieces share the roll's width in one column.
        SolverCase { "NarrowPiecesStackAcross", Roll(36576, 1524000),
            { { 60000, 36576 }, { 30001, 13424 }, { 29999, 13424 } },
            { { 1, 0, 0 }, { 1, 60000, 0 }, { 1, 60000, 13424 } }, 1 },
        SolverCase { "RollUsedUpOpensLane", Roll(36576, 100000), { { 60000, 36576 }, { 50000, 36576 } },
            { { 1, 0, 0 }, { 2, 0, 0 } }, 1 },
        SolverCase { "PatternedColumnsStartOnTheRepeat", Roll(36576, 1524000, 900),
            { { 1000, 36576 }, { 1000, 36576 } }, { { 1, 0, 0 }, { 1, 1800, 0 } }, 1 },
        // A piece wider than the roll gets a lane to itself and is reported.
        SolverCase { "TooWidePieceTakesItsOwnLane", Roll(36576, 1524000),
            { { 1000, 36576 }, { 1000, 40000 }, { 1000, 36576 } }, { { 1, 0, 0 }, { 2, 0, 0 }, { 3, 0, 0 } },
            0 },
        SolverCase { "NoPieces", Roll(36576, 1524000), {}, {}, 1 }),
    [](const auto& info) { return info.param.name; });

TEST(SolveRollLanesTest, ManyMixedPiecesNeverOverlapNorLeaveTheRoll)
{
    const CRollSettings settings = Roll(36576, 200000);
    std::vector<TslSize> sizes;
    for (int i = 0; i < 300; ++i)
        sizes.push_back({ 5000 + (i * 7919) % 60000, 3000 + (i * 104729) % 33576 });
    std::vector<CLanePlacement> placements;
    ASSERT_EQ(SolveRollLanes(sizes, settings, placements), 1);
    int lastLane = 1;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const CLanePlacement& p = placements[i];
        EXPECT_GE(p.lane, lastLane) << "lanes are opened in order";
        lastLane = p.lane;
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.x + sizes[i].cx, 200000);
        EXPECT_LE(p.y + sizes[i].cy, 36576);
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_FALSE(Overlap(sizes[i], p, sizes[j], placements[j])) << i << " and " << j;
    }
}

} // namespace
