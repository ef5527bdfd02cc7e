#include "TslModel/RegionTestSupport.h"

#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/OutlineOffset.h"
#include "TslModel/shapes/ShapeBooleans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Every side's tail is the next side's head.
void ExpectClosed(CPolygonShape* polygon)
{
    const int n = polygon->GetSideCount();
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(polygon->GetSideAt(i)->GetTail(), polygon->GetSideAt((i + 1) % n)->GetHead())
            << "side " << i;
}

struct OffsetCase {
    std::string name;
    int distance;
    TslRect bounds;
    int joined;
};

class OffsetRectangleTest : public ::testing::TestWithParam<OffsetCase> { };

TEST_P(OffsetRectangleTest, KeepsFourSidesAndMovesEveryOneByTheDistance)
{
    const OffsetCase& c = GetParam();
    CPolygonShape* rect = MakeRect(0, 0, 3000, 2000);
    CObjectList map;
    BuildOffsetSideMap(rect, c.distance, &map);
    ASSERT_EQ(map.GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<SideMapEntry*>(map.GetAt(i))->joined, c.joined) << "entry " << i;
    DeleteSideMap(&map);
    EXPECT_EQ(map.GetCount(), 0);

    CPolygonShape* moved = nullptr;
    OffsetOutline(rect, c.distance, &moved, nullptr, nullptr);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetSideCount(), 4);
    const TslRect bounds = moved->GetBoundingRect();
    EXPECT_EQ(bounds.left, c.bounds.left);
    EXPECT_EQ(bounds.top, c.bounds.top);
    EXPECT_EQ(bounds.right, c.bounds.right);
    EXPECT_EQ(bounds.bottom, c.bounds.bottom);
    ExpectClosed(moved);
    moved->Destroy();
    rect->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Distances, OffsetRectangleTest,
    ::testing::Values(OffsetCase { "Shrink", 500, { 500, 500, 2500, 1500 }, 1 },
        OffsetCase { "Grow", -500, { -500, -500, 3500, 2500 }, 0 },
        OffsetCase { "Zero", 0, { 0, 0, 3000, 2000 }, 1 }),
    [](const ::testing::TestParamInfo<OffsetCase>& info) { return info.param.name; });

TEST(OutlineOffsetTest, AGrownArcAndStraightSideAreJoinedByACornerArc)
{
    CPolygonShape* outline = MakeRect(0, 0, 1000, 1000);
    // The right side bulges outwards.
    outline->GetSideAt(1)->SetArcHeight(-300.0);
    CPolygonShape* grown = nullptr;
    OffsetOutline(outline, -100, &grown, nullptr, nullptr);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->GetSideCount(), 6);
    ExpectClosed(grown);
    EXPECT_GT(grown->GetArea(), outline->GetArea());
    grown->Destroy();
    CPolygonShape* shrunk = nullptr;
    OffsetOutline(outline, 100, &shrunk, nullptr, nullptr);
    ASSERT_NE(shrunk, nullptr);
    EXPECT_EQ(shrunk->GetSideCount(), 4);
    ExpectClosed(shrunk);
    shrunk->Destroy();
    outline->Destroy();
}

struct CircleCase {
    std::string name;
    int distance;
    int radius;
};

class OffsetCircleTest : public ::testing::TestWithParam<CircleCase> { };

// Two half circles meet end to end, so each moved pair is joined where the
// arcs meet and no corner arc is needed.
TEST_P(OffsetCircleTest, TwoHalfCirclesKeepTheirCentreAndMeetEndToEnd)
{
    const CircleCase& c = GetParam();
    CPolygonShape* circle = MakePolygon({ { 0, 0 }, { 2000, 0 } });
    ASSERT_EQ(circle->GetSideCount(), 2);
    circle->GetSideAt(0)->SetArcHeight(1000.0);
    circle->GetSideAt(1)->SetArcHeight(1000.0);
    CObjectList map;
    BuildOffsetSideMap(circle, c.distance, &map);
    ASSERT_EQ(map.GetCount(), 2);
    const TslPoint centre { 1000, 0 };
    for (int i = 0; i < 2; ++i) {
        const SideMapEntry* entry = static_cast<SideMapEntry*>(map.GetAt(i));
        const SideMapEntry* next = static_cast<SideMapEntry*>(map.GetAt(1 - i));
        EXPECT_EQ(entry->joined, 1) << i;
        EXPECT_NEAR(GetDistance(entry->pSideDes->GetHead(), centre), c.radius, 1.0) << i;
        EXPECT_NEAR(GetDistance(entry->pSideDes->GetTail(), centre), c.radius, 1.0) << i;
        EXPECT_NEAR(entry->pSideDes->GetArcHeight(), c.radius, 1.0) << i;
        EXPECT_EQ(entry->pSideDes->GetTail(), next->pSideDes->GetHead()) << i;
    }
    DeleteSideMap(&map);
    circle->Destroy();
}

// A positive distance moves an arc of positive height away from its centre.
INSTANTIATE_TEST_SUITE_P(Distances, OffsetCircleTest,
    ::testing::Values(CircleCase { "Outwards", 100, 1100 }, CircleCase { "Inwards", -100, 900 }),
    [](const ::testing::TestParamInfo<CircleCase>& info) { return info.param.name; });

TEST(OutlineOffsetTest, AnArcMovedPastItsCentreBecomesItsMovedChord)
{
    CPolygonShape* outline = MakeRect(0, 0, 1000, 1000);
    outline->GetSideAt(1)->SetArcHeight(-300.0);
    CObjectList map;
    BuildSideMap(outline, 600, &map);
    CLineShape* moved = static_cast<SideMapEntry*>(map.GetAt(1))->pSideDes;
    EXPECT_EQ(moved->GetArcHeight(), 0.0);
    EXPECT_EQ(moved->GetHead(), (TslPoint { 400, 0 }));
    EXPECT_EQ(moved->GetTail(), (TslPoint { 400, 1000 }));
    DeleteSideMap(&map);
    outline->Destroy();
}

// The moved outline as the side map makes it: its sides, in order, made
// into a polygon at the first one's head.
CPolygonShape* PolygonOfSideMap(CPolygonShape* outline, int distance, CShape* parent, CShape* owner)
{
    CObjectList map;
    BuildOffsetSideMap(outline, distance, &map);
    CPolygonShape* polygon = nullptr;
    if (map.GetCount() > 0) {
        CObjectList sides;
        for (int i = 0; i < map.GetCount(); ++i)
            sides.Add(static_cast<SideMapEntry*>(map.GetAt(i))->pSideDes);
        const TslPoint start = static_cast<CLineShape*>(sides.GetAt(0))->GetHead();
        polygon = GetShapeFactory()->CreatePolygon(start.x, start.y, &sides, owner, parent, 1);
        sides.RemoveAll();
    }
    DeleteSideMap(&map);
    return polygon;
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct StraightOutlineCase {
    std::string name;
    std::vector<TslSide> sides;
};

std::vector<TslSide> Ring(const std::vector<TslPoint>& corners)
{
    std::vector<TslSide> sides;
    for (size_t i = 0; i < corners.size(); ++i)
        sides.push_back({ corners[i], corners[(i + 1) % corners.size()], 0.0 });
    return sides;
}

std::vector<TslSide> RegularRing(int count, int radius)
{
    std::vector<TslPoint> corners;
    for (int i = 0; i < count; ++i) {
        const double angle = -2.0 * kTslPi * i / count;
        corners.push_back({ static_cast<int32_t>(std::lround(radius * std::cos(angle))),
            static_cast<int32_t>(std::lround(radius * std::sin(angle))) });
    }
    return Ring(corners);
}

class OffsetStraightOutlineTest : public ::testing::TestWithParam<StraightOutlineCase> { };

// Outlines of straight sides are moved in plain points; every corner case of
// the side map's joins (ends within a unit, sides turned over an end, sides
// on one line, gaps closed by the lines' crossing) must come out as the map
// leaves it, point for point.
TEST_P(OffsetStraightOutlineTest, GivesThePolygonOfItsSideMap)
{
    const StraightOutlineCase& c = GetParam();
    CPolygonShape* outline = GetShapeFactory()->CreatePolygon(
        0, 0, c.sides.data(), static_cast<int>(c.sides.size()), nullptr, nullptr);
    // A parent away from the origin: the sides are placed relative to it.
    CPolygonShape* parent = GetShapeFactory()->CreatePolygon(-7, 9, nullptr, 0, nullptr, nullptr);
    CPolygonShape* owner = GetShapeFactory()->CreatePolygon(5, 5, nullptr, 0, nullptr, nullptr);
    for (int distance : { 0, 1, 7, 300, -300, 2500, -40000 }) {
        SCOPED_TRACE("distance " + std::to_string(distance));
        CPolygonShape* expected = PolygonOfSideMap(outline, distance, parent, owner);
        CPolygonShape* moved = nullptr;
        OffsetOutline(outline, distance, &moved, parent, owner);
        ASSERT_NE(moved, nullptr);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(moved->GetAbsolutePosition(), expected->GetAbsolutePosition());
        EXPECT_EQ(moved->GetParent(), parent);
        EXPECT_EQ(moved->GetOwner(), owner);
        ASSERT_EQ(moved->GetSideCount(), expected->GetSideCount());
        for (int i = 0; i < moved->GetSideCount(); ++i) {
            CLineShape* got = moved->GetSideAt(i);
            CLineShape* want = expected->GetSideAt(i);
            EXPECT_EQ(got->GetHead(), want->GetHead()) << "side " << i;
            EXPECT_EQ(got->GetTail(), want->GetTail()) << "side " << i;
            EXPECT_TRUE(SameBits(got->GetArcHeight(), want->GetArcHeight())) << "side " << i;
            EXPECT_EQ(got->GetAbsolutePosition(), want->GetAbsolutePosition()) << "side " << i;
            EXPECT_EQ(got->GetOwner(), want->GetOwner()) << "side " << i;
        }
        moved->Destroy();
        expected->Destroy();
    }
    owner->Destroy();
    parent->Destroy();
    outline->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Outlines, OffsetStraightOutlineTest,
    ::testing::Values(StraightOutlineCase { "Rectangle", Ring({ { 0, 0 }, { 30000, 0 }, { 30000, 20000 }, { 0, 20000 } }) },
        StraightOutlineCase { "Slanted", Ring({ { 0, 0 }, { 31234, 7777 }, { 22222, 29999 }, { -3333, 21111 } }) },
        StraightOutlineCase { "LShape",
            Ring({ { 0, 0 }, { 20000, 0 }, { 20000, 8000 }, { 9000, 8000 }, { 9000, 15000 }, { 0, 15000 } }) },
        StraightOutlineCase { "NeedleTriangle", Ring({ { 0, 0 }, { 10000000, 0 }, { 0, 1 } }) },
        StraightOutlineCase { "ZeroLengthSide",
            Ring({ { 0, 0 }, { 30000, 0 }, { 30000, 0 }, { 30000, 20000 }, { 0, 20000 } }) },
        StraightOutlineCase { "OneUnitSide",
            Ring({ { 0, 0 }, { 30000, 0 }, { 30001, 1 }, { 30000, 20000 }, { 0, 20000 } }) },
        StraightOutlineCase { "SidesOnOneLine",
            Ring({ { 0, 0 }, { 30000, 0 }, { 60000, 0 }, { 60000, 30000 }, { 0, 30000 } }) },
        StraightOutlineCase { "HairOffOneLine",
            Ring({ { 0, 0 }, { 30000, 0 }, { 60000, 1 }, { 60000, 30000 }, { 0, 30000 } }) },
        StraightOutlineCase { "EndsApart",
            { { { 0, 0 }, { 10000, 0 }, 0.0 }, { { 10000, 1 }, { 10000, 8000 }, 0.0 },
                { { 9950, 8000 }, { 0, 8000 }, 0.0 }, { { 0, 7000 }, { 0, 0 }, 0.0 } } },
        StraightOutlineCase { "HeightBelowTolerance",
            { { { 0, 0 }, { 10000, 0 }, 0.0003 }, { { 10000, 0 }, { 10000, 8000 }, -0.0004 },
                { { 10000, 8000 }, { 0, 8000 }, 0.0 }, { { 0, 8000 }, { 0, 0 }, 0.0 } } },
        StraightOutlineCase { "OneSide", { { { 0, 0 }, { 10000, 0 }, 0.0 } } },
        StraightOutlineCase { "TwoSides", { { { 0, 0 }, { 10000, 0 }, 0.0 }, { { 10000, 0 }, { 0, 0 }, 0.0 } } },
        StraightOutlineCase { "FortySides", RegularRing(40, 20000) }),
    [](const ::testing::TestParamInfo<StraightOutlineCase>& info) { return info.param.name; });

TEST(OutlineOffsetTest, AnOutlineWithoutSidesGivesNothing)
{
    CPolygonShape* empty = MakePolygon({});
    CPolygonShape* moved = empty;
    OffsetOutline(empty, 100, &moved, nullptr, nullptr);
    EXPECT_EQ(moved, nullptr);
    empty->Destroy();
}

TEST(OutlineOffsetTest, AHoleOfABooleanResultGrowsWithANegativeDistanceLikeAnOutline)
{
    CRegionShape* square = MakeRegion({ 0, 0, 1000, 1000 });
    // Given counter-clockwise, as a mirrored or hand-made hole may be.
    CPolygonShape* cut = MakePolygon({ { 300, 300 }, { 300, 700 }, { 700, 700 }, { 700, 300 } });
    CObjectList* result = BooleanOpShapes(square, cut, 0);
    ASSERT_EQ(result->GetCount(), 1);
    auto* ring = static_cast<CRegionShape*>(result->GetAt(0));
    CPolygonShape* hole = GetShapeOutline(ring->GetHoleAt(0));
    ASSERT_NE(hole, nullptr);
    CPolygonShape* grown = nullptr;
    OffsetOutline(hole, -100, &grown, nullptr, nullptr);
    ASSERT_NE(grown, nullptr);
    const TslRect bounds = grown->GetBoundingRect();
    EXPECT_EQ(bounds.left, 200);
    EXPECT_EQ(bounds.top, 200);
    EXPECT_EQ(bounds.right, 800);
    EXPECT_EQ(bounds.bottom, 800);
    grown->Destroy();
    DeleteShapeList(result);
    square->Destroy();
    cut->Destroy();
}

} // namespace
