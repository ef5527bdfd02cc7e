#include "TslModel/geometry/PolygonGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<TslPoint> kSquare { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };

std::vector<TslPoint> Reversed(std::vector<TslPoint> pts)
{
    std::reverse(pts.begin(), pts.end());
    return pts;
}

TEST(PolygonMeasureTest, SquareAreaPerimeterAndOrientation)
{
    EXPECT_DOUBLE_EQ(GetPolygonArea(kSquare.data(), 4), 100.0);
    EXPECT_DOUBLE_EQ(GetPolygonPerimeter(kSquare.data(), 4), 40.0);
    EXPECT_EQ(GetPolygonOrientation(kSquare.data(), 4), 1);

    const auto reversed = Reversed(kSquare);
    EXPECT_DOUBLE_EQ(GetPolygonArea(reversed.data(), 4), -100.0);
    EXPECT_DOUBLE_EQ(GetPolygonPerimeter(reversed.data(), 4), 40.0);
    EXPECT_EQ(GetPolygonOrientation(reversed.data(), 4), 0);

    EXPECT_EQ(GetPolygonArea(kSquare.data(), 2), 0.0);
    EXPECT_EQ(GetPolygonPerimeter(kSquare.data(), 2), 0.0);
    EXPECT_EQ(GetPolygonOrientation(kSquare.data(), 2), 0);
}

TEST(PolygonMeasureTest, ConcaveRoomAtTheDrawingExtent)
{
    // An L-shaped outline far out: the fan from the first point must still
    // add up, and the orientation is read at the convex extreme corner.
    const int32_t o = 3990000;
    const std::vector<TslPoint> l { { o, o }, { o + 6000, o }, { o + 6000, o + 3000 }, { o + 3000, o + 3000 },
        { o + 3000, o + 6000 }, { o, o + 6000 } };
    EXPECT_DOUBLE_EQ(GetPolygonArea(l.data(), 6), 27000000.0);
    EXPECT_DOUBLE_EQ(GetPolygonPerimeter(l.data(), 6), 24000.0);
    EXPECT_EQ(GetPolygonOrientation(l.data(), 6), 1);
    const auto reversed = Reversed(l);
    EXPECT_EQ(GetPolygonOrientation(reversed.data(), 6), 0);
}

TEST(PolygonMeasureTest, TriangleAndCorner)
{
    const TslPoint tri[3] = { { 0, 0 }, { 10, 0 }, { 0, 10 } };
    EXPECT_DOUBLE_EQ(GetTriangleArea(tri), 50.0);
    EXPECT_DOUBLE_EQ(GetCornerCross(tri[0], tri[1], tri[2]), 50.0);
    EXPECT_DOUBLE_EQ(GetCornerCross(tri[0], tri[2], tri[1]), -50.0);
}

TEST(PolygonMeasureTest, ExtremeVertexPrefersLargerXOnTies)
{
    const TslPoint pts[3] = { { 0, 5 }, { 3, 2 }, { 8, 2 } };
    EXPECT_EQ(FindExtremeVertex(pts, 3), 2);
    const TslPoint same[3] = { { 4, 1 }, { 4, 1 }, { 2, 1 } };
    EXPECT_EQ(FindExtremeVertex(same, 3), 0);
    EXPECT_EQ(FindExtremeVertex(pts, 1), 0);
}

struct InsideCase {
    const char* name;
    TslPoint p;
    int expected;
};

class PointInSquareTest : public testing::TestWithParam<InsideCase> { };

TEST_P(PointInSquareTest, InsideOrOnTheBorderCounts)
{
    const auto& c = GetParam();
    EXPECT_EQ(IsPointInPolygon(kSquare.data(), 4, c.p.x, c.p.y), c.expected);
    const auto reversed = Reversed(kSquare);
    EXPECT_EQ(IsPointInPolygon(reversed.data(), 4, c.p.x, c.p.y), c.expected) << "winding must not matter";
}

INSTANTIATE_TEST_SUITE_P(Cases, PointInSquareTest,
    testing::Values(InsideCase { "Centre", { 5, 5 }, 1 }, InsideCase { "RightBorder", { 10, 5 }, 1 },
        InsideCase { "TopBorder", { 5, 0 }, 1 }, InsideCase { "Vertex", { 10, 10 }, 1 },
        InsideCase { "RightOutside", { 11, 5 }, 0 }, InsideCase { "LeftOutside", { -1, 5 }, 0 },
        InsideCase { "LevelWithTopOutside", { 20, 0 }, 0 }, InsideCase { "Above", { 5, -1 }, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointInPolygonTest, VertexLevelWithThePointCountsOnce)
{
    // A diamond: the ray from (2, 5) to the right passes exactly through
    // the vertex (10, 5); counting it twice would put the point outside.
    const TslPoint diamond[4] = { { 5, 0 }, { 10, 5 }, { 5, 10 }, { 0, 5 } };
    EXPECT_EQ(IsPointInPolygon(diamond, 4, 2, 5), 1);
    EXPECT_EQ(IsPointInPolygon(diamond, 4, -2, 5), 0);
    EXPECT_EQ(IsPointInPolygon(diamond, 4, 11, 5), 0);
    // A spike whose tip is level with the point, to its right.
    const TslPoint spike[5] = { { 0, 0 }, { 20, 0 }, { 20, 10 }, { 30, 5 }, { 0, 10 } };
    EXPECT_EQ(IsPointInPolygon(spike, 5, 10, 5), 1);
    EXPECT_EQ(IsPointInPolygon(spike, 2, 10, 5), 0);
}

TEST(SortPointsTest, SortsTheRangeByTheChosenKey)
{
    std::vector<TslPoint> pts { { 9, 9 }, { 5, 1 }, { 3, 7 }, { 8, 2 }, { 1, 4 } };
    SortPoints(pts.data(), 1, 3, true);
    EXPECT_EQ(pts, (std::vector<TslPoint> { { 9, 9 }, { 3, 7 }, { 5, 1 }, { 8, 2 }, { 1, 4 } }));
    SortPoints(pts.data(), 0, 4, false);
    EXPECT_EQ(pts, (std::vector<TslPoint> { { 5, 1 }, { 8, 2 }, { 1, 4 }, { 3, 7 }, { 9, 9 } }));

    // Many crossings already in order must not take the sort down.
    std::vector<TslPoint> many(200000);
    for (int i = 0; i < static_cast<int>(many.size()); ++i)
        many[i] = { i, 0 };
    SortPoints(many.data(), 0, static_cast<int>(many.size()) - 1, true);
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end(), [](auto a, auto b) { return a.x < b.x; }));
}

TEST(PointsBoundsTest, SpansAllPoints)
{
    TslRect r;
    const TslPoint pts[3] = { { 5, -2 }, { -3, 8 }, { 4, 4 } };
    GetPointsBounds(r, pts, 3);
    EXPECT_EQ(r, (TslRect { -3, -2, 5, 8 }));
    GetPointsBounds(r, pts, 1);
    EXPECT_EQ(r, (TslRect { 5, -2, 5, -2 }));
}

TEST(EllipseTest, PointsRunFromPlusXTowardsPlusY)
{
    EXPECT_EQ(EllipseToPolygon(100.0, 50.0, 4),
        (std::vector<TslPoint> { { 100, 0 }, { 0, 50 }, { -100, 0 }, { 0, -50 } }));
    EXPECT_EQ(EllipseToPolygon(100.0, 50.0, 500).size(), 500u);
    EXPECT_TRUE(EllipseToPolygon(100.0, 50.0, 3).empty());
    EXPECT_TRUE(EllipseToPolygon(100.0, 50.0, 501).empty());
    EXPECT_TRUE(EllipseToPolygon(0.0, 50.0, 8).empty());
    EXPECT_TRUE(EllipseToPolygon(100.0, -1.0, 8).empty());
}

TEST(EdgeTestsTest, SameSideAndRayCrossing)
{
    EXPECT_TRUE(AreOnSameSideY({ 0, 5 }, { 100, 6 }, { -100, 9 }));
    EXPECT_TRUE(AreOnSameSideY({ 0, 5 }, { 100, 1 }, { -100, 4 }));
    EXPECT_FALSE(AreOnSameSideY({ 0, 5 }, { 0, 5 }, { 0, 9 }));
    EXPECT_FALSE(AreOnSameSideY({ 0, 5 }, { 0, 1 }, { 0, 9 }));

    const TslPoint left[2] = { { -50, 0 }, { -50, 10 } };
    const TslPoint right[2] = { { 50, 0 }, { 50, 10 } };
    const TslPoint far[2] = { { -200000, 0 }, { -200000, 10 } };
    EXPECT_EQ(RayCrossesEdge({ 0, 5 }, left), 2);
    EXPECT_EQ(RayCrossesEdge({ 0, 5 }, right), 0);
    EXPECT_EQ(RayCrossesEdge({ 0, 5 }, far), 0);
    EXPECT_EQ(RayCrossesEdge({ 0, 20 }, left), 0);
}

} // namespace
