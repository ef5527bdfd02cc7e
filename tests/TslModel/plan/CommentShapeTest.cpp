#include "TslModel/plan/CommentShape.h"
#include "TslModel/TestShapes.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/handles/CommentTailHandle.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/SystemSetting.h"
#include "support/FakeDeviceContext.h"
#include "support/FakeEditHandleHost.h"
#include "support/FakeMessageWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct ShapeDeleter {
    void operator()(CShape* shape) const
    {
        if (shape != nullptr)
            shape->Destroy();
    }
};
using CommentPtr = std::unique_ptr<CCommentShape, ShapeDeleter>;

// Counts its own destruction, so a release can be seen.
class CCountingFont : public CFontDesc {
public:
    explicit CCountingFont(int* deaths)
        : m_deaths(deaths)
    {
    }
    ~CCountingFont() override { ++*m_deaths; }

private:
    int* m_deaths;
};

TslPoint Head(CLineShape* line)
{
    return line->GetHead();
}

TslPoint Tail(CLineShape* line)
{
    return line->GetTail();
}

// Screen text at 10 units per character and 20 per line, one world unit per
// pixel.
class CommentShapeTest : public ::testing::Test {
protected:
    CFakeGraphicsPlatform graphics;
    FakeEditHandleHost host;

    CommentPtr Make(int x, int y, const char* text, int hasArrow, CShape* owner = nullptr)
    {
        return CommentPtr(GetShapeFactory()->CreateComment(x, y, text, hasArrow, 1, nullptr, owner));
    }
};

TEST_F(CommentShapeTest, WithoutArrowThereAreNoLinesNorHandles)
{
    CommentPtr comment = Make(100, 200, "Hall", 0);
    EXPECT_EQ(comment->GetType(), TSL_SHAPE_COMMENT);
    EXPECT_EQ(comment->GetChildCount(), 0);
    EXPECT_EQ(comment->GetArrowLineCount(), 0);
    EXPECT_EQ(comment->GetArrowLine(0), nullptr);
    int count = -1;
    comment->GetOutlinePoints(nullptr, 0, &count);
    EXPECT_EQ(count, 0);
}

TEST_F(CommentShapeTest, TextBoxIsMeasuredOnTheScreenAndAnchoredAtItsTopLeft)
{
    CommentPtr comment = Make(100, 200, "Hall\nway", 0);
    EXPECT_EQ(comment->GetBoundingRect(), (TslRect { 100, 200, 140, 240 }));
    EXPECT_EQ(comment->HitTest(100, 200), comment.get());
    EXPECT_EQ(comment->HitTest(140, 220), nullptr) << "the right edge is outside";
    EXPECT_EQ(comment->HitTest(120, 240), nullptr) << "the bottom edge is outside";

    FixedZoomViewMapper zoomedOut(5);
    comment->MeasureText();
    EXPECT_EQ(comment->GetTextRect(), (TslRect { 0, 0, 200, 200 })) << "only the size follows the zoom";
    EXPECT_EQ(comment->GetTextOrigin(), (TslPoint { 100, 200 }));
}

TEST_F(CommentShapeTest, NewArrowStartsRightOfTheTextAndPointsDownRight)
{
    CommentPtr comment = Make(0, 0, "Hall", 1);
    ASSERT_EQ(comment->GetArrowLineCount(), 3);
    CLineShape* shaft = comment->GetArrowLine(0);
    ASSERT_NE(shaft, nullptr);
    // The text box is 40 by 20: the start lies 500 right of it at mid-height.
    EXPECT_EQ(Head(shaft), (TslPoint { 540, 10 }));
    EXPECT_NEAR(shaft->GetLength(), 22360.0, 1.0);
    EXPECT_NEAR(Tail(shaft).x, 540 + 20000, 1);
    EXPECT_NEAR(Tail(shaft).y, 10 + 10000, 1);
    TslPoint start;
    TslPoint tip;
    comment->GetArrowPoints(&start, &tip);
    EXPECT_EQ(start, (TslPoint { 540, 10 }));
    EXPECT_EQ(comment->GetChildCount(), 2);
    EXPECT_EQ(comment->GetChildAt(0)->GetAbsolutePosition(), Head(shaft));
    EXPECT_EQ(comment->GetChildAt(1)->GetAbsolutePosition(), Tail(shaft));
}

TEST_F(CommentShapeTest, TailDraggedAlongTheAxisSetsTheHeadStrokesBack)
{
    CommentPtr comment = Make(0, 0, "Hall", 1);
    comment->SetArrowPoints(0, 0, 3000, 3000);
    ASSERT_EQ(comment->GetChildCount(), 2);
    auto* tail = static_cast<CEditHandle*>(comment->GetChildAt(1));
    EXPECT_EQ(tail->HitTest(3000, 3000), tail);

    tail->ResetFeedback();
    tail->Drag(10000, 0);
    auto* feedback = static_cast<CLineShape*>(tail->GetFeedbackLine(0));
    EXPECT_EQ(Tail(feedback), (TslPoint { 10000, 0 }));
    EXPECT_EQ(Tail(comment->GetArrowLine(0)), (TslPoint { 3000, 3000 })) << "the arrow waits for the release";

    EXPECT_EQ(tail->EndDrag(10000, 0), (TslPoint { 10000, 0 }));
    EXPECT_EQ(Head(comment->GetArrowLine(1)), (TslPoint { 8400, -800 }));
    EXPECT_EQ(Head(comment->GetArrowLine(2)), (TslPoint { 8400, 800 }));
    EXPECT_EQ(Tail(comment->GetArrowLine(1)), (TslPoint { 10000, 0 }));
    EXPECT_EQ(Tail(comment->GetArrowLine(2)), (TslPoint { 10000, 0 }));
    TslPoint start;
    TslPoint tip;
    comment->GetArrowPoints(&start, &tip);
    EXPECT_EQ(tip, (TslPoint { 10000, 0 }));
    // The handle whose drag ended is still the comment's and stands on the
    // new tip.
    EXPECT_EQ(comment->GetChildAt(1), tail);
    EXPECT_EQ(tail->GetAbsolutePosition(), (TslPoint { 10000, 0 }));
    EXPECT_TRUE(host.runs.empty()) << "moving an arrow end records no command";
}

TEST_F(CommentShapeTest, TurningAndMirroringMoveOnlyTheAnchor)
{
    CommentPtr comment = Make(1000, 0, "Hall", 1);
    comment->SetArrowPoints(100, 10, 5100, 10);
    CLineShape* shaft = comment->GetArrowLine(0);
    comment->Rotate(0.5 * CShape::Pi(), 0, 0);
    EXPECT_EQ(comment->GetAbsolutePosition(), (TslPoint { 0, 1000 }));
    EXPECT_EQ(comment->GetTextRect(), (TslRect { 0, 0, 40, 20 })) << "the text stays horizontal";
    EXPECT_EQ(Head(shaft), (TslPoint { 100, 1010 }));
    EXPECT_EQ(Tail(shaft), (TslPoint { 5100, 1010 }));

    comment->MirrorX(500, 0);
    EXPECT_EQ(comment->GetAbsolutePosition(), (TslPoint { 1000, 1000 }));
    TslPoint start;
    TslPoint tip;
    comment->GetArrowPoints(&start, &tip);
    EXPECT_EQ(start, (TslPoint { 100, 10 }));
    EXPECT_EQ(tip, (TslPoint { 5100, 10 }));
}

TEST_F(CommentShapeTest, CloneKeepsTextArrowDataAndCopiesTheFont)
{
    CTestShape room(TSL_SHAPE_ROOM);
    CommentPtr comment(GetShapeFactory()->CreateComment(10, 20, "Bath", 1, 0, &room, &room));
    comment->SetArrowPoints(50, 5, 950, 5);
    comment->SetData(7);
    CFontDesc* font = GetFontFactory()->CreateFont();
    font->SetPointSize(14);
    comment->SetFont(font);

    CommentPtr copy(static_cast<CCommentShape*>(comment->Clone(&room, &room)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetOwner(), nullptr);
    EXPECT_EQ(copy->GetAbsolutePosition(), (TslPoint { 10, 20 }));
    EXPECT_EQ(copy->GetText(), "Bath");
    EXPECT_EQ(copy->GetHasArrow(), 1);
    EXPECT_EQ(copy->GetArrowHasHead(), 0);
    EXPECT_EQ(copy->GetData(), 7);
    TslPoint start;
    TslPoint tip;
    copy->GetArrowPoints(&start, &tip);
    EXPECT_EQ(start, (TslPoint { 50, 5 }));
    EXPECT_EQ(tip, (TslPoint { 950, 5 }));
    ASSERT_NE(copy->GetFont(), font);
    EXPECT_EQ(copy->GetFont()->GetPointSize(), 14);
}

TEST_F(CommentShapeTest, HandingBackTheFontInUseReleasesNothing)
{
    int deaths = 0;
    CommentPtr comment = Make(0, 0, "Hall", 0);
    CFontDesc* settingsFont = GetSystemSetting()->GetLabelFont();
    EXPECT_EQ(comment->GetFont(), settingsFont);
    comment->SetFont(comment->GetFont());
    EXPECT_EQ(comment->GetFont(), settingsFont);

    auto* own = new CCountingFont(&deaths);
    comment->SetFont(own);
    EXPECT_EQ(deaths, 0) << "the settings' font was never the comment's to release";
    comment->SetFont(comment->GetFont());
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(comment->GetFont(), own);

    comment->SetFont(new CCountingFont(&deaths));
    EXPECT_EQ(deaths, 1) << "a replaced own font is released";
    comment.reset();
    EXPECT_EQ(deaths, 2);
}

class CEventLog : public CChangeObserver {
public:
    int OnNotify(CShape* subject, int event) override
    {
        events.emplace_back(subject, event);
        return 1;
    }
    int IsTransient() override { return 0; }
    std::vector<std::pair<CShape*, int>> events;
};

// An owner the hub reports about without a model around it.
class CTransientOwner : public CTestShape {
public:
    int IsTransient() override { return 1; }
};

TEST_F(CommentShapeTest, OnlyADifferentTextReportsTheOwner)
{
    CFakeMessageWindowFactory& windows = GetFakeMessageWindows();
    CTransientOwner owner;
    CEventLog log;
    CChangeNotifier* hub = GetChangeNotifier();
    ASSERT_EQ(hub->RegisterObserver(&log, 4), 1);
    ASSERT_EQ(hub->Subscribe(&owner, &log, 4), 1);
    CommentPtr label(GetShapeFactory()->CreateComment(0, 0, "Kitchen", 0, 0, &owner, &owner));
    windows.Flush();
    log.events.clear();

    label->SetText("Kitchen");
    windows.Flush();
    EXPECT_TRUE(log.events.empty());
    label->SetText("Pantry");
    windows.Flush();
    EXPECT_EQ(log.events, (std::vector<std::pair<CShape*, int>> { { &owner, 4 } }));
    EXPECT_EQ(label->GetText(), "Pantry");
    hub->UnregisterObject(&log);
    hub->UnregisterObject(&owner);
}

} // namespace
