#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/State/AddCommentState.h"
#include "FloorPlan/State/CircleHoleState.h"
#include "FloorPlan/State/CircleRoomState.h"
#include "FloorPlan/State/DoorState.h"
#include "FloorPlan/State/FreeDrawHoleState.h"
#include "FloorPlan/State/PasteMirroredState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "FloorPlan/State/StateCursor.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "support/ScriptedDialogRunner.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace {

void PressOk(QDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK")) {
            button->click();
            return;
        }
    }
}


std::string LengthText(int length)
{
    std::string text;
    CSystemSetting* settings = GetSystemSetting();
    GetUnitService()->FormatLength(text, length, settings->GetMeasurementSystem(), settings->GetMeasurementUnit());
    return text;
}

TslRect Bounds(CShape* shape)
{
    return shape->GetBoundingRect();
}

class DrawingToolsTest : public ::testing::Test {
protected:
    void SetUp() override { GetViewTransform()->SetOrigin(-4000, -4000); }
    static CObjectList* Shapes() { return GetModelManager()->GetCurrentLayer()->GetShapesPart(); }
    static void Start(CDrawState* state) { GetStateDrawMgr()->SetState(state, 0); }

    CPlanSimulation m_plan;
    CScriptedDialogRunner m_runner;
};

TEST_F(DrawingToolsTest, ACircleRoomOfOneMetreIsItsInscribedSquareWithQuarterArcs)
{
    struct MetricScope {
        int system = GetSystemSetting()->GetMeasurementSystem();
        MetricScope() { GetSystemSetting()->SetMeasurementSystem(1); }
        ~MetricScope() { GetSystemSetting()->SetMeasurementSystem(system); }
    } metric;
    m_runner.Then([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("radiusEdit"))->setText(QString::fromStdString(LengthText(10000)));
        PressOk(dialog);
    });
    m_plan.Command(kCmdInsertCircleRoom);
    ASSERT_EQ(CPlanSimulation::ActiveState(), GetCircleRoomState());
    ASSERT_EQ(GetCircleRoomState()->GetRadius(), 10000);
    m_plan.Hover({ 40000, 30000 });
    m_plan.Click({ 40000, 30000 });

    ASSERT_EQ(Shapes()->GetCount(), 1);
    auto* room = static_cast<CRoomShape*>(Shapes()->GetAt(0));
    CPolygonShape* outline = room->GetFloor()->GetFloorRegion();
    ASSERT_EQ(outline->GetSideCount(), 4);
    EXPECT_EQ(outline->GetSideAt(0)->GetHead(), (TslPoint { 40000 - 7071, 30000 - 7071 }));
    EXPECT_EQ(outline->GetSideAt(0)->GetTail(), (TslPoint { 40000 - 7071 + 14142, 30000 - 7071 }));
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(outline->GetSideAt(i)->GetArcHeight(), -2928.93, 0.01) << i;
    }
    EXPECT_EQ(outline->IsCircle(), 1);
    // Its edit handles are the drawn square's: a corner and a side handle
    // and an arc-side handle for each side.
    EXPECT_EQ(room->GetChildCount(), 12);
    // The quarter arcs reach out to the circle.
    const TslRect box = Bounds(room->GetFloor());
    EXPECT_NEAR(box.left, 30000, 2);
    EXPECT_NEAR(box.bottom, 40000, 2);
    EXPECT_EQ(CPlanSimulation::UndoCount(), 1);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
}

TEST_F(DrawingToolsTest, CancellingASettingsDialogEndsTheToolWithoutAShape)
{
    for (int command : { kCmdInsertCircleRoom, kCmdAttachDoorway, kCmdInsertComment }) {
        m_runner.ThenReject();
        m_plan.Command(command);
        EXPECT_TRUE(CPlanSimulation::InSelectState()) << command;
        m_plan.Click({ 20000, 20000 });
    }
    EXPECT_EQ(Shapes()->GetCount(), 0);
    EXPECT_EQ(CPlanSimulation::UndoCount(), 0);
}

TEST_F(DrawingToolsTest, ADoorGoesIntoTheWallClickedAndAMissKeepsTheTool)
{
    CRoomShape* room = m_plan.AddRoom(0, 0, 60000, 40000);
    GetCommandManager()->Clear();
    m_runner.Then(PressOk);
    m_plan.Command(kCmdAttachDoorway);
    ASSERT_EQ(CPlanSimulation::ActiveState(), GetDoorState());

    m_plan.Click({ 30000, 20000 });
    EXPECT_EQ(CPlanSimulation::ActiveState(), GetDoorState()) << "inside the floor: no wall, no door";

    CWallShape* wall = room->GetWallAt(0);
    const TslPoint mid = wall->GetSide()->GetMidPoint();
    CShape* hit = GetModelManager()->HitTest(room, mid.x, mid.y);
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(hit->GetType(), TSL_SHAPE_WALLSECTION);
    m_plan.Click(mid);
    ASSERT_EQ(wall->GetDoorCount(), 1);
    EXPECT_EQ(wall->GetDoorAt(0)->GetWidth(), 9144);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
    EXPECT_EQ(CPlanSimulation::UndoCount(), 0) << "placing a door is no undo step";
}

// A door whose stand-in for a wall is no wall stays with the command, which
// takes it away with itself.
class CCountedDoor : public CDoorShape {
public:
    CCountedDoor(int* destroyed)
        : CDoorShape(0, 0, 1000, 9000, 20000, -1, 0, nullptr, nullptr)
        , m_destroyed(destroyed)
    {
    }
    void Destroy() override
    {
        ++*m_destroyed;
        CDoorShape::Destroy();
    }

private:
    int* m_destroyed;
};

// Each tool shows its own pointer and hands the user's back when it ends.
TEST_F(DrawingToolsTest, TheDoorAndCircleHoleToolsShowTheirPointers)
{
    m_plan.AddRoom(0, 0, 60000, 40000);
    m_runner.Then(PressOk);
    const std::vector<std::pair<CDrawState*, TslStateCursor>> tools
        = { { GetDoorState(), TslStateCursor::Door }, { GetCircleHoleState(), TslStateCursor::CircleHole } };
    for (const auto& [tool, shape] : tools) {
        const Qt::CursorShape before = CStateCursor::GetViewCursor().shape();
        Start(tool);
        m_plan.Hover({ 30000, 20000 });
        EXPECT_EQ(CStateCursor::GetViewCursor().pixmap().cacheKey(), CStateCursor::Make(shape).pixmap().cacheKey());
        GetStateDrawMgr()->FinishState();
        EXPECT_EQ(CStateCursor::GetViewCursor().shape(), before);
    }
}

TEST_F(DrawingToolsTest, ADoorNoWallTakesIsDestroyedWithItsCommand)
{
    CRoomShape* room = m_plan.AddRoom(0, 0, 60000, 40000);
    int destroyed = 0;
    auto* door = new CCountedDoor(&destroyed);
    CShapeSet arguments;
    arguments.Add(reinterpret_cast<std::intptr_t>(room->GetFloor()));
    arguments.Add(reinterpret_cast<std::intptr_t>(door));
    GetCommandManager()->ExecuteByName("Add Door", &arguments, 0);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(DrawingToolsTest, ACircleHoleIsCutOnTheSecondClickInsideTheFloor)
{
    CRoomShape* room = m_plan.AddRoom(0, 0, 60000, 40000);
    GetCommandManager()->Clear();
    Start(GetCircleHoleState());

    m_plan.Click({ 100000, 100000 });
    EXPECT_EQ(GetCircleHoleState()->GetHost(), nullptr) << "empty space picks no surface";
    m_plan.Click({ 30000, 20000 });
    ASSERT_EQ(GetCircleHoleState()->GetHost(), room->GetFloor());
    m_plan.Hover({ 35000, 20000 });
    EXPECT_EQ(GetCircleHoleState()->GetRadius(), 5000);
    m_plan.Click({ 70000, 20000 });
    EXPECT_EQ(CPlanSimulation::ActiveState(), GetCircleHoleState()) << "beyond the floor: ignored";

    m_plan.Hover({ 35000, 20000 });
    m_plan.Click({ 35000, 20000 });
    ASSERT_EQ(room->GetFloor()->GetHoleCount(), 1);
    auto* hole = dynamic_cast<CHoleShape*>(room->GetFloor()->GetHoleAt(0));
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetOutline()->IsCircle(), 1);
    EXPECT_EQ(hole->GetOutline()->GetSideAt(0)->GetHead(), (TslPoint { 30000 - 3535, 20000 - 3535 }));
    EXPECT_EQ(hole->GetOutline()->GetSideAt(0)->GetTail(), (TslPoint { 30000 - 3535 + 7071, 20000 - 3535 }));
    EXPECT_EQ(CPlanSimulation::UndoGroup(0), (std::vector<std::string> { "Add Hole" }));
    EXPECT_TRUE(CPlanSimulation::InSelectState());
    m_plan.Command(kCmdUndo);
    EXPECT_EQ(room->GetFloor()->GetHoleCount(), 0);
}

TEST_F(DrawingToolsTest, AFreeDrawnHoleStaysInsideItsFloor)
{
    CRoomShape* room = m_plan.AddRoom(0, 0, 60000, 40000);
    GetCommandManager()->Clear();
    Start(GetFreeDrawHoleState());

    m_plan.Click({ 100000, 100000 });
    EXPECT_EQ(GetFreeDrawHoleState()->GetHost(), nullptr);
    EXPECT_EQ(GetFreeDrawHoleState()->GetSideCount(), 0);
    m_plan.Click({ 10000, 10000 });
    ASSERT_EQ(GetFreeDrawHoleState()->GetHost(), room->GetFloor());
    m_plan.Click({ 20000, 10000 });
    m_plan.Click({ 90000, 10000 });
    EXPECT_EQ(GetFreeDrawHoleState()->GetSideCount(), 2) << "a corner beyond the floor is refused";
    m_plan.Click({ 20000, 20000 });
    m_plan.Click({ 10000, 20000 });
    m_plan.Click({ 10000, 10000 });

    ASSERT_EQ(room->GetFloor()->GetHoleCount(), 1);
    EXPECT_EQ(CPlanSimulation::UndoGroup(0), (std::vector<std::string> { "Add Hole" }));
    EXPECT_TRUE(CPlanSimulation::InSelectState());
    m_plan.Command(kCmdUndo);
    EXPECT_EQ(room->GetFloor()->GetHoleCount(), 0);
}

TEST_F(DrawingToolsTest, TheCommentToolAddsTheTextAtTheClick)
{
    m_runner.Then([](QDialog& dialog) {
        dialog.findChild<QTextEdit*>(QStringLiteral("textEdit"))->setPlainText(QStringLiteral("Transition strip"));
        PressOk(dialog);
    });
    m_plan.Command(kCmdInsertComment);
    ASSERT_EQ(CPlanSimulation::ActiveState(), GetAddCommentState());
    m_plan.Click({ 20000, 10000 });
    ASSERT_EQ(Shapes()->GetCount(), 1);
    auto* comment = dynamic_cast<CCommentShape*>(static_cast<CShape*>(Shapes()->GetAt(0)));
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->GetText(), "Transition strip");
    EXPECT_EQ(comment->GetAbsolutePosition(), (TslPoint { 20000, 10000 }));
    EXPECT_EQ(CPlanSimulation::UndoCount(), 1);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
}

// The row of the named caption in the menu or one of its submenus.
QAction* MenuRow(QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == caption) {
            return action;
        }
        if (action->menu() != nullptr) {
            if (QAction* inner = MenuRow(action->menu(), caption)) {
                return inner;
            }
        }
    }
    return nullptr;
}

TEST_F(DrawingToolsTest, TheCircleHoleAndMirroredPasteRowsStartTheirTools)
{
    CRoomShape* room = m_plan.AddRoom(2000, 2000, 60000, 60000);
    GetModelManager()->AddToClipboard(room->Clone(nullptr, nullptr));
    GetModelManager()->Select(room);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
    QAction* circle = MenuRow(GetMenuMgr()->GetMenu(), QStringLiteral("Add Circle Hole"));
    ASSERT_TRUE(circle != nullptr && circle->isEnabled());
    circle->trigger();
    EXPECT_EQ(CPlanSimulation::ActiveState(), GetCircleHoleState());
    m_plan.Key(Qt::Key_Escape);

    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
    QAction* mirrored = MenuRow(GetMenuMgr()->GetMenu(), QStringLiteral("Paste Mirrored By Y"));
    ASSERT_TRUE(mirrored != nullptr && mirrored->isEnabled());
    mirrored->trigger();
    EXPECT_EQ(CPlanSimulation::ActiveState(), GetPasteMirroredYState());
    m_plan.Key(Qt::Key_Escape);
    GetModelManager()->ClearClipboard();
}

} // namespace
