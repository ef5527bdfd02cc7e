#include "FloorPlan/State/AddWindowState.h"
#include "FloorPlan/State/DeleteHoleState.h"
#include "FloorPlan/State/DimensionState.h"
#include "FloorPlan/State/DoorDragState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "FloorPlan/State/RectHoleState.h"
#include "FloorPlan/State/WindowDragState.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "widgets/LineItemCombo.h"
#include "core/SystemSetting.h"
#include "materials/LineItem.h"
#include "materials/LineItemDatabase.h"
#include "projectfile/ProjectState.h"
#include "projectfile/RoomModelXml.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLWriter.h"
#include "support/ScriptedDialogRunner.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TslPoint Centre(CShape* shape)
{
    const TslRect box = shape->GetBoundingRect();
    return { (box.left + box.right) / 2, (box.top + box.bottom) / 2 };
}

// The wall of the room on its top side (y smallest).
CWallShape* TopWall(CRoomShape* room)
{
    CWallShape* top = nullptr;
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CLineShape* side = room->GetWallAt(i)->GetSide();
        if (side->GetHead().y == side->GetTail().y
            && (top == nullptr || side->GetHead().y < top->GetSide()->GetHead().y)) {
            top = room->GetWallAt(i);
        }
    }
    return top;
}

CWindowShape* AddWindowOn(CRoomShape* room, int along)
{
    CWallShape* wall = TopWall(room);
    const TslPoint head = wall->GetSide()->GetHead();
    const TslPoint tail = wall->GetSide()->GetTail();
    const int x = std::min(head.x, tail.x) + along;
    CWindowShape* window = GetShapeFactory()->CreateWindow(x, head.y, 1524, 6096, 4572, 9144, 0, 0, wall, room);
    wall->AddWindow(window);
    return window;
}

class OpeningStatesTest : public ::testing::Test {
protected:
    void SetUp() override { SetProjectModified(0); }

    CPlanSimulation m_plan;
};

enum class Holder { Room, Stairway, GroupedRoom };

struct WindowDragCase {
    const char* name;
    Holder holder;
};

class WindowDrag : public OpeningStatesTest, public ::testing::WithParamInterface<WindowDragCase> { };

TEST_P(WindowDrag, AWindowDraggedAlongItsWallMovesByTheDragAndMarksTheProject)
{
    CRoomShape* room = nullptr;
    switch (GetParam().holder) {
    case Holder::Room:
        room = m_plan.AddRoom(10000, 10000, 60000, 40000);
        break;
    case Holder::Stairway: {
        CStairwayShape* stairway = GetShapeFactory()->CreateStairway(10000, 10000, 60000, 40000, 30000, 12);
        GetModelManager()->AddStairway(stairway);
        room = stairway;
        break;
    }
    case Holder::GroupedRoom: {
        room = m_plan.AddRoom(10000, 10000, 60000, 40000);
        CRoomShape* other = m_plan.AddRoom(100000, 10000, 20000, 20000);
        GetModelManager()->AddRoomGroup(room->GroupWith(other));
        break;
    }
    }
    ASSERT_NE(TopWall(room), nullptr);
    CWindowShape* window = AddWindowOn(room, 20000);
    const TslRect before = window->GetBoundingRect();
    const TslPoint grab = Centre(window);

    GetStateDrawMgr()->SetState(GetWindowDragState(), 0);
    m_plan.Press(grab);
    ASSERT_EQ(GetWindowDragState()->GetOpening(), window);
    const TslPoint to { grab.x + 5000, TopWall(room)->GetSide()->GetHead().y };
    m_plan.MoveTo(to);
    m_plan.Release(to);

    EXPECT_TRUE(m_plan.InSelectState());
    EXPECT_EQ(window->GetParent(), TopWall(room));
    EXPECT_EQ(window->GetBoundingRect().left, before.left + 5000);
    EXPECT_EQ(window->GetBoundingRect().right, before.right + 5000);
    EXPECT_EQ(IsProjectModified(), 1) << "closing asks to save the moved window";
}

INSTANTIATE_TEST_SUITE_P(Holders, WindowDrag,
    ::testing::Values(WindowDragCase { "Room", Holder::Room }, WindowDragCase { "Stairway", Holder::Stairway },
        WindowDragCase { "GroupedRoom", Holder::GroupedRoom }),
    [](const ::testing::TestParamInfo<WindowDragCase>& info) { return info.param.name; });

TEST_F(OpeningStatesTest, AWindowDragThatFindsNoWindowOnlyEnds)
{
    m_plan.AddRoom(10000, 10000, 60000, 40000);
    GetStateDrawMgr()->SetState(GetWindowDragState(), 0);
    m_plan.Press({ 200000, 200000 });
    m_plan.MoveTo({ 210000, 200000 });
    m_plan.Render();
    m_plan.Release({ 210000, 200000 });
    EXPECT_TRUE(m_plan.InSelectState());
    EXPECT_EQ(IsProjectModified(), 0);
}

TEST_F(OpeningStatesTest, ADoorDroppedAwayFromEveryWallStaysWhereItWas)
{
    CRoomShape* room = m_plan.AddRoom(10000, 10000, 60000, 40000);
    CWallShape* wall = TopWall(room);
    const TslPoint mid = wall->GetSide()->GetMidPoint();
    CDoorShape* door = GetShapeFactory()->CreateDoor(mid.x, mid.y, 1524, 9144, 20320, 0, room, wall);
    wall->AddDoor(door, nullptr);
    const TslRect before = door->GetBoundingRect();

    m_plan.Click(Centre(room));
    m_plan.Press(Centre(door));
    ASSERT_EQ(m_plan.ActiveState(), GetDoorDragState());
    m_plan.MoveTo({ 40000, 30000 });
    m_plan.Release({ 40000, 30000 });
    EXPECT_TRUE(m_plan.InSelectState());
    EXPECT_EQ(door->GetBoundingRect(), before);
    EXPECT_EQ(door->GetParent(), wall);
    EXPECT_EQ(IsProjectModified(), 0);
}

TEST_F(OpeningStatesTest, ADoorDraggedAlongItsWallMovesByTheDrag)
{
    CRoomShape* room = m_plan.AddRoom(10000, 10000, 60000, 40000);
    CWallShape* wall = TopWall(room);
    const TslPoint mid = wall->GetSide()->GetMidPoint();
    CDoorShape* door = GetShapeFactory()->CreateDoor(mid.x, mid.y, 1524, 9144, 20320, 0, room, wall);
    wall->AddDoor(door, nullptr);
    const TslRect before = door->GetBoundingRect();

    m_plan.Click(Centre(room));
    const TslPoint grab = Centre(door);
    m_plan.Press(grab);
    ASSERT_EQ(m_plan.ActiveState(), GetDoorDragState());
    const TslPoint to { grab.x - 8000, mid.y };
    m_plan.MoveTo(to);
    m_plan.Release(to);
    EXPECT_TRUE(m_plan.InSelectState());
    EXPECT_EQ(door->GetParent(), wall);
    EXPECT_EQ(door->GetBoundingRect().left, before.left - 8000);
    EXPECT_EQ(IsProjectModified(), 1);
}

TEST_F(OpeningStatesTest, TheWindowToolPlacesAWindowOnTheClickedWall)
{
    CRoomShape* room = m_plan.AddRoom(10000, 10000, 60000, 40000);
    CWallShape* wall = TopWall(room);
    CScriptedDialogRunner dialogs;
    dialogs.ThenAccept();
    m_plan.Command(kCmdAttachWindow);
    ASSERT_EQ(m_plan.ActiveState(), GetAddWindowState());
    m_plan.Click({ 40000, wall->GetSide()->GetHead().y - 500 });
    EXPECT_TRUE(m_plan.InSelectState());
    ASSERT_EQ(wall->GetWindowCount(), 1);
    EXPECT_EQ(wall->GetWindowAt(0)->GetParent(), wall);
    EXPECT_EQ(IsProjectModified(), 1);

    dialogs.ThenReject();
    m_plan.Command(kCmdAttachWindow);
    EXPECT_TRUE(m_plan.InSelectState()) << "Cancel leaves the tool at once";
}

// Windows placed with one line item share its list, as doors do, and the
// project file still names the line item under each of them.
TEST_F(OpeningStatesTest, WindowsOfOneLineItemShareItsListAndEachIsSavedWithIt)
{
    auto* item = new CLineItem;
    item->SetType("Trim");
    item->SetStyleCode("T-27");
    GetLineItemDatabase()->Add(item);
    CRoomShape* room = m_plan.AddRoom(10000, 10000, 60000, 40000);
    CWallShape* wall = TopWall(room);
    CScriptedDialogRunner dialogs;
    for (int x : { 25000, 55000 }) {
        dialogs.Then([item](QDialog& d) {
            d.findChild<CLineItemCombo*>()->SelectLineItem(item);
            QTest::mouseClick(d.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        });
        m_plan.Command(kCmdAttachWindow);
        m_plan.Click({ x, wall->GetSide()->GetHead().y - 500 });
    }
    ASSERT_EQ(wall->GetWindowCount(), 2);
    EXPECT_EQ(wall->GetWindowAt(0)->GetLineItems(), wall->GetWindowAt(1)->GetLineItems());

    CXMLFormatList document;
    auto* model = new CTagList(CAttrString("model"));
    document.AddTail(model);
    WriteRoomModel(room, model);
    const std::string text = CXMLWriter::Format(document);
    int saved = 0;
    for (std::size_t at = text.find("style_code=\"T-27\""); at != std::string::npos;
         at = text.find("style_code=\"T-27\"", at + 1))
        ++saved;
    EXPECT_EQ(saved, 2);
    GetLineItemDatabase()->RemoveAt(GetLineItemDatabase()->GetCount() - 1);
}

TEST_F(OpeningStatesTest, TwoClicksOnAFloorCutARectangularHoleOfTheShownSize)
{
    // Whole millimetres on display.
    CSystemSetting* settings = GetSystemSetting();
    const int system = settings->GetMeasurementSystem();
    const int unit = settings->GetMeasurementUnit();
    settings->SetMeasurementSystem(1);
    settings->SetMeasurementUnit(13);
    CRoomShape* room = m_plan.AddRoom(10000, 10000, 60000, 40000);
    GetStateDrawMgr()->SetState(GetRectHoleState(), 0);
    m_plan.Click({ 20000, 20000 });
    ASSERT_EQ(GetRectHoleState()->GetTarget(), room->GetFloor());
    m_plan.Click({ 30001, 25003 });
    EXPECT_TRUE(m_plan.InSelectState());
    EXPECT_EQ(m_plan.UndoGroup(0), std::vector<std::string> { "Add Hole" });
    ASSERT_EQ(room->GetFloor()->GetHoleCount(), 1);
    EXPECT_EQ(room->GetFloor()->GetHoleAt(0)->GetBoundingRect(), (TslRect { 20000, 20000, 30000, 25000 }));
    EXPECT_EQ(CRectHoleState::SnapToDisplayedLength({ 20000, 20000 }, { 30001, 25003 }), (TslPoint { 30000, 25000 }))
        << "sides of the lengths the display shows";
    EXPECT_EQ(CRectHoleState::SnapToDisplayedLength({ 20000, 20000 }, { 9999, 14997 }), (TslPoint { 10000, 15000 }));
    settings->SetMeasurementSystem(system);
    settings->SetMeasurementUnit(unit);
}

TEST_F(OpeningStatesTest, TheDimensionToolAddsARuleBetweenTwoClicks)
{
    m_plan.Command(kCmdInsertDimension);
    ASSERT_EQ(m_plan.ActiveState(), GetDimensionState());
    m_plan.Click({ 10000, 10000 });
    m_plan.Hover({ 13048, 10000 });
    EXPECT_EQ(GetDimensionState()->GetDistanceText(), "Distance:1'0\" ");
    m_plan.RightClick({ 13048, 10000 });
    EXPECT_EQ(GetDimensionState()->IsStarted(), 0) << "a right click drops the first point";
    m_plan.Click({ 20000, 20000 });
    m_plan.Click({ 20000, 20000 });
    EXPECT_TRUE(m_plan.InSelectState());
    ASSERT_EQ(m_plan.UndoCount(), 1);
    EXPECT_EQ(m_plan.UndoGroup(0).size(), 1u);
    EXPECT_EQ(GetModelManager()->GetShapeCountOfType(TSL_SHAPE_RULE, nullptr), 1) << "a rule of length 0 too";
}

} // namespace
