#include "TslModel/RegionTestSupport.h"
#include "TslModel/SurfaceTestSupport.h"

#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/SideBands.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(FlattenArcSideTest, AStraightSideKeepsItsEnds)
{
    CLineShape* side = GetShapeFactory()->CreateLine(10, 20, 1000, 700, 0.0, nullptr, nullptr);
    TslPoint e1;
    TslPoint e2;
    EXPECT_EQ(FlattenArcSide(side, e1, e2), 1);
    EXPECT_EQ(e1, (TslPoint { 10, 20 }));
    EXPECT_EQ(e2, (TslPoint { 1000, 700 }));
    side->Destroy();
}

TEST(FlattenArcSideTest, AHalfCircleLiesFlatAtItsArcLengthAboutItsMiddle)
{
    CLineShape* side = GetShapeFactory()->CreateLine(0, 0, 2000, 0, 1000.0, nullptr, nullptr);
    const TslPoint middle = side->GetMidPoint();
    TslPoint e1;
    TslPoint e2;
    FlattenArcSide(side, e1, e2);
    EXPECT_EQ(e1.y, e2.y);
    EXPECT_EQ(e1.x, middle.x - 1570);
    EXPECT_EQ(e2.x, middle.x + 1570);
    // On the chord's line: it lies lower in the chord's frame than the apex.
    EXPECT_EQ(e1.y, 0);
    side->Destroy();
}

struct BandCase {
    std::string name;
    int shift;
    std::vector<TslPoint> corners;
};

class MakeSideBandTest : public ::testing::TestWithParam<BandCase> { };

TEST_P(MakeSideBandTest, RunsFromTheTailAlongTheSideAndBackAcrossTheWidth)
{
    CLineShape* side = GetShapeFactory()->CreateLine(0, 0, 1000, 0, 0.0, nullptr, nullptr);
    CPolygonShape* band = MakeSideBand(side, 100, 0, GetParam().shift);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetParent(), side);
    EXPECT_EQ(Corners(band), GetParam().corners);
    band->Destroy();
    side->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Shifts, MakeSideBandTest,
    ::testing::Values(BandCase { "InPlace", 0, { { 1000, 0 }, { 0, 0 }, { 0, -100 }, { 1000, -100 } } },
        BandCase { "Shifted", 50, { { 1000, -50 }, { 0, -50 }, { 0, -150 }, { 1000, -150 } } }),
    [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.name; });

TEST(MakeSideBandTest, AnOffsetMovesTheSideFirstAndAnArcIsLaidFlat)
{
    EXPECT_EQ(MakeSideBand(nullptr, 100, 0, 0), nullptr);
    CLineShape* arc = GetShapeFactory()->CreateLine(0, 0, 2000, 0, 1000.0, nullptr, nullptr);
    CPolygonShape* band = MakeSideBand(arc, 100, 10, 0);
    ASSERT_NE(band, nullptr);
    const std::vector<TslPoint> corners = Corners(band);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0].x - corners[1].x, 3140);
    EXPECT_EQ(corners[0].y, -10);
    EXPECT_EQ(corners[2].y, -110);
    band->Destroy();
    arc->Destroy();
}

// The band's sides without the band: each end, and the position, as the
// polygon MakeSideBand makes holds them, whichever way its corners turn.
struct BandSidesCase {
    std::string name;
    TslPoint head;
    TslPoint tail;
    double height;
    int width;
    int offset;
    int shift;
};

class MakeSideBandSidesTest : public ::testing::TestWithParam<BandSidesCase> { };

// The band's sides as laid out, against the sides of the band's polygon.
void ExpectTheBandsPolygonSides(CLineShape* side, int width, int offset, int shift)
{
    CPolygonShape* band = MakeSideBand(side, width, offset, shift);
    ASSERT_NE(band, nullptr);
    TslPoint at;
    std::array<TslSide, 4> sides;
    const bool made = MakeSideBandSides(side, width, offset, shift, at, sides);
    EXPECT_TRUE(made);
    if (made) {
        EXPECT_EQ(at, band->GetAbsolutePosition());
        EXPECT_EQ(band->GetSideCount(), 4);
        for (int i = 0; i < 4 && i < band->GetSideCount(); ++i) {
            CLineShape* line = band->GetSideAt(i);
            EXPECT_EQ(sides[static_cast<size_t>(i)].head, line->GetHead()) << i;
            EXPECT_EQ(sides[static_cast<size_t>(i)].tail, line->GetTail()) << i;
            EXPECT_EQ(sides[static_cast<size_t>(i)].arcHeight, line->GetArcHeight()) << i;
        }
    }
    band->Destroy();
}

TEST_P(MakeSideBandSidesTest, GiveTheSidesOfTheBandsPolygon)
{
    const BandSidesCase& c = GetParam();
    CLineShape* side
        = GetShapeFactory()->CreateLine(c.head.x, c.head.y, c.tail.x, c.tail.y, c.height, nullptr, nullptr);
    ExpectTheBandsPolygonSides(side, c.width, c.offset, c.shift);
    side->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Sides, MakeSideBandSidesTest,
    ::testing::Values(BandSidesCase { "Straight", { 0, 0 }, { 1000, 0 }, 0.0, 100, 0, 0 },
        BandSidesCase { "StackedAndShifted", { 0, 0 }, { 1000, 0 }, 0.0, 100, 300, 50 },
        BandSidesCase { "Slanted", { 17, -3 }, { 31234, 7777 }, 0.0, 30000, 2500, 1524 },
        BandSidesCase { "NegativeWidthTurnsTheCorners", { 0, 0 }, { 1000, 0 }, 0.0, -100, 0, 0 },
        BandSidesCase { "BackwardsAndUp", { 5000, 9000 }, { -2000, 9001 }, 0.0, 2400, 600, 101 },
        BandSidesCase { "Arc", { 0, 0 }, { 2000, 0 }, 1000.0, 100, 10, 0 },
        BandSidesCase { "ArcTheOtherWay", { 3000, 2000 }, { 0, 0 }, -700.0, 30000, 0, 1524 },
        BandSidesCase {
            "NearTheEndOfThePlan", { 99990000, 90000000 }, { 90000000, 99990000 }, 0.0, 30000, 30000, 1524 }),
    [](const ::testing::TestParamInfo<BandSidesCase>& info) { return info.param.name; });

// A wall lays out its face's band and then its layer's from one side, one
// after the other: bands asked in turn of one side, the same again, each
// measure changed alone, the side moved in place and bowed, give the sides of
// the band's polygon every time.
TEST(MakeSideBandSidesInTurnTest, EveryBandInTurnGivesTheSidesOfTheBandsPolygon)
{
    CLineShape* side = GetShapeFactory()->CreateLine(17, -3, 31234, 7777, 0.0, nullptr, nullptr);
    struct Step {
        const char* name;
        int width;
        int offset;
        int shift;
        TslPoint head;
        double height;
    };
    const Step steps[] = {
        { "first", 30000, 0, 1524, { 17, -3 }, 0.0 },
        { "the same", 30000, 0, 1524, { 17, -3 }, 0.0 },
        { "wider", 30001, 0, 1524, { 17, -3 }, 0.0 },
        { "stacked", 30001, 2500, 1524, { 17, -3 }, 0.0 },
        { "shifted", 30001, 2500, 1523, { 17, -3 }, 0.0 },
        { "the first again", 30000, 0, 1524, { 17, -3 }, 0.0 },
        { "moved", 30000, 0, 1524, { 18, -3 }, 0.0 },
        { "bowed", 30000, 0, 1524, { 18, -3 }, 2000.0 },
        { "bowed the other way", 30000, 0, 1524, { 18, -3 }, -2000.0 },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        side->SetArcHeight(0.0);
        side->SetHead(step.head.x, step.head.y);
        side->SetArcHeight(step.height);
        ExpectTheBandsPolygonSides(side, step.width, step.offset, step.shift);
    }
    side->Destroy();
}

} // namespace
