#include "FloorPlan/Dialogs/RotateShapeDlg.h"
#include "FloorPlan/Command/CommandTestSupport.h"
#include "FloorPlan/Dialogs/DialogTestSupport.h"

#include <QCheckBox>

#include <cmath>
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

    // Each turn rounds the corners to the 0.1 mm grid, and so does each undo:
    // after many turns the rooms are back within a few tenths of a
    // millimetre. One turn back about a centre that has moved misses by far
    // more.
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
    { "FullTurn", 360, false, "0", 3 },
    { "SeventeenDegrees", 17, false, "17", 2 },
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
