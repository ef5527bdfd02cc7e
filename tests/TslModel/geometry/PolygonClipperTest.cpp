#include "TslModel/geometry/PolygonClipper.h"

#include "TslModel/geometry/PolygonGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

gpc_polygon Rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    gpc_polygon p;
    RectToClipperPolygon({ left, top, right, bottom }, p);
    return p;
}

void AddRect(gpc_polygon& p, int32_t left, int32_t top, int32_t right, int32_t bottom, int hole)
{
    const TslPoint corners[4] = { { left, top }, { right, top }, { right, bottom }, { left, bottom } };
    AddClipperContour(p, corners, 4, hole);
}

gpc_polygon Clip(gpc_op op, const gpc_polygon& subject, const gpc_polygon& clip)
{
    gpc_polygon result;
    EXPECT_TRUE(gpc_polygon_clip(op, &subject, &clip, &result));
    return result;
}

double ContourArea(const gpc_vertex_list& contour)
{
    const auto pts = ClipperContourToPoints(contour);
    return GetPolygonArea(pts.data(), static_cast<int>(pts.size()));
}

// Signed areas of every contour added up: the covered area when outer
// contours are positive and holes negative.
double NetArea(const gpc_polygon& p)
{
    double area = 0.0;
    for (const auto& c : p.contour)
        area += ContourArea(c);
    return area;
}

// Every contour of a result obeys the documented form.
void ExpectWellFormed(const gpc_polygon& p)
{
    ASSERT_EQ(p.hole.size(), p.contour.size());
    for (int i = 0; i < p.num_contours(); ++i) {
        const auto& c = p.contour[i];
        ASSERT_GE(c.num_vertices(), 3) << i;
        const double area = ContourArea(c);
        EXPECT_EQ(area > 0.0, p.hole[i] == 0) << "contour " << i << " area " << area;
        for (const auto& v : c.vertex) {
            const auto& s = c.vertex.front();
            EXPECT_TRUE(s.y < v.y || (s.y == v.y && s.x <= v.x)) << "contour " << i << " start";
        }
    }
    if (p.num_contours() > 0) {
        EXPECT_EQ(p.hole[0], 0) << "a hole needs its outer contour before it";
    }
}

struct OpCase {
    const char* name;
    gpc_op op;
    int contours;
    double area;
};

// Two squares that touch only at the corner (100, 100).
class CornerTouchTest : public testing::TestWithParam<OpCase> { };

TEST_P(CornerTouchTest, TouchingAtACornerGivesSeparateContoursOrNone)
{
    const auto& c = GetParam();
    const gpc_polygon result = Clip(c.op, Rect(0, 0, 100, 100), Rect(100, 100, 200, 200));
    ExpectWellFormed(result);
    EXPECT_EQ(result.num_contours(), c.contours);
    EXPECT_DOUBLE_EQ(NetArea(result), c.area);
}

INSTANTIATE_TEST_SUITE_P(Ops, CornerTouchTest,
    testing::Values(OpCase { "Union", GPC_UNION, 2, 20000.0 }, OpCase { "Intersection", GPC_INT, 0, 0.0 },
        OpCase { "ExclusiveOr", GPC_XOR, 2, 20000.0 }, OpCase { "Difference", GPC_DIFF, 1, 10000.0 }),
    [](const auto& info) { return std::string(info.param.name); });

// Two squares side by side sharing the edge x = 100.
class SharedEdgeTest : public testing::TestWithParam<OpCase> { };

TEST_P(SharedEdgeTest, SharedEdgeMergesOrVanishes)
{
    const auto& c = GetParam();
    const gpc_polygon result = Clip(c.op, Rect(0, 0, 100, 100), Rect(100, 0, 200, 100));
    ExpectWellFormed(result);
    EXPECT_EQ(result.num_contours(), c.contours);
    EXPECT_DOUBLE_EQ(NetArea(result), c.area);
}

INSTANTIATE_TEST_SUITE_P(Ops, SharedEdgeTest,
    testing::Values(OpCase { "Union", GPC_UNION, 1, 20000.0 }, OpCase { "Intersection", GPC_INT, 0, 0.0 },
        OpCase { "ExclusiveOr", GPC_XOR, 1, 20000.0 }, OpCase { "Difference", GPC_DIFF, 1, 10000.0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolygonClipTest, UnionOfSquaresSharingAnEdgeIsOneRectangle)
{
    const gpc_polygon result = Clip(GPC_UNION, Rect(0, 0, 100, 100), Rect(100, 0, 200, 100));
    ASSERT_EQ(result.num_contours(), 1);
    EXPECT_EQ(result.hole[0], 0);
    EXPECT_EQ(ClipperContourToPoints(result.contour[0]),
        (std::vector<TslPoint> { { 0, 0 }, { 200, 0 }, { 200, 100 }, { 0, 100 } }));
}

TEST(PolygonClipTest, SquareMinusInnerSquareIsAnOuterAndItsHole)
{
    const gpc_polygon result = Clip(GPC_DIFF, Rect(0, 0, 100, 100), Rect(25, 25, 75, 75));
    ExpectWellFormed(result);
    ASSERT_EQ(result.num_contours(), 2);
    EXPECT_EQ(result.hole, (std::vector<int> { 0, 1 }));
    EXPECT_EQ(ClipperContourToPoints(result.contour[0]),
        (std::vector<TslPoint> { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } }));
    EXPECT_EQ(ClipperContourToPoints(result.contour[1]),
        (std::vector<TslPoint> { { 25, 25 }, { 25, 75 }, { 75, 75 }, { 75, 25 } }));
    EXPECT_EQ(GetOuterContourIndex(result, 1), 0);
    EXPECT_DOUBLE_EQ(NetArea(result), 7500.0);
}

TEST(PolygonClipTest, ResultIgnoresWindingAndInputHoleFlags)
{
    gpc_polygon forward;
    AddRect(forward, 0, 0, 100, 100, 0);
    AddRect(forward, 25, 25, 75, 75, 1);

    // The same outline with the outer contour reversed and the hole given as
    // an outer contour in the same winding as the outline.
    gpc_polygon odd;
    const TslPoint outer[4] = { { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 0 } };
    AddClipperContour(odd, outer, 4, 1);
    const TslPoint inner[4] = { { 25, 25 }, { 25, 75 }, { 75, 75 }, { 75, 25 } };
    AddClipperContour(odd, inner, 4, 0);

    const gpc_polygon clip = Rect(50, -10, 150, 50);
    for (const gpc_op op : { GPC_DIFF, GPC_INT, GPC_XOR, GPC_UNION }) {
        const gpc_polygon a = Clip(op, forward, clip);
        const gpc_polygon b = Clip(op, odd, clip);
        ExpectWellFormed(a);
        EXPECT_EQ(a, b) << "op " << op;
    }
}

TEST(PolygonClipTest, OverlappingHolesCancelByParity)
{
    // Two holes overlapping in (40..60, 20..80): there three contours cover
    // the plane, so the overlap is inside again, an island.
    gpc_polygon subject;
    AddRect(subject, 0, 0, 100, 100, 0);
    AddRect(subject, 20, 20, 60, 80, 1);
    AddRect(subject, 40, 20, 80, 80, 1);
    const gpc_polygon result = Clip(GPC_UNION, subject, gpc_polygon {});
    ExpectWellFormed(result);
    EXPECT_DOUBLE_EQ(NetArea(result), 10000.0 - 2400.0 - 2400.0 + 2.0 * 1200.0);
    for (const int32_t x : { 30, 70 }) {
        int count = 0;
        for (const auto& c : result.contour) {
            const auto pts = ClipperContourToPoints(c);
            count += IsPointInPolygon(pts.data(), static_cast<int>(pts.size()), x, 50);
        }
        EXPECT_EQ(count % 2, 0) << "x " << x << " lies in a hole";
    }
}

TEST(PolygonClipTest, IslandInAHoleFollowsItsOwnOuterOrder)
{
    gpc_polygon subject;
    AddRect(subject, 0, 0, 100, 100, 0);
    AddRect(subject, 20, 20, 80, 80, 1);
    AddRect(subject, 40, 40, 60, 60, 0);
    // A second room to the left, higher up, comes first in the order.
    AddRect(subject, -300, -50, -200, 50, 0);
    const gpc_polygon result = Clip(GPC_UNION, subject, gpc_polygon {});
    ExpectWellFormed(result);
    ASSERT_EQ(result.num_contours(), 4);
    EXPECT_EQ(result.hole, (std::vector<int> { 0, 0, 1, 0 }));
    EXPECT_EQ(ClipperVertexToPoint(result.contour[0].vertex[0]), (TslPoint { -300, -50 }));
    EXPECT_EQ(ClipperVertexToPoint(result.contour[1].vertex[0]), (TslPoint { 0, 0 }));
    EXPECT_EQ(ClipperVertexToPoint(result.contour[2].vertex[0]), (TslPoint { 20, 20 }));
    EXPECT_EQ(ClipperVertexToPoint(result.contour[3].vertex[0]), (TslPoint { 40, 40 }));
    EXPECT_EQ(GetOuterContourIndex(result, 2), 1);
    EXPECT_EQ(GetOuterContourIndex(result, 3), 3);
    EXPECT_EQ(GetOuterContourIndex(result, 4), -1);
}

TEST(PolygonClipTest, OrderDoesNotDependOnInputOrder)
{
    gpc_polygon ab;
    AddRect(ab, 500, 0, 600, 100, 0);
    AddRect(ab, 0, 0, 100, 100, 0);
    gpc_polygon ba;
    AddRect(ba, 0, 0, 100, 100, 0);
    AddRect(ba, 500, 0, 600, 100, 0);
    const gpc_polygon empty;
    EXPECT_EQ(Clip(GPC_UNION, ab, empty), Clip(GPC_UNION, ba, empty));
    EXPECT_EQ(ClipperVertexToPoint(Clip(GPC_UNION, ab, empty).contour[0].vertex[0]), (TslPoint { 0, 0 }));
}

TEST(PolygonClipTest, KeepsWorldUnitsAcrossTheDrawingExtent)
{
    // Rooms at opposite corners of the extent; a triangle cut gives
    // crossing points with fractions, which truncate towards zero.
    const int32_t e = kDrawingExtent;
    gpc_polygon subject;
    AddRect(subject, e - 3000, e - 3000, e, e, 0);
    AddRect(subject, -e, -e, -e + 3000, -e + 3000, 0);
    const gpc_polygon whole = Clip(GPC_UNION, subject, gpc_polygon {});
    ASSERT_EQ(whole.num_contours(), 2);
    EXPECT_EQ(ClipperContourToPoints(whole.contour[0]),
        (std::vector<TslPoint> {
            { -e, -e }, { -e + 3000, -e }, { -e + 3000, -e + 3000 }, { -e, -e + 3000 } }));
    EXPECT_EQ(ClipperContourToPoints(whole.contour[1]),
        (std::vector<TslPoint> { { e - 3000, e - 3000 }, { e, e - 3000 }, { e, e }, { e - 3000, e } }));

    gpc_polygon cut;
    const TslPoint tri[3] = { { e - 3001, e - 1000 }, { e - 1000, e - 3001 }, { e + 1000, e + 1000 } };
    AddClipperContour(cut, tri, 3, 0);
    const gpc_polygon part = Clip(GPC_INT, subject, cut);
    ExpectWellFormed(part);
    ASSERT_EQ(part.num_contours(), 1);
    for (const auto& v : part.contour[0].vertex) {
        EXPECT_GE(v.x, e - 3000.0);
        EXPECT_LE(v.x, static_cast<double>(e));
        // Every vertex is exact to a 256th of a unit.
        EXPECT_EQ(v.x * kClipperScale, std::round(v.x * kClipperScale));
    }
    EXPECT_EQ(ClipperVertexToPoint({ -2.7, 3.9 }), (TslPoint { -2, 3 }));
    EXPECT_EQ(ClipperVertexToPoint({ e - 0.5, -e + 0.5 }), (TslPoint { e - 1, -e + 1 }));
}

TEST(PolygonClipTest, RefusesUnusableVerticesWithAnEmptyResult)
{
    gpc_polygon bad;
    AddClipperContour(bad, { { 0, 0 }, { std::numeric_limits<double>::quiet_NaN(), 0 }, { 0, 10 } }, 0);
    gpc_polygon result = Rect(0, 0, 5, 5);
    EXPECT_FALSE(gpc_polygon_clip(GPC_UNION, &bad, &bad, &result));
    EXPECT_EQ(result.num_contours(), 0);

    gpc_polygon huge;
    AddClipperContour(huge, { { 0, 0 }, { 1e16, 0 }, { 0, 10 } }, 0);
    EXPECT_FALSE(gpc_polygon_clip(GPC_UNION, &huge, &huge, &result));
    EXPECT_FALSE(gpc_polygon_clip(GPC_UNION, nullptr, &huge, &result));

    // Contours of fewer than three vertices cover nothing.
    gpc_polygon line;
    AddClipperContour(line, { { 0, 0 }, { 100, 100 } }, 0);
    EXPECT_TRUE(gpc_polygon_clip(GPC_UNION, &line, &line, &result));
    EXPECT_EQ(result.num_contours(), 0);
}

// Area of a result from its double vertices, holes counting negative.
double ExactNetArea(const gpc_polygon& p)
{
    double area = 0.0;
    for (const auto& c : p.contour) {
        const auto& v = c.vertex;
        for (size_t i = 0; i < v.size(); ++i) {
            const auto& a = v[i];
            const auto& b = v[(i + 1) % v.size()];
            area += (a.x * b.y - b.x * a.y) * 0.5;
        }
    }
    return area;
}

TEST(PolygonClipTest, AreasOfTheFourOperationsAgree)
{
    // Pseudo-random rooms with holes, triangles and slanted sides; the
    // operations must satisfy the area identities whatever the hole flags,
    // windings and contour orders turn out to be.
    uint32_t seed = 12345u;
    auto next = [&seed](int32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (int round = 0; round < 40; ++round) {
        gpc_polygon a;
        gpc_polygon b;
        for (gpc_polygon* p : { &a, &b }) {
            const int32_t x = next(4000);
            const int32_t y = next(4000);
            AddRect(*p, x, y, x + 1000 + next(5000), y + 1000 + next(5000), 0);
            AddRect(*p, x + 200, y + 200, x + 600 + next(400), y + 600 + next(400), 1);
            const TslPoint tri[3]
                = { { next(9000), next(9000) }, { next(9000), next(9000) }, { next(9000), next(9000) } };
            AddClipperContour(*p, tri, 3, next(2));
        }
        const gpc_polygon empty;
        const double areaA = ExactNetArea(Clip(GPC_UNION, a, empty));
        const double areaB = ExactNetArea(Clip(GPC_UNION, b, empty));
        const gpc_polygon both = Clip(GPC_INT, a, b);
        const gpc_polygon either = Clip(GPC_UNION, a, b);
        const gpc_polygon onlyOne = Clip(GPC_XOR, a, b);
        const gpc_polygon aNotB = Clip(GPC_DIFF, a, b);
        for (const auto* result : { &both, &either, &onlyOne, &aNotB })
            ExpectWellFormed(*result);
        const double inter = ExactNetArea(both);
        // Crossings of slanted sides round to 1/256 of a unit, which moves
        // areas by a few square units over a room's perimeter.
        constexpr double slack = 100.0;
        EXPECT_GE(inter, -1e-6);
        EXPECT_NEAR(ExactNetArea(either), areaA + areaB - inter, slack) << round;
        EXPECT_NEAR(ExactNetArea(onlyOne), areaA + areaB - 2.0 * inter, slack) << round;
        EXPECT_NEAR(ExactNetArea(aNotB), areaA - inter, slack) << round;
        EXPECT_EQ(Clip(GPC_INT, b, a), both) << "intersection is symmetric, round " << round;
    }
}

TEST(PolygonClipTest, CollinearAndRepeatedVerticesAreDropped)
{
    // A room drawn with a split wall, a doubled corner and a spike.
    gpc_polygon room;
    AddClipperContour(room,
        { { 0, 0 }, { 50, 0 }, { 100, 0 }, { 100, 0 }, { 100, 100 }, { 100, 150 }, { 100, 100 }, { 0, 100 } },
        0);
    const gpc_polygon result = Clip(GPC_UNION, room, gpc_polygon {});
    ASSERT_EQ(result.num_contours(), 1);
    EXPECT_EQ(ClipperContourToPoints(result.contour[0]),
        (std::vector<TslPoint> { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } }));
}

TEST(PolygonClipTest, ResultMayReplaceAnOperand)
{
    gpc_polygon a = Rect(0, 0, 100, 100);
    const gpc_polygon b = Rect(50, 0, 150, 100);
    ASSERT_TRUE(gpc_polygon_clip(GPC_UNION, &a, &b, &a));
    ASSERT_EQ(a.num_contours(), 1);
    EXPECT_DOUBLE_EQ(NetArea(a), 15000.0);
}

TEST(ClipPolygonsTest, ReleasesBothOperandsAndRefusesUnknownOperations)
{
    gpc_polygon a = Rect(0, 0, 100, 100);
    gpc_polygon b = Rect(50, 50, 150, 150);
    EXPECT_EQ(ClipPolygons(a, b, 4), nullptr);
    EXPECT_EQ(ClipPolygons(a, b, -1), nullptr);
    EXPECT_EQ(a.num_contours(), 1) << "operands stay for a refused operation";

    const auto result = ClipPolygons(a, b, 1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(a.num_contours(), 0);
    EXPECT_EQ(b.num_contours(), 0);
    EXPECT_TRUE(a.hole.empty());
    ASSERT_EQ(result->num_contours(), 1);
    EXPECT_DOUBLE_EQ(NetArea(*result), 2500.0);

    gpc_polygon c = Rect(0, 0, 100, 100);
    gpc_polygon d = Rect(50, 50, 150, 150);
    const auto difference = ClipPolygons(c, d, 0);
    ASSERT_NE(difference, nullptr);
    EXPECT_DOUBLE_EQ(NetArea(*difference), 7500.0) << "difference is the first minus the second";
}

TEST(RectToClipperPolygonTest, FourCornersDownTheLeftSideFirst)
{
    gpc_polygon p;
    AddRect(p, 1, 1, 2, 2, 0);
    RectToClipperPolygon({ 10, 20, 30, 40 }, p);
    ASSERT_EQ(p.num_contours(), 1);
    EXPECT_EQ(p.hole, (std::vector<int> { 0 }));
    EXPECT_EQ(ClipperContourToPoints(p.contour[0]),
        (std::vector<TslPoint> { { 10, 20 }, { 10, 40 }, { 30, 40 }, { 30, 20 } }));
    gpc_free_polygon(&p);
    EXPECT_EQ(p.num_contours(), 0);
    EXPECT_TRUE(p.hole.empty());
}

} // namespace
