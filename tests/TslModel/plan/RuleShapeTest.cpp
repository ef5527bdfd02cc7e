#include "TslModel/plan/RuleShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/handles/RuleEndHandle.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "support/FakeCursorPlatform.h"
#include "support/FakeEditHandleHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct ShapeDeleter {
    void operator()(CShape* shape) const
    {
        if (shape != nullptr)
            shape->Destroy();
    }
};
using RulePtr = std::unique_ptr<CRuleShape, ShapeDeleter>;

RulePtr MakeRule(int x1, int y1, int x2, int y2)
{
    return RulePtr(GetShapeFactory()->CreateRule(x1, y1, x2, y2, nullptr, nullptr));
}

std::vector<TslPoint> StrokeEnds(CRuleShape* rule)
{
    std::vector<TslPoint> ends;
    for (int i = 1; i < 5; ++i)
        ends.push_back(rule->GetLineAt(i)->GetTail());
    return ends;
}

struct StrokeCase {
    const char* name;
    TslPoint start;
    TslPoint end;
    std::vector<TslPoint> strokeEnds;
};

class RuleStrokeTest : public ::testing::TestWithParam<StrokeCase> { };

// The strokes lie exactly 1250 off the line (half of the 2500 stroke), not
// the 1249 a floating-point sine of 30 degrees truncates to.
TEST_P(RuleStrokeTest, ArrowheadsOpenThirtyDegreesInwardAtBothEnds)
{
    const StrokeCase& c = GetParam();
    RulePtr rule = MakeRule(c.start.x, c.start.y, c.end.x, c.end.y);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->GetLineAt(0)->GetHead(), c.start);
    EXPECT_EQ(rule->GetLineAt(0)->GetTail(), c.end);
    EXPECT_EQ(StrokeEnds(rule.get()), c.strokeEnds);
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(rule->GetLineAt(i)->GetHead(), c.start);
    for (int i = 3; i < 5; ++i)
        EXPECT_EQ(rule->GetLineAt(i)->GetHead(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Directions, RuleStrokeTest,
    ::testing::Values(StrokeCase { "Horizontal", { 0, 0 }, { 10000, 0 },
                          { { 2165, -1250 }, { 2165, 1250 }, { 7835, -1250 }, { 7835, 1250 } } },
        StrokeCase { "TenFeet", { 0, 0 }, { 30480, 0 },
            { { 2165, -1250 }, { 2165, 1250 }, { 28315, -1250 }, { 28315, 1250 } } },
        StrokeCase { "Vertical", { 0, 0 }, { 0, 10000 },
            { { 1250, 2165 }, { -1250, 2165 }, { 1250, 7835 }, { -1250, 7835 } } },
        StrokeCase { "ShorterThanAStroke", { 0, 0 }, { 1000, 0 },
            { { 2165, -1250 }, { 2165, 1250 }, { -1165, -1250 }, { -1165, 1250 } } }),
    [](const ::testing::TestParamInfo<StrokeCase>& info) { return info.param.name; });

TEST(RuleShapeTest, ProtocolAnswersForTheMeasuringLine)
{
    RulePtr rule = MakeRule(0, 0, 30480, 0);
    EXPECT_EQ(rule->GetType(), TSL_SHAPE_RULE);
    EXPECT_EQ(rule->GetLineCount(), 5);
    EXPECT_EQ(rule->GetLineAt(5), nullptr);
    EXPECT_EQ(rule->GetLineAt(-1), nullptr);
    TslPoint points[2];
    int count = 0;
    rule->GetOutlinePoints(points, 1, &count);
    EXPECT_EQ(count, 2);
    rule->GetOutlinePoints(points, 2, &count);
    EXPECT_EQ(points[1], (TslPoint { 30480, 0 }));
    EXPECT_EQ(rule->GetBoundingRect(), (TslRect { 0, -1250, 30480, 1250 }));
    EXPECT_EQ(rule->GetLength(), 30480);
    std::string tenFeet;
    CSystemSetting* settings = GetSystemSetting();
    GetUnitService()->FormatLength(
        tenFeet, 30480, settings->GetMeasurementSystem(), settings->GetMeasurementUnit());
    EXPECT_EQ(rule->GetText(), tenFeet);
    EXPECT_EQ(rule->HitTest(15000, 0), rule->GetLineAt(0));
    EXPECT_EQ(rule->HitTest(15000, 5000), nullptr);

    RulePtr copy(static_cast<CRuleShape*>(rule->Clone(nullptr, nullptr)));
    TslPoint start;
    TslPoint end;
    copy->GetEnds(&start, &end);
    EXPECT_EQ(end, (TslPoint { 30480, 0 }));
}

TEST(RuleShapeTest, OffsetMovesAndRotateTurnsTheWholeDrawing)
{
    RulePtr rule = MakeRule(1000, 0, 11000, 0);
    rule->Offset(0, 500);
    EXPECT_EQ(rule->GetLineAt(0)->GetTail(), (TslPoint { 11000, 500 }));
    rule->Rotate(0.5 * CShape::Pi(), 0, 0);
    TslPoint start;
    TslPoint end;
    rule->GetEnds(&start, &end);
    EXPECT_EQ(start, (TslPoint { -500, 1000 }));
    EXPECT_EQ(end, (TslPoint { -500, 11000 }));
    EXPECT_EQ(rule->GetLineAt(1)->GetTail(), (TslPoint { 750, 3165 }));
}

TEST(RuleEndHandleTest, HeadHandleLiesWithinOneUnitOfTheHead)
{
    RulePtr rule = MakeRule(0, 0, 10000, 0);
    CObjectList sides;
    sides.Add(rule->GetLineAt(0));
    CRuleEndHandle near(&sides, 0, 0, 0, rule.get(), rule.get());
    CRuleEndHandle atOneUnit(&sides, 1, 0, 0, rule.get(), rule.get());
    EXPECT_EQ(near.IsAtHead(), 1);
    EXPECT_EQ(atOneUnit.IsAtHead(), 0);
    ASSERT_EQ(rule->GetChildCount(), 2);
    EXPECT_EQ(static_cast<CRuleEndHandle*>(rule->GetChildAt(0))->IsAtHead(), 1);
    EXPECT_EQ(rule->GetChildAt(0)->GetData(), 0);
    EXPECT_EQ(static_cast<CRuleEndHandle*>(rule->GetChildAt(1))->IsAtHead(), 0);
    EXPECT_EQ(rule->GetChildAt(1)->GetData(), 1);
    EXPECT_EQ(rule->GetChildAt(1)->GetAbsolutePosition(), (TslPoint { 10000, 0 }));
}

TEST(RuleEndHandleTest, ReleaseRunsOneMovePointAndRebuildsTheArrowheads)
{
    FakeEditHandleHost host;
    RulePtr rule = MakeRule(0, 0, 10000, 0);
    auto* tail = static_cast<CEditHandle*>(rule->GetChildAt(1));
    tail->ResetFeedback();
    tail->Drag(20000, 3);
    EXPECT_EQ(static_cast<CLineShape*>(tail->GetFeedbackLine(0))->GetTail(), (TslPoint { 20000, 3 }));
    EXPECT_EQ(rule->GetLineAt(0)->GetTail(), (TslPoint { 10000, 0 }));

    EXPECT_EQ(tail->EndDrag(20000, 0), (TslPoint { 20000, 0 }));
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0].name, "Move Point");
    const std::vector<std::intptr_t> expected = { 20000, 0, 0, CommandArg(rule->GetLineAt(0)) };
    EXPECT_EQ(host.runs[0].args, expected);
    EXPECT_EQ(rule->GetLineAt(3)->GetTail(), (TslPoint { 17835, -1250 }));
    EXPECT_EQ(rule->GetChildAt(1), tail);
    EXPECT_EQ(tail->GetAbsolutePosition(), (TslPoint { 20000, 0 }));
    EXPECT_EQ(static_cast<CRuleEndHandle*>(tail)->GetDragState(), 0);
}

TEST(RuleEndHandleTest, EveryMoveOfTheDragAndTheReleaseShowTheCrossPointer)
{
    FakeEditHandleHost host;
    RulePtr rule = MakeRule(0, 0, 10000, 0);
    auto* head = static_cast<CEditHandle*>(rule->GetChildAt(0));
    head->HitTest(0, 0);
    CFakeCursorPlatform cursor;
    EXPECT_TRUE(cursor.shapes.empty()) << "a hit test is no drag";
    head->ResetFeedback();
    head->Drag(-100, 0);
    head->Drag(-200, 0);
    head->EndDrag(-300, 0);
    const std::vector<TslCursorShape> expected(3, TslCursorShape::Cross);
    EXPECT_EQ(cursor.shapes, expected);
}

struct SquareCase {
    const char* name;
    int dx;
    int dy;
    bool hits;
};

class RuleHandleSquareTest : public ::testing::TestWithParam<SquareCase> { };

// At 8 world units per pixel the square spans 24 units each way.
TEST_P(RuleHandleSquareTest, SquareIsSixPixelsWideAtEveryZoom)
{
    FixedZoomViewMapper mapper(8);
    RulePtr rule = MakeRule(0, 0, 10000, 0);
    CShape* head = rule->GetChildAt(0);
    const SquareCase& c = GetParam();
    EXPECT_EQ(head->HitTest(c.dx, c.dy) == head, c.hits);
}

INSTANTIATE_TEST_SUITE_P(Edges, RuleHandleSquareTest,
    ::testing::Values(SquareCase { "LeftEdge", -24, 0, true }, SquareCase { "TopEdge", 0, -24, true },
        SquareCase { "RightEdge", 24, 0, false }, SquareCase { "BottomEdge", 0, 24, false },
        SquareCase { "InsideCorner", 23, 23, true }),
    [](const ::testing::TestParamInfo<SquareCase>& info) { return info.param.name; });

} // namespace
