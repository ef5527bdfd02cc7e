#include "TslModel/plan/walls/DoorThresholds.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/shapes/RegionShape.h"

#include "TslModel/OpeningTestSupport.h"
#include "TslModel/SurfaceTestSupport.h"
#include "TslModel/TestShapes.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "support/FakeMessageWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The wall along the room's side at y 0, or null.
CWallShape* TopWallOf(CRoomShape* room)
{
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        if (wall->GetBaseSide()->GetHead().y == 0 && wall->GetBaseSide()->GetTail().y == 0)
            return wall;
    }
    return nullptr;
}

std::vector<TslPoint> Sorted(std::vector<TslPoint> points)
{
    std::sort(points.begin(), points.end(),
        [](const TslPoint& a, const TslPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return points;
}

TEST(DoorThreshold, QuadRunsFromTheCentreLineAndStretchesAQuarter)
{
    CTestShape door(12);
    door.m_outline = { { 0, 0 }, { 9144, 0 }, { 9144, 1524 }, { 0, 1524 } };
    ShapePtr<CPolygonShape> stretched(MakeOpeningQuad(&door, 1));
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(Sorted(OutlineOf(stretched.get())),
        Sorted({ { 0, 762 }, { 9144, 762 }, { 9144, 1714 }, { 0, 1714 } }));
    ShapePtr<CPolygonShape> plain(MakeOpeningQuad(&door, 0));
    EXPECT_EQ(
        Sorted(OutlineOf(plain.get())), Sorted({ { 0, 762 }, { 9144, 762 }, { 9144, 1524 }, { 0, 1524 } }));

    door.m_outline.pop_back();
    EXPECT_EQ(MakeOpeningQuad(&door, 1), nullptr);
}

TEST(DoorThreshold, JoinsAnOverlappingRegionOnly)
{
    ShapePtr<CPolygonShape> floor = MakePolygon({ { 0, 0 }, { 30480, 0 }, { 30480, 30480 }, { 0, 30480 } });
    ShapePtr<CPolygonShape> quad
        = MakePolygon({ { 3048, -1000 }, { 12192, -1000 }, { 12192, 500 }, { 3048, 500 } });
    ShapePtr<CRegionShape> region(GetShapeFactory()->CreateRegion(quad.get(), nullptr, nullptr));
    EXPECT_EQ(JoinIfOverlapping(floor.get(), region.get(), 3), 1);
    EXPECT_EQ(BoundsOf(OutlineOf(floor.get())), (TslRect { 0, -1000, 30480, 30480 }));

    ShapePtr<CPolygonShape> far
        = MakePolygon({ { 50000, 0 }, { 51000, 0 }, { 51000, 1000 }, { 50000, 1000 } });
    ShapePtr<CRegionShape> away(GetShapeFactory()->CreateRegion(far.get(), nullptr, nullptr));
    EXPECT_EQ(JoinIfOverlapping(floor.get(), away.get(), 3), 0);
    EXPECT_EQ(BoundsOf(OutlineOf(floor.get())), (TslRect { 0, -1000, 30480, 30480 }));
}

TEST(DoorThreshold, AnIgnoredDoorAddsNothing)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    ShapePtr<CDoorShape> door(GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, nullptr, &wall));
    door->SetIgnoreArea(1);
    EXPECT_EQ(PlaceOpeningOnWall(door.get(), nullptr), 0);
    EXPECT_EQ(PlaceOpeningsOfRoom(nullptr), 0);
}

TEST(DoorThreshold, ADoorPlacedInARoomsWallWidensTheFloorUnderIt)
{
    CMaterialPool link;
    CornerList corners = CornerList::Rect(30480, 30480);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    ASSERT_NE(room, nullptr);
    CWallShape* top = TopWallOf(room);
    ASSERT_NE(top, nullptr);
    CPlanRegionShape* region = room->GetFloor()->GetPlanRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->GetBoundingRect().top, 0);

    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, room, top);
    top->AddDoor(door, nullptr);
    EXPECT_EQ(PlaceOpeningOnWall(door, room->GetFloor()), 1);
    // The threshold reaches to the middle of the door's depth.
    EXPECT_EQ(region->GetBoundingRect().top, -762);
    room->Destroy();
}

TEST(DoorThreshold, TheFloorHearsOfItsDoorsAndKeepsTheirThresholdsThroughARebuild)
{
    CMaterialPool link;
    CornerList corners = CornerList::Rect(30480, 30480);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    ASSERT_NE(room, nullptr);
    CWallShape* top = TopWallOf(room);
    ASSERT_NE(top, nullptr);
    CPlanRegionShape* region = room->GetFloor()->GetPlanRegion();
    // The hub passes on reports of the parts of rooms in the model only,
    // through its message window.
    GetFakeMessageWindows();
    CModelManager* model = GetModelManager();
    model->SetCurrentLayerObject(model->AddLayer("Main Floor", 1, 1));
    model->AddRoom(room);

    // No direct call: the wall's report of the new door reaches the floor.
    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, room, top);
    top->AddDoor(door, nullptr);
    EXPECT_EQ(region->GetBoundingRect().top, -762);
    room->GetFloor()->NotifyChanged();
    EXPECT_EQ(region->GetBoundingRect().top, -762);

    // Taken out of the wall, the door's report rebuilds the floor without it.
    top->RemoveDoor(door);
    EXPECT_EQ(region->GetBoundingRect().top, 0);
    door->Destroy();
    model->RemoveRoom(room);
    model->ClearModel();
    room->Destroy();
}

struct BorderCase {
    std::string name;
    int cutStyle;
};

void PrintTo(const BorderCase& c, std::ostream* os)
{
    *os << c.name;
}

class DoorThresholdBorder : public ::testing::TestWithParam<BorderCase> { };

// With a border the threshold joins the border's strip under the door, and
// the plan region inside the border keeps its outline.
TEST_P(DoorThresholdBorder, JoinsTheFirstBordersStripNotThePlanRegion)
{
    CMaterialPool link;
    CornerList corners = CornerList::Rect(30480, 30480);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    ASSERT_NE(room, nullptr);
    CBorderShape* border = room->GetFloor()->AddBorder(3048, 1, GetParam().cutStyle);
    room->GetFloor()->NotifyChanged();
    ASSERT_NE(border, nullptr);
    ASSERT_GT(border->GetStripCount(), 0);
    CWallShape* top = TopWallOf(room);
    ASSERT_NE(top, nullptr);
    const TslRect inner = room->GetFloor()->GetPlanRegion()->GetBoundingRect();

    CDoorShape* door = GetShapeFactory()->CreateDoor(12192, 0, 1524, 3048, 20320, 0, room, top);
    top->AddDoor(door, nullptr);
    EXPECT_EQ(PlaceOpeningOnWall(door, room->GetFloor()), 1);
    int reached = 0;
    for (int i = 0; i < border->GetStripCount(); ++i) {
        if (border->GetStripAt(i)->GetBoundingRect().top == -762)
            ++reached;
    }
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(room->GetFloor()->GetPlanRegion()->GetBoundingRect(), inner);
    room->Destroy();
}

INSTANTIATE_TEST_SUITE_P(CutStyles, DoorThresholdBorder,
    ::testing::Values(BorderCase { "OneRing", 0 }, BorderCase { "Strips", 1 }),
    [](const auto& info) { return info.param.name; });
} // namespace
