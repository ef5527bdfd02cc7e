#include "TslModel/RegionTestSupport.h"

#include "TslModel/shapes/LayoutDirected.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeCrossings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<TslPoint> Copy(const TslPoint* points, int count)
{
    return points != nullptr ? std::vector<TslPoint>(points, points + count) : std::vector<TslPoint> {};
}

TEST(IntersectSegmentWithPolygonTest, CrossingsComeInTheOrderOfTheSides)
{
    CPolygonShape* square = MakeRect(0, 0, 1000, 1000);
    int count = 0;
    const TslPoint* crossings = IntersectSegmentWithPolygon(square, { -100, 500 }, { 1100, 500 }, &count);
    // Side 1 is the right side, side 3 the left one.
    EXPECT_EQ(Copy(crossings, count), (std::vector<TslPoint> { { 1000, 500 }, { 0, 500 } }));
    EXPECT_EQ(IntersectSegmentWithPolygon(square, { 100, 100 }, { 200, 200 }, &count), nullptr);
    EXPECT_EQ(count, 0);
    square->Destroy();
}

TEST(IntersectSegmentWithPolygonTest, AnArcSideIsCrossedWhereItBulges)
{
    CPolygonShape* square = MakeRect(0, 0, 1000, 1000);
    // The right side bulges out by 300.
    square->GetSideAt(1)->SetArcHeight(-300.0);
    int count = 0;
    const TslPoint* crossings = IntersectSegmentWithPolygon(square, { 500, 500 }, { 2000, 500 }, &count);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(crossings[0].x, 1300, 5);
    EXPECT_EQ(crossings[0].y, 500);
    square->Destroy();
}

TEST(IntersectLineWithOutlineTest, HolesAreSearchedOnlyWhenTheOutlineIsCrossed)
{
    CRegionShape* ring = MakeRegion({ 0, 0, 1000, 1000 }, { { 250, 250, 750, 750 } });
    int count = -1;
    EXPECT_EQ(IntersectLineWithOutline(ring, { 300, 500 }, { 700, 500 }, &count), nullptr);
    EXPECT_EQ(count, 0);
    const TslPoint* crossings = IntersectLineWithOutline(ring, { -10, 500 }, { 1010, 500 }, &count);
    EXPECT_EQ(Copy(crossings, count),
        (std::vector<TslPoint> { { 1000, 500 }, { 0, 500 }, { 750, 500 }, { 250, 500 } }));
    ring->Destroy();
}

struct ThroughPointCase {
    std::string name;
    int flag;
    std::vector<TslPoint> expected;
};

class GetCrossingsThroughPointTest : public ::testing::TestWithParam<ThroughPointCase> { };

TEST_P(GetCrossingsThroughPointTest, SortsTheOutlineAndHoleCrossingsAlongTheLine)
{
    CRegionShape* ring = MakeRegion({ 0, 0, 1000, 1000 }, { { 250, 250, 750, 750 } });
    int count = 0;
    const TslPoint* crossings = GetCrossingsThroughPoint(ring, 500, 500, GetParam().flag, &count);
    EXPECT_EQ(Copy(crossings, count), GetParam().expected);
    ring->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Directions, GetCrossingsThroughPointTest,
    ::testing::Values(
        ThroughPointCase { "Vertical", 0, { { 500, 0 }, { 500, 250 }, { 500, 750 }, { 500, 1000 } } },
        ThroughPointCase { "Horizontal", 1, { { 0, 500 }, { 250, 500 }, { 750, 500 }, { 1000, 500 } } }),
    [](const ::testing::TestParamInfo<ThroughPointCase>& info) { return info.param.name; });

TEST(GetCrossingsThroughPointTest, APointOutsideGivesNothingAndLeavesTheCount)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    int count = 42;
    EXPECT_EQ(GetCrossingsThroughPoint(region, 2000, 500, 0, &count), nullptr);
    EXPECT_EQ(GetCrossingsThroughPoint(nullptr, 500, 500, 0, &count), nullptr);
    EXPECT_EQ(count, 42);
    region->Destroy();
}

TEST(CutSideAtChordOffsetsTest, CutsArcsAndRefusesStraightSides)
{
    CLineShape* straight = GetShapeFactory()->CreateLine(0, 0, 1000, 0, 0.0, nullptr, nullptr);
    CLineShape* arc = GetShapeFactory()->CreateLine(0, 0, 1000, 0, 200.0, nullptr, nullptr);
    CLineShape* out = GetShapeFactory()->CreateLine(7, 7, 8, 8, 0.0, nullptr, nullptr);
    EXPECT_FALSE(CutSideAtChordOffsets(straight, out, 100, 900));
    EXPECT_EQ(out->GetHead(), (TslPoint { 7, 7 }));
    ASSERT_TRUE(CutSideAtChordOffsets(arc, out, 100, 900));
    EXPECT_EQ(out->GetHead().x, 100);
    EXPECT_EQ(out->GetTail().x, 900);
    EXPECT_EQ(out->GetHead().y, out->GetTail().y);
    EXPECT_GT(out->GetHead().y, 0);
    EXPECT_GT(out->GetArcHeight(), 0.0);
    EXPECT_LT(out->GetArcHeight(), 200.0);
    straight->Destroy();
    arc->Destroy();
    out->Destroy();
}

class CDirectedShape : public CPolygonShape, public CLayoutDirected {
public:
    explicit CDirectedShape(int direction)
        : CPolygonShape(0, 0, nullptr, nullptr, nullptr)
        , m_direction(direction)
    {
    }
    int GetDirection() override { return m_direction; }
    int m_direction;
};

TEST(IsSpanInsideShapeTest, AStripHalfInsideCountsAndOneUnitFurtherOutDoesNot)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    auto* horizontal = new CDirectedShape(1);
    // A seam along the left edge: the strip is 100 inside, 100 outside.
    EXPECT_EQ(IsSpanInsideShape(horizontal, region, 0, 0, 0, 1000, 1), 1);
    EXPECT_EQ(IsSpanInsideShape(horizontal, region, -1, 0, -1, 1000, 1), 0);
    // Across the layout direction the strip runs along x.
    EXPECT_EQ(IsSpanInsideShape(horizontal, region, 0, 0, 1000, 0, 0), 1);
    EXPECT_EQ(IsSpanInsideShape(horizontal, region, 0, -1, 1000, -1, 0), 0);
    EXPECT_EQ(IsSpanInsideShape(horizontal, nullptr, 0, 0, 0, 1000, 1), 0);
    EXPECT_EQ(IsSpanInsideShape(nullptr, region, 0, 0, 0, 1000, 1), 0);
    horizontal->Destroy();
    region->Destroy();
}

TEST(IsPointInShapeTest, LooksAtTheOutlineOnly)
{
    CRegionShape* ring = MakeRegion({ 0, 0, 1000, 1000 }, { { 250, 250, 750, 750 } });
    EXPECT_EQ(IsPointInShape(ring, 500, 500), 1);
    EXPECT_EQ(IsPointInShape(ring, 1000, 500), 1);
    EXPECT_EQ(IsPointInShape(ring, 1001, 500), 0);
    EXPECT_EQ(IsPointInShape(nullptr, 0, 0), 0);
    ring->Destroy();
}

TEST(IsPointInShapeTest, AnOutlineOfMoreThanAHundredPointsIsTestedByItsFirstHundred)
{
    // A 1000 x 2000 rectangle whose right side is cut into 200 pieces: its
    // first hundred points close along the diagonal from (1000, 980).
    std::vector<TslPoint> points { { 0, 0 }, { 1000, 0 } };
    for (int y = 10; y < 2000; y += 10)
        points.push_back({ 1000, y });
    points.push_back({ 1000, 2000 });
    points.push_back({ 0, 2000 });
    CPolygonShape* comb = MakePolygon(points);
    ASSERT_EQ(comb->GetSideCount(), 203);
    EXPECT_EQ(IsPointInShape(comb, 900, 100), 1);
    EXPECT_EQ(IsPointInShape(comb, 100, 1500), 0);
    comb->Destroy();
}

} // namespace
