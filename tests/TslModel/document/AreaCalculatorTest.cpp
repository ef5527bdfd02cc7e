#include "TslModel/ModelTestShapes.h"

#include "TslModel/document/AreaCalculator.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A plan region over a rectangle, with seams of straight pieces.
class CTestSeam : public CBoxShape, public CModelSeamParts {
public:
    CTestSeam()
        : CBoxShape(TSL_SHAPE_SEAM, { 0, 0, 0, 0 })
    {
    }
    int GetSeamPieceCount() override { return static_cast<int>(m_pieces.size()); }
    CLineShape* GetSeamPieceAt(int index) override { return m_pieces[static_cast<size_t>(index)]; }
    std::vector<CLineShape*> m_pieces;
    ~CTestSeam() override
    {
        for (CLineShape* piece : m_pieces)
            piece->Destroy();
    }
};

std::vector<TslPoint> Corners(TslRect r)
{
    return { { r.left, r.top }, { r.right, r.top }, { r.right, r.bottom }, { r.left, r.bottom } };
}

class CTestPlanRegion : public CRegionShape, public CModelPlanRegionParts {
public:
    explicit CTestPlanRegion(TslRect r)
        : CRegionShape(*Outline(r), nullptr, nullptr)
    {
        m_source->Destroy();
        m_source = nullptr;
    }
    CMaterial* GetRegionMaterial() override { return nullptr; }
    int GetRegionSeamCount() override { return static_cast<int>(m_seams.size()); }
    CShape* GetRegionSeamAt(int index) override { return m_seams[static_cast<size_t>(index)]; }
    TslPoint GetRegionPatternStart() override { return {}; }
    void TransformRegionCuts(int, double, int, int, int, int) override { }
    std::vector<CShape*> m_seams;
    ~CTestPlanRegion() override
    {
        for (CShape* seam : m_seams) {
            if (seam != nullptr)
                seam->Destroy();
        }
    }

private:
    static CPolygonShape* Outline(TslRect r)
    {
        m_source = MakeOutline(Corners(r));
        return m_source;
    }
    static inline CPolygonShape* m_source = nullptr;
};

CLineShape* Line(int hx, int hy, int tx, int ty, double arc = 0.0)
{
    return GetShapeFactory()->CreateLine(hx, hy, tx, ty, arc, nullptr, nullptr);
}

TEST(AreaCalculatorTest, NullAndForeignShapesAnswerZero)
{
    CAreaCalculator* calc = GetAreaCalculator();
    CBoxShape plain(TSL_SHAPE_COMMENT, { 0, 0, 10, 10 });
    for (CShape* shape : { static_cast<CShape*>(nullptr), static_cast<CShape*>(&plain) }) {
        EXPECT_EQ(calc->GetCeilingArea(shape), 0.0);
        EXPECT_EQ(calc->GetWallArea(shape), 0.0);
        EXPECT_EQ(calc->GetBorderArea(shape), 0.0);
        EXPECT_EQ(calc->GetFloorArea(shape), 0.0);
        EXPECT_EQ(calc->GetBorderPerimeter(shape), 0);
        EXPECT_EQ(calc->GetWallPerimeter(shape), 0);
        EXPECT_EQ(calc->GetCeilingPerimeter(shape), 0);
        EXPECT_EQ(calc->GetFloorPerimeter(shape), 0);
        EXPECT_EQ(calc->GetSeamLength(shape), 0);
        EXPECT_EQ(calc->GetBorderSeamLength(shape), 0);
        EXPECT_EQ(calc->GetCeilingSeamLength(shape), 0);
        EXPECT_EQ(calc->GetWallSeamLength(shape), 0);
        EXPECT_EQ(calc->GetFloorSeamLength(shape), 0);
    }
}

TEST(AreaCalculatorTest, AreasLessHolesAndSeamLengthsTruncatedPerPiece)
{
    auto* layer = new CTestSurface(TSL_SHAPE_WALLLAYER);
    auto* region = new CTestPlanRegion({ 0, 0, 100, 200 });
    region->AppendHole(MakeOutline(Corners({ 10, 10, 20, 20 })));
    auto* seam = new CTestSeam();
    seam->m_pieces = { Line(0, 0, 100, 7), Line(0, 0, 0, 50) };
    region->m_seams = { seam, nullptr };
    layer->m_regions.push_back(region);
    CTestWall wall;
    wall.m_layers.push_back(layer);
    wall.m_outline = MakeOutline(Corners({ 0, 0, 1000, 10 }));

    CAreaCalculator* calc = GetAreaCalculator();
    EXPECT_DOUBLE_EQ(calc->GetWallArea(&wall), 20000.0 - 100.0);
    EXPECT_DOUBLE_EQ(calc->GetBorderArea(layer), 20000.0 - 100.0);
    EXPECT_EQ(calc->GetWallPerimeter(&wall), 2020);
    EXPECT_EQ(calc->GetCeilingPerimeter(layer), 600);
    // 100.24... truncates to 100 before the sum.
    EXPECT_EQ(calc->GetSeamLength(region), 150);
    EXPECT_EQ(calc->GetWallSeamLength(&wall), 150);
}

// A damaged file may give a region seams longer in all than an int holds:
// the lengths are held at its range instead of wrapping to a wrong figure.
TEST(AreaCalculatorTest, SeamLengthsBeyondTheIntRangeAreHeldAtIt)
{
    auto* layer = new CTestSurface(TSL_SHAPE_WALLLAYER);
    for (int r = 0; r < 2; ++r) {
        auto* region = new CTestPlanRegion({ 0, 0, 100, 200 });
        auto* seam = new CTestSeam();
        for (int i = 0; i < 15; ++i)
            seam->m_pieces.push_back(Line(0, 0, 100000000, 0));
        region->m_seams = { seam };
        layer->m_regions.push_back(region);
    }
    CTestWall wall;
    wall.m_layers.push_back(layer);
    wall.m_outline = MakeOutline(Corners({ 0, 0, 1000, 10 }));

    CAreaCalculator* calc = GetAreaCalculator();
    EXPECT_EQ(calc->GetSeamLength(layer->m_regions[0]), 1500000000);
    EXPECT_EQ(calc->GetBorderSeamLength(layer), std::numeric_limits<int>::max());
    EXPECT_EQ(calc->GetWallSeamLength(&wall), std::numeric_limits<int>::max());
}

// A 1000 x 1000 floor with one wall on each side.
struct PerimeterCase {
    const char* label;
    int roomType;
    std::vector<int> unusedWalls;
    std::vector<std::pair<int, int>> doors; // (wall, width)
    std::vector<std::pair<int, int>> windows; // (wall, style) of width 200
    int expected;
};

class FloorPerimeterTest : public ::testing::TestWithParam<PerimeterCase> { };

TEST_P(FloorPerimeterTest, LessOpeningsAndOpenSides)
{
    int destroyed = 0;
    auto* room = new CTestRoom(GetParam().roomType, "Room", &destroyed);
    room->SetFloorBox({ 0, 0, 1000, 1000 });
    for (int i = 0; i < 4; ++i)
        room->m_walls.push_back(new CTestWall(1));
    for (int index : GetParam().unusedWalls)
        static_cast<CTestWall*>(room->m_walls[static_cast<size_t>(index)])->m_used = 0;
    for (auto [index, width] : GetParam().doors)
        static_cast<CTestWall*>(room->m_walls[static_cast<size_t>(index)])
            ->m_doors.push_back(new CTestOpening(TSL_SHAPE_DOOR, width));
    for (auto [index, style] : GetParam().windows)
        static_cast<CTestWall*>(room->m_walls[static_cast<size_t>(index)])
            ->m_windows.push_back(new CTestOpening(TSL_SHAPE_WINDOW, 200, style));

    EXPECT_EQ(GetAreaCalculator()->GetFloorPerimeter(room->m_floor), GetParam().expected);
    room->Destroy();
    EXPECT_EQ(destroyed, 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, FloorPerimeterTest,
    ::testing::Values(PerimeterCase { "Closed", 26, {}, {}, {}, 4000 },
        PerimeterCase { "Door", 26, {}, { { 0, 300 } }, {}, 3700 },
        PerimeterCase { "FrenchWindow", 26, {}, {}, { { 1, 1 } }, 3800 },
        PerimeterCase { "PlainWindow", 26, {}, {}, { { 1, 0 } }, 4000 },
        PerimeterCase { "OpenSide", 26, { 2 }, {}, {}, 3000 },
        PerimeterCase { "OpenSideWithADoor", 26, { 2 }, { { 2, 300 } }, {}, 3000 },
        PerimeterCase { "AllOpen", 26, { 0, 1, 2, 3 }, {}, {}, 0 },
        PerimeterCase { "HallwayDoor", 27, {}, { { 0, 300 } }, {}, 3700 },
        PerimeterCase { "ClosetOpenSide", 28, { 3 }, {}, {}, 3000 },
        PerimeterCase { "StairwayKeepsWindows", 29, {}, { { 0, 300 } }, { { 1, 1 } }, 3700 },
        PerimeterCase { "PlainParent", 100, { 0 }, { { 0, 300 } }, {}, 4000 }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AreaCalculatorTest, ArcSideIsMeasuredAlongTheArc)
{
    auto* room = new CTestRoom(TSL_SHAPE_ROOM, "Round");
    room->SetFloorBox({ 0, 0, 1000, 1000 });
    room->m_walls.push_back(new CTestWall(0));
    // A half circle over a 1000 chord.
    room->m_sides.push_back(Line(0, 0, 1000, 0, 500.0));
    const int perimeter = GetAreaCalculator()->GetFloorPerimeter(room->m_floor);
    const double arc = 3.14159265358979 * 500.0;
    // Along the arc's outline points (about pi * 500), not the 1000 chord.
    EXPECT_NEAR(4000 - perimeter, arc, 10.0);
    EXPECT_DOUBLE_EQ(GetAreaCalculator()->GetFloorArea(room->m_floor), 1000000.0);
    room->Destroy();
}

} // namespace
