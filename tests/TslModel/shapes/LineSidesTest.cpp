#include "TslModel/shapes/LineSides.h"

#include "TslModel/shapes/LineShape.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The half circle over the chord (0, 0) - (200, 0), bulging to +y.
const TslPoint kA { 0, 0 };
const TslPoint kB { 200, 0 };
constexpr double kHalf = 100.0;

void ExpectNear(const TslPoint& actual, const TslPoint& expected, int slack)
{
    EXPECT_LE(std::abs(actual.x - expected.x), slack) << actual.x << "," << actual.y;
    EXPECT_LE(std::abs(actual.y - expected.y), slack) << actual.x << "," << actual.y;
}

TEST(LineSideTest, SideOperationsReadAndWriteLineShapes)
{
    CLineShape half(0, 0, 200, 0, nullptr, nullptr, kHalf, 1);
    CLineShape top(0, -50, 200, -50, nullptr, nullptr, 0.0, 1);
    CLineShape out(5, 5, 6, 6, nullptr, nullptr, 0.0, 1);

    ASSERT_TRUE(CutSideBetweenPoints(&half, { 0, 0 }, { 100, 100 }, &out));
    EXPECT_EQ(out.GetHead(), kA);
    EXPECT_EQ(out.GetTail(), (TslPoint { 100, 100 }));
    EXPECT_NEAR(out.GetArcHeight(), 29.29, 0.01);
    EXPECT_EQ(half.GetTail(), kB) << "the cut side stays as it was";

    EXPECT_FALSE(CutSideBetweenPoints(&half, { 40, 0 }, { 40, 0 }, &out));
    EXPECT_FALSE(CutSideBetweenPoints(&half, { 0, 0 }, { 100, 100 }, nullptr));
    EXPECT_EQ(out.GetTail(), (TslPoint { 100, 100 }));

    CLineShape* sides[3] = { &top, nullptr, &half };
    int index = 9;
    ExpectNear(FindNearestSide(sides, 3, { 100, 130 }, index), { 100, 100 }, 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(FindNearestSide(sides, 3, { 100, -40 }, index), (TslPoint { 100, -50 }));
    EXPECT_EQ(index, 0);
    TslPoint nearest;
    EXPECT_EQ(DistanceToSide(&top, { 100, -40 }, nearest), 10);
    EXPECT_EQ(GetChordLength(&half), 200);
    EXPECT_EQ(GetChordLength(static_cast<CLineShape*>(nullptr)), 0);
}

} // namespace
