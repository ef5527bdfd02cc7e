#include "FloorPlan/Painter/ShapePainter.h"

#include "FloorPlan/Paint/ModelDrawer.h"
#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Paint/WorldRgn.h"
#include "FloorPlan/Painter/LabelManager.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/PlanTestSupport.h"
#include "FloorPlan/Painter/PainterTestSupport.h"
#include "FloorPlan/Painter/RecordingPaintDevice.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"

#include <cstdlib>

namespace {

constexpr TslColorRef kPink = 0xCBC0FFu;

struct StyleCase {
    const char* name;
    bool active;
    bool otherFloor;
    QRgb interior;
};

const StyleCase kStyleCases[] = {
    { "ActiveOnTheCurrentFloor", true, false, qRgb(255, 192, 203) },
    { "InactiveOnTheCurrentFloor", false, false, qRgb(245, 245, 245) },
    { "OnAnotherVisibleFloor", true, true, qRgb(250, 250, 250) },
};

class RoomFill : public PainterTest, public ::testing::WithParamInterface<StyleCase> { };

// The floor is filled with its material's colour, greyed for an inactive
// room and lighter still on a floor that is not the current one.
TEST_P(RoomFill, InteriorTakesTheStyleOfItsFloor)
{
    const StyleCase& c = GetParam();
    CRoomShape* room = AddRoom(20000, 20000, 40000, 40000, MakeMaterial(CMaterial::kCarpet, kPink));
    room->SetActiveFlag(c.active ? 1 : 0);
    if (c.otherFloor) {
        GetModelManager()->AddLayer("Upstairs", 1, 1);
        GetModelManager()->SetCurrentLayer(1);
    }
    QImage image = WhiteImage(400, 400);
    {
        CTestCanvas dc(image);
        GetModelDrawer()->DrawModel(dc.Get());
    }
    const QPoint inside = Pixel(30000, 30000);
    EXPECT_EQ(image.pixel(inside), c.interior);
    EXPECT_TRUE(IsWhite(image, Pixel(70000, 70000).x(), Pixel(70000, 70000).y()));
}

INSTANTIATE_TEST_SUITE_P(Styles, RoomFill, ::testing::ValuesIn(kStyleCases),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

class ShapePainterTest : public PainterTest { };

std::vector<QPoint> DevicePoints(CShape* shape)
{
    std::vector<QPoint> points;
    for (const TslPoint& p : OutlineOf(shape)) {
        const TslPoint d = GetViewTransform()->WorldToDevice(p);
        points.emplace_back(d.x, d.y);
    }
    return points;
}

// A door is drawn as its two jambs and its leaf, white with a black rim,
// then its swing as an open line.
TEST_F(ShapePainterTest, ADoorShowsItsLeafThenItsSwing)
{
    CRoomShape* room = AddRoom(0, 0, 60000, 40000, nullptr);
    CWallShape* wall = room->GetWallAt(0);
    ASSERT_NE(wall, nullptr);
    const TslPoint mid = wall->GetSide()->GetMidPoint();
    CDoorShape* door = GetShapeFactory()->CreateDoor(mid.x, mid.y, 1000, 9000, 20000, 0, room, wall);
    wall->AddDoor(door, nullptr);
    ASSERT_EQ(door->GetLeafCount(), 1);

    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetShapePainter()->DrawOpenings(dc.Get(), room, GetPaintStyle(kPaintStyleNormal));
    }
    std::vector<TslDrawCall> shapes;
    for (const TslDrawCall& call : device.Calls()) {
        if (call.kind == TslDrawCall::Polygon || call.kind == TslDrawCall::Polyline) {
            shapes.push_back(call);
        }
    }
    ASSERT_GE(shapes.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shapes[i].kind, TslDrawCall::Polygon) << i;
        EXPECT_EQ(shapes[i].brush, qRgb(255, 255, 255)) << i;
        EXPECT_EQ(shapes[i].pen, qRgb(0, 0, 0)) << i;
    }
    std::vector<QPoint> leaf = DevicePoints(door->GetLeaf(0));
    leaf.push_back(leaf.front());
    EXPECT_EQ(shapes[2].points, leaf);
    EXPECT_EQ(shapes[3].kind, TslDrawCall::Polyline);
    EXPECT_EQ(shapes[3].points, DevicePoints(door->GetArc(0)));
}

// A door without a leaf shows no swing.
TEST_F(ShapePainterTest, ADoorWithoutALeafHasNoSwing)
{
    CRoomShape* room = AddRoom(0, 0, 60000, 40000, nullptr);
    CWallShape* wall = room->GetWallAt(0);
    const TslPoint mid = wall->GetSide()->GetMidPoint();
    CDoorShape* door = GetShapeFactory()->CreateDoor(
        mid.x, mid.y, 1000, 9000, 20000, CDoorShape::kWithoutLeaf, room, wall);
    wall->AddDoor(door, nullptr);
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetShapePainter()->DrawOpenings(dc.Get(), room, GetPaintStyle(kPaintStyleNormal));
    }
    int polylines = 0;
    for (const TslDrawCall& call : device.Calls()) {
        polylines += call.kind == TslDrawCall::Polyline ? 1 : 0;
    }
    EXPECT_EQ(polylines, 0);
}

int CountLines(const CRecordingPaintDevice& device, QRgb pen)
{
    int count = 0;
    for (const TslDrawCall& call : device.Calls()) {
        count += (call.kind == TslDrawCall::Line || call.kind == TslDrawCall::Polyline) && call.pen == pen ? 1 : 0;
    }
    return count;
}

struct NoStepCase {
    const char* name;
    int type;
    const char* width;
    bool planks;
};

const NoStepCase kNoStepCases[] = {
    { "PlanksOfNoWidth", CMaterial::kLaminate, "", true },
    { "TileGridOfNoLength", CMaterial::kTile, "12\"", false },
};

class NoSteps : public PainterTest, public ::testing::WithParamInterface<NoStepCase> { };

// A material whose step is 0 draws no planks and no grid (and returns).
TEST_P(NoSteps, DrawNothing)
{
    const NoStepCase& c = GetParam();
    CMaterial* material = MakeMaterial(c.type, TslRgb(100, 100, 100));
    material->SetWidthText(c.width);
    CWorldRgn region;
    region.CreateFromWorldRect({ 0, 0, 40000, 40000 });
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        if (c.planks) {
            GetShapePainter()->DrawPlanks(dc.Get(), 0.0, 1, &region, material, 0, 0, 7u);
        } else {
            GetShapePainter()->DrawPatternGrid(
                dc.Get(), 0.0, 1, &region, material, 0, 0, GetPaintStyle(kPaintStyleNormal));
        }
    }
    EXPECT_EQ(CountLines(device, qRgb(255, 255, 255)), 0);
}

INSTANTIATE_TEST_SUITE_P(Materials, NoSteps, ::testing::ValuesIn(kNoStepCases),
    [](const ::testing::TestParamInfo<NoStepCase>& info) { return std::string(info.param.name); });

std::vector<std::vector<QPoint>> PlankLines(CMaterial* material, unsigned int seed)
{
    CWorldRgn region;
    region.CreateFromWorldRect({ 0, 0, 60000, 40000 });
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetShapePainter()->DrawPlanks(dc.Get(), 0.0, 1, &region, material, 0, 0, seed);
    }
    std::vector<std::vector<QPoint>> lines;
    for (const TslDrawCall& call : device.Calls()) {
        if (call.kind == TslDrawCall::Line || call.kind == TslDrawCall::Polyline) {
            lines.push_back(call.points);
        }
    }
    return lines;
}

// The planks of one room are the same at every repaint, whatever else uses
// the C library's random numbers in between; plank ends lie 3 to 6 plank
// widths apart.
TEST_F(ShapePainterTest, PlanksRepeatAtEveryRepaint)
{
    CMaterial* laminate = MakeMaterial(CMaterial::kLaminate, TslRgb(120, 80, 40));
    ASSERT_TRUE(laminate->SetWidthText("5\""));
    std::srand(1);
    const auto first = PlankLines(laminate, 42u);
    std::srand(99);
    (void)std::rand();
    const auto second = PlankLines(laminate, 42u);
    ASSERT_GT(first.size(), 10u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, PlankLines(laminate, 43u));

    const int width = laminate->GetWidth();
    std::vector<int> endsOfFirstRow;
    for (const auto& line : first) {
        if (line.size() == 2 && line[0].x() == line[1].x() && line[0].y() == 0) {
            endsOfFirstRow.push_back(line[0].x());
        }
    }
    ASSERT_GE(endsOfFirstRow.size(), 2u);
    for (std::size_t i = 1; i < endsOfFirstRow.size(); ++i) {
        const int apart = (endsOfFirstRow[i] - endsOfFirstRow[i - 1]) * 200;
        EXPECT_GE(apart, 3 * width - 400);
        EXPECT_LE(apart, 6 * width + 400);
    }
}

struct PrintCase {
    const char* name;
    int layoutPrinting;
    int printItems;
    bool roomDrawn;
};

const PrintCase kPrintCases[] = {
    { "PlainPlanPrintAfterALayoutPrintWithoutTheDiagram", 0, 0x2, true },
    { "LayoutPrintWithTheSeamDiagram", 1, 0x1, true },
    { "LayoutPrintWithoutTheSeamDiagram", 1, 0x2, false },
};

class PrintedRooms : public PainterTest, public ::testing::WithParamInterface<PrintCase> { };

// Only a print of the shown layout leaves the rooms out, and only when its
// print items do not take the seam diagram.
TEST_P(PrintedRooms, FollowTheLayoutPrintingFlag)
{
    const PrintCase& c = GetParam();
    CMaterial* carpet = MakeMaterial(CMaterial::kCarpet, kPink);
    CRoomShape* room = AddRoom(20000, 20000, 40000, 40000, carpet);
    auto* layout = new CObjectList;
    auto* record = new CEstimateRecord;
    record->m_material = carpet;
    record->m_printing = c.layoutPrinting;
    record->m_printItems = c.printItems;
    layout->Add(record);
    GetLayoutCache()->AddLayout(layout);
    GetLabelManager()->m_displayFlags = c.printItems;
    GetAppUtil()->SetPrinting(1);
    QImage image = WhiteImage(400, 400);
    {
        CTestCanvas dc(image);
        GetShapePainter()->DrawRoom(dc.Get(), room, GetPaintStyle(kPaintStyleNormal));
    }
    EXPECT_EQ(image.pixel(Pixel(30000, 30000)) == qRgb(255, 192, 203), c.roomDrawn);
}

INSTANTIATE_TEST_SUITE_P(Prints, PrintedRooms, ::testing::ValuesIn(kPrintCases),
    [](const ::testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.name); });

} // namespace
