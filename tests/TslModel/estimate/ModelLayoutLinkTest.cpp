#include "TslModel/estimate/ModelLayoutLink.h"
#include "TslModel/PlanRegionTestSupport.h"
#include "TslModel/RegionListLink.h"
#include "TslModel/SurfaceTestSupport.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "materials/LineItem.h"
#include "materials/LineItemQuantity.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelLayoutLinkTest, CarpetOverARealPlanRegionWithALengthSeamAndATSeam)
{
    CEstimateState shown(1);
    CRollMaterial carpet(36576);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&carpet);
    CRegionListLink link;
    link.m_regions.push_back(region);

    CLayoutEstimator estimator;
    estimator.EstimateAll(nullptr);
    CLayoutCache* cache = estimator.GetCache();
    ASSERT_EQ(cache->GetCurrentKey(), &carpet);
    ASSERT_EQ(cache->GetCount(), 4);
    CEstimateRecord* record = cache->GetCurrentRecord();
    EXPECT_DOUBLE_EQ(record->m_netArea, 3.0e9);
    EXPECT_EQ(record->m_seamLength, 60000 + 13424);
    // The full-width drop, then the two T-seam pieces side by side across
    // the roll in the next column.
    EXPECT_EQ(record->m_usedRollLength, 90001);
    EXPECT_DOUBLE_EQ(record->m_grossQuantity, 36576.0 * 90001);
    for (int i = 1; i < cache->GetCount(); ++i) {
        auto* piece = static_cast<CShape*>(cache->GetAt(i));
        EXPECT_EQ(link.GetLane(piece), 1);
        EXPECT_NE(piece, region->GetCutAt(i - 1)) << "the diagram lays copies";
    }
    // The region's own cuts stay where they were.
    EXPECT_EQ(CutRects(region).front(), (TslRect { 0, 0, 60000, 36576 }));
    cache->RemoveAll();
    region->Destroy();
}

// A carpeted room with a door, a French window and a plain window, and one
// wall out of use: the cove base runs along the sides that have walls, less
// the door and the French window.
TEST(ModelLayoutLinkTest, CoveBaseOfARealRoomRunsItsPerimeterLessOpenings)
{
    CEstimateState shown(1);
    CRollMaterial carpet(36576);
    CornerList corners = CornerList::Rect(40000, 30000);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    ASSERT_EQ(room->GetWallCount(), 4);
    CRegionShape* outline = room->GetFloor()->GetFloorRegion();
    CWallShape* top = room->GetWallOfSide(outline->GetSideAt(0));
    CWallShape* right = room->GetWallOfSide(outline->GetSideAt(1));
    CWallShape* bottom = room->GetWallOfSide(outline->GetSideAt(2));
    CWallShape* left = room->GetWallOfSide(outline->GetSideAt(3));
    ASSERT_TRUE(top != nullptr && right != nullptr && bottom != nullptr && left != nullptr);
    top->AddDoor(GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, room, top), nullptr);
    right->AddWindow(GetShapeFactory()->CreateWindow(40000, 15000, 1524, 6096, 20320, 0, 0, 1, right, room));
    left->AddWindow(GetShapeFactory()->CreateWindow(0, 15000, 1524, 3048, 9144, 9144, 0, 0, left, room));
    bottom->SetUsed(0);

    CPlanRegionShape* floor = room->GetFloor()->GetPlanRegion();
    floor->SetMaterial(&carpet);
    ASSERT_EQ(floor->GetOwner(), room);
    CRegionListLink link;
    link.m_regions.push_back(floor);
    CLayoutEstimator estimator;
    estimator.EstimateAll(nullptr);
    CEstimateRecord* record = estimator.GetCache()->FindRecord(&carpet);
    ASSERT_NE(record, nullptr);
    const int32_t perimeter = 140000 - 40000 - 9144 - 6096;
    EXPECT_EQ(record->m_perimeterLessOpenings, perimeter);

    CLineItem cove;
    cove.SetType("Cove Base");
    cove.SetCalcMethod("Perimeter(Less Openings)");
    cove.SetUnit("LF");
    cove.SetAutoCalc(1);
    cove.SetWasteMargin(10.0);
    ASSERT_EQ(estimator.GetCache()->SelectLayout(&carpet), 1);
    EXPECT_NEAR(CalcLineItemQuantity(&cove), perimeter / 3048.0 * 1.1, 1e-4);
    // Sold in 4 ft sticks: whole sticks only.
    cove.SetSfBox(4.0);
    EXPECT_DOUBLE_EQ(CalcLineItemQuantity(&cove), 32.0);

    estimator.GetCache()->RemoveAll();
    floor->SetMaterial(nullptr);
    room->Destroy();
}

// Walls stand outside the floor outline, so they take nothing off the room's
// area; only a footprint that reaches into the room does, and only the part
// inside. Read through the model's own link, which answers while no other
// link is installed.
TEST(ModelLayoutLinkTest, RoomAreaLosesOnlyTheWallFootprintInsideTheRoom)
{
    ASSERT_EQ(GetLayoutModelLink(), GetModelLayoutLink());
    CornerList corners = CornerList::Rect(40000, 30000);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    CObjectList regions;
    regions.Add(room->GetFloor()->GetPlanRegion());
    EXPECT_EQ(ComputeRoomArea(&regions), 1200000000);

    CWallShape* right = room->GetWallOfSide(room->GetFloor()->GetFloorRegion()->GetSideAt(1));
    ASSERT_NE(right, nullptr);
    right->SetThickness(-1524);
    right->UpdateWallSection();
    ASSERT_EQ(right->GetWallSection()->GetBoundingRect().left, 40000 - 1524);
    EXPECT_EQ(ComputeRoomArea(&regions), 1200000000 - 1524 * 30000);
    // Two inward walls meet in a mitre: their corner square is lost once.
    CWallShape* bottom = room->GetWallOfSide(room->GetFloor()->GetFloorRegion()->GetSideAt(2));
    bottom->SetThickness(-1524);
    bottom->UpdateWallSection();
    right->UpdateWallSection();
    EXPECT_EQ(ComputeRoomArea(&regions), 1200000000 - 1524 * 30000 - 1524 * 40000 + 1524 * 1524);
    bottom->SetThickness(1524);
    bottom->UpdateWallSection();
    right->UpdateWallSection();
    right->SetUsed(0);
    EXPECT_EQ(ComputeRoomArea(&regions), 1200000000) << "a wall out of use takes nothing";
    room->Destroy();
}

TEST(ModelLayoutLinkTest, ABordersKindIsItsCutStyle)
{
    CBorderShape ringRoomOnly(1, 0, 1, 3048, nullptr, nullptr);
    CBorderShape mitredRoomAndHoles(0, 1, 1, 3048, nullptr, nullptr);
    CBorderShape inwardStairLeft(3, 2, 1, 3048, nullptr, nullptr);
    EXPECT_EQ(GetModelLayoutLink()->GetBorderKind(&ringRoomOnly), 0);
    EXPECT_EQ(GetModelLayoutLink()->GetBorderKind(&mitredRoomAndHoles), 1);
    EXPECT_EQ(GetModelLayoutLink()->GetBorderKind(&inwardStairLeft), 2);
    EXPECT_EQ(GetModelLayoutLink()->GetBorderKind(nullptr), 0);
}

// Tiles on a mitred border run along each strip, whatever the border runs
// around (here the room and its holes): every strip of a square
// room lays the same tiles as the top strip, which needs no turning. Laid
// unturned, the side strips would cut every tile in half along its length.
TEST(ModelLayoutLinkTest, TilesOnABorderRunAlongEachStrip)
{
    CEstimateState shown(1);
    CMaterialPool pool;
    CMaterial& tile = pool.Make(CMaterial::kTile);
    tile.SetLengthText("609.6MM");
    tile.SetWidthText("304.8MM");
    ASSERT_EQ(tile.GetLength(), 6096);
    ASSERT_EQ(tile.GetWidth(), 3048);
    CornerList corners = CornerList::Rect(30000, 30000);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    CBorderShape* border = room->GetFloor()->AddBorder(3048, 0, 1);
    border->SetMaterial(&tile);
    room->GetFloor()->NotifyChanged();
    ASSERT_EQ(border->GetStripCount(), 4);

    CRegionListLink link;
    CLayoutEstimator estimator;
    std::vector<std::pair<int, int>> counts;
    for (int i = 0; i < border->GetStripCount(); ++i) {
        link.m_regions = { border->GetStripAt(i) };
        estimator.EstimateAll(nullptr);
        CEstimateRecord* record = estimator.GetCache()->FindRecord(&tile);
        ASSERT_NE(record, nullptr);
        counts.emplace_back(record->m_wholeTiles, record->m_tileCount);
    }
    // Along a 30000 strip with 3048 mitres: tiles 2 to 4 lie whole, the two
    // end tiles are cut.
    EXPECT_EQ(counts[0], std::make_pair(3, 5));
    for (std::size_t i = 1; i < counts.size(); ++i)
        EXPECT_EQ(counts[i], counts[0]) << "strip " << i;

    link.m_regions.clear();
    for (int i = 0; i < border->GetStripCount(); ++i)
        link.m_regions.push_back(border->GetStripAt(i));
    estimator.EstimateAll(nullptr);
    CEstimateRecord* all = estimator.GetCache()->FindRecord(&tile);
    EXPECT_EQ(all->m_wholeTiles, 4 * counts[0].first);
    EXPECT_EQ(all->m_tileCount, 4 * counts[0].second);

    estimator.GetCache()->RemoveAll();
    border->SetMaterial(nullptr);
    room->Destroy();
}

// A room narrower than the roll but deeper than it: laid across (direction
// 1) it needs more roll than its width, laid vertically (direction 0) one
// drop of its depth. Tiles of a real room laid at a quarter turn count
// like the room turned and laid straight.
TEST(ModelLayoutLinkTest, ARealRoomsLayoutDirectionTurnsItsDropsAndTiles)
{
    CEstimateState shown(1);
    CRollMaterial carpet(36576);
    CornerList corners = CornerList::Rect(30000, 40000);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    CPlanRegionShape* floor = room->GetFloor()->GetPlanRegion();
    floor->SetMaterial(&carpet);
    CRegionListLink link;
    link.m_regions.push_back(floor);
    CLayoutEstimator estimator;
    estimator.EstimateAll(nullptr);
    ASSERT_NE(estimator.GetCache()->FindRecord(&carpet), nullptr);
    const int32_t across = estimator.GetCache()->FindRecord(&carpet)->m_usedRollLength;
    EXPECT_GT(across, 30000) << "a full-width drop and the T-seam pieces of the rest";

    room->GetFloor()->SetDirection(0);
    ASSERT_EQ(floor->GetDirection(), 0);
    estimator.EstimateAll(nullptr);
    CEstimateRecord* record = estimator.GetCache()->FindRecord(&carpet);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_usedRollLength, 40000);
    EXPECT_EQ(estimator.GetCache()->GetCount(), 2) << "one drop";
    estimator.GetCache()->RemoveAll();
    floor->SetMaterial(nullptr);

    CMaterialPool pool;
    CMaterial& tile = pool.Make(CMaterial::kTile);
    tile.SetLengthText("610MM");
    tile.SetWidthText("300MM");
    floor->SetMaterial(&tile);
    room->GetFloor()->SetDirection(3);
    estimator.EstimateAll(nullptr);
    ASSERT_NE(estimator.GetCache()->FindRecord(&tile), nullptr);
    const std::pair<int, int> quarterTurn(estimator.GetCache()->FindRecord(&tile)->m_wholeTiles,
        estimator.GetCache()->FindRecord(&tile)->m_tileCount);
    estimator.GetCache()->RemoveAll();
    floor->SetMaterial(nullptr);
    room->Destroy();

    CornerList turnedCorners = CornerList::Rect(40000, 30000);
    CRoomShape* turned = GetShapeFactory()->CreateRoom(0, 0, &turnedCorners.list);
    CPlanRegionShape* turnedFloor = turned->GetFloor()->GetPlanRegion();
    turnedFloor->SetMaterial(&tile);
    link.m_regions = { turnedFloor };
    estimator.EstimateAll(nullptr);
    ASSERT_NE(estimator.GetCache()->FindRecord(&tile), nullptr);
    EXPECT_EQ(quarterTurn,
        std::make_pair(estimator.GetCache()->FindRecord(&tile)->m_wholeTiles,
            estimator.GetCache()->FindRecord(&tile)->m_tileCount));
    estimator.GetCache()->RemoveAll();
    turnedFloor->SetMaterial(nullptr);
    turned->Destroy();
}

} // namespace

namespace {

// Tiles over a wall's face, a wall layer laid at a free angle, and a border
// strip: the same room turned by half a radian needs the same tiles, the
// pattern start turned with it.
enum class TiledPart { kWallFace, kFreeWallLayer, kBorderStrip };

struct TurnedTilesCase {
    const char* name;
    TiledPart part;
};

class TurnedTilesTest : public ::testing::TestWithParam<TurnedTilesCase> {
protected:
    // Whole tiles and tiles needed over the part of a room turned by `turn`,
    // with the pattern start at `start` turned alike; `start` is set to the
    // part's own pattern start when the room is not turned.
    std::pair<int, int> Tiles(double turn, TslPoint& start)
    {
        CornerList corners = CornerList::Rect(30000, 20000);
        CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        CBorderShape* border = room->GetFloor()->AddBorder(3048, 1, 1);
        room->GetFloor()->NotifyChanged();
        if (turn != 0.0)
            room->Rotate(turn, 0, 0);
        room->NotifyChanged();
        CWallShape* wall = room->GetWallAt(0);
        CWallLayer* layer = wall->GetLayerManager()->GetLayerAt(0);
        layer->SetDirection(8);
        layer->SetEstimationDirection(0.2);
        CPlanRegionShape* region = GetParam().part == TiledPart::kWallFace ? wall->GetPlanRegion()
            : GetParam().part == TiledPart::kFreeWallLayer                 ? layer->GetPlanRegionAt(0)
                                                                           : border->GetStripAt(0);
        region->SetMaterial(m_tile);
        if (turn == 0.0)
            start = region->GetPatternStart();
        TslPoint turnedStart = start;
        RotatePointsByAngle(0, 0, turn, &turnedStart, 1);
        region->SetPatternStart(turnedStart.x, turnedStart.y);
        m_link.m_regions = { region };
        m_estimator.EstimateAll(nullptr);
        CEstimateRecord* record = m_estimator.GetCache()->FindRecord(m_tile);
        const std::pair<int, int> tiles = record != nullptr
            ? std::make_pair(record->m_wholeTiles, record->m_tileCount)
            : std::make_pair(-1, -1);
        m_estimator.GetCache()->RemoveAll();
        region->SetMaterial(nullptr);
        room->Destroy();
        return tiles;
    }

    CEstimateState m_shown { 1 };
    CMaterialPool m_pool;
    CMaterial* m_tile = nullptr;
    CRegionListLink m_link;
    CLayoutEstimator m_estimator;
};

TEST_P(TurnedTilesTest, ATurnedRoomNeedsTheTilesOfTheRoomUnturned)
{
    m_tile = &m_pool.Make(CMaterial::kTile);
    m_tile->SetLengthText("609.6MM");
    m_tile->SetWidthText("304.8MM");
    TslPoint start {};
    const std::pair<int, int> square = Tiles(0.0, start);
    ASSERT_GT(square.first, 0);
    EXPECT_EQ(Tiles(0.5, start), square);
}

INSTANTIATE_TEST_SUITE_P(Parts, TurnedTilesTest,
    ::testing::Values(TurnedTilesCase { "WallFace", TiledPart::kWallFace },
        TurnedTilesCase { "FreeWallLayer", TiledPart::kFreeWallLayer },
        TurnedTilesCase { "BorderStrip", TiledPart::kBorderStrip }),
    [](const ::testing::TestParamInfo<TurnedTilesCase>& info) { return std::string(info.param.name); });

} // namespace
