#include "TslModel/geometry/GeometryBasics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct RoundCase {
    const char* name;
    double value;
    int32_t expected;
};

class RoundHalfAwayTest : public testing::TestWithParam<RoundCase> { };

TEST_P(RoundHalfAwayTest, RoundsToNearestWithHalvesAwayFromZero)
{
    EXPECT_EQ(RoundHalfAway(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfAwayTest,
    testing::Values(RoundCase { "PositiveHalf", 2.5, 3 }, RoundCase { "NegativeHalf", -2.5, -3 },
        RoundCase { "BelowHalf", 0.49, 0 }, RoundCase { "NegativeBelowHalf", -0.49, 0 },
        RoundCase { "Zero", 0.0, 0 }, RoundCase { "JustBelowWhole", 6.9999, 7 },
        RoundCase { "BeyondRangeSaturates", 1e12, std::numeric_limits<int32_t>::max() },
        RoundCase { "BelowRangeSaturates", -1e12, std::numeric_limits<int32_t>::min() },
        RoundCase { "NotANumber", std::nan(""), 0 }),
    [](const auto& info) { return std::string(info.param.name); });

struct QuarterTurnCase {
    const char* name;
    double angle;
    TslPoint expected;
};

class QuarterTurnTest : public testing::TestWithParam<QuarterTurnCase> { };

// The cosine of π/2 is 6e-17, not 0; the cut-off keeps grid points on the
// grid instead of drifting by rounding.
TEST_P(QuarterTurnTest, MapsGridPointsExactly)
{
    TslPoint p { 1010, 2000 };
    ASSERT_TRUE(RotatePointsByAngle(1000, 2000, GetParam().angle, &p, 1));
    EXPECT_EQ(p, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Angles, QuarterTurnTest,
    testing::Values(QuarterTurnCase { "QuarterTowardsPlusY", kTslPi / 2, { 1000, 2010 } },
        QuarterTurnCase { "HalfTurn", kTslPi, { 990, 2000 } },
        QuarterTurnCase { "QuarterTowardsMinusY", -kTslPi / 2, { 1000, 1990 } },
        QuarterTurnCase { "ThreeQuarters", 3 * kTslPi / 2, { 1000, 1990 } },
        QuarterTurnCase { "FullTurn", 2 * kTslPi, { 1010, 2000 } }),
    [](const auto& info) { return std::string(info.param.name); });

class RotationRoundTripTest : public testing::TestWithParam<double> { };

TEST_P(RotationRoundTripTest, TurningByThetaThenMinusThetaReturnsThePoint)
{
    const double theta = GetParam();
    const TslPoint original[3] = { { 123456, -98765 }, { -4000000, 4000000 }, { 7, 3 } };
    TslPoint pts[3] = { original[0], original[1], original[2] };
    ASSERT_TRUE(RotatePointsByAngle(-500, 800, theta, pts, 3));
    ASSERT_TRUE(RotatePointsByAngle(-500, 800, -theta, pts, 3));
    for (int i = 0; i < 3; ++i) {
        // Each turn rounds once, so the way back may land one unit off.
        EXPECT_LE(std::abs(pts[i].x - original[i].x), 1) << i;
        EXPECT_LE(std::abs(pts[i].y - original[i].y), 1) << i;
    }

    TslDPoint d[1] = { { 123456.25, -98765.5 } };
    ASSERT_TRUE(RotatePointsD(-500.0, 800.0, std::sin(theta), std::cos(theta), d, 1));
    ASSERT_TRUE(RotatePointsD(-500.0, 800.0, std::sin(-theta), std::cos(-theta), d, 1));
    EXPECT_NEAR(d[0].x, 123456.25, 1e-6);
    EXPECT_NEAR(d[0].y, -98765.5, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotationRoundTripTest, testing::Values(0.1, 0.7853981634, 1.0, 2.5, -3.0));

TEST(RotatePointsTest, RefusesAZeroDirectionAndAnEmptyArray)
{
    TslPoint p { 5, 6 };
    EXPECT_FALSE(RotatePoints(0, 0, 0.0, 0.0, &p, 1));
    EXPECT_FALSE(RotatePoints(0, 0, 1e-11, -1e-11, &p, 1));
    EXPECT_EQ(p, (TslPoint { 5, 6 }));
    EXPECT_FALSE(RotatePoints(0, 0, 1.0, 0.0, &p, 0));
    EXPECT_EQ(p, (TslPoint { 5, 6 }));
}

TEST(RotatePointsTest, ToVectorTurnsPlusXOntoTheVector)
{
    TslPoint p { 10, 0 };
    ASSERT_TRUE(RotatePointsToVector(0, 0, 0.0, 5.0, &p, 1));
    EXPECT_EQ(p, (TslPoint { 0, 10 }));
    EXPECT_FALSE(RotatePointsToVector(0, 0, 0.0001, 0.0, &p, 1));
    EXPECT_EQ(p, (TslPoint { 0, 10 }));
}

struct AngleCase {
    const char* name;
    TslPoint to;
    bool degrees;
    double expected;
};

class VectorAngleTest : public testing::TestWithParam<AngleCase> { };

TEST_P(VectorAngleTest, AngleFromOrigin)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(GetVectorAngle(0, 0, c.to.x, c.to.y, c.degrees), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Directions, VectorAngleTest,
    testing::Values(AngleCase { "MinusXIsPlusPi", { -5, 0 }, false, kTslPi },
        AngleCase { "MinusYIsMinusQuarter", { 0, -5 }, false, -kTslPi / 2 },
        AngleCase { "SamePointIsZero", { 0, 0 }, false, 0.0 },
        AngleCase { "PlusYInDegrees", { 0, 5 }, true, 90.0 },
        AngleCase { "MinusXInDegrees", { -5, 0 }, true, 180.0 },
        AngleCase { "DiagonalUpInDegrees", { 5, -5 }, true, -45.0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DistanceTest, NearnessBoundariesAreStrict)
{
    EXPECT_FALSE(IsNearPoint(0, 0, 200, 0));
    EXPECT_TRUE(IsNearPoint(0, 0, 199, 0));
    EXPECT_FALSE(IsWithinDistance(0, 0, 3, 4, 5.0));
    EXPECT_TRUE(IsWithinDistance(0, 0, 3, 4, 5.001));
    EXPECT_TRUE(IsShorterThan(7, 7, 7, 7, 1.0));
    EXPECT_FALSE(IsShorterThan(0, 0, 1, 0, 1.0));
    EXPECT_TRUE(IsSamePointD({ 1.0, 1.0 }, { 1.0004, 1.0 }));
    EXPECT_FALSE(IsSamePointD({ 1.0, 1.0 }, { 1.0006, 1.0 }));
}

TEST(DistanceTest, IsSymmetricAndSafeAcrossTheWholeExtent)
{
    const TslPoint pts[]
        = { { 0, 0 }, { -4000000, 4000000 }, { 4000000, -4000000 }, { 3, -4 }, { 2147483647, -2147483647 } };
    for (const auto& a : pts) {
        for (const auto& b : pts) {
            EXPECT_EQ(GetDistance(a, b), GetDistance(b, a));
            EXPECT_GE(GetDistance(a, b), 0.0);
        }
    }
    EXPECT_DOUBLE_EQ(GetDistance(0, 0, 3, -4), 5.0);
    EXPECT_NEAR(GetDistance(pts[1], pts[2]), 8000000.0 * std::sqrt(2.0), 1e-6);
}

TEST(UnitVectorTest, EqualPointsLeaveTheOutputsUnset)
{
    double sine = 42.0;
    double cosine = 43.0;
    EXPECT_FALSE(GetUnitVector(5, 5, 5, 5, sine, cosine));
    EXPECT_FALSE(GetUnitVectorD({ 1.0, 1.0 }, { 1.0001, 0.9999 }, sine, cosine));
    EXPECT_EQ(sine, 42.0);
    EXPECT_EQ(cosine, 43.0);
    ASSERT_TRUE(GetUnitVector(0, 0, 3, -4, sine, cosine));
    EXPECT_DOUBLE_EQ(sine, -0.8);
    EXPECT_DOUBLE_EQ(cosine, 0.6);
}

TEST(TolerantCompareTest, TiesWithinTheToleranceGoToTheSecondValue)
{
    EXPECT_TRUE(IsGreater(1.0, 0.9, 0.05));
    EXPECT_FALSE(IsGreater(1.0, 0.96, 0.05));
    EXPECT_TRUE(IsLess(0.9, 1.0, 0.05));
    EXPECT_FALSE(IsLess(0.96, 1.0, 0.05));
    EXPECT_EQ(MaxWithTolerance(1.0, 0.99, 0.05), 0.99);
    EXPECT_EQ(MaxWithTolerance(2.0, 0.99, 0.05), 2.0);
    EXPECT_EQ(MinWithTolerance(0.99, 1.0, 0.05), 1.0);
    EXPECT_EQ(MinWithTolerance(0.5, 1.0, 0.05), 0.5);
}

TEST(ScalePointsTest, RefusesNegativeFactorsAndTruncatesTowardsZero)
{
    TslPoint pts[2] = { { 13, -7 }, { -3, 5 } };
    EXPECT_FALSE(ScalePoints(1, 1, -1.0, pts, 2));
    EXPECT_EQ(pts[0], (TslPoint { 13, -7 }));
    EXPECT_FALSE(ScalePoints(1, 1, 2.0, pts, 0));

    ASSERT_TRUE(ScalePoints(0, 0, 0.5, pts, 2));
    EXPECT_EQ(pts[0], (TslPoint { 6, -3 }));
    EXPECT_EQ(pts[1], (TslPoint { -1, 2 }));

    ASSERT_TRUE(ScalePoints(10, 20, 0.0, pts, 2));
    EXPECT_EQ(pts[0], (TslPoint { 10, 20 }));
    EXPECT_EQ(pts[1], (TslPoint { 10, 20 }));
}

TEST(MirrorTest, MirrorsAcrossAxesAndDiagonals)
{
    TslPoint p[2] = { { 3, 4 }, { -2, 9 } };
    ASSERT_TRUE(MirrorPointsAcrossLine(0, 0, 10, 0, p, 2));
    EXPECT_EQ(p[0], (TslPoint { 3, -4 }));
    EXPECT_EQ(p[1], (TslPoint { -2, -9 }));

    TslPoint q { 3, 0 };
    ASSERT_TRUE(MirrorPointsAcrossLine(0, 0, 10, 10, &q, 1));
    EXPECT_EQ(q, (TslPoint { 0, 3 }));

    TslPoint r { 100, 50 };
    ASSERT_TRUE(MirrorPointsAcrossLine(40, 0, 40, 10, &r, 1));
    EXPECT_EQ(r, (TslPoint { -20, 50 }));

    EXPECT_FALSE(MirrorPointsAcrossLine(5, 5, 5, 5, &r, 1));
    EXPECT_FALSE(MirrorPointsAcrossLine(0, 0, 1, 0, nullptr, 1));
    EXPECT_FALSE(MirrorPointsAcrossLine(0, 0, 1, 0, &r, 0));
    EXPECT_EQ(r, (TslPoint { -20, 50 }));
}

TEST(PointConversionTest, IntPointsRoundHalfAway)
{
    EXPECT_EQ(ToIntPoint({ 2.5, -2.5 }), (TslPoint { 3, -3 }));
    EXPECT_EQ(ToIntPoint({ 0.49, -0.51 }), (TslPoint { 0, -1 }));
    EXPECT_EQ(ToDoublePoint({ -7, 9 }), (TslDPoint { -7.0, 9.0 }));
}

} // namespace
