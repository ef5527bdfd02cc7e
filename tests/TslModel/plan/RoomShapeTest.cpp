#include "TslModel/SurfaceTestSupport.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "core/SystemSetting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class RoomTest : public ::testing::Test {
protected:
    CRoomShape* MakeRoom(int x, int y, int w, int h)
    {
        CornerList corners = CornerList::Rect(w, h);
        CRoomShape* room = GetShapeFactory()->CreateRoom(x, y, &corners.list);
        made.push_back(room);
        return room;
    }
    void TearDown() override
    {
        for (CRoomShape* room : made)
            room->Destroy();
    }

    CMaterialPool link;
    std::vector<CRoomShape*> made;
};

TEST_F(RoomTest, NewRoomHasItsDefaultsAndOneWallPerSide)
{
    CRoomShape* room = MakeRoom(1000, 2000, 40000, 30000);
    EXPECT_EQ(room->GetType(), 26);
    EXPECT_EQ(room->GetName(), "Room");
    EXPECT_EQ(room->GetActiveFlag(), 1);
    EXPECT_EQ(room->GetAngle(), 0.0);
    EXPECT_EQ(room->GetWallHeight(), 29972);
    EXPECT_EQ(room->GetOwner(), nullptr);
    EXPECT_EQ(room->GetParent(), nullptr);
    ASSERT_EQ(room->GetWallCount(), 4);
    CWallShape* first = room->GetWallAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetThickness(), 1524);
    EXPECT_EQ(first->GetHeight(), 29972);
    EXPECT_EQ(room->GetWallAt(0), first);
    EXPECT_EQ(room->GetWallAt(-1), nullptr);
    EXPECT_EQ(room->GetWallAt(4), nullptr);
    EXPECT_EQ(room->GetSideOfWall(first), room->GetFloor()->GetFloorRegion()->GetSideAt(0));
    EXPECT_EQ(Bounds(room), (TslRect { 1000, 2000, 41000, 32000 }));
}

TEST_F(RoomTest, LabelShowsTheNameAQuarterOfTheHeightAboveTheCentre)
{
    CRoomShape* room = MakeRoom(1000, 2000, 40000, 30000);
    CCommentShape* label = room->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Room");
    const TslRect box = label->GetBoundingRect();
    EXPECT_EQ(label->GetAbsolutePosition(), (TslPoint { 21000 - (box.right - box.left) / 2, 17000 - 7500 }));

    room->SetName("Kitchen");
    EXPECT_EQ(label->GetText(), "Kitchen");
    EXPECT_EQ(room->GetName(), "Kitchen");
}

TEST_F(RoomTest, AWallTakesTheWallThicknessOfTheSettings)
{
    GetSystemSetting()->SetDefWallThick(2000);
    CRoomShape* room = MakeRoom(0, 0, 1000, 1000);
    GetSystemSetting()->SetDefWallThick(1524);
    EXPECT_EQ(room->GetWallAt(2)->GetThickness(), 2000);
}

TEST_F(RoomTest, AnglesStayInOneTurn)
{
    CRoomShape* room = MakeRoom(0, 0, 4000, 3000);
    room->Rotate(1.5 * kTslPi, 0, 0);
    EXPECT_NEAR(room->GetAngle(), 1.5 * kTslPi, 1e-12);
    room->Rotate(0.5 * kTslPi, 0, 0);
    EXPECT_NEAR(room->GetAngle(), 0.0, 1e-12);
    EXPECT_EQ(Bounds(room), (TslRect { 0, 0, 4000, 3000 }));

    room->Rotate(0.5, 0, 0);
    room->MirrorX(0, 0);
    EXPECT_NEAR(room->GetAngle(), 2.0 * kTslPi - 0.5, 1e-12);
}

TEST_F(RoomTest, TurningMovesFloorAndCeilingWithTheRoom)
{
    CRoomShape* room = MakeRoom(0, 0, 4000, 2000);
    room->RotateLeft(0, 0);
    EXPECT_EQ(Bounds(room->GetFloor()), (TslRect { -2000, 0, 0, 4000 }));
    room->NotifyChanged();
    const TslRect ceiling = Bounds(room->GetCeiling()->GetPlanRegion());
    EXPECT_EQ(ceiling.right - ceiling.left, 2000);
    EXPECT_EQ(ceiling.left, 250);
}

// The ceiling lies beside the room, and how far beside changes when a room
// that is not square turns; a hole keeps its place on the ceiling.
TEST_F(RoomTest, CeilingHolesTurnWithTheCeiling)
{
    CRoomShape* room = MakeRoom(0, 0, 40000, 30000);
    CCeilingShape* ceiling = room->GetCeiling();
    ASSERT_EQ(Bounds(ceiling->GetPlanRegion()), (TslRect { 45000, 0, 85000, 30000 }));
    CornerList square = CornerList::Rect(2000, 2000);
    CPolygonShape* hole = GetShapeFactory()->CreatePolygon(50000, 5000, &square.list, room, ceiling, 0);
    ASSERT_EQ(ceiling->AddHole(hole), 1);

    // The floor corner (5000, 5000)-(7000, 7000) under the hole turns to
    // (28000, 0)-(30000, 2000); the ceiling now starts 33750 beyond the floor.
    room->RotateLeft(20000, 15000);
    EXPECT_EQ(Bounds(ceiling->GetPlanRegion()), (TslRect { 38750, -5000, 68750, 35000 }));
    EXPECT_EQ(Bounds(hole), (TslRect { 61750, 0, 63750, 2000 }));
    EXPECT_EQ(ceiling->GetPlanRegion()->GetHoleCount(), 1);

    room->RotateRight(20000, 15000);
    EXPECT_EQ(Bounds(hole), (TslRect { 50000, 5000, 52000, 7000 }));
    EXPECT_EQ(ceiling->IsHoleInside(hole), 1);
}

TEST_F(RoomTest, MirroringTurnsTheFloorAndCeilingHolesOver)
{
    CRoomShape* room = MakeRoom(0, 0, 40000, 30000);
    CFloorShape* floor = room->GetFloor();
    CCeilingShape* ceiling = room->GetCeiling();
    CornerList square = CornerList::Rect(2000, 2000);
    CPolygonShape* floorHole = GetShapeFactory()->CreatePolygon(1000, 1000, &square.list, room, floor, 0);
    ASSERT_EQ(floor->AddHole(floorHole), 1);
    // Over the floor corner (5000, 5000)-(7000, 7000).
    CPolygonShape* ceilingHole
        = GetShapeFactory()->CreatePolygon(50000, 5000, &square.list, room, ceiling, 0);
    ASSERT_EQ(ceiling->AddHole(ceilingHole), 1);

    room->MirrorX(0, 0);
    EXPECT_EQ(Bounds(floor->GetFloorRegion()), (TslRect { -40000, 0, 0, 30000 }));
    EXPECT_EQ(Bounds(floorHole), (TslRect { -3000, 1000, -1000, 3000 }));
    EXPECT_EQ(Bounds(ceiling->GetPlanRegion()), (TslRect { 5000, 0, 45000, 30000 }));
    EXPECT_EQ(Bounds(ceilingHole), (TslRect { 38000, 5000, 40000, 7000 }));
    floor->NotifyChanged();
    EXPECT_EQ(floor->GetPlanRegion()->GetHoleCount(), 1);
    EXPECT_EQ(ceiling->GetPlanRegion()->GetHoleCount(), 1);

    room->MirrorAboutCentre(0);
    EXPECT_EQ(Bounds(floorHole), (TslRect { -3000, 27000, -1000, 29000 }));
    EXPECT_EQ(Bounds(ceilingHole), (TslRect { 38000, 23000, 40000, 25000 }));
}

TEST_F(RoomTest, CopyKeepsKindLayoutDirectionAndFreeAngle)
{
    CMaterial& carpet = link.Make();
    CRoomShape* room = MakeRoom(500, 500, 4000, 3000);
    room->GetFloor()->SetMaterial(&carpet);
    room->GetFloor()->SetDirection(8);
    room->SetEstimateDirection(0.75);
    room->SetActiveFlag(0);
    room->GetWallAt(1)->SetUsed(0);

    auto* copy = static_cast<CRoomShape*>(room->Clone(nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    made.push_back(copy);
    EXPECT_EQ(copy->GetType(), 26);
    EXPECT_EQ(copy->GetActiveFlag(), 0);
    EXPECT_EQ(copy->GetFloor()->GetDirection(), 8);
    EXPECT_EQ(copy->GetFloor()->GetPlanRegion()->GetDirection(), 8);
    EXPECT_DOUBLE_EQ(copy->GetEstimateDirection(), 0.75);
    EXPECT_EQ(copy->GetFloor()->GetMaterial(), &carpet);
    EXPECT_EQ(carpet.GetUseCount(), 2);
    EXPECT_EQ(copy->GetWallAt(1)->GetUsed(), 0);
    EXPECT_EQ(Bounds(copy), Bounds(room));
}

// With the walls shown, the ceiling lies beyond the right wall's face; the
// copy's holes are judged there too, not beside the bare floor.
TEST_F(RoomTest, CopyKeepsTheCeilingHolesBesideShownWalls)
{
    CRoomShape* room = MakeRoom(0, 0, 40000, 30000);
    for (int i = 0; i < room->GetWallCount(); ++i)
        room->GetWallAt(i)->SetVisible(1);
    room->NotifyChanged();
    CCeilingShape* ceiling = room->GetCeiling();
    const TslRect placed = Bounds(ceiling->GetPlanRegion());
    ASSERT_GT(placed.left, 45000);
    CornerList square = CornerList::Rect(2000, 2000);
    for (int x : { placed.left + 1000, placed.right - 3000 })
        ASSERT_EQ(
            ceiling->AddHole(GetShapeFactory()->CreatePolygon(x, 5000, &square.list, room, ceiling, 0)), 1);

    auto* copy = static_cast<CRoomShape*>(room->Clone(nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    made.push_back(copy);
    EXPECT_EQ(copy->GetCeiling()->GetHoleCount(), 2);
    EXPECT_EQ(copy->GetCeiling()->GetPlanRegion()->GetHoleCount(), 2);
    EXPECT_EQ(Bounds(copy->GetCeiling()->GetPlanRegion()), placed);
}

TEST_F(RoomTest, RefreshLaysOutFloorStripsCeilingAndWallLayersAgain)
{
    CRoomShape* room = MakeRoom(0, 0, 4000, 3000);
    CBorderShape* border = room->GetFloor()->AddBorder(300, 0, 1);
    room->GetFloor()->NotifyChanged();
    room->GetWallAt(1)->GetLayerManager()->SetCount(2);
    std::vector<CPlanRegionShape*> regions { room->GetFloor()->GetPlanRegion(),
        room->GetCeiling()->GetPlanRegion() };
    for (int s = 0; s < border->GetStripCount(); ++s)
        regions.push_back(border->GetStripAt(s));
    for (int w = 0; w < room->GetWallCount(); ++w) {
        CWallLayerManager* layers = room->GetWallAt(w)->GetLayerManager();
        for (int l = 0; l < layers->GetCount(); ++l)
            for (int r = 0; r < layers->GetLayerAt(l)->GetPlanRegionCount(); ++r)
                regions.push_back(layers->GetLayerAt(l)->GetPlanRegionAt(r));
    }
    ASSERT_GT(regions.size(), 2u + 4u);
    for (CPlanRegionShape* region : regions)
        region->SetLayoutDirty(0);
    room->RefreshPlanRegions();
    for (CPlanRegionShape* region : regions)
        EXPECT_EQ(region->GetLayoutDirty(), 1);
}

TEST_F(RoomTest, CopyIsNumberedUnlessDuplicateNamesAreAllowed)
{
    CRoomShape* room = MakeRoom(0, 0, 4000, 3000);
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->AddLayer("Main Floor", 1, 1);
    model->SetCurrentLayerObject(layer);
    model->AddRoom(room);
    const int allowed = GetSystemSetting()->GetAllowDuplicateRoomLabel();

    GetSystemSetting()->SetAllowDuplicateRoomLabel(0);
    auto* numbered = static_cast<CRoomShape*>(room->Clone(nullptr, nullptr));
    made.push_back(numbered);
    GetSystemSetting()->SetAllowDuplicateRoomLabel(1);
    auto* same = static_cast<CRoomShape*>(room->Clone(nullptr, nullptr));
    made.push_back(same);
    GetSystemSetting()->SetAllowDuplicateRoomLabel(allowed);
    model->RemoveRoom(room);
    model->RemoveLayer(layer);

    EXPECT_EQ(numbered->GetName(), "Room1");
    EXPECT_EQ(same->GetName(), "Room");
}

TEST_F(RoomTest, ASideAddedToTheOutlineGetsTheOnlyNewWall)
{
    CRoomShape* room = MakeRoom(0, 0, 4000, 3000);
    std::vector<CShape*> before;
    for (int i = 0; i < room->GetWallCount(); ++i)
        before.push_back(room->GetWallAt(i));
    CRegionShape* outline = room->GetFloor()->GetFloorRegion();
    ASSERT_NE(outline->InsertSideAt(0, GetShapeFactory()->CreateLine(4000, 0, 4500, 1500, 0.0, room, outline)), 0);

    room->UpdateWalls();
    ASSERT_EQ(room->GetWallCount(), 5);
    CShape* made = room->GetWatchedWallAt(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::count(before.begin(), before.end(), made), 0);
    EXPECT_EQ(room->GetRoomSideOfWall(made), outline->GetSideAt(1));
    EXPECT_EQ(room->GetWatchedWallAt(0), before[0]);
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(room->GetWatchedWallAt(i), before[static_cast<size_t>(i - 1)]);
}

TEST_F(RoomTest, EachSideGetsItsOwnWallOnceTheWallsAreOutOfOrder)
{
    // Sides inserted at the front and in the middle: the walls' list is then
    // no longer in the sides' order, and a wall looked up by its index in
    // that list would be another side's.
    for (int insertAt : { 0, 2 }) {
        CRoomShape* room = MakeRoom(0, 0, 4000, 3000);
        for (int i = 0; i < room->GetWallCount(); ++i)
            ASSERT_NE(room->GetWallAt(i), nullptr);
        CRegionShape* outline = room->GetFloor()->GetFloorRegion();
        ASSERT_NE(outline->InsertSideAt(insertAt, GetShapeFactory()->CreateLine(4000, 0, 4500, 1500, 0.0, room, outline)), 0);
        room->UpdateWalls();
        ASSERT_EQ(room->GetWallCount(), 5);
        for (int i = 0; i < room->GetWallCount(); ++i) {
            CWallShape* wall = room->GetWallAt(i);
            ASSERT_NE(wall, nullptr) << insertAt << " " << i;
            EXPECT_EQ(room->GetRoomSideOfWall(wall), outline->GetSideAt(i)) << insertAt << " " << i;
            EXPECT_EQ(room->GetWatchedWallAt(i), wall) << insertAt << " " << i;
        }
    }
}

TEST_F(RoomTest, RemovingAWallThatIsNotTheRoomsDoesNothing)
{
    CRoomShape* room = MakeRoom(0, 0, 4000, 3000);
    CRoomShape* other = MakeRoom(0, 0, 4000, 3000);
    room->RemoveWall(other->GetWallAt(0));
    EXPECT_NE(other->GetWallAt(0), nullptr);
    CWallShape* wall = room->GetWallAt(2);
    room->RemoveWall(wall);
    EXPECT_EQ(room->GetWatchedWallAt(2), nullptr);
    // Asked for again, the side gets a new wall.
    EXPECT_NE(room->GetWallAt(2), nullptr);
}

TEST_F(RoomTest, GroupMovesBothRoomsAndHitsTheSecond)
{
    CRoomShape* a = MakeRoom(0, 0, 4000, 3000);
    CRoomShape* b = MakeRoom(10000, 0, 4000, 3000);
    CRoomGroupShape* group = a->GroupWith(b);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetRoomCount(), 2);

    group->Offset(100, 0);
    EXPECT_EQ(Bounds(a), (TslRect { 100, 0, 4100, 3000 }));
    EXPECT_EQ(Bounds(b), (TslRect { 10100, 0, 14100, 3000 }));
    EXPECT_EQ(group->GetAbsolutePosition(), (TslPoint { 0, 0 }));
    EXPECT_EQ(Bounds(group), (TslRect { 100, 0, 14100, 3000 }));

    EXPECT_EQ(group->HitTest(12000, 1000), b->HitTest(12000, 1000));
    EXPECT_NE(group->HitTest(12000, 1000), nullptr);
    EXPECT_EQ(group->HitTest(8000, 1000), nullptr);
    delete group;
    EXPECT_EQ(a->GetType(), 26);
}

TEST_F(RoomTest, AbsorbAppendsTheOtherGroupsRoomsInOrder)
{
    CRoomShape* a = MakeRoom(0, 0, 100, 100);
    CRoomShape* b = MakeRoom(0, 0, 100, 100);
    CRoomShape* c = MakeRoom(0, 0, 100, 100);
    CRoomGroupShape* group = a->GroupWith(b);
    CRoomGroupShape* other = new CRoomGroupShape();
    other->AddRoom(c);
    other->AddRoom(a);
    group->Absorb(&other);
    EXPECT_EQ(other, nullptr);
    ASSERT_EQ(group->GetRoomCount(), 4);
    EXPECT_EQ(group->GetRoomAt(2), c);
    EXPECT_EQ(group->GetRoomAt(3), a);
    EXPECT_EQ(group->GetRoomAt(4), nullptr);

    CRoomGroupShape* copy = group->Duplicate();
    ASSERT_EQ(copy->GetRoomCount(), 4);
    EXPECT_NE(copy->GetRoomAt(0), a);
    for (int i = 0; i < copy->GetRoomCount(); ++i)
        copy->GetRoomAt(i)->Destroy();
    delete copy;
    delete group;
}

} // namespace
