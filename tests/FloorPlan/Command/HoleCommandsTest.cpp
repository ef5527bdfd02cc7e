#include "CommandTestSupport.h"

#include "FloorPlan/Command/HoleOwners.h"
#include "FloorPlan/Command/SelectionLayoutDirection.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "core/SystemSetting.h"
#include "projectfile/ProjectState.h"

#include <cmath>

namespace {

class HoleCommandsTest : public CommandModelTest {
protected:
    void SetUp() override
    {
        CommandModelTest::SetUp();
        std::vector<TslPoint> corners = { { 0, 0 }, { 10000, 0 }, { 10000, 8000 }, { 0, 8000 } };
        CObjectList list;
        for (TslPoint& p : corners)
            list.Add(&p);
        m_room = GetShapeFactory()->CreateRoom(0, 0, &list);
        AddShapes({ m_room });
        GetCommandManager()->Clear();
        m_floor = m_room->GetFloor();
    }
    CHoleShape* MakeHole(int left, int top, int right, int bottom)
    {
        std::vector<TslPoint> corners
            = { { left, top }, { right, top }, { right, bottom }, { left, bottom } };
        CObjectList list;
        for (TslPoint& p : corners)
            list.Add(&p);
        return GetShapeFactory()->CreateHole(0, 0, &list, m_floor, m_room);
    }
    void AddHole(CShape* hole) { Run("Add Hole", { Arg(m_floor), Arg(hole) }); }
    double FloorArea() { return m_floor->GetFloorRegion()->GetArea(); }
    double HoleArea(int i)
    {
        return static_cast<CHoleShape*>(m_floor->GetHoleAt(i))->GetOutline()->GetArea();
    }

    CRoomShape* m_room = nullptr;
    CFloorShape* m_floor = nullptr;
};

TEST_F(HoleCommandsTest, NewHoleOverlappingTwoAbsorbsThemAndUndoSeparatesThem)
{
    CHoleShape* west = MakeHole(1000, 1000, 3000, 3000);
    CHoleShape* east = MakeHole(5000, 1000, 7000, 3000);
    AddHole(west);
    AddHole(east);
    ASSERT_EQ(m_floor->GetHoleCount(), 2);
    CHoleShape* bridge = MakeHole(2000, 1500, 6000, 2500);
    AddHole(bridge);
    ASSERT_EQ(m_floor->GetHoleCount(), 1);
    EXPECT_EQ(m_floor->GetHoleAt(0), bridge);
    // Two 2000 squares joined by the part of the bridge between them.
    EXPECT_NEAR(HoleArea(0), 2 * 4e6 + 2000.0 * 1000, 1.0);

    GetCommandManager()->Undo();
    ASSERT_EQ(m_floor->GetHoleCount(), 2);
    EXPECT_NEAR(bridge->GetOutline()->GetArea(), 4000.0 * 1000, 1.0);
    GetCommandManager()->Redo();
    EXPECT_EQ(m_floor->GetHoleCount(), 1);
    GetCommandManager()->Clear();
}

TEST_F(HoleCommandsTest, HoleInsideAHoleChangesNothingAndIsNotKept)
{
    AddHole(MakeHole(1000, 1000, 4000, 4000));
    const int steps = GetCommandManager()->GetUndoCount();
    AddHole(MakeHole(2000, 2000, 3000, 3000));
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), steps);
    EXPECT_EQ(m_floor->GetHoleCount(), 1);
    EXPECT_NEAR(HoleArea(0), 9e6, 1.0);
}

TEST_F(HoleCommandsTest, CircleHoleMergedWithAnotherIsACircleNoMore)
{
    AddHole(MakeHole(1000, 1000, 3000, 3000));
    CHoleShape* round = MakeHole(2000, 2000, 4000, 4000);
    round->GetOutline()->SetCircle(1);
    AddHole(round);
    ASSERT_EQ(m_floor->GetHoleCount(), 1);
    EXPECT_EQ(round->GetOutline()->IsCircle(), 0);
    GetCommandManager()->Undo();
    EXPECT_EQ(round->GetOutline()->IsCircle(), 1);
    GetCommandManager()->Clear();
}

// A hole beside the floor changes nothing and is freed with the command.
TEST_F(HoleCommandsTest, HoleOutsideTheFloorLeavesTheOutlineAlone)
{
    const double whole = FloorArea();
    const int sides = m_floor->GetFloorRegion()->GetSideCount();
    AddHole(MakeHole(12000, 2000, 14000, 4000));
    EXPECT_EQ(m_floor->GetHoleCount(), 0);
    EXPECT_NEAR(FloorArea(), whole, 1.0);
    EXPECT_EQ(m_floor->GetFloorRegion()->GetSideCount(), sides);
    GetCommandManager()->Undo();
    GetCommandManager()->Redo();
    EXPECT_EQ(m_floor->GetHoleCount(), 0);
    EXPECT_NEAR(FloorArea(), whole, 1.0);
    GetCommandManager()->Clear();
}

TEST_F(HoleCommandsTest, HoleAcrossTheEdgeNotchesTheOutlineAndUndoStraightensIt)
{
    const double whole = FloorArea();
    const int sides = m_floor->GetFloorRegion()->GetSideCount();
    AddHole(MakeHole(9000, 2000, 11000, 4000));
    EXPECT_EQ(m_floor->GetHoleCount(), 0);
    EXPECT_NEAR(FloorArea(), whole - 1000.0 * 2000, 1.0);
    EXPECT_GT(m_floor->GetFloorRegion()->GetSideCount(), sides);
    GetCommandManager()->Undo();
    EXPECT_NEAR(FloorArea(), whole, 1.0);
    EXPECT_EQ(m_floor->GetFloorRegion()->GetSideCount(), sides);
    GetCommandManager()->Redo();
    EXPECT_NEAR(FloorArea(), whole - 1000.0 * 2000, 1.0);
    GetCommandManager()->Undo();
    GetCommandManager()->Redo();
    EXPECT_NEAR(FloorArea(), whole - 1000.0 * 2000, 1.0);
    GetCommandManager()->Clear();
}

TEST_F(HoleCommandsTest, DeleteHoleUndoIsRefusedWhereAnotherHoleNowStands)
{
    CHoleShape* hole = MakeHole(1000, 1000, 3000, 3000);
    AddHole(hole);
    Run("delete hole", { Arg(hole) });
    EXPECT_EQ(m_floor->GetHoleCount(), 0);
    GetCommandManager()->Undo();
    EXPECT_EQ(m_floor->GetHoleAt(0), hole);
    GetCommandManager()->Redo();
    EXPECT_EQ(m_floor->GetHoleCount(), 0);

    // Another hole drawn over the place outside this history.
    CHoleShape* other = MakeHole(500, 500, 3500, 3500);
    ASSERT_EQ(m_floor->AddHole(other), 1);
    GetCommandManager()->Undo();
    ASSERT_EQ(m_floor->GetHoleCount(), 1);
    EXPECT_EQ(m_floor->GetHoleAt(0), other);
    // The refused hole is the command's, and goes with it.
    GetCommandManager()->Clear();
    EXPECT_EQ(m_floor->GetHoleAt(0), other);
}

TEST_F(HoleCommandsTest, MoveHoleMergesAndUndoPutsItBackRepeatedly)
{
    CHoleShape* fixed = MakeHole(1000, 1000, 3000, 3000);
    CHoleShape* moving = MakeHole(5000, 1000, 7000, 3000);
    AddHole(fixed);
    AddHole(moving);
    GetCommandManager()->Clear();
    TslPoint offset { -3000, 0 };
    Run("Move Hole", { Arg(moving), Arg(&offset) });
    ASSERT_EQ(m_floor->GetHoleCount(), 1);
    EXPECT_NEAR(HoleArea(0), 3000.0 * 2000, 1.0);
    for (int round = 0; round < 3; ++round) {
        GetCommandManager()->Undo();
        ASSERT_EQ(m_floor->GetHoleCount(), 2) << round;
        EXPECT_EQ(moving->GetBoundingRect().left, 5000) << round;
        GetCommandManager()->Redo();
        ASSERT_EQ(m_floor->GetHoleCount(), 1) << round;
        EXPECT_NEAR(HoleArea(0), 3000.0 * 2000, 1.0) << round;
    }
    GetCommandManager()->Clear();
    EXPECT_EQ(m_floor->GetHoleCount(), 1);
}

TEST_F(HoleCommandsTest, MovingACornerReCutsTheFloorsHoles)
{
    AddHole(MakeHole(8000, 1000, 9500, 3000));
    GetCommandManager()->Clear();
    CPolygonShape* outline = m_floor->GetFloorRegion();
    // The corner (10000, 0) pulled in to (9000, 0): the hole now crosses the
    // right side and becomes a notch.
    const auto [top, right] = SidesMeetingAt(outline, { 10000, 0 });
    ASSERT_NE(top, nullptr);
    ASSERT_NE(right, nullptr);
    Run("Move Point", { 9000, 0, 0, Arg(top), 1, Arg(right) });
    EXPECT_EQ(m_floor->GetHoleCount(), 0);
    GetCommandManager()->Undo();
    EXPECT_EQ(m_floor->GetHoleCount(), 1);
    EXPECT_EQ(FindFloorOf(outline->GetSideAt(0)), m_floor);
    GetCommandManager()->Redo();
    GetCommandManager()->Undo();
    EXPECT_EQ(m_floor->GetHoleCount(), 1);
    GetCommandManager()->Clear();
}

// A hole's corner pulled over a neighbouring hole: the hole is added again
// and absorbs the neighbour; undo separates them.
TEST_F(HoleCommandsTest, MovingAHolesCornerMergesItWithTheHoleItNowOverlaps)
{
    CHoleShape* moved = MakeHole(1000, 1000, 3000, 3000);
    AddHole(moved);
    AddHole(MakeHole(4000, 1000, 6000, 3000));
    GetCommandManager()->Clear();
    CPolygonShape* outline = moved->GetOutline();
    std::vector<std::intptr_t> values = { 4500, 2000 };
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        CLineShape* side = outline->GetSideAt(i);
        if (side->GetTail().x == 3000 && side->GetTail().y == 3000)
            values.insert(values.end(), { 0, Arg(side) });
        if (side->GetHead().x == 3000 && side->GetHead().y == 3000)
            values.insert(values.end(), { 1, Arg(side) });
    }
    ASSERT_EQ(values.size(), 6u);
    Run("Move Point", values);
    ASSERT_EQ(m_floor->GetHoleCount(), 1);
    EXPECT_EQ(m_floor->GetHoleAt(0), moved);
    GetCommandManager()->Undo();
    EXPECT_EQ(m_floor->GetHoleCount(), 2);
    EXPECT_NEAR(moved->GetOutline()->GetArea(), 4e6, 1.0);
    GetCommandManager()->Redo();
    EXPECT_EQ(m_floor->GetHoleCount(), 1);
    GetCommandManager()->Clear();
}

} // namespace

namespace {

using LayoutDirectionTest = HoleCommandsTest;

TEST_F(LayoutDirectionTest, SelectedRoomsTakeTheAngleAndStairwaysAreLeftAlone)
{
    SetSelectionLayoutDirection(90.0);
    EXPECT_EQ(m_room->GetEstimateDirection(), 0.0);

    CShape* stairway = GetShapeFactory()->CreateStairway(20000, 0, 4000, 2000, 3000, 12);
    AddShapes({ stairway });
    m_model->Select(m_room);
    m_model->Select(stairway);
    SetSelectionLayoutDirection(90.0);
    EXPECT_DOUBLE_EQ(m_room->GetEstimateDirection(), -std::asin(1.0));
    EXPECT_EQ(m_floor->GetDirection(), 8);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 1);
    m_model->ClearSelection();
}

} // namespace

namespace {

using RoomPartsDeleteTest = HoleCommandsTest;

TEST_F(RoomPartsDeleteTest, DeletedWallStaysInItsRoomOutOfUseUntilUndo)
{
    ASSERT_GT(m_room->GetWallCount(), 0);
    CWallShape* wall = m_room->GetWallAt(0);
    const int walls = m_room->GetWallCount();
    CObjectList list;
    list.Add(wall);
    Run("Delete Shapes", { Arg(&list) });
    EXPECT_EQ(wall->GetUsed(), 0);
    EXPECT_EQ(m_room->GetWallCount(), walls);
    GetCommandManager()->Undo();
    EXPECT_EQ(wall->GetUsed(), 1);
    GetCommandManager()->Redo();
    EXPECT_EQ(wall->GetUsed(), 0);
}

// A pair made for two rooms sharing a wall: the first end is the partner,
// the second the source it was copied from.
struct CDoorPair {
    CDoorPair(CShape* room)
    {
        source = GetShapeFactory()->CreateDoor(100, 0, 100, 900, 2000, 0, room, nullptr);
        partner = GetShapeFactory()->CreateDoor(100, 0, 100, 900, 2000, 0, room, nullptr);
        link.Attach(source, 0);
        link.Attach(partner, 1);
    }
    CDoorLink link;
    CDoorShape* source = nullptr;
    CDoorShape* partner = nullptr;
};

TEST_F(RoomPartsDeleteTest, DeletingEitherEndOfADockPairLeavesNoDanglingPartner)
{
    {
        CDoorPair pair(m_room);
        CObjectList list;
        list.Add(pair.source);
        g_destroyedShapes = 0;
        Run("Delete Shapes", { Arg(&list) });
        // The partner went with its source; the source holds no link to it.
        EXPECT_EQ(pair.source->GetLink(), nullptr);
        GetCommandManager()->Clear();
        pair.source->Destroy();
    }
    {
        CDoorPair pair(m_room);
        CObjectList list;
        list.Add(pair.partner);
        Run("Delete Shapes", { Arg(&list) });
        // Deleting the partner end only breaks the pairing.
        EXPECT_EQ(pair.source->GetLink(), nullptr);
        EXPECT_EQ(pair.partner->GetLink(), nullptr);
        GetCommandManager()->Clear();
        pair.partner->Destroy();
        pair.source->Destroy();
    }
}

} // namespace

namespace {

class DockDoorTest : public HoleCommandsTest {
protected:
    CRoomShape* AddRoomAt(int left, int right)
    {
        std::vector<TslPoint> corners = { { left, 0 }, { right, 0 }, { right, 8000 }, { left, 8000 } };
        CObjectList list;
        for (TslPoint& p : corners)
            list.Add(&p);
        CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &list);
        AddShapes({ room });
        return room;
    }
    void TearDown() override
    {
        GetSystemSetting()->SetAutoAlign(1);
        HoleCommandsTest::TearDown();
    }
};

TEST_F(DockDoorTest, ANewRoomCloseBesideAnotherSnapsOnlyWithAutoAlign)
{
    GetSystemSetting()->SetAutoAlign(0);
    CRoomShape* apart = AddRoomAt(10300, 16000);
    EXPECT_EQ(apart->GetBoundingRect().left, 10300);
    GetCommandManager()->Undo();

    GetSystemSetting()->SetAutoAlign(1);
    CRoomShape* near = AddRoomAt(10300, 16000);
    EXPECT_NE(near->GetBoundingRect().left, 10300);
    EXPECT_EQ(ShapesOverlap(near->GetFloor()->GetFloorRegion(), m_floor->GetFloorRegion()), 0);

    CRoomShape* far = AddRoomAt(40000, 46000);
    EXPECT_EQ(far->GetBoundingRect().left, 40000);
}

} // namespace

namespace {

using OpeningCommandsTest = HoleCommandsTest;

// Placing a door or a window leaves no undo step and keeps the redo
// history, but marks the project modified; deleting a door and undoing puts
// the same door back on its wall.
TEST_F(OpeningCommandsTest, DoorsAndWindowsArePlacedWithoutAnUndoStep)
{
    CWallShape* wall = m_room->GetWallAt(0);
    ASSERT_NE(wall, nullptr);
    CShape* comment = new CTestBox(TSL_SHAPE_COMMENT, { 0, 0, 10, 10 });
    AddShapes({ comment });
    GetCommandManager()->Undo();
    SetProjectModified(0);

    const TslPoint mid = wall->GetSide()->GetMidPoint();
    CDoorShape* door = GetShapeFactory()->CreateDoor(mid.x, mid.y, 100, 900, 2000, 0, m_room, wall);
    Run("Add Door", { Arg(wall), Arg(door) });
    EXPECT_EQ(wall->GetDoorCount(), 1);
    EXPECT_EQ(GetCommandManager()->CanRedo(), 1);
    EXPECT_EQ(GetCommandManager()->CanUndo(), 0);
    EXPECT_EQ(IsProjectModified(), 1);

    CWallShape* other = m_room->GetWallAt(1);
    const TslPoint at = other->GetSide()->GetMidPoint();
    CWindowShape* window
        = GetShapeFactory()->CreateWindow(at.x, at.y, 100, 900, 1200, 900, 0, 0, other, m_room);
    Run("Add Window", { Arg(other), Arg(window) });
    EXPECT_EQ(other->GetWindowCount(), 1);
    EXPECT_EQ(GetCommandManager()->CanUndo(), 0);

    CObjectList list;
    list.Add(door);
    Run("Delete Shapes", { Arg(&list) });
    EXPECT_EQ(wall->GetDoorCount(), 0);
    GetCommandManager()->Undo();
    ASSERT_EQ(wall->GetDoorCount(), 1);
    EXPECT_EQ(wall->GetDoorAt(0), door);
    // Dropped while undone: the door is the wall's again and stays.
    GetCommandManager()->Clear();
    EXPECT_EQ(wall->GetDoorAt(0), door);
}

} // namespace
