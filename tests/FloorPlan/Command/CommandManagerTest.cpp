#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/CommandGroup.h"
#include "FloorPlan/Command/HandleCommandHost.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/handles/HandleSet.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/handles/PointHandle.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/notify/PlanChangeListener.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "projectfile/ProjectState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_journal;
int g_deleted = 0;

// Writes "<tag>+" when run and "<tag>-" when undone; answers undoable as told.
class CJournalCommand : public CCommand {
public:
    CJournalCommand(std::string tag, int undoable)
        : m_tag(std::move(tag))
        , m_undoable(undoable)
    {
    }
    ~CJournalCommand() override { ++g_deleted; }
    void Execute() override
    {
        if (m_throwOnExecute)
            throw std::runtime_error("refused");
        g_journal.push_back(m_tag + "+");
    }
    void Undo() override { g_journal.push_back(m_tag + "-"); }
    std::string GetName() override { return m_tag; }
    int IsUndoable() override { return m_undoable; }

    std::string m_tag;
    int m_undoable;
    bool m_throwOnExecute = false;
};

std::vector<std::intptr_t> g_madeWith;

CCommand* MakeRecording(CShapeSet* arguments)
{
    g_madeWith.clear();
    for (int i = 0; i < arguments->GetCount(); ++i)
        g_madeWith.push_back(arguments->GetAt(i));
    return new CJournalCommand("recorded", 1);
}

CCommand* MakeThrowing(CShapeSet*)
{
    throw std::runtime_error("factory failed");
}

class CommandManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_journal.clear();
        g_deleted = 0;
        SetProjectModified(0);
    }
    // A manager of its own, so the process-wide stacks stay untouched.
    CommandManager m_manager;
    CJournalCommand* Run(const std::string& tag, int appendToGroup, int undoable = 1)
    {
        auto* command = new CJournalCommand(tag, undoable);
        m_manager.Execute(command, appendToGroup);
        return command;
    }
};

TEST_F(CommandManagerTest, UndoDepthKeepsTheNewest500Groups)
{
    for (int i = 0; i <= 500; ++i)
        Run(std::string("c").append(std::to_string(i)), 0);
    EXPECT_EQ(m_manager.GetUndoCount(), 500);
    EXPECT_EQ(g_deleted, 1);
    // The oldest went; the newest is on top.
    EXPECT_EQ(m_manager.GetUndoGroupAt(499)->GetAt(0)->GetName(), "c1");
    EXPECT_EQ(m_manager.GetUndoGroupAt(0)->GetAt(0)->GetName(), "c500");
}

TEST_F(CommandManagerTest, GroupIsUndoneLastFirstAndRedoneInRunOrder)
{
    Run("a", 1);
    Run("b", 1);
    Run("c", 0);
    ASSERT_EQ(m_manager.GetUndoCount(), 2);
    EXPECT_EQ(m_manager.IsGroupOpen(), 0);
    m_manager.Undo();
    m_manager.Undo();
    m_manager.Redo();
    EXPECT_EQ(g_journal, (std::vector<std::string> { "a+", "b+", "c+", "c-", "b-", "a-", "a+", "b+" }));
    EXPECT_EQ(m_manager.GetUndoCount(), 1);
    EXPECT_EQ(m_manager.GetRedoCount(), 1);
}

TEST_F(CommandManagerTest, GroupFlagRulesStartAndCloseGroups)
{
    // Grouped with the flag still set but nothing to append to: a new group.
    Run("a", 1);
    m_manager.ClearUndo();
    EXPECT_EQ(m_manager.IsGroupOpen(), 1);
    Run("b", 1);
    EXPECT_EQ(m_manager.GetUndoCount(), 1);
    Run("c", 1);
    EXPECT_EQ(m_manager.GetUndoGroupAt(0)->GetCount(), 2);
    // EndGroup closes it: three key presses, three steps.
    m_manager.EndGroup();
    Run("d", 1);
    m_manager.EndGroup();
    Run("e", 1);
    EXPECT_EQ(m_manager.GetUndoCount(), 3);
    // Undo and redo leave the flag alone.
    m_manager.Undo();
    m_manager.Redo();
    EXPECT_EQ(m_manager.IsGroupOpen(), 1);
}

TEST_F(CommandManagerTest, OnlyUndoableCommandsEndTheRedoHistory)
{
    Run("a", 0);
    m_manager.Undo();
    ASSERT_EQ(m_manager.CanRedo(), 1);
    SetProjectModified(0);

    Run("door", 0, 0);
    EXPECT_EQ(m_manager.CanRedo(), 1);
    EXPECT_EQ(m_manager.CanUndo(), 0);
    EXPECT_EQ(IsProjectModified(), 1);
    EXPECT_EQ(g_deleted, 1);

    // Undoable before it runs, dropped after (a move by nothing): the redo
    // history is gone all the same.
    class CZeroMove : public CJournalCommand {
    public:
        CZeroMove()
            : CJournalCommand("zero", 1)
        {
        }
        void Execute() override { m_undoable = 0; }
    };
    m_manager.Execute(new CZeroMove, 0);
    EXPECT_EQ(m_manager.CanRedo(), 0);
    EXPECT_EQ(m_manager.CanUndo(), 0);
}

TEST_F(CommandManagerTest, UndoDropsCommandsThatNoLongerAnswerUndoable)
{
    Run("a", 1);
    CJournalCommand* middle = Run("b", 1);
    Run("c", 1);
    middle->m_undoable = 0;
    m_manager.Undo();
    EXPECT_EQ(g_journal, (std::vector<std::string> { "a+", "b+", "c+", "c-", "a-" }));
    EXPECT_EQ(m_manager.GetRedoGroupAt(0)->GetCount(), 2);
    EXPECT_EQ(g_deleted, 1);
}

TEST_F(CommandManagerTest, FailuresAreSwallowedAndLoseNothingElse)
{
    Run("kept", 0);
    auto* failing = new CJournalCommand("failing", 1);
    failing->m_throwOnExecute = true;
    m_manager.Execute(failing, 0);
    EXPECT_EQ(m_manager.GetUndoCount(), 1);
    EXPECT_EQ(g_deleted, 1);

    m_manager.RegisterCommand("Throwing", &MakeThrowing);
    CShapeSet set;
    EXPECT_NO_THROW(m_manager.ExecuteByName("Throwing", &set, 0));
    EXPECT_EQ(m_manager.GetUndoCount(), 1);
}

TEST_F(CommandManagerTest, NamesMatchExactlyAndTheFactoryGetsTheArguments)
{
    m_manager.RegisterCommand("Recording", &MakeRecording);
    CShapeSet set;
    set.Add(7);
    set.Add(-3);
    m_manager.ExecuteByName("recording", &set, 0);
    m_manager.ExecuteByName("No Such Command", &set, 0);
    EXPECT_TRUE(g_journal.empty());
    m_manager.ExecuteByName("Recording", &set, 0);
    EXPECT_EQ(g_journal, (std::vector<std::string> { "recorded+" }));
    EXPECT_EQ(g_madeWith, (std::vector<std::intptr_t> { 7, -3 }));
    EXPECT_EQ(set.GetAt(2), 0);
    EXPECT_EQ(set.GetAt(-1), 0);
}

TEST_F(CommandManagerTest, TheEditorsCommandsAreRegisteredUnderTheirExactNames)
{
    for (const char* name : { "Add Shapes", "Delete Shapes", "Move Shapes", "Rotate Shapes", "Arc Side",
             "Move Point", "Move Side", "Merge Rooms", "Center Pattern", "Move Circle Handle" })
        EXPECT_NE(m_manager.FindFactory(name), nullptr) << name;
    EXPECT_EQ(m_manager.FindFactory("move shapes"), nullptr);
}

TEST_F(CommandManagerTest, ClearDeletesEveryKeptCommand)
{
    Run("a", 0);
    Run("b", 0);
    m_manager.Undo();
    m_manager.Clear();
    EXPECT_EQ(g_deleted, 2);
    EXPECT_EQ(m_manager.CanUndo() + m_manager.CanRedo(), 0);
}

class CHistoryListener : public CPlanChangeListener {
public:
    void OnUndoHistoryChanged() override { ++m_reports; }
    int m_reports = 0;
};

TEST_F(CommandManagerTest, EveryChangeOfTheHistoryIsReportedOnThePlanChannel)
{
    CHistoryListener listener;
    GetChangeNotifier()->GetPlanChannel()->AddListener(&listener);
    Run("kept", 0);
    Run("dropped", 0, 0);
    m_manager.Undo();
    m_manager.Redo();
    m_manager.Undo();
    Run("ends the redo", 0);
    EXPECT_EQ(listener.m_reports, 6);
    m_manager.Undo();
    // Nothing is left to undo: nothing changes.
    m_manager.Undo();
    m_manager.ClearRedo();
    m_manager.Clear();
    EXPECT_EQ(listener.m_reports, 9);
    GetChangeNotifier()->GetPlanChannel()->RemoveListener(&listener);
}

// The side handle of a rectangle's top side, released 800 below, moves the
// side through the process-wide manager as one undoable step.
TEST(HandleCommandLinkTest, SideHandleReleaseRunsMoveSideThroughTheManager)
{
    InstallHandleCommandHost();
    GetCommandManager()->Clear();
    std::vector<TslPoint> corners = { { 0, 0 }, { 10000, 0 }, { 10000, 5000 }, { 0, 5000 } };
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    CPolygonShape* rectangle = GetShapeFactory()->CreatePolygon(0, 0, &list, nullptr, nullptr, 0);
    CHandleSet set;
    set.SetOutline(rectangle);
    CObjectList* built = set.BuildHandles();
    auto* top = static_cast<CEditHandle*>(built->GetAt(1)); // side handle of the top side
    top->EndDrag(6000, 800);

    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 1);
    EXPECT_EQ(rectangle->GetSideAt(0)->GetHead().y, 800);
    EXPECT_EQ(rectangle->GetSideAt(0)->GetTail().y, 800);
    EXPECT_EQ(rectangle->GetSideAt(3)->GetTail().y, 800);
    GetCommandManager()->Undo();
    EXPECT_EQ(rectangle->GetSideAt(0)->GetHead().y, 0);
    EXPECT_EQ(rectangle->GetSideAt(1)->GetHead().y, 0);

    GetCommandManager()->Clear();
    InstallEditHandleHost(nullptr);
    for (int i = 0; i < built->GetCount(); ++i)
        static_cast<CShape*>(built->GetAt(i))->Destroy();
    rectangle->Destroy();
}

// The release of a rule's end handle is one undoable step: undoing it puts
// the end back where it was before the drag, and the arrowheads with it;
// redoing moves both again.
TEST(HandleCommandLinkTest, RuleEndReleaseIsUndoneAndRedoneWithItsArrowheads)
{
    InstallHandleCommandHost();
    GetCommandManager()->Clear();
    CRuleShape* rule = GetShapeFactory()->CreateRule(0, 0, 10000, 0, nullptr, nullptr);
    auto* tail = static_cast<CEditHandle*>(rule->GetChildAt(1));
    tail->ResetFeedback();
    tail->Drag(20000, 0);
    tail->EndDrag(20000, 0);

    ASSERT_EQ(GetCommandManager()->GetUndoCount(), 1);
    EXPECT_EQ(rule->GetLineAt(0)->GetTail(), (TslPoint { 20000, 0 }));
    EXPECT_EQ(rule->GetLineAt(3)->GetTail(), (TslPoint { 17835, -1250 }));
    GetCommandManager()->Undo();
    EXPECT_EQ(rule->GetLineAt(0)->GetTail(), (TslPoint { 10000, 0 }));
    EXPECT_EQ(rule->GetLineAt(3)->GetTail(), (TslPoint { 7835, -1250 }));
    GetCommandManager()->Redo();
    EXPECT_EQ(rule->GetLineAt(0)->GetTail(), (TslPoint { 20000, 0 }));
    EXPECT_EQ(rule->GetLineAt(3)->GetTail(), (TslPoint { 17835, -1250 }));

    GetCommandManager()->Clear();
    InstallEditHandleHost(nullptr);
    rule->Destroy();
}

} // namespace
