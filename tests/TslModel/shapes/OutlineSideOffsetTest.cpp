#include "TslModel/RegionTestSupport.h"
#include "TslModel/SurfaceTestSupport.h"

#include "TslModel/TestShapes.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/OutlineSideOffset.h"
#include "TslModel/shapes/ShapeHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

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
        Corners(quad), (std::vector<TslPoint> { { 0, 0 }, { 3000, 0 }, { 3100, -100 }, { -100, -100 } }));
    // The neighbours' own distances set the mitre.
    CShapeHolder other;
    quad = other.OffsetOutlineSide(rect, 1, 100, 300, 0);
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(Corners(quad),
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
    EXPECT_EQ(Corners(sliver),
        (std::vector<TslPoint> { { 1000, 0 }, { 1000, 0 }, { 1100, -100 }, { 1100, -100 } }));
    outline->Destroy();
}

// A damaged file's outline whose sides do not join: the right side and the
// far end of the top one run a few units off parallel, so their offset
// copies meet far beyond any plan. Such a corner gives way to the side's own
// offset end, so no quad spans more than the plan can hold.
TEST_F(OffsetOutlineSideTest, ACornerBeyondThePlanFallsBackToTheMiddleCopysEnd)
{
    const std::pair<TslPoint, TslPoint> ends[] = { { { 0, 0 }, { 54864, 0 } },
        { { 54864, 0 }, { 54864, 42672 } }, { { 54, 86442672 }, { 0, 42672 } }, { { 0, 42672 }, { 0, 0 } } };
    CObjectList sides;
    for (const auto& [head, tail] : ends)
        sides.Add(GetShapeFactory()->CreateLine(head.x, head.y, tail.x, tail.y, 0.0, nullptr, nullptr));
    CPolygonShape* outline = GetShapeFactory()->CreatePolygon(0, 0, &sides, &m_room, nullptr, 1);
    for (int i = 0; i < sides.GetCount(); ++i)
        static_cast<CLineShape*>(sides.GetAt(i))->Destroy();
    sides.RemoveAll();
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        CShapeHolder holder;
        CPolygonShape* quad = holder.OffsetOutlineSide(outline, i, 1524, 1524, 1524);
        ASSERT_NE(quad, nullptr) << i;
        for (const TslPoint& p : Corners(quad)) {
            EXPECT_LE(std::abs(p.x), kPlanLengthLimit) << i;
            EXPECT_LE(std::abs(p.y), kPlanLengthLimit) << i;
        }
    }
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

// The extreme y of a side's drawn points (the bulge of an arc).
int FarthestY(CLineShape* side, bool lowest)
{
    TslPoint points[40];
    int count = 0;
    side->GetOutlinePoints(points, 40, &count);
    int y = points[0].y;
    for (int i = 1; i < count && i < 40; ++i)
        y = lowest ? std::min(y, points[i].y) : std::max(y, points[i].y);
    return y;
}

TEST_F(OffsetOutlineSideTest, AnArcSideBulgingOutwardGetsAFarSideOnTheGrownArc)
{
    CPolygonShape* rect = Outline({ { 0, 0 }, { 3000, 0 }, { 3000, 2000 }, { 0, 2000 } });
    rect->GetSideAt(0)->SetArcHeight(-500.0);
    ASSERT_LT(FarthestY(rect->GetSideAt(0), true), -490);
    CShapeHolder holder;
    CPolygonShape* quad = holder.OffsetOutlineSide(rect, 0, 100, 100, 100);
    ASSERT_NE(quad, nullptr);
    ASSERT_EQ(quad->GetSideCount(), 4);
    // The copy's ends move apart along the chord and meet the neighbours'
    // copies there; the far side runs back along the copy, its height
    // turned.
    EXPECT_EQ(Corners(quad), (std::vector<TslPoint> { { 0, 0 }, { 3000, 0 }, { 3100, 0 }, { -100, 0 } }));
    EXPECT_EQ(quad->GetSideAt(0)->GetArcHeight(), -500.0);
    EXPECT_DOUBLE_EQ(quad->GetSideAt(2)->GetArcHeight(), 600.0);
    EXPECT_NEAR(FarthestY(quad->GetSideAt(2), true), FarthestY(rect->GetSideAt(0), true) - 100, 2);
    rect->Destroy();
}

TEST_F(OffsetOutlineSideTest, AnArcNeighbourGivenNoDistanceIsMovedByTheSidesOwn)
{
    CPolygonShape* rect = Outline({ { 0, 0 }, { 3000, 0 }, { 3000, 2000 }, { 0, 2000 } });
    rect->GetSideAt(1)->SetArcHeight(-300.0);
    for (const int dNext : { 0, 100 }) {
        CShapeHolder holder;
        CPolygonShape* quad = holder.OffsetOutlineSide(rect, 0, 100, 100, dNext);
        ASSERT_NE(quad, nullptr);
        EXPECT_EQ(quad->GetPointAt(2), (TslPoint { 3000, -100 })) << dNext;
        EXPECT_EQ(quad->GetPointAt(3), (TslPoint { -100, -100 })) << dNext;
    }
    rect->Destroy();
}

struct SideCopyCase {
    std::string name;
    TslPoint head;
    TslPoint tail;
    double height;
    double distance;
    int flag;
    int answer;
    TslPoint copyHead;
    TslPoint copyTail;
    double copyHeight;
};

class OffsetSideToLineTest : public ::testing::TestWithParam<SideCopyCase> { };

TEST_P(OffsetSideToLineTest, MovesTheSideIntoTheLine)
{
    const SideCopyCase& c = GetParam();
    CLineShape* side
        = GetShapeFactory()->CreateLine(c.head.x, c.head.y, c.tail.x, c.tail.y, c.height, nullptr, nullptr);
    CLineShape* line = GetShapeFactory()->CreateLine(7, 7, 9, 9, 0.0, nullptr, nullptr);
    EXPECT_EQ(OffsetSideToLine(side, line, c.distance, c.flag), c.answer);
    EXPECT_EQ(line->GetHead(), c.copyHead);
    EXPECT_EQ(line->GetTail(), c.copyTail);
    EXPECT_DOUBLE_EQ(line->GetArcHeight(), c.copyHeight);
    side->Destroy();
    line->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Sides, OffsetSideToLineTest,
    ::testing::Values(SideCopyCase { "StraightTruncatedTowardsMinusY", { 0, 0 }, { 1000, 0 }, 0.0, 100.7, 0,
                          1, { 0, -100 }, { 1000, -100 }, 0.0 },
        SideCopyCase { "StraightWithFlagTowardsPlusY", { 0, 0 }, { 1000, 0 }, 0.0, 100.0, 1, 1, { 0, 100 },
            { 1000, 100 }, 0.0 },
        SideCopyCase { "StraightInItsOwnFrame", { 0, 0 }, { 0, 1000 }, 0.0, 100.0, 0, 1, { 100, 0 },
            { 100, 1000 }, 0.0 },
        SideCopyCase { "ArcEndsAlongTheChordHeightGrown", { 0, 0 }, { 2000, 0 }, 500.0, 100.0, 1, 1,
            { 100, 0 }, { 1900, 0 }, 600.0 },
        SideCopyCase { "ArcWithoutFlagTheOtherWay", { 0, 0 }, { 2000, 0 }, -500.0, 100.0, 0, 1, { -100, 0 },
            { 2100, 0 }, -600.0 },
        SideCopyCase {
            "ArcWhoseCopyIsFlat", { 0, 0 }, { 2000, 0 }, 100.0, 100.0, 0, 1, { -100, 0 }, { 2100, 0 }, 0.0 },
        SideCopyCase {
            "EndsTogetherLeaveTheLine", { 5, 5 }, { 5, 5 }, 0.0, 100.0, 0, 0, { 7, 7 }, { 9, 9 }, 0.0 }),
    [](const ::testing::TestParamInfo<SideCopyCase>& info) { return info.param.name; });

// A straight side's copy as the turn into its frame, the move across and
// the turn back give it: what every straight side's copy was before those
// along an axis were moved without the turn.
void CopyEndsByTurning(
    const TslPoint& head, const TslPoint& tail, double d, int flag, TslPoint& u, TslPoint& v)
{
    const TslDPoint a = ToDoublePoint(head);
    double sine = 0.0;
    double cosine = 1.0;
    GetUnitVectorD(a, ToDoublePoint(tail), sine, cosine);
    TslDPoint turned = ToDoublePoint(tail);
    RotatePointsD(a.x, a.y, -sine, cosine, &turned, 1);
    const double k = std::trunc(flag == 0 ? -d : d);
    TslDPoint ends[2] = { { a.x, a.y + k }, { turned.x, turned.y + k } };
    RotatePointsD(a.x, a.y, sine, cosine, ends, 2);
    u = ToIntPoint(ends[0]);
    v = ToIntPoint(ends[1]);
}

struct AxisCopyCase {
    const char* name;
    TslPoint head;
    TslPoint tail;
    double distance;
    int flag;
};

class OffsetAxisSideTest : public ::testing::TestWithParam<AxisCopyCase> { };

TEST_P(OffsetAxisSideTest, MovesAsTheTurnDoes)
{
    const AxisCopyCase& c = GetParam();
    CLineShape* side
        = GetShapeFactory()->CreateLine(c.head.x, c.head.y, c.tail.x, c.tail.y, 0.0, nullptr, nullptr);
    CLineShape* line = GetShapeFactory()->CreateLine(7, 7, 9, 9, 0.0, nullptr, nullptr);
    TslPoint u;
    TslPoint v;
    CopyEndsByTurning(c.head, c.tail, c.distance, c.flag, u, v);
    EXPECT_EQ(OffsetSideToLine(side, line, c.distance, c.flag), 1);
    EXPECT_EQ(line->GetHead(), u);
    EXPECT_EQ(line->GetTail(), v);
    side->Destroy();
    line->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Sides, OffsetAxisSideTest,
    ::testing::Values(AxisCopyCase { "Right", { 100, 200 }, { 5100, 200 }, 1524.7, 0 },
        AxisCopyCase { "RightWithFlag", { 100, 200 }, { 5100, 200 }, 1524.7, 1 },
        AxisCopyCase { "Left", { 5100, -200 }, { 100, -200 }, 762, 0 },
        AxisCopyCase { "Up", { -300, 40 }, { -300, 9040 }, 1524, 0 },
        AxisCopyCase { "DownWithFlag", { -300, 9040 }, { -300, 40 }, 1524, 1 },
        AxisCopyCase { "NegativeDistance", { 0, 0 }, { 0, -7000 }, -33.9, 0 },
        AxisCopyCase { "UnderOneUnit", { 0, 0 }, { 4000, 0 }, 0.6, 1 },
        AxisCopyCase { "Slanted", { 0, 0 }, { 3000, 1 }, 1524, 0 },
        AxisCopyCase { "PastTheIntegersEnd", { 0, 2147483000 }, { 9000, 2147483000 }, 5000, 1 },
        AxisCopyCase { "LongestMovedWithoutTheTurn", { -30000000, 5 }, { 37108863, 5 }, 1524, 0 },
        AxisCopyCase { "TooLongToMoveWithoutTheTurn", { -30000000, 5 }, { 37108865, 5 }, 1524, 0 },
        AxisCopyCase { "FarDistance", { 0, 0 }, { 0, 5000 }, 5.0e9, 1 }),
    [](const ::testing::TestParamInfo<AxisCopyCase>& info) { return std::string(info.param.name); });

TEST(FindOffsetCornerTest, CopiesThatDoNotMeetFallBack)
{
    const auto line = [](TslPoint a, TslPoint b, double h) {
        return GetShapeFactory()->CreateLine(a.x, a.y, b.x, b.y, h, nullptr, nullptr);
    };
    const TslPoint fallback { 5, 5 };
    TslPoint x;
    struct Pair {
        CLineShape* a;
        CLineShape* b;
        int answer;
        TslPoint corner;
    } pairs[] = {
        // Parallel and apart: the fallback, answer 0.
        { line({ 0, 0 }, { 1000, 0 }, 0.0), line({ 1000, 100 }, { 2000, 100 }, 0.0), 0, fallback },
        // One line: the first copy's tail.
        { line({ 0, 0 }, { 1000, 0 }, 0.0), line({ 1500, 0 }, { 2000, 0 }, 0.0), 1, { 1000, 0 } },
        // Crossing lines meet beyond both segments.
        { line({ 0, 0 }, { 1000, 0 }, 0.0), line({ 1500, 500 }, { 1500, 1000 }, 0.0), 1, { 1500, 0 } },
        // Two arcs of one circle: the fallback.
        { line({ 0, 0 }, { 2000, 0 }, 1000.0), line({ 2000, 0 }, { 0, 0 }, 1000.0), 1, fallback },
    };
    for (const Pair& p : pairs) {
        x = { -1, -1 };
        EXPECT_EQ(FindOffsetCorner(p.a, p.b, x, fallback), p.answer);
        EXPECT_EQ(x, p.corner);
        p.a->Destroy();
        p.b->Destroy();
    }
}

// The ring in plain points against the offset quad composed of LINE shapes
// (the copies made by OffsetSideToLine in new lines, their corners found by
// FindOffsetCorner, the far side's height set on a line, which holds it to
// half its chord): every end and height the same, arcs, near-parallel sides
// and plan-sized coordinates among them.
struct RingCase {
    std::string name;
    std::vector<TslPoint> corners;
    std::vector<double> arcs;
    int index;
    double dOwn;
    double dPrev;
    double dNext;
};

std::array<TslSide, 4> RingOfLines(
    CLineShape* previous, CLineShape* side, CLineShape* next, double dOwn, double dPrev, double dNext)
{
    const auto scratch = [] { return GetShapeFactory()->CreateLine(0, 0, 0, 0, 0.0, nullptr, nullptr); };
    CLineShape* copies[3] = { scratch(), scratch(), scratch() };
    if (std::fabs(previous->GetArcHeight()) >= kLengthTolerance && std::fabs(dPrev) < kLengthTolerance)
        dPrev = dOwn;
    if (std::fabs(next->GetArcHeight()) >= kLengthTolerance && std::fabs(dNext) < kLengthTolerance)
        dNext = dOwn;
    OffsetSideToLine(previous, copies[0], dPrev, ArcFollowsOrientation(previous));
    OffsetSideToLine(side, copies[1], dOwn, ArcFollowsOrientation(side));
    OffsetSideToLine(next, copies[2], dNext, ArcFollowsOrientation(next));
    TslPoint x1;
    TslPoint x2;
    FindOffsetCorner(copies[0], copies[1], x1, copies[1]->GetHead());
    FindOffsetCorner(copies[1], copies[2], x2, copies[1]->GetTail());
    CLineShape* far = GetShapeFactory()->CreateLine(x2.x, x2.y, x1.x, x1.y, 0.0, nullptr, nullptr);
    if (std::fabs(side->GetArcHeight()) >= kLengthTolerance)
        far->SetArcHeight(-ArcHeightForChord(
            copies[1]->GetHead(), copies[1]->GetTail(), copies[1]->GetArcHeight(), x2, x1));
    const std::array<TslSide, 4> ring { TslSide { side->GetHead(), side->GetTail(), side->GetArcHeight() },
        TslSide { side->GetTail(), x2, 0.0 }, TslSide { x2, x1, far->GetArcHeight() },
        TslSide { x1, side->GetHead(), 0.0 } };
    far->Destroy();
    for (CLineShape* copy : copies)
        copy->Destroy();
    return ring;
}

class OffsetSideRingTest : public ::testing::TestWithParam<RingCase> {
protected:
    CTestShape m_room { 26 };
};

TEST_P(OffsetSideRingTest, MatchesTheQuadOfLineShapes)
{
    const RingCase& c = GetParam();
    CPolygonShape* outline = MakePolygon(c.corners, &m_room);
    for (size_t i = 0; i < c.arcs.size(); ++i) {
        if (c.arcs[i] != 0.0)
            outline->GetSideAt(static_cast<int>(i))->SetArcHeight(c.arcs[i]);
    }
    const int n = outline->GetSideCount();
    CLineShape* previous = outline->GetSideAt((c.index + n - 1) % n);
    CLineShape* side = outline->GetSideAt(c.index);
    CLineShape* next = outline->GetSideAt((c.index + 1) % n);
    std::array<TslSide, 4> ring;
    ASSERT_TRUE(MakeOffsetSideRing(previous, side, next, c.dOwn, c.dPrev, c.dNext, ring));
    const std::array<TslSide, 4> expected = RingOfLines(previous, side, next, c.dOwn, c.dPrev, c.dNext);
    for (size_t i = 0; i < ring.size(); ++i) {
        EXPECT_EQ(ring[i].head, expected[i].head) << i;
        EXPECT_EQ(ring[i].tail, expected[i].tail) << i;
        EXPECT_EQ(ring[i].arcHeight, expected[i].arcHeight) << i;
    }
    outline->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Sides, OffsetSideRingTest,
    ::testing::Values(RingCase { "Rectangle", { { 0, 0 }, { 3000, 0 }, { 3000, 2000 }, { 0, 2000 } }, {}, 0,
                          1524, 1524, 1524 },
        RingCase { "Slanted", { { 0, 0 }, { 50000, 3 }, { 20000, 40000 } }, {}, 1, 1524.7, 100, 0 },
        RingCase { "NearParallelNeighbour",
            { { 0, 0 }, { 30000, 0 }, { 60000, 1 }, { 60000, 30000 }, { 0, 30000 } }, {}, 0, 1524, 1524,
            1524 },
        RingCase { "HairOffParallelBeyondThePlan", { { 0, 0 }, { 10000000, 0 }, { 0, 1 } }, {}, 0, 1524, 1524,
            1524 },
        RingCase { "ArcsBothWays", { { 0, 0 }, { 30000, 0 }, { 30000, 20000 }, { 0, 20000 } },
            { -5000, 3000, 2000, 0 }, 1, 1524, 0, 1524 },
        RingCase { "ArcBetweenArcs", { { 0, 0 }, { 30000, 0 }, { 30000, 20000 }, { 0, 20000 } },
            { -5000, -4000, -3000, -2000 }, 1, 1524, 1524, 1524 },
        RingCase { "FarSideHeldToItsChord", { { 0, 0 }, { 30000, 0 }, { 30000, 20000 }, { 0, 20000 } },
            { 14999, 0, 0, 0 }, 0, 1524, 1524, 1524 },
        RingCase { "HalfCircleSide", { { 0, 0 }, { 3000, 0 }, { 3000, 2000 }, { 0, 2000 } },
            { -1500, 0, 0, 0 }, 0, 400, 100, 100 },
        RingCase { "NearTheEndOfThePlan",
            { { 90000000, 90000000 }, { 99990000, 90000000 }, { 99990000, 99990000 },
                { 90000000, 99990000 } },
            { -100000, 0, 300000, 0 }, 0, 1524, 1524, 1524 },
        RingCase { "NegativeCornerOfThePlan",
            { { -99990000, -99990000 }, { -90000000, -99990000 }, { -90000000, -90000000 },
                { -99990000, -90000000 } },
            {}, 2, 1524, 0, 1524 }),
    [](const ::testing::TestParamInfo<RingCase>& info) { return info.param.name; });

// The rings of a room's walls made one after another, as a room makes them:
// each side is copied again for its neighbours' rings, and the corner two
// walls share is found by both. Around an outline with arcs both ways and
// one of straight sides only, at one distance, again at others (a
// neighbour's distance differing from the side's own), backwards, after a
// side has moved in place and after one has grown along its line: every
// ring as the quad of line shapes has it.
TEST(OffsetSideRingInTurnTest, EveryRingOfARoomMatchesTheQuadOfLineShapes)
{
    struct Room {
        const char* name;
        std::vector<TslPoint> corners;
        std::vector<double> arcs;
    };
    const Room rooms[] = {
        { "arcs", { { 0, 0 }, { 30000, 0 }, { 30000, 20000 }, { 12000, 26000 }, { 0, 20000 } },
            { 0, 3000, 0, -2000, 0 } },
        { "straight", { { 0, 0 }, { 30000, 0 }, { 33000, 20000 }, { 12000, 26000 }, { -700, 19000 } }, {} },
    };
    struct Pass {
        const char* name;
        double dOwn;
        double dPrev;
        double dNext;
        bool backwards;
        bool moveFirst;
        bool growFirst;
    };
    const Pass passes[] = {
        { "one distance", 1524, 1524, 1524, false, false, false },
        { "again", 1524, 1524, 1524, false, false, false },
        { "neighbours nearer", 1524, 762, 1000, false, false, false },
        { "own nearer", 762, 1524, 1524, false, false, false },
        { "no distance for the neighbours", 1524, 0, 0, false, false, false },
        { "backwards", 1524, 1524, 1524, true, false, false },
        { "a side moved", 1524, 1524, 1524, false, true, false },
        { "a side grown along its line", 1524, 1524, 1524, false, false, true },
    };
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.name);
        CTestShape room { 26 };
        CPolygonShape* outline = MakePolygon(r.corners, &room);
        for (size_t i = 0; i < r.arcs.size(); ++i) {
            if (r.arcs[i] != 0.0)
                outline->GetSideAt(static_cast<int>(i))->SetArcHeight(r.arcs[i]);
        }
        const int n = outline->GetSideCount();
        for (const Pass& pass : passes) {
            SCOPED_TRACE(pass.name);
            if (pass.moveFirst) {
                CLineShape* moved = outline->GetSideAt(0);
                moved->SetHead(0, -500);
                outline->GetSideAt(n - 1)->SetTail(0, -500);
            }
            if (pass.growFirst) {
                // The first side runs from (0, -500) to (30000, 0): its tail
                // goes on along the same line.
                outline->GetSideAt(0)->SetTail(36000, 100);
                outline->GetSideAt(1)->SetHead(36000, 100);
            }
            for (int k = 0; k < n; ++k) {
                const int index = pass.backwards ? n - 1 - k : k;
                SCOPED_TRACE(index);
                CLineShape* previous = outline->GetSideAt((index + n - 1) % n);
                CLineShape* side = outline->GetSideAt(index);
                CLineShape* next = outline->GetSideAt((index + 1) % n);
                std::array<TslSide, 4> ring;
                ASSERT_TRUE(
                    MakeOffsetSideRing(previous, side, next, pass.dOwn, pass.dPrev, pass.dNext, ring));
                const std::array<TslSide, 4> expected
                    = RingOfLines(previous, side, next, pass.dOwn, pass.dPrev, pass.dNext);
                for (size_t i = 0; i < ring.size(); ++i) {
                    EXPECT_EQ(ring[i].head, expected[i].head) << i;
                    EXPECT_EQ(ring[i].tail, expected[i].tail) << i;
                    EXPECT_EQ(ring[i].arcHeight, expected[i].arcHeight) << i;
                }
            }
        }
        outline->Destroy();
    }
}

// One side's rings in outlines that differ only past its far corner, made in
// turn: each ring has its own far corner, as the quad of line shapes has it,
// however recently the same side met another neighbour.
TEST(OffsetSideRingInTurnTest, OneSideBesideAnotherNeighbourGetsItsOwnCorner)
{
    CTestShape room { 26 };
    const std::vector<std::vector<TslPoint>> outlines = {
        { { 0, 0 }, { 3000, 0 }, { 3000, 2000 }, { 0, 2000 } },
        { { 0, 0 }, { 3000, 0 }, { 4000, 2500 }, { 0, 2000 } },
        { { 0, 0 }, { 3000, 0 }, { 2500, 2600 }, { 0, 2000 } },
    };
    std::vector<CPolygonShape*> polygons;
    for (const auto& corners : outlines)
        polygons.push_back(MakePolygon(corners, &room));
    for (int round = 0; round < 2; ++round) {
        for (size_t k = 0; k < polygons.size(); ++k) {
            SCOPED_TRACE(k);
            CPolygonShape* outline = polygons[k];
            CLineShape* previous = outline->GetSideAt(3);
            CLineShape* side = outline->GetSideAt(0);
            CLineShape* next = outline->GetSideAt(1);
            std::array<TslSide, 4> ring;
            ASSERT_TRUE(MakeOffsetSideRing(previous, side, next, 1524, 1524, 1524, ring));
            const std::array<TslSide, 4> expected = RingOfLines(previous, side, next, 1524, 1524, 1524);
            for (size_t i = 0; i < ring.size(); ++i) {
                EXPECT_EQ(ring[i].head, expected[i].head) << i;
                EXPECT_EQ(ring[i].tail, expected[i].tail) << i;
            }
        }
    }
    for (CPolygonShape* polygon : polygons)
        polygon->Destroy();
}

TEST(ArcHeightForChordTest, TheNewChordsSagittaScaledByTheGivenHeight)
{
    // A half circle of radius 1000: the same chord gives the height back, a
    // quarter chord (1414.2, taken as 1414) its own sagitta.
    EXPECT_DOUBLE_EQ(ArcHeightForChord({ 0, 0 }, { 2000, 0 }, -1000.0, { 2000, 0 }, { 0, 0 }), -1000.0);
    EXPECT_NEAR(ArcHeightForChord({ 0, 0 }, { 2000, 0 }, -1000.0, { 0, 0 }, { 1000, 1000 }),
        -(1000.0 - std::sqrt(1000.0 * 1000.0 - 1414.0 * 1414.0 / 4)), 1e-9);
    // A flat old arc has no sagitta to scale by.
    EXPECT_EQ(ArcHeightForChord({ 0, 0 }, { 2000, 0 }, 0.0, { 0, 0 }, { 1000, 0 }), 0.0);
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

// The search by each side's ends, as the ring's sides were judged before a
// plain line answered from its own.
int FindNonDegenerateSideByEnds(CPolygonShape* outline, int start, int stop, bool forward)
{
    const int n = outline->GetSideCount();
    int j = ((start % n) + n) % n;
    for (;;) {
        CLineShape* side = outline->GetSideAt(j);
        if (!IsShorterThan(side->GetHead(), side->GetTail(), kDegenerateChord))
            return j;
        j = forward ? (j + 1) % n : (j + n - 1) % n;
        if (j == stop)
            return -1;
    }
}

// Sides whose ends are one point are passed over, from every start either
// way round, and the shortest that is not (one unit) is found, wherever the
// outline stands; an outline of nothing else has none.
TEST(FindNonDegenerateSideTest, PassesOverSidesWhoseEndsAreOnePoint)
{
    CTestShape room;
    room.SetPosition(-70000, 2500);
    const std::vector<std::vector<TslPoint>> outlines = {
        { { 0, 0 }, { 0, 0 }, { 1000, 0 }, { 1000, 1 }, { 1000, 1 }, { 0, 1000 } },
        { { 5, 5 }, { 5, 5 }, { 5, 5 }, { 6, 5 }, { 6, 5 } },
        { { -1000000000, 9 }, { 1000000000, 9 }, { 1000000000, 9 }, { 0, -1000000000 } },
        { { 40, 40 }, { 40, 40 }, { 40, 40 } },
    };
    for (size_t k = 0; k < outlines.size(); ++k) {
        SCOPED_TRACE(k);
        for (CShape* parent : { static_cast<CShape*>(nullptr), static_cast<CShape*>(&room) }) {
            CPolygonShape* outline = MakePolygon(outlines[k], nullptr, parent);
            const int n = outline->GetSideCount();
            ASSERT_GT(n, 0);
            for (int start = -1; start <= n; ++start) {
                for (int stop = 0; stop < n; ++stop) {
                    for (bool forward : { true, false }) {
                        EXPECT_EQ(FindNonDegenerateSide(outline, start, stop, forward),
                            FindNonDegenerateSideByEnds(outline, start, stop, forward))
                            << start << " " << stop << " " << forward;
                    }
                }
            }
            outline->Destroy();
        }
    }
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
