#include "TslModel/RegionTestSupport.h"

#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/SideBands.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<TslPoint> CornersOf(CPolygonShape* polygon)
{
    std::vector<TslPoint> corners;
    for (int i = 0; i < polygon->GetPointCount(); ++i)
        corners.push_back(polygon->GetPointAt(i));
    return corners;
}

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
    EXPECT_EQ(CornersOf(band), GetParam().corners);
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
    const std::vector<TslPoint> corners = CornersOf(band);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0].x - corners[1].x, 3140);
    EXPECT_EQ(corners[0].y, -10);
    EXPECT_EQ(corners[2].y, -110);
    band->Destroy();
    arc->Destroy();
}

} // namespace
