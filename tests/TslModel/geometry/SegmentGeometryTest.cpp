#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

struct CrossCase {
    const char* name;
    TslPoint a, b, u, v;
    uint8_t code;
    TslPoint crossing; // checked for real crossings only
};

class IntersectSegmentsTest : public testing::TestWithParam<CrossCase> { };

uint8_t SwapHalves(uint8_t code)
{
    return static_cast<uint8_t>((code << 4) | (code >> 4));
}

TEST_P(IntersectSegmentsTest, ClassifiesTheCrossing)
{
    const auto& c = GetParam();
    TslPoint p { -1, -1 };
    EXPECT_EQ(IntersectSegments(c.a, c.b, c.u, c.v, p), c.code);
    if (c.code == kCrossNone || c.code == kCrossCollinear) {
        EXPECT_EQ(p, (TslPoint { -1, -1 })) << "point written without a crossing";
        return;
    }
    EXPECT_EQ(p, c.crossing);

    // Swapping the segments swaps the halves and finds the same point.
    TslPoint q;
    EXPECT_EQ(IntersectSegments(c.u, c.v, c.a, c.b, q), SwapHalves(c.code));
    EXPECT_EQ(q, c.crossing);
    EXPECT_EQ(SegmentsTouch(c.a, c.b, c.u, c.v), SegmentsTouch(c.u, c.v, c.a, c.b));
}

INSTANTIATE_TEST_SUITE_P(Cases, IntersectSegmentsTest,
    testing::Values(
        CrossCase { "SharedEndBAndU", { 0, 0 }, { 10, 0 }, { 10, 0 }, { 10, 10 }, 0x12, { 10, 0 } },
        CrossCase { "MiddleOfBoth", { 0, 0 }, { 10, 0 }, { 5, -5 }, { 5, 5 }, 0x44, { 5, 0 } },
        CrossCase { "TJunctionAtU", { 0, 0 }, { 10, 0 }, { 5, 0 }, { 5, 10 }, 0x14, { 5, 0 } },
        CrossCase { "AtAAndAtV", { 0, 0 }, { 10, 0 }, { 0, -5 }, { 0, 0 }, 0x21, { 0, 0 } },
        CrossCase { "BeyondBInsideSecond", { 0, 0 }, { 10, 0 }, { 15, -5 }, { 15, 5 }, 0x48, { 15, 0 } },
        CrossCase { "TailTouchesBeyondB", { 0, 0 }, { 10, 0 }, { 15, -5 }, { 15, 0 }, 0x28, { 15, 0 } },
        CrossCase { "OutsideBoth", { 0, 0 }, { 10, 0 }, { 20, 5 }, { 20, 10 }, 0x88, { 20, 0 } },
        CrossCase { "DiagonalsCross", { 0, 0 }, { 100, 100 }, { 0, 100 }, { 100, 0 }, 0x44, { 50, 50 } },
        CrossCase { "CollinearOverlapping", { 0, 0 }, { 10, 0 }, { 5, 0 }, { 20, 0 }, kCrossCollinear, {} },
        CrossCase { "CollinearApart", { 0, 0 }, { 10, 0 }, { 20, 0 }, { 30, 0 }, kCrossCollinear, {} },
        CrossCase { "ParallelTwoApart", { 0, 0 }, { 10, 0 }, { 0, 2 }, { 10, 2 }, kCrossNone, {} },
        CrossCase {
            "NearlyParallelWithinAUnit", { 0, 0 }, { 2000, 1 }, { 0, 5 }, { 1000, 5 }, kCrossNone, {} },
        CrossCase { "ZeroLengthFirst", { 3, 3 }, { 3, 3 }, { 0, 0 }, { 10, 10 }, kCrossNone, {} },
        CrossCase { "ZeroLengthSecond", { 0, 0 }, { 10, 10 }, { 4, 4 }, { 4, 4 }, kCrossNone, {} }),
    [](const auto& info) { return std::string(info.param.name); });

// The crossing found in the first segment's frame by the turn of its unit
// vector, and turned back: how every crossing was found before those of a
// first segment along an axis were worked out without the turn.
uint8_t IntersectSegmentsByTurning(
    const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v, TslPoint& crossing)
{
    const TslDPoint da = ToDoublePoint(a);
    TslDPoint turned[3] = { ToDoublePoint(b), ToDoublePoint(u), ToDoublePoint(v) };
    if (IsSamePointD(da, turned[0]) || IsSamePointD(turned[1], turned[2]))
        return kCrossNone;
    double sine = 0.0;
    double cosine = 0.0;
    GetUnitVectorD(da, turned[0], sine, cosine);
    RotatePointsD(da.x, da.y, -sine, cosine, turned, 3);
    const TslDPoint& b1 = turned[0];
    const TslDPoint& u1 = turned[1];
    const TslDPoint& v1 = turned[2];
    if (std::fabs(u1.y - v1.y) < 1.0)
        return std::fabs(da.y - u1.y) < 1.0 ? kCrossCollinear : kCrossNone;
    const double xi = (da.y - v1.y) / (u1.y - v1.y) * (u1.x - v1.x) + v1.x;
    uint8_t code = 0;
    if (xi < std::min(da.x, b1.x) || xi > std::max(da.x, b1.x))
        code |= kCrossOutsideFirst;
    else if (std::fabs(xi - da.x) < kLengthTolerance)
        code |= kCrossAtA;
    else if (std::fabs(xi - b1.x) < kLengthTolerance)
        code |= kCrossAtB;
    else
        code |= kCrossInsideFirst;
    if (xi < std::min(u1.x, v1.x) || xi > std::max(u1.x, v1.x) || da.y < std::min(u1.y, v1.y)
        || da.y > std::max(u1.y, v1.y))
        code |= kCrossOutsideSecond;
    else if (std::fabs(xi - u1.x) < kLengthTolerance && std::fabs(da.y - u1.y) < kLengthTolerance)
        code |= kCrossAtU;
    else if (std::fabs(xi - v1.x) < kLengthTolerance && std::fabs(da.y - v1.y) < kLengthTolerance)
        code |= kCrossAtV;
    else
        code |= kCrossInsideSecond;
    TslDPoint p { xi, da.y };
    RotatePointsD(da.x, da.y, sine, cosine, &p, 1);
    crossing = ToIntPoint(p);
    return code;
}

struct AxisSegmentCase {
    const char* name;
    TslPoint a;
    TslPoint b;
};

class IntersectSegmentsAlongAxisTest : public ::testing::TestWithParam<AxisSegmentCase> { };

// Second segments about the first one's middle (m), each given as offsets
// from it in units of the first one's length (l) and in plan units.
struct SecondSegment {
    double headAlong;
    int32_t headX;
    int32_t headY;
    double tailAlong;
    int32_t tailX;
    int32_t tailY;
};

const SecondSegment kSecondSegments[] = {
    { 0.0, 0, -700, 0.0, 0, 700 }, // across the middle
    { 0.0, 0, 0, 0.0, 3, 900 }, // from the middle, slanted
    { 0.5, 0, -900, 0.5, 0, 900 }, // across the second end
    { -0.5, 0, 0, -0.5, 7, -300 }, // from the first end
    { 0.0, 1, -3, 0.0, 2, 4 }, // a crossing half a unit off the integers
    { 0.0, 0, -5, 0.0, 3, 2 }, // a crossing a third of a unit off
    { 0.25, 17, 1000, 0.1, -29, -333 }, // slanted both ways
    { 3.0, 0, -50, 3.0, 1, 50 }, // beyond the second end
    { -0.25, 0, 40, 0.25, 0, 40 }, // beside it
    { -2.0, 0, 0, 2.0, 0, 0 }, // along it
    { -0.5, 0, 800, 0.5, 0, 801 }, // a hair off beside it
    { 0.0, -200000000, -200000000, 0.0, 200000000, 200000001 }, // far corners
};

// Along each axis both ways, short and long, at the plan's end and at the
// integers' end: the crossings of every second segment, their codes and
// points, are the turn's.
TEST_P(IntersectSegmentsAlongAxisTest, CrossesAsTheTurnDoes)
{
    const AxisSegmentCase& c = GetParam();
    const double lengthX = static_cast<double>(c.b.x) - c.a.x;
    const double lengthY = static_cast<double>(c.b.y) - c.a.y;
    const double middleX = c.a.x + lengthX / 2.0;
    const double middleY = c.a.y + lengthY / 2.0;
    const auto at = [&](double along, int32_t x, int32_t y) {
        const double px = std::clamp(middleX + along * lengthX + x, -2147483647.0, 2147483647.0);
        const double py = std::clamp(middleY + along * lengthY + y, -2147483647.0, 2147483647.0);
        return TslPoint { static_cast<int32_t>(px), static_cast<int32_t>(py) };
    };
    int index = 0;
    for (const SecondSegment& s : kSecondSegments) {
        for (bool swapped : { false, true }) {
            TslPoint u = at(s.headAlong, s.headX, s.headY);
            TslPoint v = at(s.tailAlong, s.tailX, s.tailY);
            if (swapped)
                std::swap(u, v);
            TslPoint found { -1, -1 };
            TslPoint turned { -1, -1 };
            EXPECT_EQ(
                IntersectSegments(c.a, c.b, u, v, found), IntersectSegmentsByTurning(c.a, c.b, u, v, turned))
                << index << (swapped ? " swapped" : "");
            EXPECT_EQ(found, turned) << index << (swapped ? " swapped" : "");
        }
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(Segments, IntersectSegmentsAlongAxisTest,
    ::testing::Values(AxisSegmentCase { "Right", { 100, 200 }, { 5100, 200 } },
        AxisSegmentCase { "Left", { 5100, 200 }, { 100, 200 } },
        AxisSegmentCase { "Up", { -300, 40 }, { -300, 9041 } },
        AxisSegmentCase { "Down", { -300, 9040 }, { -300, 40 } },
        AxisSegmentCase { "ShortestRight", { 10, 10 }, { 11, 10 } },
        AxisSegmentCase { "ShortestDown", { 10, 10 }, { 10, 9 } },
        AxisSegmentCase { "AtTheOrigin", { 0, 0 }, { 0, -7001 } },
        AxisSegmentCase { "NearThePlansEnd", { 99990000, -99990000 }, { 99990000, 99000000 } },
        AxisSegmentCase { "LongestWithoutTheTurn", { -30000000, 5 }, { 37108863, 5 } },
        AxisSegmentCase { "TooLongWithoutTheTurn", { -30000000, 5 }, { 37108865, 5 } },
        AxisSegmentCase { "AtTheIntegersEnd", { 2147480000, 9 }, { 2147483647, 9 } },
        AxisSegmentCase {
            "DownAtTheIntegersEnd", { -2147483647, -2147480000 }, { -2147483647, -2147483647 } },
        AxisSegmentCase { "Slanted", { 0, 0 }, { 3000, 1 } }),
    [](const ::testing::TestParamInfo<AxisSegmentCase>& info) { return std::string(info.param.name); });

TEST(SegmentIntersectionTest, FlagDecidesWhetherFarCrossingsCount)
{
    const TslPoint a { 0, 0 }, b { 10, 0 }, u { 1000, 5 }, v { 1000, 50 };
    TslPoint p { 7, 7 };
    EXPECT_TRUE(GetSegmentIntersection(a, b, u, v, p, false));
    EXPECT_EQ(p, (TslPoint { 1000, 0 }));
    p = { 7, 7 };
    EXPECT_FALSE(GetSegmentIntersection(a, b, u, v, p, true));
    EXPECT_EQ(p, (TslPoint { 0, 0 }));
    EXPECT_FALSE(GetSegmentIntersection(a, b, { 0, 3 }, { 10, 3 }, p, false));

    EXPECT_TRUE(SegmentsTouch(a, b, { 5, 0 }, { 50, 0 }));
    EXPECT_TRUE(SegmentsTouch(a, b, { 50, 0 }, { 60, 0 })) << "collinear counts as touching";
    EXPECT_FALSE(SegmentsTouch(a, b, u, v));
}

TEST(IntersectLinesTest, CrossesInfiniteLinesAndRefusesParallels)
{
    TslPoint p;
    ASSERT_TRUE(IntersectLines({ 0, 0 }, { 1000, 0 }, { 500, 100 }, { 500, 200 }, p));
    EXPECT_EQ(p, (TslPoint { 500, 0 }));
    // Parallel is judged by the cross product of the two directions, so
    // short segments count as parallel although their lines cross.
    EXPECT_FALSE(IntersectLines({ 0, 0 }, { 10, 0 }, { 5, 100 }, { 5, 200 }, p));
    ASSERT_TRUE(IntersectLines({ 0, 0 }, { 1000, 1000 }, { 0, 1000 }, { 1000, 0 }, p));
    EXPECT_EQ(p, (TslPoint { 500, 500 }));
    EXPECT_FALSE(IntersectLines({ 0, 0 }, { 100, 0 }, { 0, 10 }, { 100, 10 }, p));
    // Long lines a few units off parallel pass the cross-product test but
    // meet beyond what a plan can hold: as good as parallel.
    p = { 7, 7 };
    EXPECT_FALSE(IntersectLines({ 54864, 0 }, { 54864, 42672 }, { 54, 86442672 }, { 0, 0 }, p));
    EXPECT_EQ(p, (TslPoint { 7, 7 }));
    ASSERT_TRUE(IntersectLines({ 0, 0 }, { 0, 100000 }, { 1000, 0 }, { 999, 50000 }, p));
    EXPECT_EQ(p, (TslPoint { 0, 50000000 }));
}

struct ClipCase {
    const char* name;
    TslPoint a, b;
    int count;
    TslPoint first, second;
};

class ClipSegmentToRectTest : public testing::TestWithParam<ClipCase> { };

TEST_P(ClipSegmentToRectTest, ClipsTheWholeLine)
{
    const auto& c = GetParam();
    const TslRect rect { 0, 0, 100, 100 };
    TslPoint pts[2] = { { -1, -1 }, { -1, -1 } };
    ASSERT_EQ(ClipSegmentToRect(rect, c.a, c.b, pts), c.count);
    if (c.count >= 1) {
        EXPECT_EQ(pts[0], c.first);
    }
    if (c.count == 2) {
        EXPECT_EQ(pts[1], c.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipSegmentToRectTest,
    testing::Values(ClipCase { "DiagonalThrough", { -10, 20 }, { 110, 80 }, 2, { 0, 25 }, { 100, 75 } },
        ClipCase { "ShortSegmentInsideClipsItsLine", { 40, 45 }, { 60, 55 }, 2, { 0, 25 }, { 100, 75 } },
        ClipCase { "Vertical", { 50, -10 }, { 50, 5 }, 2, { 50, 100 }, { 50, 0 } },
        ClipCase { "AlongBottomEdge", { -50, 100 }, { 200, 100 }, 2, { 0, 100 }, { 100, 100 } },
        ClipCase { "AlongLeftEdge", { 0, 30 }, { 0, 60 }, 2, { 0, 100 }, { 0, 0 } },
        ClipCase { "GrazesACorner", { -10, 10 }, { 10, -10 }, 1, { 0, 0 }, {} },
        ClipCase { "Misses", { 200, 0 }, { 300, 50 }, 0, {}, {} },
        ClipCase { "ZeroLengthOutside", { 200, 200 }, { 200, 200 }, 0, {}, {} },
        ClipCase { "ZeroLengthInside", { 50, 50 }, { 50, 50 }, 0, {}, {} }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SegmentIntersectsRectTest, TouchingCountsButLyingInsideDoesNot)
{
    const TslRect rect { 0, 0, 100, 100 };
    EXPECT_FALSE(SegmentIntersectsRect({ 10, 10 }, { 90, 90 }, &rect));
    EXPECT_TRUE(SegmentIntersectsRect({ 50, 50 }, { 50, 100 }, &rect));
    EXPECT_TRUE(SegmentIntersectsRect({ -50, 50 }, { 150, 50 }, &rect));
    EXPECT_FALSE(SegmentIntersectsRect({ 200, 0 }, { 300, 100 }, &rect));
    EXPECT_FALSE(SegmentIntersectsRect({ -50, 50 }, { 150, 50 }, nullptr));
}

TEST(SegmentBoxTest, BoxesIncludeTheirBounds)
{
    EXPECT_TRUE(IsPointInSegmentBox({ 10, 0 }, { 0, 10 }, { 10, 10 }));
    EXPECT_TRUE(IsPointInSegmentBox({ 10, 0 }, { 0, 10 }, { 5, 5 }));
    EXPECT_FALSE(IsPointInSegmentBox({ 10, 0 }, { 0, 10 }, { 11, 5 }));
    EXPECT_TRUE(CollinearSegmentsOverlap({ 0, 0 }, { 10, 0 }, { 10, 0 }, { 20, 0 }));
    EXPECT_TRUE(CollinearSegmentsOverlap({ 0, 0 }, { 100, 0 }, { 20, 0 }, { 30, 0 }));
    EXPECT_FALSE(CollinearSegmentsOverlap({ 0, 0 }, { 10, 0 }, { 11, 0 }, { 20, 0 }));
}

TEST(ProjectPointOnLineTest, FootOfThePerpendicular)
{
    TslPoint foot;
    ASSERT_TRUE(ProjectPointOnLine({ 5, 0 }, { 5, 100 }, { 40, 30 }, foot));
    EXPECT_EQ(foot, (TslPoint { 5, 30 }));
    ASSERT_TRUE(ProjectPointOnLine({ 0, 7 }, { 100, 7 }, { 40, 30 }, foot));
    EXPECT_EQ(foot, (TslPoint { 40, 7 }));
    ASSERT_TRUE(ProjectPointOnLine({ 0, 0 }, { 100, 100 }, { 0, 100 }, foot));
    EXPECT_EQ(foot, (TslPoint { 50, 50 }));
    foot = { 1, 2 };
    EXPECT_FALSE(ProjectPointOnLine({ 3, 3 }, { 3, 3 }, { 0, 100 }, foot));
    EXPECT_EQ(foot, (TslPoint { 1, 2 }));
}

TEST(ParallelSegmentOverlapTest, MeasuresTheGapAndTheMoveTowardsTheFirstLine)
{
    int32_t distance = -1;
    TslPoint offset { 9, 9 };
    ASSERT_TRUE(ParallelSegmentOverlap({ 0, 0 }, { 100, 0 }, { 10, 30 }, { 50, 30 }, 50, distance, offset));
    EXPECT_EQ(distance, 30);
    EXPECT_EQ(offset, (TslPoint { 0, -20 }));

    ASSERT_TRUE(ParallelSegmentOverlap({ 0, 0 }, { 100, 0 }, { 50, 0 }, { 150, 0 }, 50, distance, offset));
    EXPECT_EQ(distance, 50);
    EXPECT_EQ(offset, (TslPoint { 0, 0 }));

    EXPECT_FALSE(
        ParallelSegmentOverlap({ 0, 0 }, { 100, 0 }, { 200, 30 }, { 300, 30 }, 50, distance, offset));
    EXPECT_FALSE(ParallelSegmentOverlap({ 0, 0 }, { 100, 0 }, { 50, -10 }, { 50, 10 }, 50, distance, offset));
    EXPECT_EQ(distance, 0);
    EXPECT_FALSE(ParallelSegmentOverlap({ 0, 0 }, { 100, 0 }, { 150, 0 }, { 250, 0 }, 50, distance, offset));
}

struct NearCase {
    const char* name;
    TslPoint a, b, p;
    bool near;
};

class IsPointNearSegmentTest : public testing::TestWithParam<NearCase> { };

TEST_P(IsPointNearSegmentTest, BandIncludesHeadAndMinusSide)
{
    const auto& c = GetParam();
    EXPECT_EQ(IsPointNearSegment(c.a, c.b, c.p, 10), c.near);
}

INSTANTIATE_TEST_SUITE_P(Cases, IsPointNearSegmentTest,
    testing::Values(NearCase { "AtHead", { 0, 0 }, { 100, 0 }, { 0, 0 }, true },
        NearCase { "AtTailExcluded", { 0, 0 }, { 100, 0 }, { 100, 0 }, false },
        NearCase { "MinusSideEdgeIncluded", { 0, 0 }, { 100, 0 }, { 50, -10 }, true },
        NearCase { "PlusSideEdgeExcluded", { 0, 0 }, { 100, 0 }, { 50, 10 }, false },
        NearCase { "InsideBand", { 0, 0 }, { 100, 0 }, { 50, 9 }, true },
        NearCase { "BeforeHead", { 0, 0 }, { 100, 0 }, { -1, 0 }, false },
        NearCase { "VerticalSegmentMinusSide", { 0, 0 }, { 0, 100 }, { 10, 50 }, true },
        NearCase { "VerticalSegmentPlusSide", { 0, 0 }, { 0, 100 }, { -10, 50 }, false },
        NearCase { "ReversedSegmentStillHasHead", { 100, 0 }, { 0, 0 }, { 100, 0 }, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OffsetSegmentTest, MovesTowardsTheNormalSide)
{
    TslPoint a { 0, 0 }, b { 100, 0 };
    OffsetSegment(a, b, 10);
    EXPECT_EQ(a, (TslPoint { 0, 10 }));
    EXPECT_EQ(b, (TslPoint { 100, 10 }));

    TslPoint c { 0, 0 }, d { 0, 100 };
    OffsetSegment(c, d, 10);
    EXPECT_EQ(c, (TslPoint { -10, 0 }));
    EXPECT_EQ(d, (TslPoint { -10, 100 }));

    TslPoint e { 5, 5 }, f { 5, 5 };
    OffsetSegment(e, f, 10);
    EXPECT_EQ(e, (TslPoint { 5, 5 }));
    OffsetSegment(a, b, 0);
    EXPECT_EQ(a, (TslPoint { 0, 10 }));
}

// The offset as a turn into the segment's frame, the move across, and the
// turn back: what every segment's offset was before those along an axis
// were moved without the turn.
void OffsetSegmentByTurning(TslPoint& a, TslPoint& b, int32_t d)
{
    if (d == 0 || IsShorterThan(a, b, kDegenerateChord))
        return;
    double sine = 0.0;
    double cosine = 0.0;
    GetUnitVector(a, b, sine, cosine);
    const TslPoint origin = a;
    TslPoint pts[2] = { a, b };
    RotatePoints(origin.x, origin.y, -sine, cosine, &pts[1], 1);
    pts[0].y += d;
    pts[1].y += d;
    RotatePoints(origin.x, origin.y, sine, cosine, pts, 2);
    a = pts[0];
    b = pts[1];
}

struct OffsetCase {
    const char* name;
    TslPoint a;
    TslPoint b;
    int32_t d;
};

class OffsetSegmentAlongAxisTest : public ::testing::TestWithParam<OffsetCase> { };

TEST_P(OffsetSegmentAlongAxisTest, MovesAsTheTurnDoes)
{
    const OffsetCase& c = GetParam();
    TslPoint a = c.a;
    TslPoint b = c.b;
    TslPoint turnedA = c.a;
    TslPoint turnedB = c.b;
    OffsetSegment(a, b, c.d);
    OffsetSegmentByTurning(turnedA, turnedB, c.d);
    EXPECT_EQ(a, turnedA);
    EXPECT_EQ(b, turnedB);
}

INSTANTIATE_TEST_SUITE_P(Segments, OffsetSegmentAlongAxisTest,
    ::testing::Values(OffsetCase { "Right", { 100, 200 }, { 5100, 200 }, 1524 },
        OffsetCase { "Left", { 5100, 200 }, { 100, 200 }, 1524 },
        OffsetCase { "Up", { -300, 40 }, { -300, 9040 }, 1524 },
        OffsetCase { "Down", { -300, 9040 }, { -300, 40 }, 1524 },
        OffsetCase { "RightInwards", { 100, 200 }, { 5100, 200 }, -762 },
        OffsetCase { "DownInwards", { 0, 0 }, { 0, -7000 }, -33 },
        OffsetCase { "ShortestThatMoves", { 10, 10 }, { 11, 10 }, 5 },
        OffsetCase { "Slanted", { 0, 0 }, { 3000, 1 }, 1524 },
        OffsetCase { "NearThePlansEnd", { 99990000, -99990000 }, { 99990000, 99000000 }, 1524 },
        OffsetCase { "LongestMovedWithoutTheTurn", { -30000000, 5 }, { 37108863, 5 }, 1524 },
        OffsetCase { "TooLongToMoveWithoutTheTurn", { -30000000, 5 }, { 37108865, 5 }, 1524 },
        OffsetCase { "FarOutside", { 536870000, 7 }, { 536870000, -500 }, 2000 },
        OffsetCase { "AtTheIntegersEnd", { 2147480000, 9 }, { 2147483647, 9 }, -1000000 },
        OffsetCase { "FarDistance", { 0, 0 }, { 0, 5000 }, 2000000000 }),
    [](const ::testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

TEST(JoinStraightSidesTest, CornerOfTwoSides)
{
    TslPoint corner;
    EXPECT_TRUE(JoinStraightSides({ 0, 0 }, { 100, 0 }, { 100, 0 }, { 100, 50 }, corner));
    EXPECT_EQ(corner, (TslPoint { 100, 0 }));
    EXPECT_TRUE(JoinStraightSides({ 0, 0 }, { 100, 0 }, { 50, -50 }, { 50, 50 }, corner));
    EXPECT_EQ(corner, (TslPoint { 50, 0 }));
    EXPECT_FALSE(JoinStraightSides({ 0, 0 }, { 100, 0 }, { 150, -50 }, { 150, 50 }, corner));
    EXPECT_EQ(corner, (TslPoint { 150, 0 }));
    EXPECT_FALSE(JoinStraightSides({ 0, 0 }, { 100, 0 }, { 120, 5 }, { 200, 5 }, corner));
    EXPECT_EQ(corner, (TslPoint { 120, 5 }));
    // Collinear sides have no crossing point; the corner is the second head.
    EXPECT_FALSE(JoinStraightSides({ 0, 0 }, { 100, 0 }, { 120, 0 }, { 200, 0 }, corner));
    EXPECT_EQ(corner, (TslPoint { 120, 0 }));
}

TEST(PointAtXOffsetTest, WalksAlongTheLineAndRefusesVerticals)
{
    TslPoint p;
    ASSERT_TRUE(PointAtXOffset({ 10, 20 }, { 110, 20 }, 30, p));
    EXPECT_EQ(p, (TslPoint { 40, 20 }));
    ASSERT_TRUE(PointAtXOffset({ 0, 0 }, { 300, 400 }, 60, p));
    EXPECT_EQ(p, (TslPoint { 60, 80 }));
    EXPECT_FALSE(PointAtXOffset({ 10, 10 }, { 10, 100 }, 30, p));
    EXPECT_FALSE(PointAtXOffset({ 10, 10 }, { 10, 10 }, 30, p));

    TslPoint a { 0, 0 }, b { 100, 0 };
    ASSERT_TRUE(CutSegmentAtXOffsets(a, b, 20, 60));
    EXPECT_EQ(a, (TslPoint { 20, 0 }));
    EXPECT_EQ(b, (TslPoint { 60, 0 }));
    TslPoint c { 0, 0 }, d { 0, 100 };
    EXPECT_FALSE(CutSegmentAtXOffsets(c, d, 20, 60));
    EXPECT_EQ(d, (TslPoint { 0, 100 }));
}

TEST(SegmentBandTest, PointOverTheSegmentWithinTolerance)
{
    EXPECT_TRUE(IsPointOnSegmentBand({ 0, 0 }, { 100, 0 }, { 50, 5 }, 5.0));
    EXPECT_TRUE(IsPointOnSegmentBand({ 0, 0 }, { 100, 0 }, { 100, -5 }, 5.0));
    EXPECT_FALSE(IsPointOnSegmentBand({ 0, 0 }, { 100, 0 }, { 50, 6 }, 5.0));
    EXPECT_FALSE(IsPointOnSegmentBand({ 0, 0 }, { 100, 0 }, { 101, 0 }, 5.0));
    EXPECT_TRUE(IsPointOnSegmentBand({ 0, 0 }, { 0, 100 }, { 3, 50 }, 5.0));
    EXPECT_FALSE(IsPointOnSegmentBand({ 4, 4 }, { 4, 4 }, { 4, 4 }, 5.0));
}

TEST(ExtendSegmentTest, GrowsBothEndsAlongTheDirection)
{
    TslPoint a { 10, 0 }, b { 20, 0 };
    ASSERT_TRUE(ExtendSegment(a, b, 5));
    EXPECT_EQ(a, (TslPoint { 5, 0 }));
    EXPECT_EQ(b, (TslPoint { 25, 0 }));
    TslPoint c { 0, 0 }, d { 30, 40 };
    ASSERT_TRUE(ExtendSegment(c, d, 10));
    EXPECT_EQ(c, (TslPoint { -6, -8 }));
    EXPECT_EQ(d, (TslPoint { 36, 48 }));
    TslPoint e { 1, 1 }, f { 1, 1 };
    EXPECT_FALSE(ExtendSegment(e, f, 10));
}

} // namespace
