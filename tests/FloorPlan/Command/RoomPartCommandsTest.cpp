#include "CommandTestSupport.h"

#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "core/SystemSetting.h"

#include <random>

namespace {

CObjectList* CornerList(std::vector<TslPoint>& corners, CObjectList& list)
{
    for (TslPoint& p : corners)
        list.Add(&p);
    return &list;
}

CHoleShape* MakeHole(TslRect r, CShape* parent, CShape* owner)
{
    std::vector<TslPoint> corners
        = { { r.left, r.top }, { r.right, r.top }, { r.right, r.bottom }, { r.left, r.bottom } };
    CObjectList list;
    return GetShapeFactory()->CreateHole(0, 0, CornerList(corners, list), parent, owner);
}

// A hole in the middle of the area and one over its top-left corner, which
// notches it without cutting it in two.
TslRect Middle(TslRect r)
{
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    return { cx - 200, cy - 200, cx + 200, cy + 200 };
}

TslRect OverCorner(TslRect r)
{
    return { r.left - 200, r.top - 200, r.left + 200, r.top + 200 };
}

// One real room, 10 m by 8 m, on layer A, with empty command stacks.
class RoomPartCommandsTest : public CommandModelTest {
protected:
    void SetUp() override
    {
        CommandModelTest::SetUp();
        m_room = MakeRoom(0, 0, 10000, 8000);
        AddShapes({ m_room });
        GetCommandManager()->Clear();
        m_wall = m_room->GetWallAt(0);
        ASSERT_NE(m_wall, nullptr);
    }
    void TearDown() override
    {
        GetSystemSetting()->SetAutoAlign(1);
        CommandModelTest::TearDown();
    }
    void Delete(std::vector<CShape*> shapes)
    {
        CObjectList list;
        for (CShape* s : shapes)
            list.Add(s);
        Run("Delete Shapes", { Arg(&list) });
    }
    CDoorShape* PlaceDoor(CWallShape* wall, CRoomShape* room)
    {
        const TslPoint mid = wall->GetSide()->GetMidPoint();
        CDoorShape* door = GetShapeFactory()->CreateDoor(mid.x, mid.y, 100, 900, 2000, 0, room, wall);
        Run("Add Door", { Arg(wall), Arg(door) });
        return door;
    }

    CRoomShape* m_room = nullptr;
    CWallShape* m_wall = nullptr;
};

// What a wall deletion touches: use, holes on the wall and door states.
struct CWallState {
    int used;
    std::vector<CHoleShape*> holes;
    std::vector<int> doorStates;
    bool operator==(const CWallState&) const = default;
};

CWallState StateOf(CWallShape* wall)
{
    CWallState state { wall->GetUsed(), {}, {} };
    for (int i = 0; i < wall->GetHoleCount(); ++i)
        state.holes.push_back(wall->GetHoleAt(i));
    for (int i = 0; i < wall->GetDoorCount(); ++i)
        state.doorStates.push_back(wall->GetDoorAt(i)->GetDoorState());
    return state;
}

TEST_F(RoomPartCommandsTest, DeletedWallLetsGoOfTheHolesItDoesNotKeepAndSetsItsDoorsState)
{
    const TslRect face = m_wall->GetWallOutlinePolygon()->GetBoundingRect();
    CHoleShape* inside = MakeHole(Middle(face), m_wall, m_room);
    CHoleShape* notch = MakeHole(OverCorner(face), m_wall, m_room);
    ASSERT_EQ(m_wall->AddHole(inside), 1);
    ASSERT_EQ(m_wall->AddHole(notch), 1);
    PlaceDoor(m_wall, m_room);
    ASSERT_EQ(m_wall->GetDoorCount(), 1);
    m_model->Select(notch);
    const CWallState before = StateOf(m_wall);
    const auto plan = SnapshotModel();

    Delete({ m_wall });
    const CWallState deleted { 0, { inside }, { 1 } };
    EXPECT_EQ(StateOf(m_wall), deleted);
    EXPECT_EQ(m_model->GetSelectionCount(), 0);
    GetCommandManager()->Undo();
    EXPECT_EQ(StateOf(m_wall).used, 1);
    EXPECT_EQ(StateOf(m_wall).doorStates, before.doorStates);
    ASSERT_EQ(m_wall->GetHoleCount(), 2);
    EXPECT_EQ(SnapshotModel(), plan);
    GetCommandManager()->Redo();
    EXPECT_EQ(StateOf(m_wall), deleted);
    // Dropped while done: the notch is the command's and goes with it.
    GetCommandManager()->Clear();
    EXPECT_EQ(StateOf(m_wall), deleted);
}

// A door whose state was set keeps it through delete and undo; a section and
// its wall, or a wall and one of its layers, in one delete still give the
// doors their own state back.
TEST_F(RoomPartCommandsTest, UndoGivesEveryDoorItsOwnStateHoweverTheWallWasNamed)
{
    CDoorShape* door = PlaceDoor(m_wall, m_room);
    struct Case {
        const char* name;
        std::vector<CShape*> shapes;
    };
    CShape* section = m_wall->GetWallSection();
    ASSERT_NE(section, nullptr);
    const std::vector<Case> cases = {
        { "wall", { m_wall } },
        { "section and wall", { section, m_wall } },
        { "wall twice", { m_wall, m_wall } },
    };
    for (const Case& c : cases) {
        for (uint16_t state : { 0, 1 }) {
            door->SetDoorState(state);
            Delete(c.shapes);
            EXPECT_EQ(door->GetDoorState(), 1) << c.name;
            GetCommandManager()->Undo();
            EXPECT_EQ(door->GetDoorState(), state) << c.name;
            EXPECT_EQ(m_wall->GetUsed(), 1) << c.name;
            GetCommandManager()->Redo();
            GetCommandManager()->Undo();
            EXPECT_EQ(door->GetDoorState(), state) << c.name;
            GetCommandManager()->Clear();
        }
    }
}

// Undoing the deletion of a wall that was already out of use does not put it
// in use.
TEST_F(RoomPartCommandsTest, WallAndCeilingAlreadyOutOfUseStayOutOfUse)
{
    m_wall->SetUsed(0);
    CCeilingShape* ceiling = m_room->GetCeiling();
    ceiling->SetUsed(0);
    Delete({ m_wall, ceiling });
    GetCommandManager()->Undo();
    EXPECT_EQ(m_wall->GetUsed(), 0);
    EXPECT_EQ(ceiling->GetUsed(), 0);
}

TEST_F(RoomPartCommandsTest, DeletedCeilingLetsGoOfTheHolesItDoesNotKeep)
{
    CCeilingShape* ceiling = m_room->GetCeiling();
    const TslRect area = ceiling->GetPlanRegion()->GetBoundingRect();
    CHoleShape* inside = MakeHole(Middle(area), ceiling, m_room);
    CHoleShape* notch = MakeHole(OverCorner(area), ceiling, m_room);
    ASSERT_EQ(ceiling->AddHole(inside), 1);
    ASSERT_EQ(ceiling->AddHole(notch), 1);
    ASSERT_EQ(ceiling->GetHoleCount(), 2);
    const double area0 = ceiling->GetPlanRegion()->GetArea();

    Delete({ ceiling });
    EXPECT_EQ(ceiling->GetUsed(), 0);
    ASSERT_EQ(ceiling->GetHoleCount(), 1);
    EXPECT_EQ(ceiling->GetHoleAt(0), inside);
    GetCommandManager()->Undo();
    EXPECT_EQ(ceiling->GetUsed(), 1);
    EXPECT_EQ(ceiling->GetHoleCount(), 2);
    EXPECT_DOUBLE_EQ(ceiling->GetPlanRegion()->GetArea(), area0);
    GetCommandManager()->Redo();
    EXPECT_EQ(ceiling->GetHoleCount(), 1);
    GetCommandManager()->Clear();
}

// A room set down beside another snaps onto it, and the door of the shared
// wall is copied through the opening: the copy carries the source's state
// and is marked as a dock door.
TEST_F(RoomPartCommandsTest, CopiedDockDoorTakesTheSourcesStateAndIsMarked)
{
    GetSystemSetting()->SetAutoAlign(1);
    CWallShape* right = nullptr;
    for (int i = 0; i < m_room->GetWallCount(); ++i) {
        CWallShape* wall = m_room->GetWallAt(i);
        if (wall->GetSide()->GetHead().x == 10000 && wall->GetSide()->GetTail().x == 10000)
            right = wall;
    }
    ASSERT_NE(right, nullptr);
    CDoorShape* source = PlaceDoor(right, m_room);
    source->SetDoorState(1);

    CRoomShape* neighbour = MakeRoom(10300, 0, 16000, 8000);
    AddShapes({ neighbour });
    CDoorShape* copy = nullptr;
    for (int i = 0; i < neighbour->GetWallCount(); ++i) {
        CWallShape* wall = neighbour->GetWallAt(i);
        if (wall->GetDoorCount() > 0)
            copy = wall->GetDoorAt(0);
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->IsDockDoor(), 1);
    EXPECT_EQ(copy->GetDoorState(), 1);
    EXPECT_EQ(source->IsDockDoor(), 0);
    EXPECT_EQ(source->GetLink(), copy->GetLink());

    // Moved away with auto-align off, the neighbour loses the copy and the
    // source is left unpaired; undo moves it back without a copy.
    GetSystemSetting()->SetAutoAlign(0);
    m_model->Select(neighbour);
    int dock = 1;
    Run("Move Shapes", { 5000, 0, Arg(&dock) });
    int doors = 0;
    for (int i = 0; i < neighbour->GetWallCount(); ++i)
        doors += neighbour->GetWallAt(i)->GetDoorCount();
    EXPECT_EQ(doors, 0);
    EXPECT_EQ(source->GetLink(), nullptr);
    EXPECT_EQ(right->GetDoorCount(), 1);
    GetCommandManager()->Undo();
    EXPECT_EQ(source->GetLink(), nullptr);
    m_model->ClearSelection();
}

// A deleted window leaves its wall and comes back on undo; dropped while
// done, the command frees it.
TEST_F(RoomPartCommandsTest, DeletedWindowLeavesItsWallUntilUndo)
{
    const TslPoint at = m_wall->GetSide()->GetMidPoint();
    CWindowShape* window
        = GetShapeFactory()->CreateWindow(at.x, at.y, 100, 900, 1200, 900, 0, 0, m_wall, m_room);
    Run("Add Window", { Arg(m_wall), Arg(window) });
    ASSERT_EQ(m_wall->GetWindowCount(), 1);
    Delete({ window });
    EXPECT_EQ(m_wall->GetWindowCount(), 0);
    GetCommandManager()->Undo();
    EXPECT_EQ(m_wall->GetWindowAt(0), window);
    GetCommandManager()->Redo();
    EXPECT_EQ(m_wall->GetWindowCount(), 0);
    GetCommandManager()->Clear();
}

// Undoing an added room takes its selected parts out of the selection
// before the room leaves the model; other selected shapes stay selected.
TEST_F(RoomPartCommandsTest, UndoneAddDeselectsTheRoomsParts)
{
    GetSystemSetting()->SetAutoAlign(0);
    CRoomShape* added = MakeRoom(20000, 0, 26000, 5000);
    AddShapes({ added });
    m_model->Select(added->GetWallAt(0));
    m_model->Select(m_wall);
    GetCommandManager()->Undo();
    ASSERT_EQ(m_model->GetSelectionCount(), 1);
    EXPECT_EQ(m_model->GetSelectedAt(0), m_wall);
    m_model->ClearSelection();
}

// The room's door on its right wall, and the neighbour set down beside it
// with the copy of that door in its facing wall.
struct CDockedRooms {
    CWallShape* wall = nullptr;
    CDoorShape* source = nullptr;
    CRoomShape* neighbour = nullptr;
    CDoorShape* copy = nullptr;
};

int DoorCount(CRoomShape* room)
{
    int doors = 0;
    for (int i = 0; i < room->GetWallCount(); ++i)
        doors += room->GetWallAt(i)->GetDoorCount();
    return doors;
}

class DockedRoomCommandsTest : public RoomPartCommandsTest {
protected:
    void SetUp() override
    {
        RoomPartCommandsTest::SetUp();
        GetSystemSetting()->SetAutoAlign(1);
        for (int i = 0; i < m_room->GetWallCount(); ++i) {
            CWallShape* wall = m_room->GetWallAt(i);
            if (wall->GetSide()->GetHead().x == 10000 && wall->GetSide()->GetTail().x == 10000)
                m_docked.wall = wall;
        }
        ASSERT_NE(m_docked.wall, nullptr);
        m_docked.source = PlaceDoor(m_docked.wall, m_room);
        m_docked.neighbour = MakeRoom(10300, 0, 16000, 8000);
        AddShapes({ m_docked.neighbour });
        for (int i = 0; i < m_docked.neighbour->GetWallCount(); ++i) {
            CWallShape* wall = m_docked.neighbour->GetWallAt(i);
            if (wall->GetDoorCount() > 0)
                m_docked.copy = wall->GetDoorAt(0);
        }
        ASSERT_NE(m_docked.copy, nullptr);
        GetCommandManager()->Clear();
    }

    CDockedRooms m_docked;
};

// Both ends of a pair deleted together: the copy goes with its source and is
// not touched again as an entry of its own; undo makes a fresh copy.
TEST_F(DockedRoomCommandsTest, DeletingBothEndsOfAPairTogetherTakesTheCopyOnce)
{
    Delete({ m_docked.source, m_docked.copy });
    EXPECT_EQ(m_docked.wall->GetDoorCount(), 0);
    EXPECT_EQ(DoorCount(m_docked.neighbour), 0);
    GetCommandManager()->Undo();
    EXPECT_EQ(m_docked.wall->GetDoorCount(), 1);
    EXPECT_EQ(DoorCount(m_docked.neighbour), 1);
    EXPECT_NE(m_docked.source->GetLink(), nullptr);
    GetCommandManager()->Redo();
    EXPECT_EQ(DoorCount(m_docked.neighbour), 0);
    GetCommandManager()->Undo();
    GetCommandManager()->Clear();
}

// Both ends selected when the copy has become stale: the copy is dropped
// through its source's room and is not looked at again as a selected shape.
TEST_F(DockedRoomCommandsTest, StaleCopyThatIsSelectedIsDroppedOnce)
{
    GetSystemSetting()->SetAutoAlign(0);
    m_model->Select(m_docked.copy);
    int dock = 0;
    Run("Move Shapes", { 200, 0, Arg(&dock) });
    m_model->ClearSelection();
    m_model->Select(m_docked.source);
    m_model->Select(m_docked.copy);
    Run("Add Dock Door", { 0, 0 });
    EXPECT_EQ(DoorCount(m_docked.neighbour), 0);
    ASSERT_EQ(m_model->GetSelectionCount(), 1);
    EXPECT_EQ(m_model->GetSelectedAt(0), m_docked.source);
    m_model->ClearSelection();
}

// A window of the shared wall is copied through, and joining the rooms
// again copies nothing twice, either way.
TEST_F(DockedRoomCommandsTest, JoiningAgainCopiesNoOpeningTwice)
{
    const TslPoint at { 10000, 6000 };
    CWindowShape* window
        = GetShapeFactory()->CreateWindow(at.x, at.y, 100, 900, 1200, 900, 0, 0, m_docked.wall, m_room);
    Run("Add Window", { Arg(m_docked.wall), Arg(window) });
    ASSERT_EQ(m_docked.wall->GetWindowCount(), 1);
    auto windowsOf = [](CRoomShape* room) {
        int windows = 0;
        for (int i = 0; i < room->GetWallCount(); ++i)
            windows += room->GetWallAt(i)->GetWindowCount();
        return windows;
    };
    m_model->Select(m_docked.neighbour);
    for (int run = 0; run < 2; ++run) {
        Run("Add Dock Door", { 0, 0 });
        EXPECT_EQ(windowsOf(m_docked.neighbour), 1);
        EXPECT_EQ(DoorCount(m_docked.neighbour), 1);
        EXPECT_EQ(m_docked.wall->GetWindowCount(), 1);
        EXPECT_EQ(m_docked.wall->GetDoorCount(), 1);
    }
    EXPECT_EQ(GetCommandManager()->CanUndo(), 0);
    m_model->ClearSelection();
}

// Dragging the copied door drags its room, and the dock-door step then drops
// the copy, which no longer matches its source. The move and a turn issued
// on the door before it must still undo and redo without the door.
TEST_F(DockedRoomCommandsTest, CommandsNamingADroppedCopyStillUndoAndRedo)
{
    GetSystemSetting()->SetAutoAlign(0);
    const auto before = SnapshotModel();
    m_model->Select(m_docked.copy);
    Run("Rotate Shapes", { 1 });
    int dock = 1;
    Run("Move Shapes", { 5000, 0, Arg(&dock) });
    EXPECT_EQ(DoorCount(m_docked.neighbour), 0);
    const auto moved = SnapshotModel();
    EXPECT_NE(moved, before);
    GetCommandManager()->Undo();
    GetCommandManager()->Undo();
    EXPECT_EQ(SnapshotModel(), before);
    GetCommandManager()->Redo();
    GetCommandManager()->Redo();
    EXPECT_EQ(SnapshotModel(), moved);
    m_model->ClearSelection();
}

TEST_F(RoomPartCommandsTest, MergedRoomHasItsLayoutFlagClearedOnEveryRun)
{
    CRoomShape* merged = MakeRoom(0, 0, 12000, 8000);
    CPlanRegionShape* region = merged->GetFloor()->GetPlanRegion();
    ASSERT_EQ(region->GetLayoutDirty(), 1);
    CObjectList out;
    out.Add(m_room);
    CObjectList in;
    in.Add(merged);
    Run("Merge Rooms", { Arg(&out), Arg(&in) });
    EXPECT_EQ(region->GetLayoutDirty(), 0);
    region->SetLayoutDirty(1);
    GetCommandManager()->Undo();
    EXPECT_EQ(region->GetLayoutDirty(), 1);
    EXPECT_EQ(m_model->GetRoomAt(0, nullptr), m_room);
    GetCommandManager()->Redo();
    EXPECT_EQ(region->GetLayoutDirty(), 0);
    EXPECT_EQ(m_model->GetRoomAt(0, nullptr), merged);
}

// A room that counts the requests for its floor made while a floor update
// was pending.
class CCountingRoom : public CRoomShape {
public:
    CCountingRoom(int x, int y, CObjectList* corners)
        : CRoomShape(x, y, corners, nullptr, 26)
    {
    }
    CFloorShape* GetFloor() override
    {
        if (IsFloorUpdatePending() != 0)
            ++m_pendingRequests;
        return CRoomShape::GetFloor();
    }
    int m_pendingRequests = 0;
};

TEST_F(RoomPartCommandsTest, AddedWindowHasTheRoomBringItsFloorUpToDate)
{
    std::vector<TslPoint> corners = { { 20000, 0 }, { 26000, 0 }, { 26000, 5000 }, { 20000, 5000 } };
    CObjectList list;
    auto* room = new CCountingRoom(0, 0, CornerList(corners, list));
    AddShapes({ room });
    CWallShape* wall = room->GetWallAt(0);
    const TslPoint at = wall->GetSide()->GetMidPoint();
    CWindowShape* window = GetShapeFactory()->CreateWindow(at.x, at.y, 100, 900, 1200, 900, 0, 0, wall, room);
    room->m_pendingRequests = 0;
    Run("Add Window", { Arg(wall), Arg(window) });
    EXPECT_EQ(wall->GetWindowCount(), 1);
    EXPECT_EQ(room->m_pendingRequests, 1);
    EXPECT_EQ(room->IsFloorUpdatePending(), 0);
}

TEST_F(RoomPartCommandsTest, UndoneCornerMoveLeavesFloorAndCeilingDueForAnUpdate)
{
    CPolygonShape* outline = m_room->GetFloor()->GetFloorRegion();
    const auto [top, right] = SidesMeetingAt(outline, { 10000, 0 });
    ASSERT_NE(top, nullptr);
    ASSERT_NE(right, nullptr);
    m_room->SetSpareFlag(5);
    const auto before = SnapshotModel();
    Run("Move Point", { 11000, -500, 0, Arg(top), 1, Arg(right) });
    EXPECT_EQ(m_room->IsCeilingUpdatePending(), 0);
    GetCommandManager()->Undo();
    EXPECT_EQ(SnapshotModel(), before);
    EXPECT_EQ(m_room->IsCeilingUpdatePending(), 1);
    EXPECT_EQ(m_room->GetSpareFlag(), 0);
    m_room->GetCeiling();
    EXPECT_EQ(m_room->IsCeilingUpdatePending(), 0);
}

} // namespace

namespace {

// Later edits that name what a notch made: its sides, the wall on one of
// them, a door in that wall.
enum class NotchEdit { DeleteWall, DeleteDoor, MoveCorner };

class NotchHistoryTest : public RoomPartCommandsTest, public ::testing::WithParamInterface<NotchEdit> { };

// Undoing a notch takes its sides out of the outline and the room lets go of
// their walls; a redo cuts afresh. The edits made after the notch would be
// redone on shapes that no longer exist, so their redo history ends there,
// while the notch itself can still be redone.
TEST_P(NotchHistoryTest, UndoingANotchEndsTheRedoOfEditsMadeOnIt)
{
    CFloorShape* floor = m_room->GetFloor();
    CPolygonShape* outline = floor->GetFloorRegion();
    Run("Add Hole", { Arg(floor), Arg(MakeHole({ 4000, -500, 6000, 500 }, floor, m_room)) });
    const int notchedSides = outline->GetSideCount();
    ASSERT_GT(notchedSides, 4);
    CWallShape* bottom = nullptr;
    for (int i = 0; i < m_room->GetWallCount(); ++i) {
        CWallShape* wall = m_room->GetWallAt(i);
        if (wall->GetSide()->GetHead().y == 500 && wall->GetSide()->GetTail().y == 500)
            bottom = wall;
    }
    ASSERT_NE(bottom, nullptr);
    switch (GetParam()) {
    case NotchEdit::DeleteWall:
        Delete({ bottom });
        break;
    case NotchEdit::DeleteDoor:
        Delete({ PlaceDoor(bottom, m_room) });
        break;
    case NotchEdit::MoveCorner: {
        std::vector<std::intptr_t> values = { 4000, 700 };
        for (int i = 0; i < outline->GetSideCount(); ++i) {
            CLineShape* side = outline->GetSideAt(i);
            if (side->GetTail().x == 4000 && side->GetTail().y == 500)
                values.insert(values.end(), { 0, Arg(side) });
            if (side->GetHead().x == 4000 && side->GetHead().y == 500)
                values.insert(values.end(), { 1, Arg(side) });
        }
        ASSERT_EQ(values.size(), 6u);
        Run("Move Point", values);
        break;
    }
    }
    ASSERT_EQ(GetCommandManager()->GetUndoCount(), 2);
    GetCommandManager()->Undo();
    GetCommandManager()->Undo();
    EXPECT_EQ(outline->GetSideCount(), 4);
    EXPECT_EQ(GetCommandManager()->GetRedoCount(), 1);
    GetCommandManager()->Redo();
    EXPECT_EQ(outline->GetSideCount(), notchedSides);
    EXPECT_EQ(GetCommandManager()->CanRedo(), 0);
    GetCommandManager()->Undo();
    GetCommandManager()->Clear();
}

INSTANTIATE_TEST_SUITE_P(RoomPartCommands, NotchHistoryTest,
    ::testing::Values(NotchEdit::DeleteWall, NotchEdit::DeleteDoor, NotchEdit::MoveCorner),
    [](const ::testing::TestParamInfo<NotchEdit>& info) {
        switch (info.param) {
        case NotchEdit::DeleteWall:
            return std::string("DeleteWall");
        case NotchEdit::DeleteDoor:
            return std::string("DeleteDoor");
        case NotchEdit::MoveCorner:
            return std::string("MoveCorner");
        }
        return std::string();
    });

} // namespace

namespace {

// Real rooms side by side, with doors, windows, holes, notches, outline
// edits, wall, section and ceiling deletions, merges, turns and moves with
// and without joining, undone and redone at random: every shape a kept command names must still exist
// whenever the command runs (checked under a memory checker).
TEST_F(RoomPartCommandsTest, LongRandomEditSequenceOnRealRoomsStaysSound)
{
    std::mt19937 random(6);
    auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    for (int step = 0; step < 400; ++step) {
        std::vector<CRoomShape*> rooms;
        for (int i = 0; i < m_model->GetRoomCount(nullptr); ++i)
            if (auto* room = dynamic_cast<CRoomShape*>(m_model->GetRoomAt(i, nullptr)))
                rooms.push_back(room);
        const int roll = pick(26);
        GetSystemSetting()->SetAutoAlign(pick(2));
        m_model->ClearSelection();
        if (rooms.empty() || roll == 0) {
            const int x = pick(4) * 10300;
            AddShapes({ MakeRoom(x, 0, x + 10000, 8000) });
            continue;
        }
        CRoomShape* room = rooms[static_cast<std::size_t>(pick(static_cast<int>(rooms.size())))];
        CFloorShape* floor = room->GetFloor();
        CWallShape* wall = room->GetWallCount() > 0 ? room->GetWallAt(pick(room->GetWallCount())) : nullptr;
        const TslRect box = room->GetBoundingRect();
        if (roll == 1 && wall != nullptr && wall->GetUsed() != 0) {
            PlaceDoor(wall, room);
        } else if (roll == 2 && wall != nullptr && wall->GetUsed() != 0) {
            const TslPoint at = wall->GetSide()->GetMidPoint();
            CWindowShape* window
                = GetShapeFactory()->CreateWindow(at.x + 1000, at.y, 100, 900, 1200, 900, 0, 0, wall, room);
            Run("Add Window", { Arg(wall), Arg(window) });
        } else if (roll == 3 && wall != nullptr) {
            std::vector<CShape*> shapes = { wall };
            if (wall->GetDoorCount() > 0 && pick(2) == 0)
                shapes.push_back(wall->GetDoorAt(0));
            if (wall->GetWindowCount() > 0 && pick(2) == 0)
                shapes.push_back(wall->GetWindowAt(0));
            Delete(pick(2) == 0 ? shapes : std::vector<CShape*>(shapes.begin() + 1, shapes.end()));
        } else if (roll == 4 && floor != nullptr) {
            // Inside, or across the top edge.
            const int x = box.left + 1000 + pick(7) * 1000;
            const int y = pick(2) == 0 ? box.top + 2000 + pick(4) * 500 : box.top - 500;
            Run("Add Hole", { Arg(floor), Arg(MakeHole({ x, y, x + 1500, y + 1000 }, floor, room)) });
        } else if (roll == 5 && floor != nullptr && floor->GetHoleCount() > 0) {
            CShape* hole = floor->GetHoleAt(pick(floor->GetHoleCount()));
            if (pick(2) == 0) {
                Run("delete hole", { Arg(hole) });
            } else {
                TslPoint offset { pick(3) * 700 - 700, pick(3) * 700 - 700 };
                Run("Move Hole", { Arg(hole), Arg(&offset) });
            }
        } else if (roll == 6 && floor != nullptr) {
            CPolygonShape* outline = floor->GetFloorRegion();
            const int count = outline->GetSideCount();
            if (count >= 3) {
                const int i = pick(count);
                CLineShape* side = outline->GetSideAt(i);
                CLineShape* next = outline->GetSideAt((i + 1) % count);
                const TslPoint corner = side->GetTail();
                Run("Move Point",
                    { corner.x + pick(3) * 300 - 300, corner.y + pick(3) * 300 - 300, 0, Arg(side), 1,
                        Arg(next) });
            }
        } else if (roll == 7) {
            for (int i = 0; i < room->GetWallCount(); ++i) {
                if (room->GetWallAt(i)->GetDoorCount() > 0)
                    m_model->Select(room->GetWallAt(i)->GetDoorAt(0));
            }
            if (pick(2) == 0)
                m_model->Select(room);
            int dock = pick(2);
            Run("Move Shapes", { pick(3) * 300 - 300, pick(2) * 300, Arg(&dock) }, pick(2));
        } else if (roll == 8) {
            m_model->Select(room);
            Run("Rotate Shapes", { pick(2) });
        } else if (roll == 9) {
            Delete({ room });
        } else if (roll < 12) {
            GetCommandManager()->Undo();
        } else if (roll < 14) {
            GetCommandManager()->Redo();
        } else if (roll == 14 && floor != nullptr) {
            CPolygonShape* outline = floor->GetFloorRegion();
            const int count = outline->GetSideCount();
            const int i = pick(count);
            CLineShape* side = outline->GetSideAt(i);
            Run("Move Side",
                { pick(3) * 300 - 300, pick(3) * 300 - 300, Arg(side),
                    Arg(outline->GetSideAt((i + count - 1) % count)),
                    Arg(outline->GetSideAt((i + 1) % count)) });
        } else if (roll == 15 && floor != nullptr) {
            CPolygonShape* outline = floor->GetFloorRegion();
            double height = pick(3) * 400.0 - 400.0;
            Run("Arc Side", { Arg(outline->GetSideAt(pick(outline->GetSideCount()))), Arg(&height) });
        } else if (roll == 16 && room->GetCeiling() != nullptr) {
            Delete({ room->GetCeiling() });
        } else if (roll == 17 && rooms.size() >= 2) {
            CObjectList out;
            out.Add(rooms[0]);
            out.Add(rooms[1]);
            CObjectList in;
            in.Add(MakeRoom(box.left, 0, box.left + 12000, 8000));
            Run("Merge Rooms", { Arg(&out), Arg(&in) });
        } else if (roll == 18) {
            m_model->SetCurrentLayerObject(pick(2) == 0 ? m_a : m_b);
        } else if (roll == 19) {
            std::vector<CShape*> shapes;
            for (CRoomShape* r : rooms) {
                for (int i = 0; i < r->GetWallCount(); ++i) {
                    CWallShape* w = r->GetWallAt(i);
                    for (int d = 0; d < w->GetDoorCount(); ++d)
                        if (pick(2) == 0)
                            shapes.push_back(w->GetDoorAt(d));
                }
            }
            Delete(shapes);
        } else if (roll == 20) {
            GetCommandManager()->EndGroup();
        } else if (roll == 21 && wall != nullptr && wall->GetWallSection() != nullptr) {
            Delete({ wall->GetWallSection(), wall });
        } else if (roll == 22) {
            std::vector<CShape*> shapes = { room };
            if (wall != nullptr && wall->GetDoorCount() > 0)
                shapes.push_back(wall->GetDoorAt(0));
            Delete(shapes);
        } else if (roll == 23) {
            // Doors of several rooms, copies among them, turned or dragged.
            for (CRoomShape* r : rooms)
                for (int i = 0; i < r->GetWallCount(); ++i)
                    for (int d = 0; d < r->GetWallAt(i)->GetDoorCount(); ++d)
                        if (pick(3) == 0)
                            m_model->Select(r->GetWallAt(i)->GetDoorAt(d));
            if (pick(2) == 0) {
                double angle = 0.3;
                Run("Rotate Shapes", { pick(2), 0, Arg(&angle) });
            } else {
                int dock = 1;
                Run("Move Shapes", { pick(3) * 300 - 300, pick(3) * 200, Arg(&dock) }, 1);
            }
        } else if (roll == 24) {
            m_model->Select(room);
            Run("Center Pattern", {});
        } else if (roll == 25 && floor != nullptr && floor->GetHoleCount() > 0) {
            double height = 300.0;
            Run("Arc Side",
                { Arg(static_cast<CHoleShape*>(floor->GetHoleAt(0))->GetOutline()->GetSideAt(0)),
                    Arg(&height) });
        }
    }
    m_model->ClearSelection();
    GetCommandManager()->Clear();
}

} // namespace
