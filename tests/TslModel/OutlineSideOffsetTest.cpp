#include "RegionTestSupport.h"

#include "TestShapes.h"
#include "TslModel/LineShape.h"
#include "TslModel/OutlineSideOffset.h"
#include "TslModel/ShapeHolder.h"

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

// The outline's owner reference anchors the quad; a room stands in for it.
class OffsetOutlineSideTest : public ::testing::Test {
protected:
    CPolygonShape* Outline(const std::vector<TslPoint>& points) { return MakePolygon(points, &m_room); }
    CTestShape m_room { 26 };
};

TEST_F(OffsetOutlineSideTest, ARectangleSideGetsMitredCornersWithItsNeighbours)
{
    CPolygonShape* rect = Outline({ { 0, 0 }, { 3000, 0 }, { 3000, 2000 }, { 0, 2000 } });
    CShapeHolder holder;
    CPolygonShape* quad = holder.OffsetOutlineSide(rect, 0, 100, 100, 100);
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(holder.GetShape(), quad);
    EXPECT_EQ(
        CornersOf(quad), (std::vector<TslPoint> { { 0, 0 }, { 3000, 0 }, { 3100, -100 }, { -100, -100 } }));
    // The neighbours' own distances set the mitre.
    CShapeHolder other;
    quad = other.OffsetOutlineSide(rect, 1, 100, 300, 0);
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(CornersOf(quad),
        (std::vector<TslPoint> { { 3000, 0 }, { 3000, 2000 }, { 3100, 2000 }, { 3100, -300 } }));
    rect->Destroy();
}

TEST_F(OffsetOutlineSideTest, AStraightContinuationFallsBackToTheMiddleCopysEnd)
{
    CPolygonShape* outline = Outline({ { 0, 0 }, { 1000, 0 }, { 2000, 0 }, { 2000, 1000 }, { 0, 1000 } });
    for (const int dPrev : { 100, 250 }) {
        CShapeHolder holder;
        CPolygonShape* quad = holder.OffsetOutlineSide(outline, 1, 100, dPrev, 100);
        ASSERT_NE(quad, nullptr);
        EXPECT_EQ(quad->GetPointAt(3), (TslPoint { 1000, -100 })) << dPrev;
    }
    outline->Destroy();
}

TEST_F(OffsetOutlineSideTest, AShortSideGetsASliverToTheNextCorner)
{
    CPolygonShape* outline = Outline({ { 0, 0 }, { 1000, 0 }, { 1000, 0 }, { 1000, 1000 }, { 0, 1000 } });
    CShapeHolder holder;
    CPolygonShape* sliver = holder.OffsetOutlineSide(outline, 1, 100, 100, 100);
    ASSERT_NE(sliver, nullptr);
    EXPECT_EQ(sliver->GetSideCount(), 4);
    EXPECT_EQ(CornersOf(sliver),
        (std::vector<TslPoint> { { 1000, 0 }, { 1000, 0 }, { 1100, -100 }, { 1100, -100 } }));
    outline->Destroy();
}

TEST_F(OffsetOutlineSideTest, RefusesWhatHasNoUsableSide)
{
    CShapeHolder holder;
    EXPECT_EQ(holder.OffsetOutlineSide(nullptr, 0, 1, 1, 1), nullptr);
    CPolygonShape* rect = Outline({ { 0, 0 }, { 3000, 0 }, { 3000, 2000 }, { 0, 2000 } });
    EXPECT_EQ(holder.OffsetOutlineSide(rect, 4, 1, 1, 1), nullptr);
    EXPECT_EQ(holder.OffsetOutlineSide(rect, -1, 1, 1, 1), nullptr);
    rect->Destroy();
    // Only the side at the index has a length: no neighbour to mitre with.
    CLineShape* lines[3] = { GetShapeFactory()->CreateLine(0, 0, 1000, 0, 0.0, nullptr, nullptr),
        GetShapeFactory()->CreateLine(1000, 0, 1000, 0, 0.0, nullptr, nullptr),
        GetShapeFactory()->CreateLine(1000, 0, 1000, 0, 0.0, nullptr, nullptr) };
    CObjectList sides;
    for (CLineShape* line : lines)
        sides.Add(line);
    CPolygonShape* dots = GetShapeFactory()->CreatePolygon(0, 0, &sides, &m_room, nullptr, 1);
    sides.RemoveAll();
    for (CLineShape* line : lines)
        line->Destroy();
    EXPECT_EQ(holder.OffsetOutlineSide(dots, 0, 100, 100, 100), nullptr);
    EXPECT_EQ(holder.GetShape(), nullptr);
    dots->Destroy();
}

TEST(FindNonDegenerateSideTest, OneSideIsItsOwnNeighbourAndTwoSidesEachOthers)
{
    CPolygonShape* two = MakePolygon({ { 0, 0 }, { 1000, 0 } });
    EXPECT_EQ(FindNonDegenerateSide(two, 0 - 1, 0, false), 1);
    EXPECT_EQ(FindNonDegenerateSide(two, 1, 0, true), 1);
    EXPECT_EQ(FindNonDegenerateSide(two, 2, 0, true), 0);
    EXPECT_EQ(FindNonDegenerateSide(nullptr, 0, 0, true), -1);
    two->Destroy();
}

struct HalfCase {
    std::string name;
    double value;
    double expected;
};

class RoundToHalfTest : public ::testing::TestWithParam<HalfCase> { };

TEST_P(RoundToHalfTest, RoundsDownToWholeOrHalf)
{
    EXPECT_EQ(RoundToHalf(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToHalfTest,
    ::testing::Values(HalfCase { "QuarterDown", 3.25, 3.0 }, HalfCase { "ThreeEighthsUp", 3.375, 3.5 },
        HalfCase { "SevenEighthsStaysHalf", 3.875, 3.5 }, HalfCase { "Negative", -3.375, -3.5 },
        HalfCase { "Small", 2.25, 2.0 }, HalfCase { "BelowOne", 0.75, 0.5 }),
    [](const ::testing::TestParamInfo<HalfCase>& info) { return info.param.name; });

TEST(IntersectLineWithArcCircleTest, TouchingGivesOnePointAndMissingLeavesThePoints)
{
    // A half circle about (1000, 0) of radius 1000.
    const TslPoint head { 0, 0 };
    const TslPoint tail { 2000, 0 };
    TslPoint first { 7, 7 };
    TslPoint second { 8, 8 };
    EXPECT_EQ(
        IntersectLineWithArcCircle({ -500, 3000 }, { 500, 3000 }, head, tail, 1000.0, first, second), 0);
    EXPECT_EQ(first, (TslPoint { 7, 7 }));
    const int touching
        = IntersectLineWithArcCircle({ 2000, -500 }, { 2000, 500 }, head, tail, 1000.0, first, second);
    EXPECT_EQ(touching, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, (TslPoint { 2000, 0 }));
    EXPECT_EQ(IntersectLineWithArcCircle({ -2000, 0 }, { 3000, 0 }, head, tail, 1000.0, first, second), 2);
    EXPECT_EQ(first, (TslPoint { 0, 0 }));
    EXPECT_EQ(second, (TslPoint { 2000, 0 }));
}

TEST(IntersectArcCirclesTest, TwoArcsOfOneCircleAnswerMinusOne)
{
    TslPoint first;
    TslPoint second;
    EXPECT_EQ(
        IntersectArcCircles({ 0, 0 }, { 2000, 0 }, 1000.0, { 2000, 0 }, { 0, 0 }, 1000.0, first, second), -1);
    // Two circles of radius 1000 whose centres lie 1000 apart.
    EXPECT_EQ(
        IntersectArcCircles({ 0, 0 }, { 2000, 0 }, 1000.0, { 1000, 0 }, { 3000, 0 }, 1000.0, first, second),
        2);
    EXPECT_EQ(first.x, 1500);
    EXPECT_EQ(second.x, 1500);
}

} // namespace
