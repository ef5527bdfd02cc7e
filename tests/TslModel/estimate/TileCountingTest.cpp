#include "TslModel/estimate/TileCounting.h"
#include "TslModel/RegionTestSupport.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/geometry/PolygonClipper.h"
#include "TslModel/shapes/ShapeBooleans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct TileCountCase {
    std::string name;
    TslRect region;
    std::vector<TslRect> holes;
    TslPoint start;
    int32_t length;
    int32_t width;
    int32_t grout;
    int whole;
    int needed;
};

class TileCountTest : public ::testing::TestWithParam<TileCountCase> { };

TEST_P(TileCountTest, CountsWholeTilesAndTilesNeeded)
{
    const TileCountCase& c = GetParam();
    CRegionShape* region = MakeRegion(c.region, c.holes);
    int whole = -1;
    int needed = -1;
    CObjectList* pieces = CountTilesInRegion(
        region, c.start.x, c.start.y, 0.0, c.length, c.width, 0, 0, c.grout, 3, whole, needed);
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->GetCount(), 0) << "the piece list never holds freed pieces";
    EXPECT_EQ(whole, c.whole);
    EXPECT_EQ(needed, c.needed);
    DestroyObjectList(pieces);
    region->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Grids, TileCountTest,
    ::testing::Values(
        TileCountCase { "SquareOfSixteen", { 0, 0, 1000, 1000 }, {}, { 0, 0 }, 250, 250, 0, 16, 16 },
        // Three whole tiles and two half-width pieces a row.
        TileCountCase { "HalfTileOffset", { 0, 0, 1000, 1000 }, {}, { 125, 0 }, 250, 250, 0, 12, 16 },
        TileCountCase {
            "StartMovedByWholeSteps", { 0, 0, 1000, 1000 }, {}, { -2000, 750 }, 250, 250, 0, 16, 16 },
        // 30480 square, one-foot tiles with 32 grout: the last row and column
        // are 89.5 % of a tile (whole), the corner 80 % (cut).
        TileCountCase { "FootTilesWithGrout", { 0, 0, 30480, 30480 }, {}, { 0, 0 }, 3048, 3048, 32, 99, 100 },
        // A hole of one whole tile takes that tile away.
        TileCountCase { "HoleOfOneTile", { 0, 0, 1000, 1000 }, { { 250, 250, 500, 500 } }, { 0, 0 }, 250, 250,
            0, 15, 15 }),
    [](const auto& info) { return info.param.name; });

TEST(TileCountTest, RefusesMissingShapeAndEmptyTile)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    int whole = 5;
    int needed = 5;
    EXPECT_EQ(CountTilesInRegion(nullptr, 0, 0, 0.0, 250, 250, 0, 0, 0, 3, whole, needed), nullptr);
    EXPECT_EQ(whole + needed, 0);
    EXPECT_EQ(CountTilesInRegion(region, 0, 0, 0.0, 0, 250, 0, 0, 0, 3, whole, needed), nullptr);
    // A grout that cancels the tile would make a grid that never advances.
    EXPECT_EQ(CountTilesInRegion(region, 0, 0, 0.0, 250, 250, 0, 0, -250, 3, whole, needed), nullptr);
    region->Destroy();
}

TEST(TileCountTest, TurnedGridMatchesTheTurnedRoomAndLeavesTheRegionAlone)
{
    // An L-shaped room: a quarter turn of the grid must count what the room
    // turned by a quarter counts on the plain grid.
    CPolygonShape* outline
        = MakePolygon({ { 0, 0 }, { 7000, 0 }, { 7000, 3000 }, { 3000, 3000 }, { 3000, 5200 }, { 0, 5200 } });
    CRegionShape* room = GetShapeFactory()->CreateRegion(outline, nullptr, nullptr);
    CRegionShape* turned = GetShapeFactory()->CreateRegion(outline, nullptr, nullptr);
    outline->Destroy();
    const double quarter = kTslPi / 2.0;
    turned->Rotate(quarter, room->GetAbsolutePosition().x, room->GetAbsolutePosition().y);
    const std::vector<TslPoint> before = OutlineOf(room);

    int wholeTurnedGrid = 0, neededTurnedGrid = 0, wholePlain = 0, neededPlain = 0;
    DestroyObjectList(CountTilesInRegion(
        room, 100, 200, quarter, 1000, 600, 0, 0, 10, 3, wholeTurnedGrid, neededTurnedGrid));
    TslPoint start { 100, 200 };
    RotatePointsByAngle(room->GetAbsolutePosition().x, room->GetAbsolutePosition().y, quarter, &start, 1);
    DestroyObjectList(
        CountTilesInRegion(turned, start.x, start.y, 0.0, 1000, 600, 0, 0, 10, 3, wholePlain, neededPlain));

    EXPECT_GT(neededPlain, 0);
    EXPECT_EQ(wholeTurnedGrid, wholePlain);
    EXPECT_EQ(neededTurnedGrid, neededPlain);
    EXPECT_EQ(OutlineOf(room), before);
    room->Destroy();
    turned->Destroy();
}

struct PieceCase {
    std::string name;
    double area;
    int mode;
    CTilePieceCounts expected;
};

class ClassifyPieceTest : public ::testing::TestWithParam<PieceCase> { };

TEST_P(ClassifyPieceTest, SortsByArea)
{
    const PieceCase& c = GetParam();
    CTilePieceCounts counts;
    ClassifyPieceArea(c.area, 10000.0, c.mode, counts);
    EXPECT_EQ(counts.quarters, c.expected.quarters);
    EXPECT_EQ(counts.halves, c.expected.halves);
    EXPECT_EQ(counts.cuts, c.expected.cuts);
    EXPECT_EQ(counts.wholes, c.expected.wholes);
}

INSTANTIATE_TEST_SUITE_P(Classes, ClassifyPieceTest,
    ::testing::Values(PieceCase { "Sliver", 39.0, 3, { 0, 0, 0, 0 } },
        PieceCase { "Quarter", 2500.0, 3, { 1, 0, 0, 0 } },
        PieceCase { "QuarterInModeOneIsCut", 2500.0, 1, { 0, 0, 1, 0 } },
        PieceCase { "QuarterInModeTwoIsHalf", 2500.0, 2, { 0, 1, 0, 0 } },
        PieceCase { "Half", 5000.0, 3, { 0, 1, 0, 0 } }, PieceCase { "Cut", 8000.0, 3, { 0, 0, 1, 0 } },
        PieceCase { "NinetyPercentIsWhole", 9000.0, 3, { 0, 0, 0, 1 } },
        PieceCase { "ModeOutOfRange", 9000.0, 4, { 0, 0, 0, 0 } }),
    [](const auto& info) { return info.param.name; });

struct NeededCase {
    std::string name;
    CTilePieceCounts counts;
    int needed;
};

class TilesNeededTest : public ::testing::TestWithParam<NeededCase> { };

TEST_P(TilesNeededTest, PairsSmallPieces)
{
    EXPECT_EQ(TilesNeeded(GetParam().counts), GetParam().needed);
}

INSTANTIATE_TEST_SUITE_P(Pairing, TilesNeededTest,
    ::testing::Values(NeededCase { "ThreeQuarters", { 3, 0, 0, 0 }, 1 },
        NeededCase { "OneQuarter", { 1, 0, 0, 0 }, 1 }, NeededCase { "Nothing", { 0, 0, 0, 0 }, 0 },
        NeededCase { "EightHalves", { 0, 8, 0, 0 }, 4 }, NeededCase { "Mixed", { 3, 3, 2, 10 }, 15 }),
    [](const auto& info) { return info.param.name; });

TEST(CutShapeIntoGridTest, StaggersRowsByTheStaggerShare)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    CObjectList* pieces = CutShapeIntoGrid(region, 0, 0, 500, 500, 2, 0);
    ASSERT_NE(pieces, nullptr);
    ASSERT_EQ(pieces->GetCount(), 5);
    std::vector<int> widths;
    for (int i = 0; i < pieces->GetCount(); ++i) {
        const TslRect r = static_cast<CShape*>(pieces->GetAt(i))->GetBoundingRect();
        widths.push_back(r.right - r.left);
    }
    EXPECT_EQ(widths, (std::vector<int> { 500, 500, 250, 500, 250 }));
    DeleteShapeList(pieces);
    region->Destroy();
}

} // namespace

namespace {

// Counting over a polygon clips only the cells that an edge crosses; every
// count must equal that of clipping each cell of the grid in turn.
struct PolygonCountCase {
    std::string name;
    std::vector<std::vector<gpc_vertex>> outlines;
    std::vector<std::vector<gpc_vertex>> holes;
    int32_t grout;
};

class PolygonCountTest : public ::testing::TestWithParam<PolygonCountCase> { };

std::vector<gpc_vertex> Turned(std::vector<gpc_vertex> points, double angle)
{
    for (gpc_vertex& p : points)
        p = { p.x * std::cos(angle) - p.y * std::sin(angle) + 5000.0,
            p.x * std::sin(angle) + p.y * std::cos(angle) + 3000.0 };
    return points;
}

TEST_P(PolygonCountTest, EqualsClippingEveryCell)
{
    const PolygonCountCase& c = GetParam();
    gpc_polygon polygon;
    for (const auto& outline : c.outlines)
        AddClipperContour(polygon, outline, 0);
    for (const auto& hole : c.holes)
        AddClipperContour(polygon, hole, 1);
    constexpr int32_t kTile = 250;
    const TslPoint start { 40, -30 };
    // Rows laid square and rows staggered by a share of a tile.
    for (const int32_t stagger : { 0, 97 }) {
        for (int mode = 1; mode <= 3; ++mode) {
            CTilePieceCounts counts;
            CountTilesInPolygon(polygon, start, kTile, kTile, stagger, 0, c.grout, mode, counts);

            CTilePieceCounts expected;
            const int32_t step = kTile + c.grout;
            for (int64_t row = -40, y = start.y - 40 * step; y < 12000; ++row, y += step) {
                for (int64_t x = start.x + row * stagger - 80 * step; x < 12000; x += step) {
                    gpc_polygon cell;
                    RectToClipperPolygon({ static_cast<int32_t>(x + c.grout), static_cast<int32_t>(y + c.grout),
                                             static_cast<int32_t>(x + c.grout + kTile),
                                             static_cast<int32_t>(y + c.grout + kTile) },
                        cell);
                    gpc_polygon piece;
                    ASSERT_TRUE(gpc_polygon_clip(GPC_INT, &polygon, &cell, &piece));
                    for (int i = 0; i < piece.num_contours(); ++i) {
                        if (piece.hole[static_cast<std::size_t>(i)] != 0)
                            continue;
                        const auto& v = piece.contour[static_cast<std::size_t>(i)].vertex;
                        double twice = 0.0;
                        for (std::size_t k = 0; k < v.size(); ++k)
                            twice += v[k].x * v[(k + 1) % v.size()].y - v[(k + 1) % v.size()].x * v[k].y;
                        ClassifyPieceArea(std::fabs(twice) * 0.5, double(kTile) * kTile, mode, expected);
                    }
                }
            }
            EXPECT_EQ(counts.wholes, expected.wholes) << "mode " << mode << " stagger " << stagger;
            EXPECT_EQ(counts.cuts, expected.cuts) << "mode " << mode << " stagger " << stagger;
            EXPECT_EQ(counts.halves, expected.halves) << "mode " << mode << " stagger " << stagger;
            EXPECT_EQ(counts.quarters, expected.quarters) << "mode " << mode << " stagger " << stagger;
        }
    }
}

const std::vector<gpc_vertex> kLShape { { 0, 0 }, { 4000, 0 }, { 4000, 1500 }, { 1500, 1500 }, { 1500, 3500 },
    { 0, 3500 } };

INSTANTIATE_TEST_SUITE_P(Shapes, PolygonCountTest,
    ::testing::Values(
        // Edges on the grid lines: cells touch the outline from both sides.
        PolygonCountCase { "EdgesOnGridLines", { { { 40, -30 }, { 3040, -30 }, { 3040, 2470 }, { 40, 2470 } } },
            {}, 0 },
        PolygonCountCase { "RectangleAcrossCells", { { { -77, 13 }, { 2911, 13 }, { 2911, 1999 }, { -77, 1999 } } },
            {}, 9 },
        // Wound the other way, the rectangle is still told apart from its
        // cells by its box alone.
        PolygonCountCase { "ClockwiseRectangle", { { { -77, 13 }, { -77, 1999 }, { 2911, 1999 }, { 2911, 13 } } },
            {}, 5 },
        // Within one cell, and along a grout line: no cell lies inside.
        PolygonCountCase { "RectangleWithinOneCell", { { { 60, -10 }, { 200, -10 }, { 200, 150 }, { 60, 150 } } },
            {}, 0 },
        PolygonCountCase { "RectangleInTheGrout", { { { 296, 0 }, { 302, 0 }, { 302, 900 }, { 296, 900 } } },
            {}, 6 },
        PolygonCountCase { "LShapeWithGrout", { kLShape }, {}, 12 },
        PolygonCountCase { "TurnedLShape", { Turned(kLShape, 0.5) }, {}, 0 },
        PolygonCountCase { "TurnedWithAHole", { Turned(kLShape, -1.1) },
            { Turned({ { 300, 300 }, { 900, 300 }, { 900, 1100 }, { 300, 1100 } }, -1.1) }, 6 },
        // A second outline within the first one's bounds (those of the
        // first outline bound the grid), sharing part of an edge.
        PolygonCountCase { "SecondOutlineAlongAnEdge",
            { kLShape, { { 2200, 1500 }, { 3400, 1500 }, { 3400, 3100 }, { 2200, 3100 } } }, {}, 0 },
        PolygonCountCase { "Triangle", { { { 100, 100 }, { 6100, 900 }, { 2100, 5100 } } }, {}, 0 }),
    [](const auto& info) { return info.param.name; });

} // namespace
