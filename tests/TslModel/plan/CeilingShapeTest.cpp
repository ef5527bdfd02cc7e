#include "TslModel/SurfaceTestSupport.h"

#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"

#include <gtest/gtest.h>

namespace {

// A 4 m x 3 m room; its walls stand on the outline, so they widen nothing.
class CeilingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CornerList corners = CornerList::Rect(40000, 30000);
        room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        ceiling = room->GetCeiling();
        ASSERT_NE(ceiling, nullptr);
    }
    void TearDown() override { room->Destroy(); }

    // A hole of the ceiling, in the coordinates of the placed plan region.
    CPolygonShape* Hole(int x, int y, int w, int h, CShape* parent = nullptr)
    {
        CornerList corners = CornerList::Rect(w, h);
        return GetShapeFactory()->CreatePolygon(
            x, y, &corners.list, room, parent != nullptr ? parent : ceiling, 0);
    }

    CMaterialPool link;
    CRoomShape* room = nullptr;
    CCeilingShape* ceiling = nullptr;
};

TEST_F(CeilingTest, PlanRegionLiesBesideTheRoom)
{
    const TslRect placed = Bounds(ceiling->GetPlanRegion());
    EXPECT_EQ(placed.left, 45000);
    EXPECT_EQ((placed.left + placed.right) / 2, 65000);
    EXPECT_EQ(placed.top, 0);
    // Bringing it up to date again does not move it further.
    ceiling->NotifyChanged();
    EXPECT_EQ(Bounds(ceiling->GetPlanRegion()), placed);
    room->Offset(1000, 500);
    room->NotifyChanged();
    EXPECT_EQ(Bounds(ceiling->GetPlanRegion()), (TslRect { 46000, 500, 86000, 30500 }));
}

struct HoleCase {
    const char* name;
    TslRect hole;
    int result;
    int listed;
    // A hole cutting into the edge is cut into the outline instead.
    int planHoles;
};

class CeilingHoleTest : public CeilingTest, public ::testing::WithParamInterface<HoleCase> { };

TEST_P(CeilingHoleTest, OfferedHoleIsTakenOrRefused)
{
    const HoleCase& c = GetParam();
    CPolygonShape* hole
        = Hole(c.hole.left, c.hole.top, c.hole.right - c.hole.left, c.hole.bottom - c.hole.top);
    EXPECT_EQ(ceiling->AddHole(hole), c.result);
    EXPECT_EQ(ceiling->GetHoleCount(), c.listed);
    EXPECT_EQ(ceiling->GetPlanRegion()->GetHoleCount(), c.planHoles);
    if (c.listed == 0)
        hole->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Ceiling, CeilingHoleTest,
    ::testing::Values(HoleCase { "Inside", { 50000, 5000, 52000, 7000 }, 1, 1, 1 },
        HoleCase { "CutsIntoTheEdge", { 44000, 5000, 47000, 7000 }, 1, 1, 0 },
        // Splitting the ceiling in two is refused, not accepted and lost.
        HoleCase { "SplitsTheCeiling", { 60000, -1000, 62000, 31000 }, 0, 0, 0 },
        HoleCase { "Outside", { 90000, 5000, 92000, 7000 }, 0, 0, 0 }),
    [](const ::testing::TestParamInfo<HoleCase>& info) { return std::string(info.param.name); });

TEST_F(CeilingTest, HoleOfAnotherParentOrTwiceIsNotListedAgain)
{
    CPolygonShape* foreign = Hole(50000, 5000, 1000, 1000, room);
    EXPECT_EQ(ceiling->AddHole(foreign), 0);
    foreign->Destroy();

    CPolygonShape* hole = Hole(50000, 5000, 1000, 1000);
    EXPECT_EQ(ceiling->AddHole(hole), 1);
    EXPECT_EQ(ceiling->AddHole(hole), 1);
    EXPECT_EQ(ceiling->GetHoleCount(), 1);
    EXPECT_EQ(ceiling->IsHoleInside(hole), 1);
    EXPECT_EQ(ceiling->GetPolygonAt(0), ceiling->GetPlanRegion());
    EXPECT_NE(ceiling->GetPolygonAt(1), nullptr);
    EXPECT_EQ(ceiling->GetPolygonAt(2), nullptr);

    EXPECT_EQ(ceiling->RemoveHole(hole), 1);
    EXPECT_EQ(ceiling->GetPlanRegion()->GetHoleCount(), 0);
    hole->Destroy();
}

TEST_F(CeilingTest, DuplicateKeepsFlagsAndMaterialButNotTheEstimateDirection)
{
    CMaterial& tile = link.Make(2);
    ceiling->SetMaterial(&tile);
    ceiling->SetUsed(0);
    ceiling->SetDirection(0);
    ceiling->SetEstimateDirection(1.25);
    CCeilingShape* copy = ceiling->Duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetUsed(), 0);
    EXPECT_EQ(copy->GetDirection(), 0);
    EXPECT_EQ(copy->GetMaterial(), &tile);
    EXPECT_EQ(copy->GetEstimateDirection(), 0.0);
    EXPECT_EQ(tile.GetUseCount(), 2);
    copy->Destroy();
    EXPECT_EQ(tile.GetUseCount(), 1);
}

TEST_F(CeilingTest, ThePlanRegionOffersNoHandlesOfItsOwn)
{
    CPolygonShape* hole = Hole(50000, 5000, 1000, 1000);
    ASSERT_EQ(ceiling->AddHole(hole), 1);
    CPlanRegionShape* region = ceiling->GetPlanRegion();
    ASSERT_EQ(region->GetHoleCount(), 1);
    EXPECT_EQ(region->GetOutlineHandles(), 0);
    EXPECT_EQ(region->GetHoleHandles(), 0);
    EXPECT_EQ(region->GetChildCount(), 0);
}

TEST(CeilingPlacement, OffsetPutsTheCentreFiveEighthsOfTheWidthBeyondTheRoom)
{
    EXPECT_EQ(GetBesideRoomOffset({ 0, 0, 40000, 30000 }, { 0, 0, 40000, 30000 }), 45000);
    EXPECT_EQ(GetBesideRoomOffset({ -1000, 0, 41524, 30000 }, { 0, 0, 40000, 30000 }), 46524);
}

} // namespace
