#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"
#include "FloorPlan/State/ZoomRectState.h"
#include "FloorPlan/TslBaseView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A tool that counts its entries and exits and can act inside them.
class CCountingState : public CDrawState {
public:
    void Enter() override
    {
        ++enters;
        if (onEnter) {
            onEnter();
        }
    }
    void Exit() override { ++exits; }
    int HandlesUndo() override { return claimsUndo; }
    void UndoInState() override { ++undos; }

    int enters = 0;
    int exits = 0;
    int undos = 0;
    int claimsUndo = 0;
    std::function<void()> onEnter;
};

class StateDrawMgrTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        // Twice: the states of a test leave neither the active nor the
        // replaced set.
        Manager()->SetState(Manager()->GetDefaultState(), 0);
        Manager()->SetState(Manager()->GetDefaultState(), 0);
        GetCommandManager()->Clear();
    }
    static StateDrawMgr* Manager() { return GetStateDrawMgr(); }
    static bool InSelectState() { return Manager()->GetActiveState() == Manager()->GetDefaultState(); }

    // Members, so that they outlive the reset after each test.
    CCountingState first;
    CCountingState second;
    CCountingState tool;
};

TEST_F(StateDrawMgrTest, JoinedStatesReturnToSelectOnlyWhenEachHasFinished)
{
    Manager()->SetState(&first, 1);
    Manager()->SetState(&second, 1);
    EXPECT_EQ(Manager()->GetActiveCount(), 2);
    EXPECT_EQ(Manager()->GetActiveState(), nullptr) << "two are active";
    Manager()->FinishState();
    EXPECT_EQ(Manager()->GetActiveCount(), 2);
    Manager()->FinishState();
    EXPECT_TRUE(InSelectState());
    EXPECT_EQ(first.exits, 1);
    EXPECT_EQ(second.exits, 1);
}

TEST_F(StateDrawMgrTest, ASwitchOfToolsForgetsWhatTheJoinedStatesHadFinished)
{
    Manager()->SetState(&first, 1);
    Manager()->SetState(&second, 1);
    Manager()->FinishState();
    Manager()->SetState(&tool, 0);
    Manager()->FinishState();
    EXPECT_TRUE(InSelectState()) << "the one tool that finished hands back to the select state";
}

TEST_F(StateDrawMgrTest, TwoToolSwitchesInARowExitEachToolOnce)
{
    Manager()->SetState(&first, 0);
    Manager()->SetState(&second, 0);
    EXPECT_EQ(first.enters, 1);
    EXPECT_EQ(first.exits, 1);
    EXPECT_EQ(second.enters, 1);
    EXPECT_EQ(second.exits, 0);
    EXPECT_EQ(Manager()->GetActiveState(), &second);
}

TEST_F(StateDrawMgrTest, AToolThatHandsOverInItsEnterIsExitedOnceAndTheNextEnteredOnce)
{
    CCountingState& handing = first;
    CCountingState& next = second;
    handing.onEnter = [&] { Manager()->SetState(&next, 0); };
    Manager()->SetState(&handing, 0);
    EXPECT_EQ(handing.enters, 1);
    EXPECT_EQ(handing.exits, 1);
    EXPECT_EQ(next.enters, 1);
    EXPECT_EQ(next.exits, 0);
    EXPECT_EQ(Manager()->GetActiveState(), &next);
}

TEST_F(StateDrawMgrTest, ANullStateChangesNothingNotEvenTheJoining)
{
    Manager()->SetState(&first, 1);
    Manager()->SetState(nullptr, 0);
    Manager()->SetState(&second, 1);
    EXPECT_EQ(Manager()->GetActiveCount(), 2) << "still joined after the null switch";
    EXPECT_EQ(first.exits, 0);
}

TEST_F(StateDrawMgrTest, UndoGoesToAToolThatClaimsItElseToTheCommandManager)
{
    Manager()->SetState(&tool, 0);
    Manager()->OnCommand(kToolUndo);
    EXPECT_EQ(tool.undos, 0);
    tool.claimsUndo = 1;
    EXPECT_EQ(Manager()->CanStateUndo(), 1);
    Manager()->OnCommand(kToolUndo);
    EXPECT_EQ(tool.undos, 1);
}

TEST_F(StateDrawMgrTest, AToolEnteredTwiceGivesBackThePointerTheUserHadBefore)
{
    CTslBaseView view;
    view.viewport()->setCursor(Qt::CrossCursor);
    CZoomRectState* zoom = GetZoomRectState();
    zoom->Enter();
    zoom->Enter();
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::BitmapCursor);
    zoom->Exit();
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::CrossCursor);
    zoom->Exit();
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::CrossCursor)
        << "a second exit finds nothing to give back";
}

} // namespace
