#include "FloorPlan/Dialogs/BlueprintScaleDlg.h"
#include "FloorPlan/Dialogs/StepsPerBreakDlg.h"
#include "FloorPlan/Command/CommandTestSupport.h"
#include "FloorPlan/Dialogs/DialogTestSupport.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/StairwayShape.h"
#include "platform/MessageBox.h"

namespace {

// A plan of one rule from (1000, 2000) to (5000, 2600).
class BlueprintScaleDlgTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        GetViewFlags()->SetEstimateState(0);
        m_model.AddLayer("Main Floor", 1, 1);
        m_model.SetCurrentLayer(0);
        m_rule = GetShapeFactory()->CreateRule(1000, 2000, 5000, 2600, nullptr, nullptr);
        m_model.AddRule(m_rule);
    }
    std::pair<TslPoint, TslPoint> Ends()
    {
        TslPoint start {};
        TslPoint end {};
        m_rule->GetEnds(&start, &end);
        return { start, end };
    }
    static void Scales(QDialog& d, const QString& current, const QString& changed)
    {
        Field<QComboBox>(d, "currentCombo")->setEditText(current);
        Field<QComboBox>(d, "changedCombo")->setEditText(changed);
        ClickOk(d);
    }

    CModelManager m_model;
    CRuleShape* m_rule = nullptr;
};

TEST_F(BlueprintScaleDlgTest, ConfirmingRescalesThePlanAboutItsTopLeftCorner)
{
    TslRect before {};
    m_model.GetExtent(&before);
    CBlueprintScaleDlg dialog(nullptr, &m_model);
    m_runner.Then([](QDialog& d) {
        EXPECT_EQ(Field<QComboBox>(d, "currentCombo")->count(), 12);
        EXPECT_EQ(Field<QComboBox>(d, "currentCombo")->currentIndex(), -1);
        Scales(d, "1/4", "1/8");
    });
    ASSERT_EQ(RunDialog(dialog), QDialog::Accepted);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_boxes.GetShown()[0].text, "Are you sure to change the blueprint scale of this floor plan from 1/4 to 1/8?");
    EXPECT_EQ(m_boxes.GetShown()[0].caption, "Warning");
    EXPECT_EQ(m_boxes.GetShown()[0].type, MB_OKCANCEL | MB_ICONEXCLAMATION);
    TslRect after {};
    m_model.GetExtent(&after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    const auto [start, end] = Ends();
    EXPECT_EQ(end.x - start.x, 8000);
    EXPECT_EQ(end.y - start.y, 1200);
}

TEST_F(BlueprintScaleDlgTest, CancelInTheQuestionKeepsThePlanAndTheDialog)
{
    m_boxes.QueueAnswer(IDCANCEL);
    CBlueprintScaleDlg dialog(nullptr, &m_model);
    m_runner.Then([](QDialog& d) {
        Scales(d, "1/4", "1/4");
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(RunDialog(dialog), QDialog::Rejected);
    EXPECT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(Ends().second.x, 5000);
}

TEST_F(BlueprintScaleDlgTest, AZeroOrUnreadableScaleChangesNothing)
{
    for (const char* scale : { "1/0", "0/4", "0", "x/4", "-1/4" }) {
        CBlueprintScaleDlg dialog(nullptr, &m_model);
        m_runner.Then([&](QDialog& d) {
            Scales(d, "1/4", scale);
            EXPECT_TRUE(d.isVisible()) << scale;
        });
        EXPECT_EQ(RunDialog(dialog), QDialog::Rejected) << scale;
        EXPECT_TRUE(m_boxes.GetShown().empty()) << scale;
        EXPECT_EQ(Ends().second.x, 5000) << scale;
    }
    CBlueprintScaleDlg dialog(nullptr, &m_model);
    m_runner.Then([](QDialog& d) { Scales(d, "", "1/4"); });
    RunDialog(dialog);
    EXPECT_EQ(LastMessage(), "Please make sure every field is not empty!");
}

class StepsPerBreakDlgTest : public CommandModelTest {
protected:
    CStairwayShape* AddStairway(int stairs)
    {
        CStairwayShape* stairway = GetShapeFactory()->CreateStairway(0, 0, 2794, 12192, 1651, stairs);
        CObjectList list;
        list.Add(stairway);
        Run("Add Shapes", { Arg(&list) });
        return stairway;
    }
    CScriptedDialogRunner m_runner;
};

TEST_F(StepsPerBreakDlgTest, OffersUpToTheFewestStepsAndSetsThemAsOneUndoStep)
{
    {
        CStepsPerBreakDlg none;
        EXPECT_EQ(none.GetMaximum(), 1024);
    }
    CStairwayShape* twelve = AddStairway(12);
    CStairwayShape* eight = AddStairway(8);
    m_model->Select(twelve);
    m_model->Select(eight);
    GetCommandManager()->Clear();
    const int before = eight->GetStepsPerBreak();
    CStepsPerBreakDlg dialog;
    EXPECT_LE(dialog.GetMaximum(), 8);
    m_runner.Then([](QDialog& d) {
        auto* list = DialogTest::Field<QComboBox>(d, "stepsList");
        list->setCurrentIndex(list->findText("3"));
        DialogTest::ClickOk(d);
    });
    ASSERT_EQ(RunDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(twelve->GetStepsPerBreak(), 3);
    EXPECT_EQ(eight->GetStepsPerBreak(), 3);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 1);
    GetCommandManager()->Undo();
    EXPECT_EQ(eight->GetStepsPerBreak(), before);
}

} // namespace
