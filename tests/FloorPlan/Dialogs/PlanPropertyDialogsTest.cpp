#include "FloorPlan/Command/CommandTestSupport.h"
#include "FloorPlan/Dialogs/AreasPerimetersDlg.h"
#include "FloorPlan/Dialogs/DialogTestSupport.h"
#include "FloorPlan/Dialogs/StairwayPropertiesDlg.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "core/UnitService.h"
#include "projectfile/ProjectState.h"

#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

class PlanPropertyDialogsTest : public CommandModelTest {
protected:
    void SetUp() override
    {
        CommandModelTest::SetUp();
        GetSystemSetting()->ResetToDefaults();
        GetViewFlags()->SetEstimateState(0);
        std::vector<TslPoint> points = { { 0, 0 }, { 30480, 0 }, { 30480, 20000 }, { 0, 20000 } };
        CObjectList corners;
        for (TslPoint& p : points)
            corners.Add(&p);
        m_room = GetShapeFactory()->CreateRoom(0, 0, &corners);
        m_stairway = GetShapeFactory()->CreateStairway(50000, 0, 2794, 12192, 1651, 16);
        m_stairway->Rename("Back Stairs");
        AddShapes({ m_room, m_stairway });
        GetCommandManager()->Clear();
        SetProjectModified(0);
    }
    void TearDown() override
    {
        CommandModelTest::TearDown();
        GetSystemSetting()->ResetToDefaults();
    }
    static std::string Area(double area)
    {
        std::string text;
        return GetUnitService()->FormatArea(text, area);
    }
    static std::string Length(int length)
    {
        std::string text;
        return GetUnitService()->FormatLength(text, length);
    }
    std::string LastMessage() const
    {
        return m_boxes.GetShown().empty() ? std::string() : m_boxes.GetShown().back().text;
    }

    CRoomShape* m_room = nullptr;
    CStairwayShape* m_stairway = nullptr;
    CFakeMessageBox m_boxes;
    CScriptedDialogRunner m_runner;
};

TEST_F(PlanPropertyDialogsTest, StairwayShowsItsOwnNameAndCancelKeepsIt)
{
    m_runner.Then([](QDialog& d) {
        auto* label = DialogTest::Field<QComboBox>(d, "labelCombo");
        EXPECT_EQ(label->currentText(), "Back Stairs");
        EXPECT_EQ(label->itemText(label->count() - 1), "Back Stairs");
        EXPECT_EQ(DialogTest::Field<QLineEdit>(d, "stepsEdit")->text(), "16");
        EXPECT_TRUE(DialogTest::Field<QRadioButton>(d, "verticalRadio")->isChecked());
        DialogTest::SetText(d, "stepsEdit", "20");
        d.reject();
    });
    EXPECT_EQ(RunStairwayPropertiesDialog(m_stairway), QDialog::Rejected);
    EXPECT_EQ(m_stairway->GetStairs(), 16);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 0);
}

struct StairwayCase {
    const char* name;
    const char* steps;
    unsigned int message;
};

const StairwayCase kRefused[] = {
    { "NoSteps", "0", 41832u },
    { "StepsNotANumber", "abc", 41832u },
    { "RunOver400m", "1000", 41846u },
    { "MoreStepsThanAnInt", "99999999999", 41846u },
};

class StairwayRefusals : public PlanPropertyDialogsTest, public ::testing::WithParamInterface<StairwayCase> { };

TEST_P(StairwayRefusals, KeepTheDialogOpenAndTheStairwayAsItWas)
{
    m_runner.Then([](QDialog& d) {
        DialogTest::SetText(d, "treadEdit", "1'");
        DialogTest::SetText(d, "riserEdit", "8\"");
        DialogTest::SetText(d, "stepsEdit", GetParam().steps);
        DialogTest::ClickOk(d);
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(RunStairwayPropertiesDialog(m_stairway), QDialog::Rejected);
    EXPECT_EQ(LastMessage(), DialogTest::Text(GetParam().message));
    EXPECT_EQ(m_stairway->GetStairs(), 16);
    EXPECT_EQ(m_stairway->GetLength(), 2794);
}

INSTANTIATE_TEST_SUITE_P(Table, StairwayRefusals, ::testing::ValuesIn(kRefused),
    [](const ::testing::TestParamInfo<StairwayCase>& info) { return std::string(info.param.name); });

TEST_F(PlanPropertyDialogsTest, StairwayOkWritesEveryValueAsOneUndoStep)
{
    m_runner.Then([](QDialog& d) {
        DialogTest::SetText(d, "treadEdit", "1'");
        DialogTest::SetText(d, "riserEdit", "8\"");
        DialogTest::SetText(d, "stepsEdit", "300");
        DialogTest::SetLabel(d, "Cellar");
        DialogTest::Field<QPlainTextEdit>(d, "infoEdit")->setPlainText("oak nosing");
        DialogTest::Field<QRadioButton>(d, "horizontalRadio")->click();
        DialogTest::ClickOk(d);
    });
    EXPECT_EQ(RunStairwayPropertiesDialog(m_stairway), QDialog::Accepted);
    EXPECT_EQ(m_stairway->GetLength(), 3048);
    EXPECT_EQ(m_stairway->GetHeight(), 2032);
    EXPECT_EQ(m_stairway->GetStairs(), 300);
    EXPECT_EQ(m_stairway->GetName(), "Cellar");
    EXPECT_EQ(m_stairway->GetAdditionMessage(), "oak nosing");
    EXPECT_EQ(m_stairway->GetStairFloorDirection(), 1);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 1);
    EXPECT_EQ(IsProjectModified(), 1);
    GetCommandManager()->Undo();
    EXPECT_EQ(m_stairway->GetStairs(), 16);
    EXPECT_EQ(m_stairway->GetName(), "Back Stairs");
    EXPECT_EQ(m_stairway->GetStairFloorDirection(), 0);
}

TEST_F(PlanPropertyDialogsTest, AreasCountOnlyTheSurfacesInUse)
{
    m_room->GetCeiling()->SetUsed(0);
    m_room->NotifyChanged();
    CAreasPerimetersDlg dialog(m_room);
    EXPECT_EQ(dialog.GetText(CAreasPerimetersDlg::FloorArea).toStdString(), Area(30480.0 * 20000.0));
    EXPECT_EQ(dialog.GetText(CAreasPerimetersDlg::CeilingArea).toStdString(), Area(0.0));
    EXPECT_EQ(dialog.GetText(CAreasPerimetersDlg::CeilingPerimeter).toStdString(), Length(0));
    EXPECT_EQ(dialog.GetText(CAreasPerimetersDlg::SeamLength).toStdString(), Length(0)) << "no estimate is shown";
}

TEST_F(PlanPropertyDialogsTest, AreasShowPerimetersInMetresForCentimetresAndBlanksForAComment)
{
    GetSystemSetting()->SetMeasurementSystem(1);
    GetSystemSetting()->SetMeasurementUnit(12);
    CAreasPerimetersDlg dialog(m_room);
    EXPECT_EQ(dialog.GetText(CAreasPerimetersDlg::FloorPerimeter).toStdString(), "10.10MR");

    CShape* comment = GetShapeFactory()->CreateComment(0, 0, "note", 0, 0, nullptr, nullptr);
    CAreasPerimetersDlg blank(comment);
    EXPECT_TRUE(blank.GetText(CAreasPerimetersDlg::FloorArea).isEmpty());
    EXPECT_TRUE(blank.GetText(CAreasPerimetersDlg::SeamLength).isEmpty());
    comment->Destroy();
}

TEST_F(PlanPropertyDialogsTest, AreasOpenOnTheLastSelectedRoomOrStairway)
{
    m_model->Select(m_stairway);
    m_model->Select(m_room);
    m_model->Select(m_room->GetWallAt(0));
    EXPECT_EQ(FindAreasPerimetersShape(), m_room);
    m_model->ClearSelection();
    EXPECT_EQ(FindAreasPerimetersShape(), nullptr);
}

} // namespace
