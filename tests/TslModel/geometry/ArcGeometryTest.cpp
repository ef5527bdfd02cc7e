#include "TslModel/geometry/ArcGeometry.h"

#include "TslModel/geometry/GeometryBasics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The half circle over the chord (0, 0) - (200, 0), bulging to +y: centre
// (100, 0), radius 100, apex (100, 100).
const TslPoint kA { 0, 0 };
const TslPoint kB { 200, 0 };
constexpr double kHalf = 100.0;

void ExpectNear(const TslPoint& actual, const TslPoint& expected, int slack)
{
    EXPECT_LE(std::abs(actual.x - expected.x), slack) << actual.x << "," << actual.y;
    EXPECT_LE(std::abs(actual.y - expected.y), slack) << actual.x << "," << actual.y;
}

struct CentreCase {
    const char* name;
    TslPoint a, b;
    double h;
    bool accepted;
    TslPoint centre;
};

class ArcCentreTest : public testing::TestWithParam<CentreCase> { };

TEST_P(ArcCentreTest, AcceptsAtMostHalfACircleForPositiveHeights)
{
    const auto& c = GetParam();
    TslPoint centre { -7, -7 };
    ASSERT_EQ(GetArcCentre(c.a, c.b, c.h, centre), c.accepted);
    TslDPoint centreD { -7, -7 };
    ASSERT_EQ(GetArcCentreD(ToDoublePoint(c.a), ToDoublePoint(c.b), c.h, centreD), c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(centre, (TslPoint { -7, -7 }));
        return;
    }
    EXPECT_EQ(centre, c.centre);
    EXPECT_NEAR(centreD.x, c.centre.x, 1.0);
    EXPECT_NEAR(centreD.y, c.centre.y, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcCentreTest,
    testing::Values(CentreCase { "HalfCircle", kA, kB, 100.0, true, { 100, 0 } },
        CentreCase { "JustBeyondHalfRefused", kA, kB, 100.001, false, {} },
        CentreCase { "NegativeBeyondHalfAccepted", kA, kB, -150.0, true, { 100, -41 } },
        CentreCase { "ShallowArc", kA, kB, 50.0, true, { 100, -75 } },
        CentreCase { "NegativeShallowArc", kA, kB, -50.0, true, { 100, 75 } },
        CentreCase { "VerticalChord", { 0, 0 }, { 0, 200 }, 100.0, true, { 0, 100 } },
        CentreCase { "StraightRefused", kA, kB, 0.0004, false, {} },
        CentreCase { "TooFlatForAPlanRefused", { 0, 0 }, { 42672, 0 }, 0.01, false, {} },
        CentreCase { "ZeroChordRefused", kA, kA, 10.0, false, {} }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArcRadiusTest, RadiusOfChordAndHeight)
{
    EXPECT_DOUBLE_EQ(GetArcRadius(200.0, 100.0), 100.0);
    EXPECT_DOUBLE_EQ(GetArcRadius(200.0, -50.0), 125.0);
    EXPECT_EQ(GetArcRadius(200.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(GetSideArcRadius(kA, kB, 50.0), 125.0);
    EXPECT_EQ(GetSideArcRadius(kA, kB, 0.0), 0.0);
    EXPECT_EQ(GetSideArcRadius(kA, { 0, 0 }, 50.0), 0.0);
    EXPECT_EQ(GetSideArcRadius(kA, kB, 150.0), 0.0);
}

TEST(ArcTest, StraightSidesHaveNoArcGeometry)
{
    TslPoint pts[4];
    double sweep = 0.0;
    EXPECT_FALSE(ArcPoints(kA, kB, 0.0, pts, 2));
    EXPECT_FALSE(ArcTangentPoints(kA, kB, 0.0, pts, 2));
    EXPECT_FALSE(PointAlongArc(kA, kB, 0.0, 10.0, pts[0]));
    EXPECT_FALSE(IsPointOnArc(kA, kB, 0.0, { 100, 0 }, 20.0));
    EXPECT_FALSE(GetArcSweep(sweep, kA, kB, 0.0, false));
    EXPECT_DOUBLE_EQ(GetArcLength(kA, kB, 0.0), 200.0);
}

TEST(ArcTest, InteriorPointsOfHalfCircles)
{
    TslPoint apex;
    ASSERT_TRUE(ArcPoints(kA, kB, kHalf, &apex, 1));
    EXPECT_EQ(apex, (TslPoint { 100, 100 }));
    ASSERT_TRUE(ArcPoints(kA, kB, -kHalf, &apex, 1));
    EXPECT_EQ(apex, (TslPoint { 100, -100 }));

    TslPoint pts[3];
    ASSERT_TRUE(ArcPoints(kA, kB, kHalf, pts, 3));
    ExpectNear(pts[0], { 29, 71 }, 1);
    EXPECT_EQ(pts[1], (TslPoint { 100, 100 }));
    ExpectNear(pts[2], { 171, 71 }, 1);
    for (const auto& p : pts)
        EXPECT_NEAR(GetDistance(p, { 100, 0 }), 100.0, 1.0);

    EXPECT_FALSE(ArcPoints(kA, kB, kHalf, pts, 0));
}

TEST(ArcTest, TangentPolylineEnclosesTheHalfCircle)
{
    TslPoint pts[2];
    ASSERT_TRUE(ArcTangentPoints(kA, kB, kHalf, pts, 2));
    EXPECT_EQ(pts[0], (TslPoint { 0, 100 }));
    EXPECT_EQ(pts[1], (TslPoint { 200, 100 }));
    EXPECT_FALSE(ArcTangentPoints(kA, kB, kHalf, pts, 1));

    TslPoint many[6];
    ASSERT_TRUE(ArcTangentPoints(kA, kB, -kHalf, many, 6));
    for (const auto& p : many) {
        EXPECT_LT(p.y, 0);
        EXPECT_GE(GetDistance(p, { 100, 0 }), 99.0);
    }
}

struct SweepCase {
    const char* name;
    TslPoint a, b;
    double h;
    double degrees;
};

class ArcSweepTest : public testing::TestWithParam<SweepCase> { };

TEST_P(ArcSweepTest, SweepIsNegativeForPositiveHeights)
{
    const auto& c = GetParam();
    double sweep = 0.0;
    ASSERT_TRUE(GetArcSweep(sweep, c.a, c.b, c.h, true));
    EXPECT_NEAR(sweep, c.degrees, 0.5);
    double length = GetArcLength(c.a, c.b, c.h);
    TslPoint centre;
    ASSERT_TRUE(GetArcCentre(c.a, c.b, c.h, centre));
    EXPECT_NEAR(length, GetDistance(centre, c.b) * std::fabs(c.degrees) * kTslPi / 180.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcSweepTest,
    testing::Values(SweepCase { "HalfCirclePlus", kA, kB, kHalf, -180.0 },
        SweepCase { "HalfCircleMinus", kA, kB, -kHalf, 180.0 },
        SweepCase { "ShallowPlus", kA, kB, 50.0, -106.26 },
        SweepCase { "ShallowMinus", kA, kB, -50.0, 106.26 },
        SweepCase { "ReversedChordPlus", kB, kA, 50.0, -106.26 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArcTest, LengthOfAHalfCircleIsPiTimesTheRadius)
{
    EXPECT_NEAR(GetArcLength(kA, kB, kHalf), 100.0 * kTslPi, 1e-9);
    EXPECT_NEAR(GetArcLength(kA, kB, -kHalf), 100.0 * kTslPi, 1e-9);
    // A positive height beyond half the chord has no centre: its chord.
    EXPECT_DOUBLE_EQ(GetArcLength(kA, kB, 150.0), 200.0);
}

TEST(ArcTest, PointsByArcLengthAndByChordOffset)
{
    TslPoint p;
    ASSERT_TRUE(PointAlongArc(kA, kB, kHalf, 50.0 * kTslPi, p));
    ExpectNear(p, { 100, 100 }, 1);
    ASSERT_TRUE(PointAlongArc(kA, kB, -kHalf, 50.0 * kTslPi, p));
    ExpectNear(p, { 100, -100 }, 1);
    ASSERT_TRUE(PointAlongArc(kA, kB, kHalf, 0.0, p));
    EXPECT_EQ(p, kA);

    ASSERT_TRUE(PointOnArcAtChordOffset(kA, kB, kHalf, 100.0, p));
    EXPECT_EQ(p, (TslPoint { 100, 100 }));
    ASSERT_TRUE(PointOnArcAtChordOffset(kA, kB, -kHalf, 40.0, p));
    EXPECT_EQ(p, (TslPoint { 40, -80 }));
    EXPECT_FALSE(PointOnArcAtChordOffset(kA, kB, kHalf, 300.0, p));
    EXPECT_FALSE(PointOnArcAtChordOffset(kA, kB, kHalf, 0.0, p)) << "the end sits on the circle's edge";
}

struct OnArcCase {
    const char* name;
    double h;
    TslPoint p;
    bool on;
};

class IsPointOnArcTest : public testing::TestWithParam<OnArcCase> { };

TEST_P(IsPointOnArcTest, RadiusAndSweepDecide)
{
    const auto& c = GetParam();
    EXPECT_EQ(IsPointOnArc(kA, kB, c.h, c.p, 20.0), c.on);
}

INSTANTIATE_TEST_SUITE_P(Cases, IsPointOnArcTest,
    testing::Values(OnArcCase { "Head", kHalf, kA, true }, OnArcCase { "Tail", kHalf, kB, true },
        OnArcCase { "Apex", kHalf, { 100, 100 }, true },
        OnArcCase { "ApexOfOtherHalf", kHalf, { 100, -100 }, false },
        OnArcCase { "NearApexWithinTolerance", kHalf, { 100, 115 }, true },
        OnArcCase { "OffTheCircle", kHalf, { 100, 125 }, false },
        OnArcCase { "NegativeApex", -kHalf, { 100, -100 }, true },
        OnArcCase { "NegativeOtherHalf", -kHalf, { 100, 100 }, false },
        OnArcCase { "NegativeTail", -kHalf, kB, true },
        OnArcCase { "ShallowArcBeyondSweep", 50.0, { -25, -75 }, false },
        OnArcCase { "ShallowArcApex", 50.0, { 100, 50 }, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArcHeightTest, HeightFromCentreAndHeron)
{
    EXPECT_NEAR(ArcHeightFromCentre(kA, kB, { 100, -75 }), 50.0, 1e-9);
    EXPECT_NEAR(ArcHeightFromCentre(kA, kB, { 100, 75 }), -50.0, 1e-9);
    EXPECT_EQ(ArcHeightFromCentre(kA, { 0, 0 }, { 100, 75 }), 0.0);
    EXPECT_EQ(ArcHeightFromCentre(kA, kB, { 50, 75 }), 0.0) << "ends not on one circle";

    EXPECT_DOUBLE_EQ(HeronArea(3.0, 4.0, 5.0), 6.0);
    EXPECT_EQ(HeronArea(1.0, 1.0, 3.0), 0.0);
}

TEST(ArcTest, TrimAndCutKeepTheBulgeSide)
{
    double h = kHalf;
    ASSERT_TRUE(TrimArcAtPoint(kA, kB, h, { 100, 100 }, 0));
    EXPECT_NEAR(h, 100.0 * (1.0 - std::cos(kTslPi / 4)), 0.01);
    h = kHalf;
    ASSERT_TRUE(TrimArcAtPoint(kA, kB, h, { 100, 100 }, 1));
    EXPECT_NEAR(h, 29.29, 0.01);
    h = -kHalf;
    ASSERT_TRUE(TrimArcAtPoint(kA, kB, h, { 100, -100 }, 0));
    EXPECT_NEAR(h, -29.29, 0.01);
    h = kHalf;
    EXPECT_FALSE(TrimArcAtPoint(kA, kB, h, { 100, -100 }, 0));
    EXPECT_FALSE(TrimArcAtPoint(kA, kB, h, { 100, 150 }, 0));
    EXPECT_EQ(h, kHalf);

    // Cutting a half circle at its own ends gives the same half circle, not
    // the opposite one.
    TslPoint a = kA, b = kB;
    h = kHalf;
    ASSERT_TRUE(CutArcAtChordOffsets(a, b, h, 0.0001, 199.9999));
    EXPECT_GT(h, 99.0);

    a = kA;
    b = kB;
    h = kHalf;
    ASSERT_TRUE(CutArcAtArcLengths(a, b, h, 0.0, 50.0 * kTslPi));
    EXPECT_EQ(a, kA);
    ExpectNear(b, { 100, 100 }, 1);
    EXPECT_NEAR(h, 29.29, 0.5);

    a = kA;
    b = kB;
    h = kHalf;
    EXPECT_FALSE(CutArcAtChordOffsets(a, b, h, 10.0, 500.0));
    EXPECT_EQ(b, kB);
    EXPECT_EQ(h, kHalf);
}

TEST(ArcTest, RadialMovesGrowAndShrinkTheArc)
{
    TslPoint a = kA, b = kB;
    double h = kHalf;
    ASSERT_TRUE(ShiftArcSide(a, b, h, 10));
    EXPECT_EQ(a, (TslPoint { -10, 0 }));
    EXPECT_EQ(b, (TslPoint { 210, 0 }));
    EXPECT_NEAR(h, 110.0, 1e-9);

    // A negative height moves inwards for a positive distance, towards +y.
    a = kA;
    b = kB;
    h = -kHalf;
    ASSERT_TRUE(ShiftArcSide(a, b, h, 10));
    EXPECT_EQ(a, (TslPoint { 10, 0 }));
    EXPECT_EQ(b, (TslPoint { 190, 0 }));
    EXPECT_NEAR(h, -90.0, 1e-9);
    a = kA;
    b = kB;
    h = -kHalf;
    EXPECT_FALSE(ShiftArcSide(a, b, h, 100));
    EXPECT_TRUE(ShiftArcSide(a, b, h, 0));
    EXPECT_EQ(a, kA);

    a = kA;
    b = kB;
    h = kHalf;
    ASSERT_TRUE(OffsetArcSide(a, b, h, -10.0));
    EXPECT_EQ(a, (TslPoint { 10, 0 }));
    EXPECT_EQ(b, (TslPoint { 190, 0 }));
    EXPECT_NEAR(h, 90.0, 1e-9) << "an offset half circle keeps its side";
    EXPECT_FALSE(OffsetArcSide(a, b, h, -100.0));
    EXPECT_FALSE(OffsetArcSide(a, b, h, 0.0001));
}

TEST(ArcCrossingTest, TwoArcsCrossOnBoth)
{
    TslPoint p;
    // Circles round (100, 0) and (200, 0), both halves on +y.
    ASSERT_TRUE(IntersectArcs(kA, kB, kHalf, { 300, 0 }, { 100, 0 }, -kHalf, p));
    ExpectNear(p, { 150, 87 }, 1);
    // The same circles with the second half on -y do not meet on both arcs.
    EXPECT_FALSE(IntersectArcs(kA, kB, kHalf, { 300, 0 }, { 100, 0 }, kHalf, p));
    // Consecutive sides meet at their shared corner.
    ASSERT_TRUE(IntersectArcs(kA, kB, kHalf, { 205, 0 }, { 400, 0 }, kHalf, p));
    EXPECT_EQ(p, kB);
    // One circle inside the other.
    EXPECT_FALSE(IntersectArcs({ -100, 0 }, { 100, 0 }, 100.0, { -20, 0 }, { 20, 0 }, 20.0, p));
}

TEST(ArcCrossingTest, CrossingBehindTheFirstCentreIsFound)
{
    // Circles round (0, 0) r 100 and (50, 0) r 140 cross at x = -71, behind
    // the first centre seen from the second.
    TslPoint p;
    ASSERT_TRUE(IntersectArcs({ 100, 0 }, { -100, 0 }, -100.0, { 190, 0 }, { -90, 0 }, -140.0, p));
    ExpectNear(p, { -71, 70 }, 1);
}

TEST(ArcCrossingTest, ArcAndSegment)
{
    TslPoint p;
    ASSERT_TRUE(IntersectArcWithSegment(kA, kB, kHalf, { 100, -50 }, { 100, 200 }, p, false));
    ExpectNear(p, { 100, 100 }, 1);
    // A chord-level segment meets the half circle at both ends. Without the
    // flag the one nearer the head wins; with it the one that comes first
    // going backwards along the segment.
    ASSERT_TRUE(IntersectArcWithSegment(kA, kB, kHalf, { -50, 0 }, { 250, 0 }, p, false));
    ExpectNear(p, kA, 1);
    ASSERT_TRUE(IntersectArcWithSegment(kA, kB, kHalf, { 250, 0 }, { -50, 0 }, p, false));
    ExpectNear(p, kA, 1);
    ASSERT_TRUE(IntersectArcWithSegment(kA, kB, kHalf, { 250, 0 }, { -50, 0 }, p, true));
    ExpectNear(p, kB, 1);
    ASSERT_TRUE(IntersectArcWithSegment(kA, kB, kHalf, { -50, 0 }, { 250, 0 }, p, true));
    ExpectNear(p, kA, 1);
    ASSERT_TRUE(IntersectArcWithSegment(kA, kB, kHalf, { -50, -50 }, { 0, 0 }, p, false));
    EXPECT_EQ(p, (TslPoint { 0, 0 }));
    ASSERT_TRUE(IntersectArcWithSegment(kA, kB, kHalf, { 200, 0 }, { 300, 300 }, p, true));
    EXPECT_EQ(p, kB);
    EXPECT_FALSE(IntersectArcWithSegment(kA, kB, kHalf, { 100, -50 }, { 100, -10 }, p, false));
    EXPECT_FALSE(IntersectArcWithSegment(kA, kB, kHalf, { 300, -50 }, { 300, 200 }, p, false));
}

struct DirectionCase {
    const char* name;
    TslPoint to;
    double expected;
};

class DirectionAngleTest : public testing::TestWithParam<DirectionCase> { };

TEST_P(DirectionAngleTest, CounterClockwiseOnTheScreen)
{
    EXPECT_DOUBLE_EQ(GetDirectionAngle(0, 0, GetParam().to.x, GetParam().to.y), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Directions, DirectionAngleTest,
    testing::Values(DirectionCase { "PlusX", { 5, 0 }, 0.0 },
        DirectionCase { "MinusY", { 0, -10 }, kTslPi / 2 }, DirectionCase { "MinusX", { -3, 0 }, kTslPi },
        DirectionCase { "PlusY", { 0, 10 }, 3 * kTslPi / 2 }, DirectionCase { "ZeroVector", { 0, 0 }, 0.0 },
        DirectionCase { "UpRight", { 10, -10 }, kTslPi / 4 }),
    [](const auto& info) { return std::string(info.param.name); });

struct NearestCase {
    const char* name;
    TslSide side;
    TslPoint p;
    TslPoint nearest;
    int32_t distance;
};

class DistanceToSideTest : public testing::TestWithParam<NearestCase> { };

TEST_P(DistanceToSideTest, NearestPointOfTheSide)
{
    const auto& c = GetParam();
    TslPoint nearest;
    EXPECT_EQ(DistanceToSide(c.side, c.p, nearest), c.distance);
    ExpectNear(nearest, c.nearest, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceToSideTest,
    testing::Values(
        NearestCase { "StraightMiddle", { { 0, 0 }, { 100, 0 }, 0.0 }, { 50, 30 }, { 50, 0 }, 30 },
        NearestCase { "StraightOtherSide", { { 0, 0 }, { 100, 0 }, 0.0 }, { 50, -30 }, { 50, 0 }, 30 },
        NearestCase { "BeyondTail", { { 0, 0 }, { 100, 0 }, 0.0 }, { 150, 10 }, { 100, 0 }, 50 },
        NearestCase { "BeforeHead", { { 0, 0 }, { 100, 0 }, 0.0 }, { -30, -40 }, { 0, 0 }, 50 },
        NearestCase { "DiagonalSide", { { 0, 0 }, { 100, 100 }, 0.0 }, { 0, 100 }, { 50, 50 }, 70 },
        NearestCase { "ArcOutside", { kA, kB, kHalf }, { 100, 150 }, { 100, 100 }, 50 },
        NearestCase { "ArcInside", { kA, kB, kHalf }, { 100, 50 }, { 100, 100 }, 50 },
        NearestCase { "NegativeArc", { kA, kB, -kHalf }, { 100, -130 }, { 100, -100 }, 30 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindNearestSideTest, FirstOfTheNearestSides)
{
    const TslSide square[4] = { { { 0, 0 }, { 100, 0 }, 0.0 }, { { 100, 0 }, { 100, 100 }, 0.0 },
        { { 100, 100 }, { 0, 100 }, 0.0 }, { { 0, 100 }, { 0, 0 }, 0.0 } };
    int index = 7;
    EXPECT_EQ(FindNearestSide(square, 4, { 90, 50 }, index), (TslPoint { 100, 50 }));
    EXPECT_EQ(index, 1);
    // Equally near the top and the right side: the first one wins.
    FindNearestSide(square, 4, { 90, 10 }, index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(FindNearestSide(square, 0, { 90, 10 }, index), (TslPoint { 0, 0 }));
    EXPECT_EQ(index, -1);
}

TEST(CutSideTest, PartBetweenTwoPoints)
{
    const TslSide straight { { 0, 0 }, { 100, 0 }, 0.0 };
    TslSide out { { 9, 9 }, { 9, 9 }, 9.0 };
    EXPECT_FALSE(CutSideBetweenPoints(straight, { 30, 0 }, { 30, 0 }, out));
    EXPECT_EQ(out.head, (TslPoint { 9, 9 }));

    ASSERT_TRUE(CutSideBetweenPoints(straight, { 70, 0 }, { 30, 0 }, out));
    EXPECT_EQ(out, (TslSide { { 30, 0 }, { 70, 0 }, 0.0 }));
    ASSERT_TRUE(CutSideBetweenPoints(straight, { -50, 0 }, { 500, 0 }, out));
    EXPECT_EQ(out, straight);

    const TslSide diagonal { { 0, 0 }, { 300, 400 }, 0.0 };
    ASSERT_TRUE(CutSideBetweenPoints(diagonal, { -30, -40 }, { 600, 800 }, out));
    ExpectNear(out.head, diagonal.head, 1);
    ExpectNear(out.tail, diagonal.tail, 1);

    const TslSide half { kA, kB, kHalf };
    ASSERT_TRUE(CutSideBetweenPoints(half, { 0, 0 }, { 100, 100 }, out));
    EXPECT_EQ(out.head, kA);
    EXPECT_EQ(out.tail, (TslPoint { 100, 100 }));
    EXPECT_NEAR(out.arcHeight, 29.29, 0.01);

    // An arc over a horizontal chord stays where it is: only straight sides
    // are moved onto the cut points' line.
    const TslSide negative { kA, kB, -kHalf };
    ASSERT_TRUE(CutSideBetweenPoints(negative, { 100, -100 }, { 300, 0 }, out));
    EXPECT_EQ(out.head, (TslPoint { 100, -100 }));
    EXPECT_EQ(out.tail, kB);
    EXPECT_NEAR(out.arcHeight, -29.29, 0.01);
}

TEST(CutSideTest, ChordLengthTruncates)
{
    EXPECT_EQ(GetChordLength({ { 0, 0 }, { 10, 10 }, 5.0 }), 14);
    EXPECT_EQ(GetChordLength({ { 0, 0 }, { 0, 0 }, 0.0 }), 0);
}

} // namespace
