#include "FloorPlan/State/SelectState.h"
#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/MoveShapesState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "FloorPlan/State/ZoomRectState.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/LineShape.h"
#include "core/TslException.h"
#include "support/ActivityLogCount.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr int kFoot = 3048;

class SelectStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_room = m_plan.AddRoom(2000, 4000, 2000, 2000);
        m_other = m_plan.AddRoom(10000, 4000, 2000, 2000);
    }

    static TslPoint Centre(CShape* shape)
    {
        const TslRect box = shape->GetBoundingRect();
        return { (box.left + box.right) / 2, (box.top + box.bottom) / 2 };
    }
    static TslPoint Moved(const TslPoint& point, int dx, int dy) { return { point.x + dx, point.y + dy }; }
    static TslRect Moved(const TslRect& rect, int dx, int dy)
    {
        return { rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy };
    }

    CPlanSimulation m_plan;
    CShape* m_room = nullptr;
    CShape* m_other = nullptr;
};

TEST_F(SelectStateTest, AClickSelectsARoomAndAClickOnEmptyPlanClearsTheSelection)
{
    m_plan.Click(Centre(m_room));
    EXPECT_EQ(m_plan.Selection(), std::vector<CShape*> { m_room });
    EXPECT_TRUE(m_plan.InSelectState());
    m_plan.Click(Centre(m_other), Qt::ControlModifier);
    EXPECT_EQ(m_plan.Selection(), (std::vector<CShape*> { m_room, m_other })) << "Control adds";
    m_plan.Click({ 3000, 1000 });
    EXPECT_TRUE(m_plan.Selection().empty());
    EXPECT_TRUE(m_plan.InSelectState()) << "the rectangle of a plain click ends with the release";
    EXPECT_EQ(m_plan.UndoCount(), 0) << "selecting is no edit";
}

TEST_F(SelectStateTest, EachArrowKeyIsOneUndoGroupAndUndoTakesBackOneStep)
{
    m_plan.Click(Centre(m_room));
    const TslRect before = m_room->GetBoundingRect();
    for (int i = 0; i < 3; ++i) {
        m_plan.Key(Qt::Key_Left);
    }
    EXPECT_EQ(m_room->GetBoundingRect(), Moved(before, -600, 0));
    ASSERT_EQ(m_plan.UndoCount(), 3);
    EXPECT_EQ(m_plan.UndoGroup(0), std::vector<std::string> { "Move Shapes" });
    m_plan.Command(kCmdUndo);
    EXPECT_EQ(m_room->GetBoundingRect(), Moved(before, -400, 0));
    EXPECT_EQ(m_plan.UndoCount(), 2);
}

struct NudgeCase {
    const char* name;
    Qt::Key key;
    int dx;
    int dy;
};

const NudgeCase kNudges[] = {
    { "Right", Qt::Key_Right, 200, 0 },
    { "Up", Qt::Key_Up, 0, -200 },
    { "Down", Qt::Key_Down, 0, 200 },
};

class Nudge : public SelectStateTest, public ::testing::WithParamInterface<NudgeCase> { };

TEST_P(Nudge, MovesTheSelectionTwentyMillimetres)
{
    m_plan.Click(Centre(m_room));
    const TslRect before = m_room->GetBoundingRect();
    m_plan.Key(GetParam().key);
    EXPECT_EQ(m_room->GetBoundingRect(), Moved(before, GetParam().dx, GetParam().dy));
    EXPECT_EQ(m_other->GetBoundingRect().left, 10000) << "only the selection moves";
}

INSTANTIATE_TEST_SUITE_P(Keys, Nudge, ::testing::ValuesIn(kNudges),
    [](const ::testing::TestParamInfo<NudgeCase>& info) { return std::string(info.param.name); });

TEST_F(SelectStateTest, ADragOfTheSelectedRoomIsOneMoveShapesByTheDragVector)
{
    m_plan.Click(Centre(m_room));
    const TslRect before = m_room->GetBoundingRect();
    const TslPoint from = Centre(m_room);
    m_plan.Drag(from, Moved(from, kFoot, -3000));
    EXPECT_EQ(m_room->GetBoundingRect(), Moved(before, kFoot, -3000));
    ASSERT_EQ(m_plan.UndoCount(), 1);
    EXPECT_EQ(m_plan.UndoGroup(0), std::vector<std::string> { "Move Shapes" });
    EXPECT_TRUE(m_plan.InSelectState());
    m_plan.Command(kCmdUndo);
    EXPECT_EQ(m_room->GetBoundingRect(), before);
}

TEST_F(SelectStateTest, AControlDragOfAnUnselectedRoomAddsItAndMovesBoth)
{
    m_plan.Click(Centre(m_room));
    const TslRect room = m_room->GetBoundingRect();
    const TslRect other = m_other->GetBoundingRect();
    m_plan.Drag(Centre(m_other), Moved(Centre(m_other), 800, 400), Qt::ControlModifier);
    EXPECT_EQ(m_room->GetBoundingRect(), Moved(room, 800, 400));
    EXPECT_EQ(m_other->GetBoundingRect(), Moved(other, 800, 400));
    EXPECT_EQ(m_plan.UndoCount(), 1);
}

// A comment dragged alone moves by the drag and no further, also after an
// earlier drag elsewhere; with more than one shape selected (select all), a
// drag from the comment moves the whole selection.
TEST_F(SelectStateTest, ACommentMovesByTheDragAloneOrWithTheWholeSelection)
{
    // Taken by its leader line: the text box needs the screen's fonts.
    CCommentShape* comment = GetShapeFactory()->CreateComment(20000, 4000, "Note", 1, 1, nullptr, nullptr);
    ASSERT_NE(comment, nullptr);
    GetModelManager()->AddComment(comment);
    ASSERT_GT(comment->GetArrowLineCount(), 0);
    const TslPoint at = comment->GetArrowLine(0)->GetMidPoint();
    const TslPoint place = comment->GetAbsolutePosition();
    ASSERT_EQ(comment->HitTest(at.x, at.y), comment);
    // An earlier drag elsewhere, so that a stale start would show.
    m_plan.Click(Centre(m_other));
    m_plan.Drag(Centre(m_other), Moved(Centre(m_other), 6000, 0));
    m_plan.Command(kCmdUndo);

    m_plan.Click(at);
    m_plan.Drag(at, Moved(at, 800, 400));
    EXPECT_EQ(comment->GetAbsolutePosition(), Moved(place, 800, 400));

    const TslRect room = m_room->GetBoundingRect();
    m_plan.Click(Centre(m_room));
    m_plan.Click(Moved(at, 800, 400), Qt::ControlModifier);
    ASSERT_EQ(GetModelManager()->GetSelectionCount(), 2);
    m_plan.Drag(Moved(at, 800, 400), Moved(at, 1600, 800));
    EXPECT_EQ(comment->GetAbsolutePosition(), Moved(place, 1600, 800));
    EXPECT_EQ(m_room->GetBoundingRect(), Moved(room, 800, 400));
}

TEST_F(SelectStateTest, APlainClickOnARoomKeepsTheRedoHistory)
{
    m_plan.Click(Centre(m_room));
    m_plan.Key(Qt::Key_Right);
    m_plan.Command(kCmdUndo);
    ASSERT_EQ(m_plan.RedoCount(), 1);
    m_plan.Click(Centre(m_room));
    EXPECT_EQ(m_plan.RedoCount(), 1);
    EXPECT_EQ(m_plan.UndoCount(), 0);
}

TEST_F(SelectStateTest, EscapeDuringADragMovesNothing)
{
    m_plan.Click(Centre(m_room));
    const TslRect before = m_room->GetBoundingRect();
    m_plan.Press(Centre(m_room));
    m_plan.MoveTo(Moved(Centre(m_room), 800, 0));
    m_plan.Key(Qt::Key_Escape);
    EXPECT_TRUE(m_plan.InSelectState());
    m_plan.Release(Moved(Centre(m_room), 800, 0));
    EXPECT_EQ(m_room->GetBoundingRect(), before);
    EXPECT_EQ(m_plan.UndoCount(), 0);
}

// The rectangles begin beyond the rooms' walls, on empty plan.
TEST_F(SelectStateTest, ARectangleSelectsWhatItHoldsAndWithControlAddsToTheSelection)
{
    m_plan.Drag({ 400, 2400 }, { 5600, 7600 });
    EXPECT_EQ(m_plan.Selection(), std::vector<CShape*> { m_room });
    m_plan.Drag({ 8400, 2400 }, { 13600, 7600 }, Qt::ControlModifier);
    EXPECT_EQ(m_plan.Selection(), (std::vector<CShape*> { m_room, m_other }));
    m_plan.Drag({ 8400, 2400 }, { 13600, 7600 });
    EXPECT_EQ(m_plan.Selection(), std::vector<CShape*> { m_other }) << "without Control it replaces";
    m_plan.Drag({ 14000, 8000 }, { 15000, 9000 }, Qt::ControlModifier);
    EXPECT_EQ(m_plan.Selection(), std::vector<CShape*> { m_other }) << "an empty rectangle changes nothing";
}

TEST_F(SelectStateTest, DeleteRemovesTheSelectionAsOneUndoGroup)
{
    m_plan.Key(Qt::Key_Delete);
    EXPECT_EQ(m_plan.UndoCount(), 0) << "nothing selected, nothing run";
    m_plan.Drag({ 400, 2400 }, { 13600, 7600 });
    m_plan.Key(Qt::Key_Delete);
    EXPECT_EQ(GetModelManager()->GetRoomCount(GetModelManager()->GetCurrentLayer()), 0);
    EXPECT_EQ(m_plan.UndoCount(), 1);
    m_plan.Command(kCmdUndo);
    EXPECT_EQ(GetModelManager()->GetRoomCount(GetModelManager()->GetCurrentLayer()), 2);
}

TEST_F(SelectStateTest, EscapeLeavesTheArcWallMode)
{
    m_plan.Command(kCmdArcWall);
    ASSERT_EQ(GetStateDrawMgr()->GetEditMode(), kEditModeArcWall);
    m_plan.MoveTo({ 100, 100 });
    EXPECT_EQ(m_plan.View().viewport()->cursor().shape(), Qt::BitmapCursor) << "the arc pointer";
    m_plan.Key(Qt::Key_Escape);
    EXPECT_EQ(GetStateDrawMgr()->GetEditMode(), kEditModeNormal);
    m_plan.MoveTo({ 200, 100 });
    EXPECT_EQ(m_plan.View().viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SelectStateTest, PlusAndMinusZoomTheView)
{
    m_plan.View().SetZoom(1.0f);
    m_plan.Key(Qt::Key_Minus);
    EXPECT_LT(GetViewTransform()->GetZoom(), 1.0);
    m_plan.Key(Qt::Key_Plus, Qt::KeypadModifier);
    m_plan.Key(Qt::Key_Equal);
    EXPECT_GT(GetViewTransform()->GetZoom(), 1.0);
}

TEST_F(SelectStateTest, RightClickSelectsAndChoosesTheMenuOfWhatWasClicked)
{
    const int shown = GetMenuMgr()->GetShownCount();
    m_plan.RightClick({ 3000, 1000 });
    EXPECT_EQ(GetMenuMgr()->GetShownCount(), shown) << "nothing to paste, undo or redo: no menu";
    m_plan.RightClick(Centre(m_room));
    EXPECT_EQ(m_plan.Selection(), std::vector<CShape*> { m_room });
    EXPECT_EQ(GetMenuMgr()->GetShownMenu(), TslPlanMenu::Room);
    EXPECT_EQ(
        GetMenuMgr()->GetShownAt(), m_plan.View().viewport()->mapToGlobal(m_plan.Pixel(Centre(m_room))));
    m_plan.RightClick(Centre(m_other), Qt::ControlModifier);
    EXPECT_EQ(m_plan.Selection(), (std::vector<CShape*> { m_room, m_other }));
    m_plan.Key(Qt::Key_Right);
    m_plan.RightClick({ 3000, 1000 });
    EXPECT_TRUE(m_plan.Selection().empty());
    EXPECT_EQ(GetMenuMgr()->GetShownMenu(), TslPlanMenu::EmptySpace) << "something to undo";
    EXPECT_EQ(GetMenuMgr()->GetShownCount(), shown + 3);
}

TEST_F(SelectStateTest, RightClickOnAnEmptyPlanShowsTheEmptySpaceMenu)
{
    GetModelManager()->ClearShapes();
    const int shown = GetMenuMgr()->GetShownCount();
    m_plan.RightClick({ 3000, 1000 });
    EXPECT_EQ(GetMenuMgr()->GetShownCount(), shown + 1);
    EXPECT_EQ(GetMenuMgr()->GetShownMenu(), TslPlanMenu::EmptySpace);
}

TEST_F(SelectStateTest, ZoomToRectangleZoomsOnAClickInsideTheDrawnRectangle)
{
    m_plan.Command(kCmdZoomToRectangle);
    ASSERT_EQ(m_plan.ActiveState(), GetZoomRectState());
    const double zoom = GetViewTransform()->GetZoom();
    m_plan.Drag({ 2400, 4400 }, { 3600, 5600 });
    EXPECT_EQ(GetViewTransform()->GetZoom(), zoom) << "drawing the rectangle only shows it";
    m_plan.Click({ 3000, 5000 });
    EXPECT_GT(GetViewTransform()->GetZoom(), zoom);
    EXPECT_EQ(m_plan.ActiveState(), GetZoomRectState()) << "the tool stays for the next rectangle";
    m_plan.RightClick({ 3000, 5000 });
    EXPECT_TRUE(m_plan.InSelectState());
    EXPECT_EQ(CZoomRectState::IsActive(), 0);
}

// A tool whose press fails.
class CFailingState : public CDrawState {
public:
    void OnLButtonDown(unsigned, int, int) override { throw std::runtime_error("tool failed"); }
};

TEST_F(SelectStateTest, AFailingToolFallsBackToTheSelectStateAndIsLoggedOnce)
{
    static CFailingState failing;
    GetStateDrawMgr()->SetState(&failing, 0);
    const int before = CountLogEntries("EXCEPTION");
    m_plan.Press(Centre(m_room));
    EXPECT_EQ(CountLogEntries("EXCEPTION"), before + 1);
    EXPECT_EQ(GetTslException()->GetSourceFileName(), "StateDrawMgr");
    EXPECT_TRUE(m_plan.InSelectState());
    m_plan.Release(Centre(m_room));
    m_plan.Click(Centre(m_room));
    EXPECT_EQ(m_plan.Selection(), std::vector<CShape*> { m_room }) << "the select state works on";
}

} // namespace
