#include "TslModel/RegionTestSupport.h"
#include "TslModel/SurfaceTestSupport.h"

#include "TslModel/shapes/HoleCutter.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/SideRangeCursor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CutCase {
    std::string name;
    std::vector<TslPoint> target;
    std::vector<TslPoint> hole;
    int answer;
    int sides;
    int removed;
    int added;
    double area;
};

class HoleCutterTest : public ::testing::TestWithParam<CutCase> { };

TEST_P(HoleCutterTest, ChangesTheTargetsOwnOutlineOnlyWhenTheCutLeavesOnePiece)
{
    const CutCase& c = GetParam();
    CPolygonShape* target = MakePolygon(c.target);
    CPolygonShape* hole = MakePolygon(c.hole);
    const std::vector<TslPoint> before = Corners(target);
    const double areaBefore = target->GetArea();
    {
        CHoleCutter cutter;
        EXPECT_EQ(cutter.SetShapes(target, hole), c.answer);
        EXPECT_EQ(target->GetSideCount(), c.sides);
        EXPECT_EQ(cutter.GetRemovedSides().GetCount(), c.removed);
        EXPECT_EQ(cutter.GetAddedSides().GetCount(), c.added);
        if (c.answer == 1) {
            EXPECT_EQ(target->GetArea(), c.area);
            // The ring still closes.
            const int n = target->GetSideCount();
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(target->GetSideAt(i)->GetTail(), target->GetSideAt((i + 1) % n)->GetHead()) << i;
        } else {
            EXPECT_EQ(Corners(target), before);
            EXPECT_EQ(target->GetArea(), areaBefore);
        }
        while (auto* side = static_cast<CLineShape*>(cutter.GetRemovedSides().GetAt(0)))
            cutter.RemoveShape(side);
    }
    target->Destroy();
    hole->Destroy();
}

const std::vector<TslPoint> kSquare = { { 0, 0 }, { 1000, 0 }, { 1000, 1000 }, { 0, 1000 } };

INSTANTIATE_TEST_SUITE_P(Holes, HoleCutterTest,
    ::testing::Values(
        CutCase { "CutsACorner", kSquare, { { 800, 800 }, { 1200, 800 }, { 1200, 1200 }, { 800, 1200 } }, 1,
            6, 0, 2, 1000.0 * 1000 - 200.0 * 200 },
        CutCase { "NotchesOneSide", kSquare, { { 400, -100 }, { 600, -100 }, { 600, 200 }, { 400, 200 } }, 1,
            8, 0, 4, 1000.0 * 1000 - 200.0 * 200 },
        CutCase { "TakesAStripWithTwoCorners", kSquare,
            { { 800, -100 }, { 1100, -100 }, { 1100, 1100 }, { 800, 1100 } }, 1, 4, 0, 0, 800.0 * 1000 },
        CutCase { "ReplacesTwoSidesByOne",
            { { 0, 0 }, { 500, 0 }, { 1000, 0 }, { 1000, 500 }, { 1000, 1000 }, { 0, 1000 } },
            { { 300, -300 }, { 1300, -300 }, { 1300, 700 } }, 1, 5, 1, 0, 1000.0 * 1000 - 400.0 * 400 / 2 },
        CutCase { "CoversTheWholeTarget", kSquare,
            { { -100, -100 }, { 1100, -100 }, { 1100, 1100 }, { -100, 1100 } }, 3, 4, 0, 0, 0.0 },
        CutCase { "SplitsTheTargetInTwo", kSquare,
            { { -100, 400 }, { 1100, 400 }, { 1100, 500 }, { -100, 500 } }, 2, 4, 0, 0, 0.0 },
        CutCase { "SharesNoCorner", kSquare,
            { { -100, -100 }, { 1100, -100 }, { 1100, 200 }, { 200, 200 }, { 200, 800 }, { 1100, 800 },
                { 1100, 1100 }, { -100, 1100 } },
            3, 4, 0, 0, 0.0 }),
    [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST(HoleCutterTest, SidesTheCutDoesNotTouchKeepTheirIdentity)
{
    CPolygonShape* target = MakePolygon(kSquare);
    CPolygonShape* hole = MakeRect(800, 800, 1200, 1200);
    CLineShape* top = target->GetSideAt(0);
    CLineShape* left = target->GetSideAt(3);
    top->SetColor(5);
    CHoleCutter cutter;
    ASSERT_EQ(cutter.SetShapes(target, hole), 1);
    EXPECT_EQ(target->GetSideAt(0), top);
    EXPECT_EQ(top->GetColor(), 5);
    EXPECT_EQ(target->GetSideAt(5), left);
    EXPECT_EQ(Corners(target),
        (std::vector<TslPoint> {
            { 0, 0 }, { 1000, 0 }, { 1000, 800 }, { 800, 800 }, { 800, 1000 }, { 0, 1000 } }));
    // The command takes a made side back out and has it destroyed.
    auto* made = static_cast<CLineShape*>(cutter.GetAddedSides().GetAt(0));
    ASSERT_EQ(target->RemoveSide(made), 1);
    cutter.RemoveShape(made);
    EXPECT_EQ(cutter.GetAddedSides().GetCount(), 1);
    cutter.RemoveShape(top);
    EXPECT_EQ(target->GetSideAt(0), top);
    target->Destroy();
    hole->Destroy();
}

TEST(HoleCutterTest, ATargetRunningTheOtherWayRoundKeepsItsDirection)
{
    // Built from sides, the outline keeps the counter-clockwise order given.
    const std::vector<TslPoint> ring = { { 0, 0 }, { 0, 1000 }, { 1000, 1000 }, { 1000, 0 } };
    CObjectList sides;
    for (size_t i = 0; i < ring.size(); ++i) {
        const TslPoint& a = ring[i];
        const TslPoint& b = ring[(i + 1) % ring.size()];
        sides.Add(GetShapeFactory()->CreateLine(a.x, a.y, b.x, b.y, 0.0, nullptr, nullptr));
    }
    CPolygonShape* target = GetShapeFactory()->CreatePolygon(0, 0, &sides, nullptr, nullptr, 1);
    for (int i = 0; i < sides.GetCount(); ++i)
        static_cast<CShape*>(sides.GetAt(i))->Destroy();
    sides.RemoveAll();
    ASSERT_EQ(Corners(target), ring);
    CLineShape* left = target->GetSideAt(0);
    CLineShape* bottom = target->GetSideAt(1);
    CPolygonShape* hole = MakeRect(800, 800, 1200, 1200);
    CHoleCutter cutter;
    ASSERT_EQ(cutter.SetShapes(target, hole), 1);
    EXPECT_EQ(Corners(target),
        (std::vector<TslPoint> {
            { 0, 0 }, { 0, 1000 }, { 800, 1000 }, { 800, 800 }, { 1000, 800 }, { 1000, 0 } }));
    EXPECT_EQ(target->GetSideAt(0), left);
    EXPECT_EQ(target->GetSideAt(1), bottom);
    EXPECT_EQ(cutter.GetAddedSides().GetCount(), 2);
    EXPECT_EQ(cutter.GetRemovedSides().GetCount(), 0);
    target->Destroy();
    hole->Destroy();
}

TEST(HoleCutterTest, MissingShapesAnswerZero)
{
    CPolygonShape* target = MakePolygon(kSquare);
    CHoleCutter cutter;
    EXPECT_EQ(cutter.SetShapes(target, nullptr), 0);
    EXPECT_EQ(cutter.SetShapes(nullptr, target), 0);
    target->Destroy();
}

TEST(OverlapsAnyShapeTest, SkipsTheTestShapeAndTheSkippedOne)
{
    CPolygonShape* room = MakeRect(0, 0, 1000, 1000);
    CPolygonShape* inside = MakeRect(200, 200, 400, 400);
    CPolygonShape* apart = MakeRect(2000, 0, 3000, 1000);
    CObjectList shapes;
    shapes.Add(room);
    shapes.Add(apart);
    EXPECT_TRUE(OverlapsAnyShape(&shapes, inside, nullptr));
    EXPECT_FALSE(OverlapsAnyShape(&shapes, inside, room));
    EXPECT_FALSE(OverlapsAnyShape(&shapes, room, nullptr));
    shapes.RemoveAll();
    room->Destroy();
    inside->Destroy();
    apart->Destroy();
}

TEST(SideRangeCursorTest, WalksARangeRoundTheRingInEitherDirection)
{
    CPolygonShape* outline = MakePolygon({ { 0, 0 }, { 100, 0 }, { 200, 0 }, { 200, 100 }, { 0, 100 } });
    CSideRangeCursor forward(outline, true);
    EXPECT_FALSE(forward.SetRange(5, -1));
    EXPECT_FALSE(forward.SetRange(0, -2));
    ASSERT_TRUE(forward.SetRange(3, 1));
    EXPECT_EQ(forward.GetRangeCount(), 4);
    std::vector<int> walked;
    for (CLineShape* side = forward.First(); !forward.IsDone(); side = forward.Next()) {
        walked.push_back(forward.GetCurrentIndex());
        EXPECT_EQ(side, outline->GetSideAt(forward.GetCurrentIndex()));
    }
    EXPECT_EQ(walked, (std::vector<int> { 3, 4, 0, 1 }));
    CSideRangeCursor backward(outline, false);
    ASSERT_TRUE(backward.SetRange(1, -1));
    EXPECT_EQ(backward.GetLastIndex(), 2);
    EXPECT_EQ(backward.GetRangeCount(), 5);
    EXPECT_EQ(WrapSideIndex(outline, -1), 4);
    EXPECT_EQ(WrapSideIndex(outline, 7), 2);
    EXPECT_EQ(WrapSideIndex(nullptr, 0), -1);
    EXPECT_TRUE(IsWithinBox(0, 0, 1, -1, 1));
    EXPECT_FALSE(IsWithinBox(0, 0, 2, 0, 1));
    outline->Destroy();
}

} // namespace
