#include "TslModel/shapes/LineShape.h"
#include "TslModel/TestShapes.h"
#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Lines made by the factory, given up through Destroy when a test ends.
struct LineDeleter {
    void operator()(CLineShape* line) const
    {
        if (line != nullptr)
            line->Destroy();
    }
};
using LinePtr = std::unique_ptr<CLineShape, LineDeleter>;

LinePtr MakeLine(int hx, int hy, int tx, int ty, double arc = 0.0)
{
    return LinePtr(GetShapeFactory()->CreateLine(hx, hy, tx, ty, arc, nullptr, nullptr));
}

std::vector<TslPoint> Outline(CShape* shape)
{
    int count = 0;
    shape->GetOutlinePoints(nullptr, 0, &count);
    std::vector<TslPoint> points(static_cast<size_t>(count));
    shape->GetOutlinePoints(points.data(), count, &count);
    return points;
}

struct ArcTestCase {
    const char* label;
    double height;
    int arcsAllowed;
    int expectedPoints;
};

class LineArcTest : public ::testing::TestWithParam<ArcTestCase> { };

TEST_P(LineArcTest, IsAnArcOnlyAboveHalfAUnitWithArcsAllowed)
{
    const ArcTestCase& c = GetParam();
    CLineShape line(0, 0, 1000, 0, nullptr, nullptr, c.height, c.arcsAllowed);
    EXPECT_EQ(Outline(&line).size(), static_cast<size_t>(c.expectedPoints));
    EXPECT_EQ(line.IsArc(), c.expectedPoints == 14);
    if (c.arcsAllowed == 0) {
        EXPECT_EQ(line.GetArcHeight(), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, LineArcTest,
    ::testing::Values(ArcTestCase { "Straight", 0.0, 1, 2 }, ArcTestCase { "HalfIsStraight", 0.5, 1, 2 },
        ArcTestCase { "JustAboveHalf", 0.5001, 1, 14 }, ArcTestCase { "NegativeHalf", -0.5, 1, 2 },
        ArcTestCase { "NegativeArc", -0.6, 1, 14 }, ArcTestCase { "ArcsNotAllowed", 300.0, 0, 2 }),
    [](const ::testing::TestParamInfo<ArcTestCase>& info) { return std::string(info.param.label); });

TEST(LineShapeTest, ConstructionPlacesTheLineAtItsHead)
{
    CLineShape parent(500, 500, 600, 500, nullptr, nullptr, 0.0, 1);
    CLineShape line(510, 520, 610, 720, &parent, nullptr, 0.0, 1);
    EXPECT_EQ(line.GetType(), TSL_SHAPE_LINE);
    EXPECT_EQ(line.GetAbsolutePosition(), (TslPoint { 510, 520 }));
    EXPECT_EQ(line.GetHead(), (TslPoint { 510, 520 }));
    EXPECT_EQ(line.GetTail(), (TslPoint { 610, 720 }));
    EXPECT_EQ(line.GetColor(), 0);
    EXPECT_EQ(line.GetWidth(), 1);
    EXPECT_EQ(line.GetArcPointMode(), 1);

    // Ends follow the line when its parent moves.
    parent.Offset(5, -5);
    EXPECT_EQ(line.GetTail(), (TslPoint { 615, 715 }));
}

// A shape making its own sides hands each line where the shape stands: the
// line must be the one made from its ends alone, on a parent away from the
// origin under another, and move with it.
struct SideCase {
    const char* label;
    TslSide side;
};

const SideCase kSideCases[] = {
    { "Straight", { { 510, 520 }, { 610, 720 }, 0.0 } },
    { "Arc", { { -300, 40 }, { 900, 40 }, 250.0 } },
    { "ArcTheOtherWay", { { 900, -700 }, { 100, -50 }, -120.0 } },
    { "HalfIsStraight", { { 0, 0 }, { 1000, 0 }, 0.5 } },
    { "Point", { { 77, 77 }, { 77, 77 }, 0.0 } },
};

class LineFromSideTest : public ::testing::TestWithParam<SideCase> { };

TEST_P(LineFromSideTest, IsTheLineMadeFromItsEnds)
{
    const TslSide& side = GetParam().side;
    CLineShape grandparent(1000, -2000, 0, 0, nullptr, nullptr, 0.0, 1);
    CLineShape parent(-350, 4100, 0, 0, &grandparent, nullptr, 0.0, 1);
    CLineShape fromEnds(side.head.x, side.head.y, side.tail.x, side.tail.y, &parent, nullptr, side.arcHeight, 1);
    CLineShape fromSide(side, parent.GetAbsolutePosition(), &parent, nullptr);
    const auto expectSame = [&] {
        EXPECT_EQ(fromSide.GetAbsolutePosition(), fromEnds.GetAbsolutePosition());
        EXPECT_EQ(fromSide.GetHead(), fromEnds.GetHead());
        EXPECT_EQ(fromSide.GetTail(), fromEnds.GetTail());
        EXPECT_EQ(fromSide.GetArcHeight(), fromEnds.GetArcHeight());
        EXPECT_EQ(fromSide.IsArc(), fromEnds.IsArc());
        EXPECT_EQ(Outline(&fromSide), Outline(&fromEnds));
    };
    expectSame();
    EXPECT_EQ(fromSide.GetHead(), side.head);
    EXPECT_EQ(fromSide.GetTail(), side.tail);
    grandparent.Offset(13, -29);
    expectSame();
    EXPECT_EQ(fromSide.GetHead(), (TslPoint { side.head.x + 13, side.head.y - 29 }));
}

// A parent that answers its position itself: the walk up the parents asks
// it rather than adding its own offset.
class CSelfPlacedShape : public CTestShape {
public:
    CSelfPlacedShape() { m_placesItself = true; }
    TslPoint GetAbsolutePosition() override { return { 2 * m_x - 40, m_y + 7 }; }
};

// Both ends read at once, and a head read from the parent's position found
// once, give what GetHead and GetTail give, under a parent that places
// itself or one that does not, before and after it moves; a head read with
// another shape's position ignores that position.
TEST_P(LineFromSideTest, EndsAtOnceAreTheHeadAndTail)
{
    const TslSide& side = GetParam().side;
    CSelfPlacedShape selfPlaced;
    selfPlaced.SetPosition(300, -90);
    CLineShape plain(1000, -2000, 0, 0, nullptr, nullptr, 0.0, 1);
    for (CShape* grandparent : { static_cast<CShape*>(&selfPlaced), static_cast<CShape*>(&plain) }) {
        CLineShape parent(-350, 4100, 0, 0, grandparent, nullptr, 0.0, 1);
        CLineShape line(side, parent.GetAbsolutePosition(), &parent, nullptr);
        const auto expectSame = [&] {
            TslPoint head { -1, -1 };
            TslPoint tail { -1, -1 };
            line.GetEnds(head, tail);
            EXPECT_EQ(head, line.GetHead());
            EXPECT_EQ(tail, line.GetTail());
            EXPECT_EQ(line.HeadOn(&parent, parent.GetAbsolutePosition()), line.GetHead());
            EXPECT_EQ(line.HeadOn(grandparent, TslPoint { 123456, -654321 }), line.GetHead());
        };
        expectSame();
        grandparent->Offset(13, -29);
        expectSame();
        parent.Offset(-5, 8);
        expectSame();
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, LineFromSideTest, ::testing::ValuesIn(kSideCases),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.label); });

TEST(LineShapeTest, ArcHeightIsClampedToAHalfCircleOnEveryEdit)
{
    CLineShape line(0, 0, 4, 0, nullptr, nullptr, 0.0, 1);
    line.SetArcHeight(-3.0);
    EXPECT_EQ(line.GetArcHeight(), -2.0);

    // Construction keeps an oversized height until the next edit.
    CLineShape big(0, 0, 100, 0, nullptr, nullptr, 80.0, 1);
    EXPECT_EQ(big.GetArcHeight(), 80.0);
    big.SetHead(0, 0);
    EXPECT_EQ(big.GetArcHeight(), 50.0);

    CLineShape point(7, 7, 7, 7, nullptr, nullptr, 0.0, 1);
    point.SetArcHeight(9.0);
    EXPECT_EQ(point.GetArcHeight(), 0.0);
}

TEST(LineShapeTest, TangentPointsEncloseTheArcAndArcPointsLieOnIt)
{
    // Chord 200 with height 100: a half circle of radius 100 about (100, 0),
    // bulging towards +y.
    CLineShape line(0, 0, 200, 0, nullptr, nullptr, 100.0, 1);
    const std::vector<TslPoint> outline = Outline(&line);
    ASSERT_EQ(outline.size(), 14u);
    EXPECT_EQ(outline.front(), (TslPoint { 0, 0 }));
    EXPECT_EQ(outline.back(), (TslPoint { 200, 0 }));
    const double step = CShape::Pi() / 12;
    double previousX = -1.0;
    for (size_t i = 1; i <= 12; ++i) {
        const double r = std::hypot(outline[i].x - 100.0, outline[i].y - 0.0);
        EXPECT_GE(r, 100.0 - 1.0) << i;
        EXPECT_LE(r, 100.0 / std::cos(step / 2) + 1.0) << i;
        EXPECT_GT(outline[i].y, 0) << i;
        EXPECT_GT(outline[i].x, previousX) << i;
        previousX = outline[i].x;
    }

    line.SetArcPointMode(0);
    for (const TslPoint& p : Outline(&line))
        EXPECT_NEAR(std::hypot(p.x - 100.0, p.y), 100.0, 1.5);

    // The middle point lies at the apex.
    const TslPoint mid = line.GetMidPoint();
    EXPECT_NEAR(mid.x, 100, 1);
    EXPECT_NEAR(mid.y, 100, 2);
}

TEST(LineShapeTest, MiddlePointTruncatesHalvesTowardZero)
{
    EXPECT_EQ(MakeLine(0, 0, 7, 0)->GetMidPoint(), (TslPoint { 3, 0 }));
    EXPECT_EQ(MakeLine(-7, 0, 0, -3)->GetMidPoint(), (TslPoint { -3, -1 }));
    // At the ends of the coordinate range the sum of the ends does not fit.
    constexpr int kMax = std::numeric_limits<int32_t>::max();
    constexpr int kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(MakeLine(kMax - 10, kMin + 4, kMax - 2, kMin + 12)->GetMidPoint(), (TslPoint { kMax - 6, kMin + 8 }));
}

TEST(LineShapeTest, ReverseTwiceRestoresTheSide)
{
    LinePtr line = MakeLine(10, 20, 110, 20, 30.0);
    const std::vector<TslPoint> before = Outline(line.get());
    line->Reverse();
    EXPECT_EQ(line->GetHead(), (TslPoint { 110, 20 }));
    EXPECT_EQ(line->GetArcHeight(), -30.0);
    // The same arc, walked the other way.
    std::vector<TslPoint> reversed = Outline(line.get());
    EXPECT_EQ(reversed.front(), before.back());
    line->Reverse();
    EXPECT_EQ(Outline(line.get()), before);
    EXPECT_EQ(line->GetArcHeight(), 30.0);
}

TEST(LineShapeTest, MirrorNegatesTheArcHeightOfArcsOnly)
{
    LinePtr straight = MakeLine(10, 0, 50, 0, 0.4);
    straight->MirrorX(0, 0);
    EXPECT_EQ(straight->GetHead(), (TslPoint { -10, 0 }));
    EXPECT_EQ(straight->GetTail(), (TslPoint { -50, 0 }));
    EXPECT_EQ(straight->GetArcHeight(), 0.4);

    LinePtr arc = MakeLine(0, 0, 200, 0, 100.0);
    arc->MirrorY(0, 0);
    EXPECT_EQ(arc->GetArcHeight(), -100.0);
    // The bulge now points towards -y, and matches a freshly made arc.
    LinePtr expected = MakeLine(0, 0, 200, 0, -100.0);
    const std::vector<TslPoint> mirrored = Outline(arc.get());
    const std::vector<TslPoint> fresh = Outline(expected.get());
    ASSERT_EQ(mirrored.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_NEAR(mirrored[i].x, fresh[i].x, 1) << i;
        EXPECT_NEAR(mirrored[i].y, fresh[i].y, 1) << i;
    }
}

TEST(LineShapeTest, RotateTurnsBothEndsAboutTheCentre)
{
    LinePtr line = MakeLine(100, 0, 300, 0);
    line->RotateLeft(0, 0);
    EXPECT_EQ(line->GetHead(), (TslPoint { 0, 100 }));
    EXPECT_EQ(line->GetTail(), (TslPoint { 0, 300 }));
    line->Rotate(CShape::Pi(), 0, 200);
    EXPECT_EQ(line->GetHead(), (TslPoint { 0, 300 }));
    EXPECT_EQ(line->GetTail(), (TslPoint { 0, 100 }));
}

TEST(LineShapeTest, CloneIsAPlainLineOfTheSameGeometry)
{
    CLineShape parent(0, 0, 1, 0, nullptr, nullptr, 0.0, 1);
    LinePtr line = MakeLine(5, 5, 105, 5, 20.0);
    line->SetColor(0xFF);
    line->SetLineType(1);
    line->SetWidth(3);
    line->SetArcPointMode(0);
    LinePtr copy(static_cast<CLineShape*>(line->Clone(&parent, &parent)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), &parent);
    EXPECT_EQ(copy->GetHead(), (TslPoint { 5, 5 }));
    EXPECT_EQ(copy->GetTail(), (TslPoint { 105, 5 }));
    EXPECT_EQ(copy->GetArcHeight(), 20.0);
    EXPECT_EQ(copy->GetColor(), 0);
    EXPECT_EQ(copy->GetLineType(), 0);
    EXPECT_EQ(copy->GetWidth(), 1);
    EXPECT_EQ(copy->GetArcPointMode(), 1);

    // CopyFrom takes attributes but keeps the point mode.
    LinePtr other = MakeLine(0, 0, 10, 10);
    other->CopyFrom(line.get());
    EXPECT_EQ(other->GetColor(), 0xFF);
    EXPECT_EQ(other->GetLineType(), 1);
    EXPECT_EQ(other->GetHead(), (TslPoint { 5, 5 }));
    EXPECT_EQ(other->GetArcPointMode(), 1);
    EXPECT_EQ(Outline(other.get()), Outline(copy.get()));
}

TEST(LineShapeTest, OutlineQueryTooSmallForTheArcWritesNothing)
{
    LinePtr arc = MakeLine(0, 0, 200, 0, 50.0);
    std::vector<TslPoint> points(13, TslPoint { -1, -1 });
    int count = 0;
    arc->GetOutlinePoints(points.data(), 13, &count);
    EXPECT_EQ(count, 14);
    for (const TslPoint& p : points)
        EXPECT_EQ(p, (TslPoint { -1, -1 }));
}

TEST(LineShapeTest, HitTestUsesABandOfFiveAroundEverySegment)
{
    LinePtr line = MakeLine(0, 0, 100, 0);
    EXPECT_EQ(line->HitTest(0, 0), line.get());
    EXPECT_EQ(line->HitTest(50, -5), line.get());
    EXPECT_EQ(line->HitTest(50, 4), line.get());
    EXPECT_EQ(line->HitTest(50, 5), nullptr);
    EXPECT_EQ(line->HitTest(50, 9), nullptr);
    EXPECT_EQ(line->HitTest(100, 0), nullptr);

    // An arc is hit along its bulge, not along its chord.
    LinePtr arc = MakeLine(0, 0, 200, 0, 100.0);
    EXPECT_EQ(arc->HitTest(100, 103), arc.get());
    EXPECT_EQ(arc->HitTest(100, 0), nullptr);
}

} // namespace
