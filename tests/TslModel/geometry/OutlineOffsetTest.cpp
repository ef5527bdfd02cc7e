#include "TslModel/RegionTestSupport.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/OutlineOffset.h"
#include "TslModel/geometry/ShapeBooleans.h"

#include <gtest/gtest.h>

#include <string>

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
