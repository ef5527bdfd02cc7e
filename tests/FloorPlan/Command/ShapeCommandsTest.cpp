#include "CommandTestSupport.h"

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/CommandGroup.h"
#include "FloorPlan/Command/RotateShapesCommand.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/document/ViewFlags.h"

#include <cmath>
#include <random>

namespace {

using ShapeCommandsTest = CommandModelTest;

TEST_F(ShapeCommandsTest, AddShapesRunsUndoesAndRedoesToTheSamePlan)
{
    CTestRoom* kitchen = MakeRect(0, 0, 4000, 3000);
    auto* note = new CTestBox(TSL_SHAPE_COMMENT, { 0, 0, 100, 100 });
    const auto before = SnapshotModel();
    AddShapes({ kitchen, note });
    const auto after = SnapshotModel();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], "A 26 0,0,4000,3000 area 12000000");

    GetCommandManager()->Undo();
    EXPECT_EQ(SnapshotModel(), before);
    EXPECT_EQ(g_destroyedShapes, 0);
    GetCommandManager()->Redo();
    EXPECT_EQ(SnapshotModel(), after);
    EXPECT_EQ(m_model->GetRoomAt(0, nullptr), kitchen);
}

TEST_F(ShapeCommandsTest, RoomAddedOnLayerAComesBackOnAWhileBStaysCurrent)
{
    CTestRoom* room = MakeRect(0, 0, 1000, 1000);
    AddShapes({ room });
    m_model->SetCurrentLayerObject(m_b);
    GetCommandManager()->Undo();
    GetCommandManager()->Redo();
    EXPECT_EQ(m_a->GetShapesPart()->Find(room), 0);
    EXPECT_EQ(m_b->GetShapesPart()->GetCount(), 0);
    EXPECT_EQ(m_model->GetCurrentLayer(), m_b);
}

TEST_F(ShapeCommandsTest, UndoneAddIsFreedWhenTheRedoHistoryEnds)
{
    AddShapes({ MakeRect(0, 0, 1000, 1000) });
    GetCommandManager()->Undo();
    EXPECT_EQ(g_destroyedShapes, 0);
    AddShapes({ MakeRect(0, 0, 500, 500) });
    EXPECT_EQ(g_destroyedShapes, 1);
}

TEST_F(ShapeCommandsTest, DeleteThenUndoReturnsTheSameRoomToItsOwnLayer)
{
    CTestRoom* hall = MakeRect(0, 0, 2000, 1000, TSL_SHAPE_HALLWAY);
    AddShapes({ hall });
    const auto before = SnapshotModel();
    m_model->Select(hall);
    Run("Delete Shapes", {});
    EXPECT_EQ(m_model->GetRoomCount(nullptr), 0);
    EXPECT_EQ(m_model->GetSelectionCount(), 0);

    // Undone while another floor is current: the room still goes home.
    m_model->SetCurrentLayerObject(m_b);
    GetCommandManager()->Undo();
    EXPECT_EQ(SnapshotModel(), before);
    EXPECT_EQ(m_model->GetRoomAt(0, nullptr), hall);
    EXPECT_EQ(m_model->GetCurrentLayer(), m_b);
    GetCommandManager()->Redo();
    EXPECT_EQ(m_model->GetRoomCount(nullptr), 0);
    EXPECT_EQ(g_destroyedShapes, 0);
}

TEST_F(ShapeCommandsTest, DeletingTheLastRoomMarksTheEstimateInvalidForGood)
{
    CTestRoom* room = MakeRect(0, 0, 2000, 1000);
    CTestRoom* other = MakeRect(3000, 0, 4000, 1000);
    AddShapes({ room, other });
    GetViewFlags()->SetEstimateState(1);
    CObjectList one;
    one.Add(room);
    Run("Delete Shapes", { Arg(&one) });
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 1);
    CObjectList last;
    last.Add(other);
    Run("Delete Shapes", { Arg(&last) });
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 0);
    GetCommandManager()->Undo();
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 0);
}

TEST_F(ShapeCommandsTest, DroppedDeleteFreesWhatItTookAndImagesGoAtOnce)
{
    CTestRoom* room = MakeRect(0, 0, 2000, 1000);
    AddShapes({ room });
    auto* first = new CTestBox(TSL_SHAPE_BACKGROUNDIMAGE, { 0, 0, 10, 10 });
    auto* second = new CTestBox(TSL_SHAPE_BACKGROUNDIMAGE, { 0, 0, 10, 10 });
    auto* locked = new CTestBox(TSL_SHAPE_BACKGROUNDIMAGE, { 0, 0, 10, 10 });
    locked->m_movable = 0;
    m_model->AddBackgroundImage(first);
    m_model->AddBackgroundImage(second);
    m_model->AddBackgroundImage(locked);
    CObjectList list;
    for (CShape* s : std::vector<CShape*> { first, second, locked, room })
        list.Add(s);
    Run("Delete Shapes", { Arg(&list) });
    // Both neighbouring images went; the locked one stays.
    EXPECT_EQ(g_destroyedShapes, 2);
    EXPECT_EQ(m_model->GetBackgroundImageCount(nullptr), 1);
    GetCommandManager()->Clear();
    EXPECT_EQ(g_destroyedShapes, 3);
    EXPECT_EQ(m_model->GetBackgroundImageCount(nullptr), 1);
}

TEST_F(ShapeCommandsTest, MoveTakesOwnersOnceAndImagesOnlyForward)
{
    CTestRoom* room = MakeRect(0, 0, 2000, 1000);
    AddShapes({ room });
    // Two parts of the room selected without it: the room moves once.
    auto* doorA = new CTestBox(TSL_SHAPE_DOOR, { 0, 0, 10, 10 });
    auto* doorB = new CTestBox(TSL_SHAPE_DOOR, { 0, 0, 10, 10 });
    doorA->SetOwner(room);
    doorB->SetOwner(room);
    auto* image = new CTestBox(TSL_SHAPE_BACKGROUNDIMAGE, { 0, 0, 10, 10 });
    m_model->AddBackgroundImage(image);
    m_model->Select(doorA);
    m_model->Select(doorB);
    m_model->Select(image);
    int dock = 0;
    Run("Move Shapes", { 300, -200, Arg(&dock) }, 1);
    EXPECT_EQ(room->GetBoundingRect().left, 300);
    EXPECT_EQ(room->GetBoundingRect().top, -200);
    EXPECT_EQ(image->GetBoundingRect().left, 300);
    GetCommandManager()->Undo();
    EXPECT_EQ(room->GetBoundingRect().left, 0);
    EXPECT_EQ(room->GetBoundingRect().top, 0);
    EXPECT_EQ(image->GetBoundingRect().left, 300);
    m_model->ClearSelection();
    delete doorA;
    delete doorB;
}

// A move by nothing answers not undoable from the start, so it changes
// neither stack.
TEST_F(ShapeCommandsTest, ZeroMoveIsDroppedAndKeepsTheRedoHistory)
{
    CTestRoom* room = MakeRect(0, 0, 2000, 1000);
    AddShapes({ room });
    GetCommandManager()->Undo();
    ASSERT_EQ(GetCommandManager()->CanRedo(), 1);
    int dock = 0;
    Run("Move Shapes", { 0, 0, Arg(&dock) });
    EXPECT_EQ(GetCommandManager()->CanRedo(), 1);
    EXPECT_EQ(GetCommandManager()->CanUndo(), 0);
}

TEST_F(ShapeCommandsTest, RotateAndUndoBringAnOblongRoomBackExactly)
{
    // Turned by a quarter, an oblong's rectangle has another centre; undoing
    // about a recomputed centre would leave it displaced.
    CTestRoom* room = MakeRect(0, 0, 3001, 1000);
    CTestRoom* other = MakeRect(5000, 0, 6000, 777);
    AddShapes({ room, other });
    const auto before = SnapshotModel();
    m_model->Select(room);
    m_model->Select(other);
    Run("Rotate Shapes", { 1 });
    EXPECT_NE(SnapshotModel(), before);
    GetCommandManager()->Undo();
    EXPECT_EQ(SnapshotModel(), before);
    GetCommandManager()->Redo();
    GetCommandManager()->Undo();
    EXPECT_EQ(SnapshotModel(), before);
}

TEST_F(ShapeCommandsTest, RotateDirectionZeroTurnsTheOtherWay)
{
    CTestRoom* left = MakeRect(0, 0, 2000, 1000);
    CTestRoom* right = MakeRect(0, 0, 2000, 1000);
    AddShapes({ left, right });
    CObjectList one;
    one.Add(left);
    CObjectList two;
    two.Add(right);
    double angle = std::asin(1.0) / 2; // 45 degrees
    Run("Rotate Shapes", { 0, Arg(&one), Arg(&angle) });
    Run("Rotate Shapes", { 1, Arg(&two), Arg(&angle) });
    // Turned by -45 and +45 degrees about the same centre: mirror images.
    const TslRect a = left->GetBoundingRect();
    const TslRect b = right->GetBoundingRect();
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
    EXPECT_NE(left->GetSideAt(0)->GetTail().y, right->GetSideAt(0)->GetTail().y);
}

TEST_F(ShapeCommandsTest, RotateLeavesAnOwnedCommentToItsRoom)
{
    CTestRoom* room = MakeRect(0, 0, 2000, 1000);
    AddShapes({ room });
    auto* label = new CTestBox(TSL_SHAPE_COMMENT, { 0, 0, 100, 100 });
    label->SetOwner(room);
    auto* free = new CTestBox(TSL_SHAPE_COMMENT, { 0, 0, 100, 100 });
    EXPECT_EQ(CRotateShapesCommand::IsRotatable(label), 0);
    EXPECT_EQ(CRotateShapesCommand::IsRotatable(free), 1);
    delete label;
    delete free;
}

TEST_F(ShapeCommandsTest, MergeSwapsRoomsAndUndoRestoresTheirLayers)
{
    CTestRoom* west = MakeRect(0, 0, 1000, 1000);
    AddShapes({ west });
    m_model->SetCurrentLayerObject(m_b);
    CTestRoom* east = MakeRect(1000, 0, 2000, 1000);
    AddShapes({ east });
    const auto before = SnapshotModel();
    CTestRoom* merged = MakeRect(0, 0, 2000, 1000);
    CObjectList out;
    out.Add(west);
    out.Add(east);
    CObjectList in;
    in.Add(merged);
    Run("Merge Rooms", { Arg(&out), Arg(&in) });
    EXPECT_EQ(SnapshotModel(), (std::vector<std::string> { "B 26 0,0,2000,1000 area 2000000" }));
    m_model->SetCurrentLayerObject(m_a);
    GetCommandManager()->Undo();
    EXPECT_EQ(SnapshotModel(), before);
    GetCommandManager()->Redo();
    EXPECT_EQ(m_model->GetRoomAt(0, nullptr), merged);
    // Dropped while done: the old rooms are freed, the merged one is the
    // model's.
    GetCommandManager()->Clear();
    EXPECT_EQ(g_destroyedShapes, 2);
    EXPECT_EQ(m_model->GetRoomCount(nullptr), 1);
}

TEST_F(ShapeCommandsTest, MergeDroppedFromTheRedoStackFreesTheMergedRoom)
{
    CTestRoom* west = MakeRect(0, 0, 1000, 1000);
    AddShapes({ west });
    CObjectList out;
    out.Add(west);
    CObjectList in;
    in.Add(MakeRect(0, 0, 1500, 1000));
    Run("Merge Rooms", { Arg(&out), Arg(&in) });
    GetCommandManager()->Undo();
    GetCommandManager()->ClearRedo();
    EXPECT_EQ(g_destroyedShapes, 1);
    EXPECT_EQ(m_model->GetRoomAt(0, nullptr), west);
}

// Many commands, undos and redos, then everything dropped and the model
// cleared: every room made is destroyed exactly once.
TEST_F(ShapeCommandsTest, LongRandomSequenceNeitherLeaksNorFreesTwice)
{
    std::mt19937 random(19);
    int made = 0;
    for (int step = 0; step < 600; ++step) {
        const int roll = static_cast<int>(random() % 8);
        std::vector<CShape*> rooms;
        for (int i = 0; i < m_model->GetRoomCount(nullptr); ++i)
            rooms.push_back(m_model->GetRoomAt(i, nullptr));
        if (roll == 0 || rooms.empty()) {
            const int x = static_cast<int>(random() % 20000);
            AddShapes({ MakeRect(x, 0, x + 1000, 1000) });
            ++made;
        } else if (roll == 1) {
            CObjectList list;
            list.Add(rooms[random() % rooms.size()]);
            Run("Delete Shapes", { Arg(&list) });
        } else if (roll == 2 && rooms.size() >= 2) {
            CObjectList out;
            out.Add(rooms[0]);
            out.Add(rooms[1]);
            CObjectList in;
            in.Add(MakeRect(0, 0, 3000, 1000));
            ++made;
            Run("Merge Rooms", { Arg(&out), Arg(&in) });
        } else if (roll == 3) {
            m_model->ClearSelection();
            m_model->Select(rooms[random() % rooms.size()]);
            int dock = 0;
            Run("Move Shapes", { 100, 50, Arg(&dock) });
            m_model->ClearSelection();
        } else if (roll == 4) {
            m_model->SetCurrentLayerObject(random() % 2 == 0 ? m_a : m_b);
        } else if (roll < 7) {
            GetCommandManager()->Undo();
        } else {
            GetCommandManager()->Redo();
        }
    }
    GetCommandManager()->Clear();
    m_model->ClearModel();
    EXPECT_EQ(g_destroyedShapes, made);
}

} // namespace
