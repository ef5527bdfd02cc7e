#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"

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

} // namespace
