#include "FloorPlan/Dialogs/RotateShapeDlg.h"
#include "FloorPlan/Command/CommandTestSupport.h"
#include "FloorPlan/Dialogs/DialogTestSupport.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"

#include <QCheckBox>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Two rooms of different sizes, both selected: the centre of their common
// rectangle moves with every turn, so turns do not simply add up.
class RotateShapeDlgTest : public CommandModelTest {
protected:
    void SetUp() override
    {
        CommandModelTest::SetUp();
        m_rooms = { MakeRect(0, 0, 3001, 1000), MakeRect(5000, 0, 6000, 777) };
        AddShapes({ m_rooms[0], m_rooms[1] });
        GetCommandManager()->Clear();
        m_model->Select(m_rooms[0]);
        m_model->Select(m_rooms[1]);
        m_before = SnapshotModel();
        for (CTestRoom* room : m_rooms)
            m_rects.push_back(room->GetBoundingRect());
    }

    // Each turn rounds the corners to the 0.1 mm grid; the undo writes back
    // what the turn changed, so the rooms are back exactly. One turn back
    // about a centre that has moved misses by far more.
    void ExpectRoomsBack(int tolerance)
    {
        for (std::size_t i = 0; i < m_rooms.size(); ++i) {
            const TslRect now = m_rooms[i]->GetBoundingRect();
            const TslRect was = m_rects[i];
            EXPECT_LE(std::abs(now.left - was.left), tolerance) << i;
            EXPECT_LE(std::abs(now.top - was.top), tolerance) << i;
            EXPECT_LE(std::abs(now.right - was.right), tolerance) << i;
            EXPECT_LE(std::abs(now.bottom - was.bottom), tolerance) << i;
        }
    }

    static void ArrowMode(QDialog& d)
    {
        DialogTest::Field<QCheckBox>(d, "modeCheck")->click();
    }
    static void Press(QDialog& d, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        auto* edit = DialogTest::Field<QLineEdit>(d, "accumulatedEdit");
        for (int i = 0; i < times; ++i)
            QTest::keyClick(edit, key, modifiers);
    }
    static QString Accumulated(QDialog& d) { return DialogTest::Field<QLineEdit>(d, "accumulatedEdit")->text(); }

    CFakeMessageBox m_boxes;
    CScriptedDialogRunner m_runner;
    std::vector<CTestRoom*> m_rooms;
    std::vector<TslRect> m_rects;
    std::vector<std::string> m_before;
};

TEST_F(RotateShapeDlgTest, AnAngleThatIsNoNumberWarnsAndRunsNoCommand)
{
    CRotateShapeDlg dialog;
    m_runner.Then([](QDialog& d) {
        DialogTest::SetText(d, "angleEdit", "1.2.3");
        DialogTest::ClickOk(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(DialogTest::Field<QLineEdit>(d, "angleEdit")->text(), "0.0000");
        d.reject();
    });
    EXPECT_EQ(RunDialog(dialog), QDialog::Rejected);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_boxes.GetShown()[0].text, "Please enter a number!");
    EXPECT_EQ(m_boxes.GetShown()[0].caption, "Warning");
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 0);
    EXPECT_EQ(SnapshotModel(), m_before);
}

TEST_F(RotateShapeDlgTest, ATypedAngleIsOneUndoStep)
{
    CRotateShapeDlg dialog;
    m_runner.Then([](QDialog& d) {
        DialogTest::SetText(d, "angleEdit", "450");
        DialogTest::ClickOk(d);
    });
    ASSERT_EQ(RunDialog(dialog), QDialog::Accepted);
    const auto turned = SnapshotModel();
    EXPECT_NE(turned, m_before);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 1);
    GetCommandManager()->Undo();
    EXPECT_EQ(SnapshotModel(), m_before);
}

struct LiveCase {
    const char* name;
    int presses;
    bool fine;
    const char* shown;
    int tolerance;
};

const LiveCase kLiveCases[] = {
    { "ThreeFineSteps", 3, true, "0.3", 0 },
    { "FullTurn", 360, false, "0", 0 },
    { "SeventeenDegrees", 17, false, "17", 0 },
};

class RotateLiveTest : public RotateShapeDlgTest, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(RotateLiveTest, CancelPutsTheSelectionBackWhereItBegan)
{
    CRotateShapeDlg dialog;
    m_runner.Then([this](QDialog& d) {
        ArrowMode(d);
        Press(d, Qt::Key_Up, GetParam().presses, GetParam().fine ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(Accumulated(d), GetParam().shown);
        EXPECT_EQ(GetCommandManager()->GetUndoCount(), GetParam().presses);
        if (GetParam().presses != 360) {
            EXPECT_NE(SnapshotModel(), m_before);
        }
        QTest::mouseClick(DialogTest::Field<QPushButton>(d, "cancelButton"), Qt::LeftButton);
    });
    EXPECT_EQ(RunDialog(dialog), QDialog::Rejected);
    ExpectRoomsBack(GetParam().tolerance);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 0);
    EXPECT_EQ(GetCommandManager()->GetRedoCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, RotateLiveTest, ::testing::ValuesIn(kLiveCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RotateShapeDlgTest, LeavingArrowModeTakesTheLiveTurnsBackBeforeTheTypedAngle)
{
    CRotateShapeDlg dialog;
    m_runner.Then([](QDialog& d) {
        ArrowMode(d);
        Press(d, Qt::Key_Down, 5);
        EXPECT_EQ(Accumulated(d), "-5");
        ArrowMode(d);
        EXPECT_EQ(Accumulated(d), "0");
        EXPECT_TRUE(DialogTest::Field<QLineEdit>(d, "angleEdit")->isEnabled());
        DialogTest::SetText(d, "angleEdit", "90");
        DialogTest::ClickOk(d);
    });
    ASSERT_EQ(RunDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 1);
    GetCommandManager()->Undo();
    EXPECT_EQ(SnapshotModel(), m_before);
}

// Every coordinate a turn touches, read through the shapes' own accessors:
// positions, outline corners, line ends and arc heights, angles, the pattern
// start, seams and cuts of every plan region, door and window outlines.
class CPlanDump {
public:
    void Shape(const char* what, CShape* shape)
    {
        if (shape == nullptr)
            return;
        const TslPoint at = shape->GetAbsolutePosition();
        const TslRect r = shape->GetBoundingRect();
        TslPoint points[512];
        int count = 0;
        shape->GetOutlinePoints(points, 512, &count);
        std::string line = std::string(what).append(" ").append(std::to_string(shape->GetType()));
        Add(line, at);
        Add(line, { r.left, r.top });
        Add(line, { r.right, r.bottom });
        for (int i = 0; i < std::min(count, 512); ++i)
            Add(line, points[i]);
        m_lines.push_back(line);
        if (auto* side = dynamic_cast<CLineShape*>(shape)) {
            char arc[64];
            std::snprintf(arc, sizeof arc, " arc %.17g", side->GetArcHeight());
            std::string ends = std::string(what).append(" ends");
            Add(ends, side->GetHead());
            Add(ends, side->GetTail());
            m_lines.push_back(ends.append(arc));
        }
        if (auto* polygon = dynamic_cast<CPolygonShape*>(shape))
            for (int i = 0; i < polygon->GetSideCount(); ++i)
                Shape("side", polygon->GetSideAt(i));
        if (auto* region = dynamic_cast<CPlanRegionShape*>(shape)) {
            std::string start = "pattern start";
            Add(start, region->GetPatternStart());
            m_lines.push_back(start);
            for (int i = 0; i < region->GetSeamCount(); ++i)
                Shape("seam", region->GetSeamAt(i));
            const int cuts = region->TransformCuts(0, 0.0, 0, 0, 0, 0);
            for (int i = 0; i < cuts; ++i)
                Shape("cut", region->GetCutAt(i));
        }
    }
    void Room(CRoomShape* room)
    {
        char angle[64];
        std::snprintf(angle, sizeof angle, "room angle %.17g", room->GetAngle());
        m_lines.push_back(angle);
        Shape("room", room);
        CFloorShape* floor = room->GetFloor();
        Shape("floor", floor);
        Shape("outline", floor->GetFloorRegion());
        Shape("plan region", floor->GetPlanRegion());
        for (int b = 0; b < floor->GetBorderCount(); ++b) {
            CBorderShape* border = floor->GetBorderAt(b);
            Shape("border", border);
            for (int s = 0; s < border->GetStripCount(); ++s)
                Shape("strip", border->GetStripAt(s));
        }
        for (int w = 0; w < room->GetWallCount(); ++w) {
            CWallShape* wall = room->GetWallAt(w);
            Shape("wall", wall);
            for (int i = 0; i < wall->GetDoorCount(); ++i) {
                Shape("door", wall->GetDoorAt(i));
                Shape("door outline", wall->GetDoorAt(i)->GetPlanOutline());
            }
            for (int i = 0; i < wall->GetWindowCount(); ++i) {
                Shape("window", wall->GetWindowAt(i));
                Shape("window outline", wall->GetWindowAt(i)->GetPlanOutline());
            }
        }
        Shape("ceiling", room->GetCeiling());
        Shape("label", room->GetLabel());
    }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    static void Add(std::string& line, TslPoint p)
    {
        line.append(" ").append(std::to_string(p.x)).append(",").append(std::to_string(p.y));
    }
    std::vector<std::string> m_lines;
};

// A real room that is nowhere symmetric: a door, a window, a border and an
// arc side, with a rule and a free comment beside it, all selected.
class RotateExactTest : public CommandModelTest {
protected:
    void SetUp() override
    {
        CommandModelTest::SetUp();
        m_room = MakeRoom(1003, 2011, 13007, 9013);
        m_rule = GetShapeFactory()->CreateRule(15011, 1009, 21013, 4007, nullptr, nullptr);
        m_comment = GetShapeFactory()->CreateComment(-3001, 11003, "Note", 0, 0, nullptr, nullptr);
        AddShapes({ m_room, m_rule, m_comment });
        m_room->GetFloor()->GetFloorRegion()->GetSideAt(1)->SetArcHeight(1500.25);
        m_room->NotifyChanged();
        CWallShape* top = m_room->GetWallAt(0);
        const TslPoint mid = top->GetSide()->GetMidPoint();
        Run("Add Door", { Arg(top), Arg(GetShapeFactory()->CreateDoor(mid.x - 2001, mid.y, 100, 900, 2000, 0, m_room, top)) });
        CWallShape* bottom = m_room->GetWallAt(2);
        const TslPoint low = bottom->GetSide()->GetMidPoint();
        Run("Add Window",
            { Arg(bottom),
                Arg(GetShapeFactory()->CreateWindow(low.x + 1503, low.y, 100, 900, 1200, 900, 0, 0, bottom, m_room)) });
        ASSERT_NE(m_room->GetFloor()->AddBorder(300, 0, 1), nullptr);
        m_room->NotifyChanged();
        GetCommandManager()->Clear();
        for (CShape* s : { static_cast<CShape*>(m_room), static_cast<CShape*>(m_rule), static_cast<CShape*>(m_comment) })
            m_model->Select(s);
        m_before = Dump();
    }
    std::vector<std::string> Dump()
    {
        CPlanDump dump;
        dump.Room(m_room);
        dump.Shape("rule", m_rule);
        dump.Shape("comment", m_comment);
        return dump.Lines();
    }

    CFakeMessageBox m_boxes;
    CScriptedDialogRunner m_runner;
    CRoomShape* m_room = nullptr;
    CRuleShape* m_rule = nullptr;
    CCommentShape* m_comment = nullptr;
    std::vector<std::string> m_before;
};

TEST_F(RotateExactTest, AFullTurnOfLiveStepsThenCancelGivesBackEveryCoordinate)
{
    CRotateShapeDlg dialog;
    m_runner.Then([this](QDialog& d) {
        DialogTest::Field<QCheckBox>(d, "modeCheck")->click();
        auto* edit = DialogTest::Field<QLineEdit>(d, "accumulatedEdit");
        for (int i = 0; i < 360; ++i)
            QTest::keyClick(edit, Qt::Key_Up);
        EXPECT_EQ(GetCommandManager()->GetUndoCount(), 360);
        // Rounded 360 times, the turned plan is off where it began.
        EXPECT_NE(Dump(), m_before);
        QTest::mouseClick(DialogTest::Field<QPushButton>(d, "cancelButton"), Qt::LeftButton);
    });
    EXPECT_EQ(RunDialog(dialog), QDialog::Rejected);
    EXPECT_EQ(Dump(), m_before);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 0);
}

TEST_F(RotateExactTest, UndoAndRedoOfOneTurnAreExact)
{
    double radians = 0.3;
    Run("Rotate Shapes", { 1, 0, Arg(&radians) });
    const auto turned = Dump();
    EXPECT_NE(turned, m_before);
    for (int round = 0; round < 3; ++round) {
        GetCommandManager()->Undo();
        EXPECT_EQ(Dump(), m_before) << round;
        GetCommandManager()->Redo();
        EXPECT_EQ(Dump(), turned) << round;
    }
}

TEST(RotateShapeDlgAngles, NormaliseKeepsTheSignWithinAWholeTurn)
{
    EXPECT_DOUBLE_EQ(CRotateShapeDlg::Normalise(450.0), 90.0);
    EXPECT_DOUBLE_EQ(CRotateShapeDlg::Normalise(-450.0), -90.0);
    EXPECT_DOUBLE_EQ(CRotateShapeDlg::Normalise(360.0), 0.0);
    EXPECT_DOUBLE_EQ(CRotateShapeDlg::Normalise(12.345678), 12.3457);
    for (const char* good : { "", "-12.5", "45", ".5" })
        EXPECT_TRUE(CRotateShapeDlg::IsAngleText(good)) << good;
    for (const char* bad : { "1.2.3", "1e5", "--1", "4-5", "abc" })
        EXPECT_FALSE(CRotateShapeDlg::IsAngleText(bad)) << bad;
}

} // namespace
