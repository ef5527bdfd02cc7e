#include "TslModel/estimate/PatternTileCounting.h"
#include "TslModel/RegionTestSupport.h"
#include "materials/Material.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One square 250 tile on a plain grid.
CPatternLayout SquarePattern(CMaterial* material)
{
    CPatternLayout layout;
    layout.tiles.push_back({ material, { 0, 0, 250, 250 } });
    layout.extent = { 0, 0, 250, 250 };
    layout.horizontal = { 250, 0 };
    layout.vertical = { 0, 250 };
    return layout;
}

struct PatternCase {
    std::string name;
    TslPoint start;
    CTilePieceCounts expected;
};

class SquarePatternTest : public ::testing::TestWithParam<PatternCase> { };

TEST_P(SquarePatternTest, CountsRepeatsOverTheSquare)
{
    CMaterial tile;
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    CPatternCountMap counts;
    ASSERT_EQ(CountPatternLayoutTiles(region, SquarePattern(&tile), GetParam().start, 3, counts), 1);
    const CTilePieceCounts& c = counts[&tile];
    EXPECT_EQ(c.wholes, GetParam().expected.wholes);
    EXPECT_EQ(c.cuts, GetParam().expected.cuts);
    EXPECT_EQ(c.halves, GetParam().expected.halves);
    EXPECT_EQ(c.quarters, GetParam().expected.quarters);
    EXPECT_EQ(TilesNeeded(c), 16);
    region->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Starts, SquarePatternTest,
    ::testing::Values(PatternCase { "AtTheCorner", { 0, 0 }, { 0, 0, 0, 16 } },
        PatternCase { "HalfTileRight", { 125, 0 }, { 0, 8, 0, 12 } },
        PatternCase { "WholeRepeatsAway", { -2000, -1000 }, { 0, 0, 0, 16 } },
        PatternCase { "WholeRepeatsInside", { 750, 500 }, { 0, 0, 0, 16 } }),
    [](const auto& info) { return info.param.name; });

TEST(PatternTileCountTest, InterlockingRunningBondCountsTheRepeatsLeftOfTheStart)
{
    // Running bond as two planks per repeat: the second row is shifted by
    // half a plank, so the extent (750) is longer than the step along the
    // row (500) and the repeat left of the start reaches into the room.
    CMaterial plank;
    CPatternLayout bond;
    bond.tiles.push_back({ &plank, { 0, 0, 500, 250 } });
    bond.tiles.push_back({ &plank, { 250, 250, 750, 500 } });
    bond.extent = { 0, 0, 750, 500 };
    bond.horizontal = { 500, 0 };
    bond.vertical = { 0, 500 };
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    CPatternCountMap counts;
    ASSERT_EQ(CountPatternLayoutTiles(region, bond, { 0, 0 }, 3, counts), 1);
    // Rows 1 and 3 each have one whole plank and a half at either end.
    EXPECT_EQ(counts[&plank].wholes, 6);
    EXPECT_EQ(counts[&plank].halves, 4);
    EXPECT_EQ(TilesNeeded(counts[&plank]), 8);
    region->Destroy();
}

TEST(PatternTileCountTest, HoleInsideACellLeavesTheRepeatWholeAndSharedMaterialsAddUp)
{
    CMaterial tile;
    CMaterial unused;
    CPatternLayout twice = SquarePattern(&tile);
    twice.tiles.push_back({ &tile, { 0, 0, 250, 250 } });
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 }, { { 300, 300, 450, 450 } });
    CPatternCountMap counts;
    ASSERT_EQ(CountPatternLayoutTiles(region, twice, { 0, 0 }, 3, counts), 1);
    EXPECT_EQ(counts[&tile].wholes, 32);
    EXPECT_EQ(counts.count(&unused), 0u);
    region->Destroy();
}

TEST(PatternTileCountTest, RegionNarrowerThanOneRepeatIsLaidAndATileOutsideGetsItsRecord)
{
    CMaterial inside;
    CMaterial outside;
    CPatternLayout layout;
    layout.tiles.push_back({ &inside, { 0, 0, 250, 250 } });
    layout.tiles.push_back({ &outside, { 250, 0, 500, 250 } });
    layout.extent = { 0, 0, 500, 250 };
    layout.horizontal = { 500, 0 };
    layout.vertical = { 0, 250 };
    CRegionShape* region = MakeRegion({ 0, 0, 250, 250 });
    CPatternCountMap counts;
    ASSERT_EQ(CountPatternLayoutTiles(region, layout, { 0, 0 }, 3, counts), 1);
    EXPECT_EQ(counts[&inside].wholes, 1);
    ASSERT_EQ(counts.count(&outside), 1u);
    EXPECT_EQ(TilesNeeded(counts[&outside]), 0);
    region->Destroy();
}

struct RefusedCase {
    std::string name;
    TslPoint horizontal;
    TslPoint vertical;
};

class RefusedPatternTest : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(RefusedPatternTest, CountsNothing)
{
    CMaterial tile;
    CPatternLayout layout = SquarePattern(&tile);
    layout.horizontal = GetParam().horizontal;
    layout.vertical = GetParam().vertical;
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    CPatternCountMap counts;
    EXPECT_EQ(CountPatternLayoutTiles(region, layout, { 0, 0 }, 3, counts), 0);
    EXPECT_TRUE(counts.empty());
    region->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Repeats, RefusedPatternTest,
    ::testing::Values(RefusedCase { "ZeroAlongTheRow", { 0, 0 }, { 0, 250 } },
        RefusedCase { "ZeroDownTheColumn", { 250, 0 }, { 0, 0 } },
        RefusedCase { "LongerThanThePattern", { 400, 0 }, { 0, 250 } },
        RefusedCase { "Negative", { -250, 0 }, { 0, 250 } }),
    [](const auto& info) { return info.param.name; });

TEST(PatternTileCountTest, NullRegionLeavesTheMapAndClearsTheOutCounters)
{
    CPatternCountMap counts;
    counts[nullptr].wholes = 3;
    int out1 = 7;
    int out2 = 7;
    EXPECT_EQ(CountPatternTiles(nullptr, nullptr, 0, 0, 0, 0, 0, 0, 3, out1, out2, 0, 0, counts), 0);
    EXPECT_EQ(out1 + out2, 0);
    EXPECT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[nullptr].wholes, 3);
}

TEST(AlignPatternGridTest, FirstOriginOfTheSquarePattern)
{
    int columns = 0;
    int rows = 0;
    const TslPoint origin = AlignPatternGrid(
        { 0, 0 }, { 0, 0, 1000, 1000 }, { 0, 0, 250, 250 }, { 250, 0 }, { 0, 250 }, columns, rows);
    EXPECT_EQ(origin, (TslPoint { 0, 0 }));
    EXPECT_GE(columns, 5);
    EXPECT_GE(rows, 5);
}

} // namespace
