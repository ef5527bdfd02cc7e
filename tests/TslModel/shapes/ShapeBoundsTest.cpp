#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "core/ObjectList.h"

#include <gtest/gtest.h>

#include <functional>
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
template <class T> using ShapePtr = std::unique_ptr<T, ShapeDeleter>;

// A side whose outline reaches out to a point between its ends.
class CPointedLine : public CLineShape {
public:
    CPointedLine(TslPoint head, TslPoint tail, TslPoint reach, CShape* parent)
        : CLineShape(head.x, head.y, tail.x, tail.y, parent, nullptr, 0.0, 1)
        , m_reach(reach)
    {
    }
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override
    {
        *count = 3;
        if (points == nullptr || capacity < 3)
            return;
        points[0] = GetHead();
        points[1] = m_reach;
        points[2] = GetTail();
    }

private:
    TslPoint m_reach;
};

struct BoundsCase {
    const char* name;
    TslPoint at;
    std::vector<TslPoint> corners;
    // Applied to the polygon, the plan region and the cut alike.
    std::function<void(CPolygonShape&)> edit;
    bool plain;
};

const std::vector<TslPoint> kSquare = { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } };

const BoundsCase kCases[] = {
    { "Square", { 0, 0 }, kSquare, {}, true },
    { "PlacedSlantedTriangle", { -50, 10 }, { { 0, 0 }, { 300, 40 }, { 120, 260 } }, {}, true },
    { "LShapeFarOut", { 2000000000, -2000000000 },
        { { 0, 0 }, { 900, 0 }, { 900, 300 }, { 400, 300 }, { 400, 800 }, { 0, 800 } }, {}, true },
    { "ArcBulgingOut", { 0, 0 }, kSquare, [](CPolygonShape& p) { p.GetSideAt(1)->SetArcHeight(-30.0); },
        false },
    { "ArcTooFlatToBow", { 0, 0 }, kSquare, [](CPolygonShape& p) { p.GetSideAt(1)->SetArcHeight(-0.4); },
        true },
    { "TwoSidesLeft", { 7, 7 }, kSquare,
        [](CPolygonShape& p) {
            p.RemoveSideAt(0)->Destroy();
            p.RemoveSideAt(0)->Destroy();
        },
        false },
    { "SideOfAnotherKind", { 0, 0 }, kSquare,
        [](CPolygonShape& p) {
            CLineShape* old = p.GetSideAt(1);
            const TslPoint head = old->GetHead();
            const TslPoint tail = old->GetTail();
            p.RemoveSideAt(1)->Destroy();
            p.InsertSideAt(1, new CPointedLine(head, tail, { 400, 50 }, &p));
        },
        false },
};

class PlainSidesBoundsTest : public ::testing::TestWithParam<BoundsCase> { };

// The box from the heads is the polygon's own box wherever it is given, and
// the plan region and its cut answer the polygon's box either way.
TEST_P(PlainSidesBoundsTest, GivesThePolygonsOwnBox)
{
    const BoundsCase& c = GetParam();
    std::vector<TslPoint> corners = c.corners;
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    ShapePtr<CPolygonShape> polygon(GetShapeFactory()->CreatePolygon(c.at.x, c.at.y, &list, nullptr, nullptr, 0));
    ASSERT_NE(polygon, nullptr);
    ShapePtr<CPlanRegionShape> region(GetShapeFactory()->CreatePlanRegion(polygon.get(), nullptr, nullptr));
    ASSERT_NE(region, nullptr);
    ShapePtr<CPlanRegionCutShape> cut(GetShapeFactory()->CreatePlanRegionCut(region.get(), nullptr, nullptr));
    ASSERT_NE(cut, nullptr);
    CPolygonShape* shapes[] = { polygon.get(), region.get(), cut.get() };
    for (CPolygonShape* shape : shapes) {
        if (c.edit)
            c.edit(*shape);
        const TslRect own = shape->CPolygonShape::GetBoundingRect();
        const TslRect untouched { -1, -2, -3, -4 };
        TslRect box = untouched;
        EXPECT_EQ(BoxOfPlainStraightSides(*shape, box), c.plain) << shape->GetType();
        EXPECT_EQ(box, c.plain ? own : untouched) << shape->GetType();
    }
    EXPECT_EQ(region->GetBoundingRect(), region->CPolygonShape::GetBoundingRect());
    EXPECT_EQ(cut->GetBoundingRect(), cut->CPolygonShape::GetBoundingRect());
    EXPECT_EQ(region->GetBoundingRect(), polygon->GetBoundingRect());
}

// A parent answering its position itself, as a room group does.
class CSelfPlacedShape : public CShape {
public:
    explicit CSelfPlacedShape(TslPoint at)
        : CShape(nullptr, nullptr)
        , m_at(at)
    {
        m_placesItself = true;
    }
    int GetType() override { return 0; }
    TslPoint GetAbsolutePosition() override { return m_at; }

private:
    TslPoint m_at;
};

// The plain parent of a polygon, itself placed under another.
class CPlainParentShape : public CShape {
public:
    explicit CPlainParentShape(CShape* parent)
        : CShape(parent, nullptr)
    {
    }
    int GetType() override { return 0; }
};

// The polygon's place is asked once for all its sides: under plain parents,
// under one answering its place itself, and with a side kept under another
// parent than the polygon, which is read through its own parents.
TEST(PlainSidesBoundsUnderParentsTest, GivesThePolygonsOwnBoxWhereverItStands)
{
    ShapePtr<CSelfPlacedShape> selfPlaced(new CSelfPlacedShape({ -7000, 123 }));
    ShapePtr<CPlainParentShape> grandparent(new CPlainParentShape(nullptr));
    grandparent->SetPosition(5, 5);
    ShapePtr<CPlainParentShape> parent(new CPlainParentShape(grandparent.get()));
    parent->SetPosition(300, -20);
    ShapePtr<CPlainParentShape> underSelfPlaced(new CPlainParentShape(selfPlaced.get()));
    underSelfPlaced->SetPosition(-6990, 140);
    ShapePtr<CPlainParentShape> elsewhere(new CPlainParentShape(nullptr));
    elsewhere->SetPosition(40000, -900);
    CShape* parents[] = { nullptr, parent.get(), selfPlaced.get(), underSelfPlaced.get() };
    for (CShape* at : parents) {
        for (bool sideElsewhere : { false, true }) {
            std::vector<TslPoint> corners = { { 0, 0 }, { 300, 40 }, { 120, 260 }, { -30, 90 } };
            CObjectList list;
            for (TslPoint& p : corners)
                list.Add(&p);
            ShapePtr<CPolygonShape> polygon(GetShapeFactory()->CreatePolygon(200, 70, &list, nullptr, at, 0));
            ASSERT_NE(polygon, nullptr);
            ShapePtr<CPlanRegionShape> region(GetShapeFactory()->CreatePlanRegion(polygon.get(), nullptr, at));
            ASSERT_NE(region, nullptr);
            for (CPolygonShape* shape : { polygon.get(), static_cast<CPolygonShape*>(region.get()) }) {
                if (sideElsewhere)
                    shape->GetSideAt(2)->SetParent(elsewhere.get());
                TslRect box;
                ASSERT_TRUE(BoxOfPlainStraightSides(*shape, box));
                EXPECT_EQ(box, shape->CPolygonShape::GetBoundingRect())
                    << (at != nullptr) << sideElsewhere << shape->GetType();
            }
        }
    }
}

// Sides from corner i to corner i + 1, the last closing the ring, each with
// its height (straight where none is given).
std::vector<TslSide> Ring(const std::vector<TslPoint>& corners, const std::vector<double>& heights = {})
{
    std::vector<TslSide> sides;
    for (size_t i = 0; i < corners.size(); ++i) {
        const double h = i < heights.size() ? heights[i] : 0.0;
        sides.push_back({ corners[i], corners[(i + 1) % corners.size()], h });
    }
    return sides;
}

// A ring of many short sides whose last corner lies far below the rest, so
// that a box leaving out the last head is another box.
std::vector<TslSide> ManySides(int count)
{
    std::vector<TslPoint> corners;
    for (int i = 0; i + 1 < count; ++i)
        corners.push_back({ i * 10, (i % 2) * 10 });
    corners.push_back({ 40, 9000 });
    return Ring(corners);
}

struct SideValuesCase {
    const char* name;
    std::vector<TslSide> sides;
    // Whether the box is found from the values.
    bool straight;
};

const SideValuesCase kSideValuesCases[] = {
    { "Square", Ring(kSquare), true },
    { "SlantedQuad", Ring({ { 0, 0 }, { 300, 40 }, { 120, 260 }, { -30, 90 } }), true },
    { "NegativeTriangle", Ring({ { -500, -20 }, { -10, -900 }, { -40, 70 } }), true },
    { "HalfAUnitHighIsStraight", Ring(kSquare, { 0.0, 0.5, 0.0, -0.5 }), true },
    { "ArcOneWay", Ring(kSquare, { 0.0, 25.0 }), false },
    { "ArcTheOtherWay", Ring(kSquare, { 0.0, -25.0 }), false },
    { "JustAnArc", Ring(kSquare, { 0.0, 0.0, 0.6 }), false },
    { "TwoSides", Ring({ { 0, 0 }, { 100, 0 } }), false },
    { "AsManyAsTheOutlineHolds", ManySides(500), true },
    { "MoreThanTheOutlineHolds", ManySides(501), false },
};

class StraightSideValuesBoundsTest : public ::testing::TestWithParam<SideValuesCase> { };

// The box of the values is the one a polygon made of them finds from its
// sides, wherever it stands; a plan region made of the values by the factory
// (which takes it) starts its pattern where a copy of that polygon does.
TEST_P(StraightSideValuesBoundsTest, IsThePolygonsBoxWhereverItStands)
{
    const SideValuesCase& c = GetParam();
    const int count = static_cast<int>(c.sides.size());
    const TslRect untouched { -1, -2, -3, -4 };
    TslRect fromValues = untouched;
    EXPECT_EQ(BoxOfStraightSideValues(c.sides.data(), count, fromValues), c.straight);

    ShapePtr<CSelfPlacedShape> selfPlaced(new CSelfPlacedShape({ -7000, 123 }));
    ShapePtr<CPlainParentShape> parent(new CPlainParentShape(nullptr));
    parent->SetPosition(300, -20);
    ShapePtr<CPlainParentShape> underSelfPlaced(new CPlainParentShape(selfPlaced.get()));
    underSelfPlaced->SetPosition(-6990, 140);
    for (CShape* at : { static_cast<CShape*>(nullptr), static_cast<CShape*>(parent.get()),
             static_cast<CShape*>(selfPlaced.get()), static_cast<CShape*>(underSelfPlaced.get()) }) {
        SCOPED_TRACE(at == nullptr ? "no parent" : at == parent.get() ? "plain parent" : "placed parent");
        ShapePtr<CPolygonShape> polygon(
            GetShapeFactory()->CreatePolygon(200, 70, c.sides.data(), count, nullptr, at));
        ASSERT_NE(polygon, nullptr);
        TslRect fromSides = untouched;
        EXPECT_EQ(BoxOfPlainStraightSides(*polygon, fromSides), c.straight);
        EXPECT_EQ(fromValues, fromSides);

        ShapePtr<CPlanRegionShape> made(
            GetShapeFactory()->CreatePlanRegion({ 200, 70 }, c.sides.data(), count, nullptr, at));
        ShapePtr<CPlanRegionShape> copied(GetShapeFactory()->CreatePlanRegion(polygon.get(), nullptr, at));
        ASSERT_NE(made, nullptr);
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(made->GetPatternStart(), copied->GetPatternStart());
        EXPECT_EQ(made->GetBoundingRect(), copied->GetBoundingRect());
        if (c.straight) {
            EXPECT_EQ(made->GetPatternStart(), (TslPoint { fromValues.left, fromValues.top }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, StraightSideValuesBoundsTest, ::testing::ValuesIn(kSideValuesCases),
    [](const ::testing::TestParamInfo<SideValuesCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Outlines, PlainSidesBoundsTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

} // namespace
