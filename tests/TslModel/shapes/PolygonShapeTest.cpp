#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct ShapeDeleter {
    void operator()(CShape* shape) const
    {
        if (shape != nullptr)
            shape->Destroy();
    }
};
using PolygonPtr = std::unique_ptr<CPolygonShape, ShapeDeleter>;

PolygonPtr MakePolygon(int x, int y, std::vector<TslPoint> corners, CShape* owner = nullptr)
{
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    return PolygonPtr(GetShapeFactory()->CreatePolygon(x, y, &list, owner, nullptr, 0));
}

std::vector<TslPoint> Heads(CPolygonShape* polygon)
{
    std::vector<TslPoint> heads;
    for (int i = 0; i < polygon->GetSideCount(); ++i)
        heads.push_back(polygon->GetSideAt(i)->GetHead());
    return heads;
}

// Every side's tail meets the next side's head.
void ExpectClosedRing(CPolygonShape* polygon)
{
    const int n = polygon->GetSideCount();
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(polygon->GetSideAt(i)->GetTail(), polygon->GetSideAt((i + 1) % n)->GetHead())
            << "side " << i;
}

const std::vector<TslPoint> kClockwiseSquare = { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } };
const std::vector<TslPoint> kCounterClockwiseSquare = { { 0, 100 }, { 100, 100 }, { 100, 0 }, { 0, 0 } };

struct OrientationCase {
    const char* label;
    std::vector<TslPoint> corners;
};

class PolygonOrientationTest : public ::testing::TestWithParam<OrientationCase> { };

TEST_P(PolygonOrientationTest, CornersAreStoredClockwiseOnTheScreen)
{
    PolygonPtr polygon = MakePolygon(1000, 2000, GetParam().corners);
    ASSERT_EQ(polygon->GetSideCount(), 4);
    EXPECT_EQ(polygon->GetCornerRecords(), kClockwiseSquare);
    EXPECT_EQ(Heads(polygon.get()),
        (std::vector<TslPoint> { { 1000, 2000 }, { 1100, 2000 }, { 1100, 2100 }, { 1000, 2100 } }));
    ExpectClosedRing(polygon.get());
    EXPECT_GT(polygon->GetArea(), 0.0);
    EXPECT_EQ(polygon->GetArea(), 10000.0);
    EXPECT_EQ(polygon->GetPerimeter(), 400.0);
}

INSTANTIATE_TEST_SUITE_P(Orders, PolygonOrientationTest,
    ::testing::Values(OrientationCase { "Clockwise", kClockwiseSquare },
        OrientationCase { "CounterClockwise", kCounterClockwiseSquare }),
    [](const ::testing::TestParamInfo<OrientationCase>& info) { return std::string(info.param.label); });

TEST(PolygonShapeTest, AnArcSideAddsItsTwelveInteriorPoints)
{
    PolygonPtr square = MakePolygon(0, 0, kClockwiseSquare);
    // Negative heights bulge out of a clockwise ring.
    square->GetSideAt(1)->SetArcHeight(-30.0);
    int count = 0;
    square->GetOutlinePoints(nullptr, 0, &count);
    EXPECT_EQ(count, 16);

    std::vector<TslPoint> points(5, TslPoint { -1, -1 });
    square->GetOutlinePoints(points.data(), 3, &count);
    EXPECT_EQ(count, 16);
    EXPECT_EQ(points[0], (TslPoint { 0, 0 }));
    EXPECT_EQ(points[1], (TslPoint { 100, 0 }));
    EXPECT_GT(points[2].x, 100);
    EXPECT_EQ(points[3], (TslPoint { -1, -1 }));
    // The bulge widens the rectangle beyond the corners.
    EXPECT_GT(square->GetBoundingRect().right, 100);
}

// Only a plain line's points are known to be its ends: a side of a kind of
// its own gives the points it has, straight or not.
TEST(PolygonShapeTest, ASideOfAnotherKindGivesItsOwnOutlinePoints)
{
    class CBentLine : public CLineShape {
    public:
        using CLineShape::CLineShape;
        void GetOutlinePoints(TslPoint* points, int capacity, int* count) override
        {
            *count = 3;
            if (points == nullptr || capacity < 3)
                return;
            points[0] = GetHead();
            points[1] = { 50, -20 };
            points[2] = GetTail();
        }
    };
    PolygonPtr square = MakePolygon(0, 0, kClockwiseSquare);
    square->GetSideAt(1)->SetArcHeight(-30.0);
    CLineShape* plain = square->RemoveSideAt(0);
    ASSERT_NE(plain, nullptr);
    plain->Destroy();
    square->InsertSideAt(-1, new CBentLine(0, 0, 100, 0, square.get(), nullptr, 0.0, 1));
    std::vector<TslPoint> points(32);
    int count = 0;
    square->GetOutlinePoints(points.data(), 32, &count);
    ASSERT_EQ(count, 17);
    EXPECT_EQ(points[0], (TslPoint { 0, 0 }));
    EXPECT_EQ(points[1], (TslPoint { 50, -20 }));
    EXPECT_EQ(points[2], (TslPoint { 100, 0 }));
    EXPECT_GT(points[3].x, 100);
    EXPECT_EQ(points[15], (TslPoint { 100, 100 }));
    EXPECT_EQ(points[16], (TslPoint { 0, 100 }));
}

// Sides given by their absolute ends stand on the polygon wherever the
// polygon and its parents are, and move with them.
TEST(PolygonShapeTest, SidesFromValuesStandOnThePolygonUnderItsParents)
{
    CLineShape parent(-4000, 2500, 0, 0, nullptr, nullptr, 0.0, 1);
    const TslSide sides[] = { { { 100, 100 }, { 900, 100 }, 0.0 }, { { 900, 100 }, { 900, 700 }, 150.0 },
        { { 900, 700 }, { 100, 100 }, 0.0 } };
    CPolygonShape polygon(300, -200, sides, 3, &parent, nullptr);
    ASSERT_EQ(polygon.GetSideCount(), 3);
    for (int i = 0; i < 3; ++i) {
        CLineShape* side = polygon.GetSideAt(i);
        EXPECT_EQ(side->GetParent(), &polygon);
        EXPECT_EQ(side->GetOwner(), &polygon);
        EXPECT_EQ(side->GetHead(), sides[i].head) << i;
        EXPECT_EQ(side->GetTail(), sides[i].tail) << i;
        EXPECT_EQ(side->GetArcHeight(), sides[i].arcHeight) << i;
    }
    int count = 0;
    polygon.GetOutlinePoints(nullptr, 0, &count);
    EXPECT_EQ(count, 15);
    parent.Offset(7, 9);
    EXPECT_EQ(Heads(&polygon), (std::vector<TslPoint> { { 107, 109 }, { 907, 109 }, { 907, 709 } }));
    ExpectClosedRing(&polygon);
}

// A polygon's outline points and box take its sides' heads from its own
// position, found once: a side standing on another shape, and a parent that
// moves, must still give each side's own head.
TEST(PolygonShapeTest, OutlinePointsAndBoxAreTheSidesHeadsWhereverTheyStand)
{
    CLineShape parent(-4000, 2500, 0, 0, nullptr, nullptr, 0.0, 1);
    CLineShape elsewhere(50, 60, 0, 0, nullptr, nullptr, 0.0, 1);
    const TslSide sides[] = { { { 100, 100 }, { 900, 100 }, 0.0 }, { { 900, 100 }, { 900, 700 }, 0.0 },
        { { 900, 700 }, { 100, 100 }, 0.0 } };
    CPolygonShape polygon(300, -200, sides, 3, &parent, nullptr);
    auto* foreign = new CLineShape(-800, 1500, 100, 100, &elsewhere, nullptr, 0.0, 1);
    ASSERT_EQ(polygon.InsertSideAt(2, foreign), 1);
    const auto expectHeads = [&] {
        const std::vector<TslPoint> heads = Heads(&polygon);
        std::vector<TslPoint> points(heads.size());
        int count = 0;
        polygon.GetOutlinePoints(points.data(), static_cast<int>(points.size()), &count);
        EXPECT_EQ(points, heads);
        TslRect box;
        ASSERT_TRUE(BoxOfPlainStraightSides(polygon, box));
        TslRect expected { heads[0].x, heads[0].y, heads[0].x, heads[0].y };
        for (const TslPoint& h : heads) {
            expected.left = std::min(expected.left, h.x);
            expected.right = std::max(expected.right, h.x);
            expected.top = std::min(expected.top, h.y);
            expected.bottom = std::max(expected.bottom, h.y);
        }
        EXPECT_EQ(box, expected);
    };
    expectHeads();
    parent.Offset(7, 9);
    expectHeads();
    elsewhere.Offset(-3000, 40);
    expectHeads();
    polygon.Offset(100, -100);
    expectHeads();
}

// A copy stands where its source stands, under a parent of its own placed
// elsewhere: every side, one standing on another shape among them, keeps
// its ends, height, drawing attributes and data word, and moves with the
// copy's parent only.
TEST(PolygonShapeTest, ACopyUnderAnotherParentKeepsEverySidesEnds)
{
    CLineShape sourceParent(-4000, 2500, 0, 0, nullptr, nullptr, 0.0, 1);
    CLineShape copyParent(7100, -300, 0, 0, nullptr, nullptr, 0.0, 1);
    CLineShape elsewhere(50, 60, 0, 0, nullptr, nullptr, 0.0, 1);
    const TslSide sides[] = { { { 100, 100 }, { 900, 100 }, 0.0 }, { { 900, 100 }, { 900, 700 }, 150.0 },
        { { 900, 700 }, { 100, 100 }, 0.0 } };
    CPolygonShape source(300, -200, sides, 3, &sourceParent, nullptr);
    source.GetSideAt(1)->SetColor(5);
    source.GetSideAt(1)->SetWidth(3);
    source.GetSideAt(2)->SetData(77);
    auto* foreign = new CLineShape(100, 100, 500, 900, &elsewhere, nullptr, -40.0, 1);
    ASSERT_EQ(source.InsertSideAt(2, foreign), 1);
    CPolygonShape copy(source, &copyParent, nullptr);
    ASSERT_EQ(copy.GetSideCount(), source.GetSideCount());
    const auto expectSameSides = [&](TslPoint moved) {
        for (int i = 0; i < source.GetSideCount(); ++i) {
            CLineShape* mine = copy.GetSideAt(i);
            CLineShape* theirs = source.GetSideAt(i);
            EXPECT_EQ(mine->GetParent(), &copy) << i;
            EXPECT_EQ(mine->GetHead(), (TslPoint { theirs->GetHead().x + moved.x, theirs->GetHead().y + moved.y }))
                << i;
            EXPECT_EQ(mine->GetTail(), (TslPoint { theirs->GetTail().x + moved.x, theirs->GetTail().y + moved.y }))
                << i;
            EXPECT_EQ(mine->GetArcHeight(), theirs->GetArcHeight()) << i;
            EXPECT_EQ(mine->GetColor(), theirs->GetColor()) << i;
            EXPECT_EQ(mine->GetWidth(), theirs->GetWidth()) << i;
            EXPECT_EQ(mine->GetData(), theirs->GetData()) << i;
        }
    };
    expectSameSides({ 0, 0 });
    copyParent.Offset(11, -13);
    expectSameSides({ 11, -13 });
    copyParent.Offset(-11, 13);
    sourceParent.Offset(5, 5);
    elsewhere.Offset(5, 5);
    expectSameSides({ -5, -5 });
}

TEST(PolygonShapeTest, InsertingStitchesTheNeighboursOntoTheNewSide)
{
    PolygonPtr triangle = MakePolygon(0, 0, { { 0, 0 }, { 100, 0 }, { 100, 100 } });
    CLineShape* first = triangle->GetSideAt(0);
    CLineShape* third = triangle->GetSideAt(2);
    CLineShape* side = GetShapeFactory()->CreateLine(80, 120, -20, 60, 0.0, nullptr, triangle.get());
    ASSERT_EQ(triangle->InsertSideAfter(third, side), 1);
    ASSERT_EQ(triangle->GetSideCount(), 4);
    EXPECT_EQ(triangle->GetSideAt(3), side);
    EXPECT_EQ(third->GetTail(), (TslPoint { 80, 120 }));
    EXPECT_EQ(first->GetHead(), (TslPoint { -20, 60 }));
    ExpectClosedRing(triangle.get());

    // -1 and below put it first.
    CLineShape* front = GetShapeFactory()->CreateLine(-20, 60, -10, 0, 0.0, nullptr, triangle.get());
    EXPECT_EQ(triangle->InsertSideAt(-5, front), 1);
    EXPECT_EQ(triangle->GetSideAt(0), front);
    EXPECT_EQ(triangle->InsertSideAt(0, nullptr), 0);
    EXPECT_EQ(triangle->GetSideCount(), 5);

    PolygonPtr empty = MakePolygon(0, 0, {});
    CLineShape* only = GetShapeFactory()->CreateLine(1, 2, 3, 4, 0.0, nullptr, empty.get());
    EXPECT_EQ(empty->InsertSideAt(7, only), 1);
    EXPECT_EQ(empty->GetSideAt(0), only);
    EXPECT_EQ(only->GetHead(), (TslPoint { 1, 2 }));
    EXPECT_EQ(only->GetTail(), (TslPoint { 3, 4 }));
}

TEST(PolygonShapeTest, NeighbourQueriesWrapAndRefuseForeignSides)
{
    PolygonPtr square = MakePolygon(0, 0, kClockwiseSquare);
    CLineShape* first = square->GetSideAt(0);
    CLineShape* last = square->GetSideAt(3);
    EXPECT_EQ(square->GetPrevSide(first), last);
    EXPECT_EQ(square->GetNextSide(last), first);
    CLineShape stranger(0, 0, 1, 1, nullptr, nullptr, 0.0, 1);
    EXPECT_EQ(square->GetPrevSide(&stranger), nullptr);
    EXPECT_EQ(square->GetNextSide(nullptr), nullptr);
    EXPECT_EQ(square->GetSideAt(4), nullptr);
    EXPECT_EQ(square->GetPointAt(-1), (TslPoint {}));

    // Taking a side out hands it over without stitching.
    CLineShape* removed = square->RemoveSideAt(1);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(square->GetSideCount(), 3);
    EXPECT_EQ(square->RemoveSide(removed), 0);
    EXPECT_EQ(first->GetTail(), (TslPoint { 100, 0 }));
    removed->Destroy();
}

TEST(PolygonShapeTest, MovingACornerMovesBothSidesThatMeetThere)
{
    PolygonPtr square = MakePolygon(0, 0, kClockwiseSquare);
    square->SetPointAt(-10, -20, 0);
    EXPECT_EQ(square->GetSideAt(0)->GetHead(), (TslPoint { -10, -20 }));
    EXPECT_EQ(square->GetSideAt(3)->GetTail(), (TslPoint { -10, -20 }));
    EXPECT_EQ(square->GetPointAt(0), (TslPoint { -10, -20 }));
    square->SetPointAt(5, 5, 4);
    EXPECT_EQ(square->GetPointAt(3), (TslPoint { 0, 100 }));

    // A later change notice keeps the moved corner (it used to be thrown
    // back onto the corner given at construction).
    square->NotifyChanged();
    EXPECT_EQ(square->GetPointAt(0), (TslPoint { -10, -20 }));
    ExpectClosedRing(square.get());
}

TEST(PolygonShapeTest, CopyingSidesMatchesTheSourceCount)
{
    PolygonPtr triangle = MakePolygon(0, 0, { { 0, 0 }, { 100, 0 }, { 50, 80 } });
    triangle->GetSideAt(1)->SetArcHeight(-10.0);
    PolygonPtr pentagon
        = MakePolygon(500, 500, { { 0, 0 }, { 100, 0 }, { 120, 60 }, { 50, 120 }, { -20, 60 } });
    pentagon->CopySidesFrom(triangle.get());
    ASSERT_EQ(pentagon->GetSideCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pentagon->GetSideAt(i)->GetHead(), triangle->GetSideAt(i)->GetHead());
        EXPECT_EQ(pentagon->GetSideAt(i)->GetTail(), triangle->GetSideAt(i)->GetTail());
        EXPECT_EQ(pentagon->GetSideAt(i)->GetArcHeight(), triangle->GetSideAt(i)->GetArcHeight());
        EXPECT_EQ(pentagon->GetSideAt(i)->GetParent(), pentagon.get());
    }

    PolygonPtr small = MakePolygon(0, 0, { { 0, 0 }, { 10, 0 }, { 10, 10 } });
    small->Assign(pentagon.get());
    EXPECT_EQ(small->GetSideCount(), 3);
    pentagon->Assign(MakePolygon(0, 0, kClockwiseSquare).get());
    EXPECT_EQ(pentagon->GetSideCount(), 4);
    EXPECT_EQ(pentagon->GetSideAt(3)->GetParent(), pentagon.get());
    EXPECT_EQ(pentagon->GetSideAt(3)->GetHead(), (TslPoint { 0, 100 }));
}

TEST(PolygonShapeTest, ScaleTruncatesEndsAndScalesArcsOnce)
{
    PolygonPtr triangle = MakePolygon(0, 0, { { 3, 3 }, { 5, 5 }, { 3, 9 } });
    triangle->Scale(0.5);
    EXPECT_EQ(triangle->GetSideAt(0)->GetHead(), (TslPoint { 1, 1 }));
    EXPECT_EQ(triangle->GetSideAt(0)->GetTail(), (TslPoint { 2, 2 }));

    PolygonPtr square = MakePolygon(0, 0, { { 0, 0 }, { 200, 0 }, { 200, 200 }, { 0, 200 } });
    square->GetSideAt(0)->SetArcHeight(-100.0);
    square->Scale(0.5);
    EXPECT_EQ(square->GetSideAt(0)->GetTail(), (TslPoint { 100, 0 }));
    EXPECT_EQ(square->GetSideAt(0)->GetArcHeight(), -50.0);
    EXPECT_EQ(square->GetSideAt(1)->GetArcHeight(), 0.0);
}

TEST(PolygonShapeTest, TooFewPointsGiveTheEmptyRectangle)
{
    PolygonPtr square = MakePolygon(0, 0, kClockwiseSquare);
    square->RemoveSideAt(0)->Destroy();
    square->RemoveSideAt(0)->Destroy();
    EXPECT_EQ(square->GetSideCount(), 2);
    EXPECT_EQ(square->GetBoundingRect(), (TslRect { 0, 0, 0, 0 }));

    PolygonPtr whole = MakePolygon(-50, 10, kClockwiseSquare);
    EXPECT_EQ(whole->GetBoundingRect(), (TslRect { -50, 10, 50, 110 }));
}

TEST(PolygonShapeTest, HitTestIsInsideOrOnTheBorder)
{
    PolygonPtr square = MakePolygon(0, 0, kClockwiseSquare);
    EXPECT_EQ(square->HitTest(50, 50), square.get());
    EXPECT_EQ(square->HitTest(100, 50), square.get());
    EXPECT_EQ(square->HitTest(0, 0), square.get());
    EXPECT_EQ(square->HitTest(101, 50), nullptr);
}

TEST(PolygonShapeTest, MirroringKeepsTheRingClockwise)
{
    PolygonPtr made = MakePolygon(0, 0, { { 0, 0 }, { 300, 0 }, { 300, 100 }, { 0, 200 } });
    PolygonPtr copy(GetShapeFactory()->CopyPolygon(made.get(), nullptr, nullptr));
    for (CPolygonShape* polygon : { made.get(), copy.get() }) {
        polygon->MirrorX(0, 0);
        EXPECT_GT(polygon->GetArea(), 0.0);
        ExpectClosedRing(polygon);
        const TslRect box = polygon->GetBoundingRect();
        EXPECT_EQ(box, (TslRect { -300, 0, 0, 200 }));
        polygon->MirrorY(0, 50);
        EXPECT_GT(polygon->GetArea(), 0.0);
        EXPECT_EQ(polygon->GetBoundingRect(), (TslRect { -300, -100, 0, 100 }));
    }
}

TEST(PolygonShapeTest, RotateTurnsTheWholeRing)
{
    PolygonPtr square = MakePolygon(100, 0, kClockwiseSquare);
    square->RotateLeft(0, 0);
    EXPECT_EQ(square->GetAbsolutePosition(), (TslPoint { 0, 100 }));
    EXPECT_EQ(Heads(square.get()),
        (std::vector<TslPoint> { { 0, 100 }, { 0, 200 }, { -100, 200 }, { -100, 100 } }));
    EXPECT_EQ(square->GetArea(), 10000.0);
}

TEST(PolygonShapeTest, CopyKeepsTheCircleFlagAndResetsTheMarker)
{
    PolygonPtr circle = MakePolygon(0, 0, kClockwiseSquare);
    circle->SetCircle(1);
    circle->SetMarker(7);
    circle->SetData(99);
    PolygonPtr copy(static_cast<CPolygonShape*>(circle->Clone(nullptr, nullptr)));
    EXPECT_EQ(copy->GetType(), TSL_SHAPE_POLYGON);
    EXPECT_EQ(copy->IsCircle(), 1);
    EXPECT_EQ(copy->GetMarker(), 0);
    EXPECT_EQ(copy->GetData(), 99);
    EXPECT_TRUE(copy->GetCornerRecords().empty());
    EXPECT_EQ(Heads(copy.get()), Heads(circle.get()));
}

struct SideValuesCase {
    std::string name;
    // The sides the target has before the copy.
    std::vector<TslPoint> corners;
    std::vector<TslSide> sides;
    bool owned;
};

class CopySidesFromValuesTest : public ::testing::TestWithParam<SideValuesCase> { };

// The values stand for a polygon made of them: copying them must leave every
// side as copying that polygon's sides leaves it, for a target with fewer,
// as many and more sides, drawn otherwise than a new line, with or without
// an owner (a new side takes the target's owner, even a null one).
TEST_P(CopySidesFromValuesTest, LeavesTheSidesAsCopyingAPolygonOfThem)
{
    const SideValuesCase& c = GetParam();
    PolygonPtr parent = MakePolygon(-70, 90, {});
    PolygonPtr someOwner = MakePolygon(5, 5, {});
    CShape* owner = c.owned ? someOwner.get() : nullptr;
    const TslSide* sides = c.sides.data();
    const int count = static_cast<int>(c.sides.size());
    PolygonPtr source(GetShapeFactory()->CreatePolygon(
        sides[0].head.x, sides[0].head.y, sides, count, nullptr, nullptr));
    for (const bool planRegion : { false, true }) {
        SCOPED_TRACE(planRegion ? "plan region" : "polygon");
        auto makeTarget = [&]() {
            PolygonPtr target = MakePolygon(300, 400, c.corners, owner);
            for (int i = 0; i < target->GetSideCount(); ++i) {
                target->GetSideAt(i)->SetColor(7);
                target->GetSideAt(i)->SetWidth(3);
                target->GetSideAt(i)->SetLineType(1);
                target->GetSideAt(i)->SetArcPointMode(0);
            }
            if (!planRegion)
                return target;
            return PolygonPtr(GetShapeFactory()->CreatePlanRegion(target.get(), owner, parent.get()));
        };
        PolygonPtr expected = makeTarget();
        PolygonPtr got = makeTarget();
        expected->CopySidesFrom(source.get());
        got->CopySidesFromValues(sides, count);
        ASSERT_EQ(got->GetSideCount(), expected->GetSideCount());
        for (int i = 0; i < got->GetSideCount(); ++i) {
            SCOPED_TRACE("side " + std::to_string(i));
            CLineShape* a = got->GetSideAt(i);
            CLineShape* b = expected->GetSideAt(i);
            EXPECT_EQ(a->GetHead(), b->GetHead());
            EXPECT_EQ(a->GetTail(), b->GetTail());
            const double ha = a->GetArcHeight();
            const double hb = b->GetArcHeight();
            EXPECT_EQ(std::memcmp(&ha, &hb, sizeof ha), 0);
            EXPECT_EQ(a->GetAbsolutePosition(), b->GetAbsolutePosition());
            EXPECT_EQ(a->GetColor(), b->GetColor());
            EXPECT_EQ(a->GetWidth(), b->GetWidth());
            EXPECT_EQ(a->GetLineType(), b->GetLineType());
            EXPECT_EQ(a->GetArcPointMode(), b->GetArcPointMode());
            EXPECT_EQ(a->IsArcAllowed(), b->IsArcAllowed());
            EXPECT_EQ(a->GetParent(), got.get());
            EXPECT_EQ(b->GetParent(), expected.get());
            EXPECT_EQ(a->GetOwner() == got.get(), b->GetOwner() == expected.get());
            if (b->GetOwner() != expected.get()) {
                EXPECT_EQ(a->GetOwner(), b->GetOwner());
            }
            TslPoint pa[16];
            TslPoint pb[16];
            int na = 0;
            int nb = 0;
            a->GetOutlinePoints(pa, 16, &na);
            b->GetOutlinePoints(pb, 16, &nb);
            ASSERT_EQ(na, nb);
            for (int k = 0; k < na && k < 16; ++k)
                EXPECT_EQ(pa[k], pb[k]) << "point " << k;
        }
    }
}

const std::vector<TslSide> kFourSides = { { { 10, 20 }, { 3010, 20 }, 0.0 }, { { 3010, 20 }, { 3010, 2020 }, -400.0 },
    { { 3010, 2020 }, { 10, 2020 }, 0.0 }, { { 10, 2020 }, { 10, 20 }, 0.0003 } };

INSTANTIATE_TEST_SUITE_P(Targets, CopySidesFromValuesTest,
    ::testing::Values(SideValuesCase { "Fewer", { { 0, 0 }, { 100, 0 }, { 50, 80 } }, kFourSides, false },
        SideValuesCase { "AsMany", kClockwiseSquare, kFourSides, false },
        SideValuesCase { "More", { { 0, 0 }, { 100, 0 }, { 120, 60 }, { 50, 120 }, { -20, 60 } }, kFourSides, false },
        SideValuesCase { "FewerOwned", { { 0, 0 }, { 100, 0 }, { 50, 80 } }, kFourSides, true },
        SideValuesCase { "MoreOwned", { { 0, 0 }, { 100, 0 }, { 120, 60 }, { 50, 120 }, { -20, 60 } }, kFourSides,
            true }),
    [](const ::testing::TestParamInfo<SideValuesCase>& info) { return info.param.name; });

} // namespace
