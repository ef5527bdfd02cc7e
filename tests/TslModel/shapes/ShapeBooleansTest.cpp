#include "TslModel/RegionTestSupport.h"

#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/ShapeBooleans.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BooleanCase {
    std::string name;
    TslRect a;
    std::vector<TslRect> aHoles;
    TslRect b;
    int operation;
    int regions;
    int holes;
    TslRect firstBounds;
};

class BooleanOpShapesTest : public ::testing::TestWithParam<BooleanCase> { };

TEST_P(BooleanOpShapesTest, GivesOneRegionPerOuterContourWithItsHoles)
{
    const BooleanCase& c = GetParam();
    CRegionShape* a = MakeRegion(c.a, c.aHoles);
    CPolygonShape* b = MakeRect(c.b.left, c.b.top, c.b.right, c.b.bottom);
    CObjectList* result = BooleanOpShapes(a, b, c.operation);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetCount(), c.regions);
    int holes = 0;
    for (int i = 0; i < result->GetCount(); ++i) {
        auto* region = static_cast<CShape*>(result->GetAt(i));
        ASSERT_EQ(region->GetType(), 8);
        holes += static_cast<CRegionShape*>(region)->GetHoleCount();
    }
    EXPECT_EQ(holes, c.holes);
    if (c.regions > 0) {
        const TslRect bounds = static_cast<CShape*>(result->GetAt(0))->GetBoundingRect();
        EXPECT_EQ(bounds.left, c.firstBounds.left);
        EXPECT_EQ(bounds.top, c.firstBounds.top);
        EXPECT_EQ(bounds.right, c.firstBounds.right);
        EXPECT_EQ(bounds.bottom, c.firstBounds.bottom);
    }
    DeleteShapeList(result);
    a->Destroy();
    b->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Operations, BooleanOpShapesTest,
    ::testing::Values(BooleanCase { "UnionOfRoomsSharingAWall", { 0, 0, 1000, 1000 }, {},
                          { 1000, 0, 2500, 1000 }, 3, 1, 0, { 0, 0, 2500, 1000 } },
        BooleanCase { "UnionOfRoomsApart", { 0, 0, 1000, 1000 }, {}, { 2000, 0, 3000, 1000 }, 3, 2, 0,
            { 0, 0, 1000, 1000 } },
        BooleanCase { "SquareMinusInnerSquare", { 0, 0, 1000, 1000 }, {}, { 250, 250, 750, 750 }, 0, 1, 1,
            { 0, 0, 1000, 1000 } },
        BooleanCase {
            "DisjointIntersection", { 0, 0, 1000, 1000 }, {}, { 2000, 0, 3000, 1000 }, 1, 0, 0, {} },
        BooleanCase { "UnknownCodeIntersects", { 0, 0, 1000, 1000 }, {}, { 500, 500, 1500, 1500 }, 7, 1, 0,
            { 500, 500, 1000, 1000 } },
        BooleanCase { "ExclusiveOrOfNestedSquaresIsARing", { 0, 0, 1000, 1000 }, {}, { 250, 250, 750, 750 },
            2, 1, 1, { 0, 0, 1000, 1000 } },
        BooleanCase { "RingUnitedWithAnIslandInItsHole", { 0, 0, 1000, 1000 }, { { 200, 200, 800, 800 } },
            { 400, 400, 600, 600 }, 3, 2, 1, { 0, 0, 1000, 1000 } }),
    [](const ::testing::TestParamInfo<BooleanCase>& info) { return info.param.name; });

TEST(BooleanOpShapesTest, AnIslandInsideAHoleStaysFreeOfThatHole)
{
    // Two rings side by side, the right one with an island in its hole: each
    // hole must go to the ring around it and the island must stay solid.
    CRegionShape* rings = MakeRegion({ 0, 0, 1000, 1000 }, { { 200, 200, 800, 800 } });
    CRegionShape* right = MakeRegion({ 2000, -500, 3000, 1500 }, { { 2200, -300, 2800, 1300 } });
    CObjectList* both = BooleanOpShapes(rings, right, 3);
    CPolygonShape* island = MakeRect(2400, 400, 2600, 600);
    ASSERT_EQ(both->GetCount(), 2);
    auto* first = static_cast<CRegionShape*>(both->GetAt(0));
    auto* second = static_cast<CRegionShape*>(both->GetAt(1));
    CRegionShape* ringOfIsland = first->GetBoundingRect().left == 2000 ? first : second;
    CObjectList* rest = BooleanOpShapes(ringOfIsland, island, 3);
    ASSERT_EQ(rest->GetCount(), 2);
    for (int i = 0; i < rest->GetCount(); ++i) {
        auto* region = static_cast<CRegionShape*>(rest->GetAt(i));
        const TslRect bounds = region->GetBoundingRect();
        if (bounds.left == 2400) {
            EXPECT_EQ(region->GetHoleCount(), 0);
        } else {
            ASSERT_EQ(region->GetHoleCount(), 1);
            EXPECT_EQ(region->GetHoleAt(0)->GetBoundingRect().left, 2200);
        }
    }
    EXPECT_EQ(first->GetHoleCount(), 1);
    EXPECT_EQ(second->GetHoleCount(), 1);
    DeleteShapeList(rest);
    DeleteShapeList(both);
    rings->Destroy();
    right->Destroy();
    island->Destroy();
}

TEST(BooleanOpShapesTest, ResultHolesWindLikeOutlinesAndBelongToTheirRegion)
{
    CRegionShape* a = MakeRegion({ 0, 0, 1000, 1000 });
    CPolygonShape* b = MakeRect(250, 250, 750, 750);
    CObjectList* result = BooleanOpShapes(a, b, 0);
    auto* ring = static_cast<CRegionShape*>(result->GetAt(0));
    CShape* hole = ring->GetHoleAt(0);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetParent(), ring);
    const std::vector<TslPoint> points = OutlineOf(hole);
    EXPECT_EQ(GetPolygonOrientation(points.data(), static_cast<int>(points.size())), 1);
    // The ring does not hit inside its hole.
    EXPECT_EQ(ring->HitTest(500, 500), nullptr);
    EXPECT_EQ(ring->HitTest(100, 500), ring);
    DeleteShapeList(result);
    a->Destroy();
    b->Destroy();
}

struct OverlapCase {
    std::string name;
    TslRect a;
    TslRect b;
    int classification;
    int overlaps;
};

class ClassifyShapeOverlapTest : public ::testing::TestWithParam<OverlapCase> { };

TEST_P(ClassifyShapeOverlapTest, TellsInsidePartialAndDisjoint)
{
    const OverlapCase& c = GetParam();
    CPolygonShape* a = MakeRect(c.a.left, c.a.top, c.a.right, c.a.bottom);
    CPolygonShape* b = MakeRect(c.b.left, c.b.top, c.b.right, c.b.bottom);
    EXPECT_EQ(ClassifyShapeOverlap(a, b), c.classification);
    EXPECT_EQ(ShapesOverlap(a, b), c.overlaps);
    a->Destroy();
    b->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Pairs, ClassifyShapeOverlapTest,
    ::testing::Values(OverlapCase { "SmallInsideLarge", { 250, 250, 750, 750 }, { 0, 0, 1000, 1000 }, 1, 1 },
        OverlapCase { "LargeAroundSmall", { 0, 0, 1000, 1000 }, { 250, 250, 750, 750 }, 0, 1 },
        OverlapCase { "Partly", { 0, 0, 1000, 1000 }, { 500, 500, 1500, 1500 }, 0, 1 },
        OverlapCase { "Disjoint", { 0, 0, 1000, 1000 }, { 2000, 0, 3000, 1000 }, 2, 0 },
        OverlapCase { "TouchingAlongAnEdge", { 0, 0, 1000, 1000 }, { 1000, 0, 2000, 1000 }, 2, 0 },
        OverlapCase { "SameOutline", { 0, 0, 1000, 1000 }, { 0, 0, 1000, 1000 }, 1, 1 }),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

TEST(ShapesOverlapTest, AShapeDoesNotOverlapItselfNorNothing)
{
    CPolygonShape* a = MakeRect(0, 0, 1000, 1000);
    EXPECT_EQ(ShapesOverlap(a, a), 0);
    EXPECT_EQ(ShapesOverlap(a, nullptr), 0);
    a->Destroy();
}

TEST(ShapesOverlapTest, AShapeInsideAHoleDoesNotOverlapTheRing)
{
    CRegionShape* ring = MakeRegion({ 0, 0, 1000, 1000 }, { { 200, 200, 800, 800 } });
    CPolygonShape* inside = MakeRect(300, 300, 700, 700);
    EXPECT_EQ(ShapesOverlap(ring, inside), 0);
    ring->Destroy();
    inside->Destroy();
}

TEST(IsSingleIntersectionTest, AHoleInTheIntersectionCountsAsASecondContour)
{
    CRegionShape* ring = MakeRegion({ 0, 0, 1000, 1000 }, { { 200, 200, 800, 800 } });
    CPolygonShape* larger = MakeRect(-100, -100, 1100, 1100);
    CPolygonShape* corner = MakeRect(-100, -100, 100, 100);
    EXPECT_FALSE(IsSingleIntersection(ring, larger));
    EXPECT_TRUE(IsSingleIntersection(ring, corner));
    ring->Destroy();
    larger->Destroy();
    corner->Destroy();
}

TEST(ClipShapeToRectTest, ACoveringRectangleKeepsTheShapeAndItsHoles)
{
    CRegionShape* ring = MakeRegion({ 0, 0, 1000, 1000 }, { { 200, 200, 800, 800 } });
    CObjectList* whole = ClipShapeToRect(ring, { -10, -10, 2000, 2000 });
    ASSERT_EQ(whole->GetCount(), 1);
    auto* region = static_cast<CRegionShape*>(whole->GetAt(0));
    EXPECT_EQ(region->GetArea(), ring->GetArea());
    EXPECT_EQ(region->GetHoleCount(), 1);
    CObjectList* half = ClipShapeToRect(ring, { 0, 0, 500, 1000 });
    ASSERT_EQ(half->GetCount(), 1);
    EXPECT_EQ(static_cast<CRegionShape*>(half->GetAt(0))->GetHoleCount(), 0);
    EXPECT_EQ(static_cast<CRegionShape*>(half->GetAt(0))->GetArea(), 500.0 * 1000 - 300.0 * 600);
    DeleteShapeList(whole);
    DeleteShapeList(half);
    ring->Destroy();
}

TEST(DeleteShapeListTest, NullListsAndNullElementsAreLeftAlone)
{
    DeleteShapeList(nullptr);
    int deletions = 0;
    CObjectList* list = CreateObjectList();
    list->Add(nullptr);
    list->Add(new CCountingHole({ 0, 0, 10, 10 }, &deletions));
    DeleteShapeList(list);
    EXPECT_EQ(deletions, 1);
}

TEST(DeleteShapeListTest, ResultRegionsTakeTheirHolesWithThem)
{
    int deletions = 0;
    CRegionShape* ring = MakeRegion({ 0, 0, 1000, 1000 });
    ring->AppendHole(new CCountingHole({ 200, 200, 800, 800 }, &deletions, ring));
    CObjectList* copy = ClipShapeToRect(ring, { -10, -10, 2000, 2000 });
    ring->Destroy();
    EXPECT_EQ(deletions, 1);
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_EQ(static_cast<CRegionShape*>(copy->GetAt(0))->GetHoleCount(), 1);
    DeleteShapeList(copy);
}

TEST(ToClipOperationTest, KeepsTheKnownCodesAndIntersectsForTheRest)
{
    EXPECT_EQ(ToClipOperation(0), 0);
    EXPECT_EQ(ToClipOperation(1), 1);
    EXPECT_EQ(ToClipOperation(2), 2);
    EXPECT_EQ(ToClipOperation(3), 3);
    EXPECT_EQ(ToClipOperation(-1), 1);
    EXPECT_EQ(ToClipOperation(7), 1);
}

} // namespace
