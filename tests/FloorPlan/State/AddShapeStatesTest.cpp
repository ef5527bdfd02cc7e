#include "FloorPlan/State/AddRoomState.h"
#include "FloorPlan/State/AddStairwayState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "support/ScriptedDialogRunner.h"

#include <QImage>
#include <QPixmap>

#include <QApplication>
#include <QPushButton>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

// Presses the OK button of the settings dialog the tool opens.
inline void PressOk(QDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK")) {
            button->click();
            return;
        }
    }
}


struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    friend bool operator==(const Box&, const Box&) = default;
};

std::vector<TslPoint> Outline(CShape* shape)
{
    TslPoint points[64];
    int count = 0;
    shape->GetOutlinePoints(points, 64, &count);
    return { points, points + count };
}

Box BoundsOf(CShape* shape)
{
    Box box;
    for (const TslPoint& p : Outline(shape)) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

class AddShapeStatesTest : public ::testing::Test {
protected:
    static CObjectList* Shapes() { return GetModelManager()->GetCurrentLayer()->GetShapesPart(); }
    static CRoomShape* OnlyRoom()
    {
        return Shapes()->GetCount() == 1 ? static_cast<CRoomShape*>(Shapes()->GetAt(0)) : nullptr;
    }

    // Opens the tool's dialog and confirms its defaults.
    void Tool(int command)
    {
        m_runner.Then(PressOk);
        m_plan.Command(command);
    }

    CPlanSimulation m_plan;
    CScriptedDialogRunner m_runner;
};

TEST_F(AddShapeStatesTest, TheRoomToolAddsTheDefaultRoomAtTheClickAsOneStepAndEnds)
{
    // World (0, 0) away from the view's corner, which the test library
    // takes for "no position".
    GetViewTransform()->SetOrigin(-4000, -4000);
    Tool(kCmdInsertRoom);
    ASSERT_EQ(CPlanSimulation::ActiveState(), GetAddRoomState());
    m_plan.Hover({ 0, 0 });
    m_plan.Click({ 0, 0 });

    CRoomShape* room = OnlyRoom();
    ASSERT_NE(room, nullptr);
    const std::vector<TslPoint> expected { { 0, 0 }, { 36576, 0 }, { 36576, 35560 }, { 0, 35560 } };
    EXPECT_EQ(Outline(room), expected);
    EXPECT_EQ(room->GetName().rfind("Room", 0), 0u);
    EXPECT_EQ(room->GetData(), 26);
    EXPECT_EQ(CPlanSimulation::UndoCount(), 1);
    EXPECT_EQ(CPlanSimulation::UndoGroup(0).size(), 1u);
    EXPECT_TRUE(CPlanSimulation::InSelectState());

    m_plan.Command(kCmdUndo);
    EXPECT_EQ(Shapes()->GetCount(), 0);
}

// A room drawn with a tool ends the selection: the room chosen before is
// no longer shown selected once others are added.
TEST_F(AddShapeStatesTest, AddingRoomsEndsTheSelectionBefore)
{
    GetViewTransform()->SetOrigin(-4000, -4000);
    Tool(kCmdInsertRoom);
    m_plan.Click({ 0, 0 });
    CRoomShape* first = OnlyRoom();
    ASSERT_NE(first, nullptr);
    GetModelManager()->Select(first);
    ASSERT_EQ(GetModelManager()->GetSelectionCount(), 1);
    Tool(kCmdInsertRoom);
    m_plan.Click({ 100000, 0 });
    Tool(kCmdInsertRoom);
    m_plan.Click({ 200000, 0 });
    EXPECT_EQ(Shapes()->GetCount(), 3);
    EXPECT_EQ(GetModelManager()->GetSelectionCount(), 0);
}

TEST_F(AddShapeStatesTest, ThePreviewFollowsThePointerInDottedRed)
{
    Tool(kCmdInsertRoom);
    const auto redPixelsAlongTop = [this](const TslPoint& at) {
        m_plan.Hover(at);
        const QImage image = m_plan.View().viewport()->grab().toImage();
        const QPoint start = m_plan.Pixel(at);
        int red = 0;
        for (int x = start.x(); x < start.x() + 60; ++x) {
            red += image.pixelColor(x, start.y()) == QColor(255, 0, 0) ? 1 : 0;
        }
        return red;
    };
    EXPECT_GT(redPixelsAlongTop({ 8000, 8000 }), 10);
    EXPECT_LT(redPixelsAlongTop({ 8000, 8000 }), 60) << "the pen is dotted";
    EXPECT_GT(redPixelsAlongTop({ 4000, 4800 }), 10);
    const QImage image = m_plan.View().viewport()->grab().toImage();
    int stale = 0;
    for (int x = 1000; x < 1060; ++x) {
        stale += image.pixelColor(x, 1000) == QColor(255, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(stale, 0) << "the earlier preview is gone";
}

TEST_F(AddShapeStatesTest, EachSpaceTurnsTheRoomAQuarterAboutTheClick)
{
    Tool(kCmdInsertRoom);
    m_plan.Hover({ 100000, 50000 });
    m_plan.Key(Qt::Key_Space);
    EXPECT_EQ(GetAddRoomState()->GetRotationIndex(), 1);
    m_plan.Key(Qt::Key_Space);
    m_plan.Click({ 100000, 50000 });

    CRoomShape* room = OnlyRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(BoundsOf(room), (Box { 63424, 14440, 100000, 50000 }));
    EXPECT_TRUE(CPlanSimulation::InSelectState());
}

TEST_F(AddShapeStatesTest, OneSpaceSwapsTheFootprintAndTheNextUseStartsUnturned)
{
    Tool(kCmdInsertRoom);
    m_plan.Key(Qt::Key_Space);
    m_plan.Click({ 0, 0 });
    ASSERT_NE(OnlyRoom(), nullptr);
    const Box box = BoundsOf(OnlyRoom());
    EXPECT_EQ(box.right - box.left, 35560);
    EXPECT_EQ(box.bottom - box.top, 36576);

    Tool(kCmdInsertRoom);
    EXPECT_EQ(GetAddRoomState()->GetRotationIndex(), 0);
}

TEST_F(AddShapeStatesTest, EscapeBeforeTheClickAddsNothing)
{
    Tool(kCmdInsertCloset);
    m_plan.Key(Qt::Key_Escape);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
    m_plan.Click({ 0, 0 });
    EXPECT_EQ(Shapes()->GetCount(), 0);
    EXPECT_EQ(CPlanSimulation::UndoCount(), 0);
}

struct KindCase {
    const char* name;
    int command;
    int data;
    const char* label;
    int width;
    int length;
};

class AddKindTest : public AddShapeStatesTest, public ::testing::WithParamInterface<KindCase> { };

TEST_P(AddKindTest, TheToolAddsItsKindWithItsLabelAndSize)
{
    const KindCase& kind = GetParam();
    Tool(kind.command);
    m_plan.Click({ 1000, 2000 });
    CRoomShape* room = OnlyRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetData(), kind.data);
    EXPECT_EQ(room->GetName().rfind(kind.label, 0), 0u);
    EXPECT_EQ(BoundsOf(room), (Box { 1000, 2000, 1000 + kind.width, 2000 + kind.length }));
    EXPECT_EQ(CPlanSimulation::UndoGroup(0).size(), 1u);
}

constexpr KindCase kKinds[] = {
    { "Hallway", kCmdInsertHallway, 27, "Hallway", 8128, 20320 },
    { "Closet", kCmdInsertCloset, 28, "Closet", 30480, 10160 },
    { "Landing", kCmdInsertLanding, 30, "Landing", 10160, 15240 },
};
INSTANTIATE_TEST_SUITE_P(Kinds, AddKindTest, ::testing::ValuesIn(kKinds),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(AddShapeStatesTest, AHallwayLeavesItsEndsOpen)
{
    Tool(kCmdInsertHallway);
    m_plan.Click({ 0, 0 });
    CRoomShape* room = OnlyRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetWallAt(0)->GetUsed(), 0);
    EXPECT_NE(room->GetWallAt(1)->GetUsed(), 0);
    EXPECT_EQ(room->GetWallAt(2)->GetUsed(), 0);
    EXPECT_NE(room->GetWallAt(3)->GetUsed(), 0);
}

TEST_F(AddShapeStatesTest, TheStairwayPreviewHoldsEveryTreadAndRiserLineOnEachUse)
{
    for (int use = 0; use < 2; ++use) {
        Tool(kCmdInsertStairway);
        const std::vector<TslPoint>& points = GetAddStairwayState()->GetPreviewPoints();
        ASSERT_EQ(points.size(), 66u) << "use " << use;
        EXPECT_EQ(points.back().y, 16 * points[4].y) << "the run is steps x (tread + riser)";
        m_plan.Key(Qt::Key_Escape);
        EXPECT_TRUE(GetAddStairwayState()->GetPreviewPoints().empty());
    }
    Tool(kCmdInsertStairway);
    m_plan.Hover({ 5000, 5000 });
    m_plan.Click({ 5000, 5000 });
    CRoomShape* stairway = OnlyRoom();
    ASSERT_NE(stairway, nullptr);
    EXPECT_EQ(stairway->GetName().rfind("Stairway", 0), 0u);
    EXPECT_EQ(stairway->GetWallAt(1)->GetUsed(), 0);
    EXPECT_EQ(stairway->GetWallAt(3)->GetUsed(), 0);
    EXPECT_EQ(CPlanSimulation::UndoGroup(0).size(), 1u);
}

} // namespace
