#include "FloorPlan/Dialogs/LayoutDirectionDlg.h"
#include "FloorPlan/State/PickEdgeState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/StairwayShape.h"
#include "projectfile/ProjectState.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct AngleCase {
    const char* name;
    const char* text;
    double angle;
};

const AngleCase kAngles[] = {
    { "OverAFullTurn", "450", 90.0 },
    { "Negative", "-30", 330.0 },
    { "FullTurn", "360", 0.0 },
    { "Fraction", "12.5", 12.5 },
    { "NegativeFraction", "-0.5", 359.5 },
    { "NotANumber", "abc", 0.0 },
    { "Empty", "", 0.0 },
};

class LayoutAngleText : public ::testing::TestWithParam<AngleCase> { };

TEST_P(LayoutAngleText, FoldsIntoOneTurn)
{
    EXPECT_DOUBLE_EQ(CLayoutDirectionDlg::NormalizeAngle(QString::fromLatin1(GetParam().text)), GetParam().angle);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutAngleText, ::testing::ValuesIn(kAngles),
    [](const ::testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

// A room from (2000, 4000) to (22000, 24000), selected, and the dialog shown.
class LayoutDirectionDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_room = m_plan.AddRoom(2000, 4000, 20000, 20000);
        m_plan.Click({ 12000, 14000 });
        SetProjectModified(0);
        m_dialog = GetLayoutDirectionDlg();
        ShowLayoutDirectionDialog();
    }
    void TearDown() override { m_dialog->Show(false); }
    template <typename T> T* Field(const char* name) { return m_dialog->findChild<T*>(QString::fromLatin1(name)); }
    void Ok() { QTest::mouseClick(Field<QPushButton>("okButton"), Qt::LeftButton); }

    CPlanSimulation m_plan;
    CRoomShape* m_room = nullptr;
    CLayoutDirectionDlg* m_dialog = nullptr;
};

TEST_F(LayoutDirectionDlgTest, ADirectionButtonShowsItsAngleAndOkTurnsTheRoomAsOneUndoStep)
{
    ASSERT_TRUE(m_dialog->isVisible());
    QTest::mouseClick(Field<QToolButton>("direction315"), Qt::LeftButton);
    EXPECT_EQ(m_dialog->GetAngleText(), "315.00");
    Ok();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_room->GetFloor()->GetDirection(), 8);
    EXPECT_DOUBLE_EQ(m_room->GetEstimateDirection(), -315.0 * std::acos(-1.0) / 180.0);
    EXPECT_EQ(CPlanSimulation::UndoCount(), 1);
    EXPECT_EQ(IsProjectModified(), 1);
    GetCommandManager()->Undo();
    EXPECT_NE(m_room->GetFloor()->GetDirection(), 8);
    EXPECT_DOUBLE_EQ(m_room->GetEstimateDirection(), 0.0);

    // Every showing starts empty.
    ShowLayoutDirectionDialog();
    EXPECT_TRUE(m_dialog->GetAngleText().isEmpty());
}

TEST_F(LayoutDirectionDlgTest, AStairwayAloneIsLeftAlone)
{
    CShape* stairway = GetShapeFactory()->CreateStairway(40000, 4000, 2794, 12192, 1651, 12);
    GetModelManager()->AddStairway(stairway);
    GetModelManager()->ClearSelection();
    GetModelManager()->Select(stairway);
    const int undo = CPlanSimulation::UndoCount();
    Field<QLineEdit>("angleEdit")->setText("90");
    Ok();
    EXPECT_EQ(CPlanSimulation::UndoCount(), undo);
}

TEST_F(LayoutDirectionDlgTest, APickedWallGivesItsAngleAndEscapeLeavesThePickMode)
{
    Field<QCheckBox>("pickEdgeCheck")->click();
    EXPECT_EQ(CPlanSimulation::ActiveState(), GetPickEdgeState());
    EXPECT_FALSE(Field<QToolButton>("direction0")->isEnabled());
    m_plan.Click({ 12000, 3300 });
    EXPECT_EQ(m_dialog->GetAngleText(), "0.00");
    Field<QRadioButton>("clockwiseRadio")->click();
    EXPECT_EQ(m_dialog->GetAngleText(), "180.00");
    EXPECT_EQ(CPlanSimulation::ActiveState(), GetPickEdgeState()) << "the tool stays for another pick";
    m_plan.Key(Qt::Key_Escape);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
    EXPECT_FALSE(Field<QCheckBox>("pickEdgeCheck")->isChecked());
    EXPECT_TRUE(Field<QToolButton>("direction0")->isEnabled());
}

} // namespace
