#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/FakeLayoutModel.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/LayoutSolver.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/document/ViewFlags.h"
#include "core/SystemSetting.h"
#include "materials/LineItem.h"
#include "materials/LineItemQuantity.h"
#include "materials/Material.h"
#include "materials/TilePattern.h"
#include "support/FakeProgress.h"

#include <gtest/gtest.h>

namespace {

class LayoutEstimatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetViewFlags()->SetEstimateState(1);
        GetSystemSetting()->SetAutomaticEstimate(1);
        GetSystemSetting()->SetLayoutOverlap(1);
        GetSystemSetting()->SetEnableRollAllocation(0);
    }
    void TearDown() override
    {
        GetViewFlags()->SetEstimateState(0);
        for (CFakeRoom* room : m_rooms)
            room->Destroy();
    }

    CFakeRoom* Room(const TslRect& r, const std::string& name)
    {
        m_rooms.push_back(new CFakeRoom(r, name));
        return m_rooms.back();
    }

    CEstimateRecord* RecordOf(CMaterial* material) { return m_estimator.GetCache()->FindRecord(material); }

    CFakeLayoutModel m_model;
    CLayoutEstimator m_estimator;
    std::vector<CFakeRoom*> m_rooms;
};

TEST(EstimateArithmeticTest, WasteTakesTheSinglePrecisionHundredth)
{
    EXPECT_NEAR(GrossWithWaste(1.2e9, 10.0f), 1319999997.3178, 1e-3);
    EXPECT_EQ(GrossWithWaste(1.2e9, 0.0f), 1.2e9);
}

TEST(EstimateArithmeticTest, RoundsUpToWholeContainers)
{
    CMaterial laminate;
    laminate.SetType(CMaterial::kLaminate);
    laminate.SetUnit("SF");
    EXPECT_EQ(RoundUpToContainers(1319999997.3178, &laminate), 1319999997.3178) << "no container size";
    laminate.SetSfBox(20.0);
    EXPECT_DOUBLE_EQ(RoundUpToContainers(1319999997.3178, &laminate), 1486448640.0);
    // A quantity of exactly seven boxes stays seven boxes.
    EXPECT_DOUBLE_EQ(RoundUpToContainers(7 * 185806080.0, &laminate), 7 * 185806080.0);
}

TEST(EstimateArithmeticTest, DirectionCodes)
{
    const double expected[] = { 270, 0, 45, 90, 135, 180, 225, 315, 0, 0 };
    for (int code = 0; code < 10; ++code)
        EXPECT_EQ(DirectionCodeToDegrees(code), expected[code]) << code;
}

TEST_F(LayoutEstimatorTest, LaminateByAreaWithWasteAndBoxes)
{
    CMaterial laminate;
    laminate.SetType(CMaterial::kLaminate);
    laminate.SetUnit("SF");
    laminate.SetWasteMargin(10.0);
    laminate.SetSfBox(20.0);
    CFakeRoom* room = Room({ 0, 0, 40000, 30000 }, "Room1");
    m_model.AddRegion({ 0, 0, 40000, 30000 }, &laminate, room);
    m_estimator.EstimateAll(nullptr);
    CEstimateRecord* record = RecordOf(&laminate);
    ASSERT_NE(record, nullptr);
    EXPECT_DOUBLE_EQ(record->m_netArea, 1.2e9);
    EXPECT_DOUBLE_EQ(record->m_grossQuantity, 1486448640.0);
    EXPECT_EQ(record->m_roomArea, 1200000000);
    EXPECT_EQ(record->m_carriedOver, 1);
}

// 32 bits of area end at about 21 square metres: a 10 m x 5 m room and a
// second room of the same material still give their whole floor area, and
// line items priced by the room area follow it.
// A room with a long outline (here a staircase of 60 steps, 122 corners)
// adds all of its area.
TEST_F(LayoutEstimatorTest, RoomAreaTakesEveryPointOfALongOutline)
{
    constexpr int kSteps = 60;
    constexpr int kStep = 1000;
    std::vector<TslPoint> outline { { 0, 0 }, { kSteps * kStep, 0 } };
    for (int i = kSteps; i >= 1; --i) {
        outline.push_back({ i * kStep, (kSteps - i + 1) * kStep });
        outline.push_back({ (i - 1) * kStep, (kSteps - i + 1) * kStep });
    }
    ASSERT_GT(outline.size(), 100u);
    m_rooms.push_back(new CFakeRoom(outline, "Stairs"));
    CMaterial laminate;
    laminate.SetType(CMaterial::kLaminate);
    // The region covers the whole floor (its box holds the steps), so the
    // floor area is the outline's.
    m_model.AddRegion({ 0, 0, kSteps * kStep, kSteps * kStep }, &laminate, m_rooms.back());
    m_estimator.EstimateAll(nullptr);
    ASSERT_NE(RecordOf(&laminate), nullptr);
    EXPECT_EQ(RecordOf(&laminate)->m_roomArea, int64_t { kStep } * kStep * kSteps * (kSteps + 1) / 2);
}

TEST_F(LayoutEstimatorTest, RoomAreaOfLargeRoomsIsNotCutOff)
{
    CMaterial laminate;
    laminate.SetType(CMaterial::kLaminate);
    m_model.AddRegion({ 0, 0, 100000, 50000 }, &laminate, Room({ 0, 0, 100000, 50000 }, "Hall"));
    m_model.AddRegion({ 100000, 0, 140000, 30000 }, &laminate, Room({ 100000, 0, 140000, 30000 }, "Den"));
    m_estimator.EstimateAll(nullptr);
    CEstimateRecord* record = RecordOf(&laminate);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_roomArea, 5000000000LL + 1200000000LL);

    CLineItem underlay;
    underlay.SetType("Underlayment");
    underlay.SetCalcMethod("Actual Room Area");
    underlay.SetUnit("SF");
    underlay.SetAutoCalc(1);
    ASSERT_EQ(m_estimator.GetCache()->SelectLayout(&laminate), 1);
    EXPECT_NEAR(CalcLineItemQuantity(&underlay), 6.2e9 / (3048.0 * 3048.0), 1e-6);
}

TEST_F(LayoutEstimatorTest, CarpetRoomOnOneDrop)
{
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    ASSERT_EQ(carpet.GetWidth(), 36576);
    CFakeRoom* room = Room({ 0, 0, 40000, 30000 }, "Room1");
    CFakePlanRegion* region = m_model.AddRegion({ 0, 0, 40000, 30000 }, &carpet, room);
    region->m_seams.push_back({ { 0, 100 }, { 0, 2100 } });
    region->SetCuts({ { 0, 0, 40000, 30000 } });

    m_estimator.EstimateAll(nullptr);
    CLayoutCache* cache = m_estimator.GetCache();
    ASSERT_EQ(cache->GetCurrentKey(), &carpet);
    ASSERT_EQ(cache->GetCount(), 2);
    auto* record = static_cast<CEstimateRecord*>(cache->GetAt(0));
    EXPECT_EQ(record->m_rollGoods, 1);
    EXPECT_EQ(record->m_usedRollLength, 40000);
    EXPECT_DOUBLE_EQ(record->m_grossQuantity, 1463040000.0);
    EXPECT_DOUBLE_EQ(record->m_netArea, 1.2e9);
    EXPECT_EQ(record->m_laneCount, 1);
    EXPECT_EQ(record->m_seamLength, 2000);
    auto* piece = static_cast<CFakeCut*>(cache->GetAt(1));
    EXPECT_EQ(piece->m_label, "Room1-1");
    EXPECT_EQ(region->m_cuts[0]->m_label, "Room1-1");
    EXPECT_EQ(room->m_pieceCounter, 1);
    const TslRect box = piece->GetBoundingRect();
    EXPECT_EQ(box.left, 600);
    EXPECT_EQ(box.top, 600);
    ASSERT_EQ(record->GetLaneRecordCount(), 1);
    EXPECT_EQ(record->GetLaneAt(0)->positions, (std::vector<int32_t> { 600, 40600 }));

    // A cut margin gives the drop one margin of roll.
    carpet.SetCutMarginText("254MM");
    const int32_t margin = carpet.GetCutMargin();
    m_estimator.EstimateAll(nullptr);
    record = RecordOf(&carpet);
    EXPECT_EQ(record->m_usedRollLength, 40000 + margin);
    EXPECT_DOUBLE_EQ(record->m_grossQuantity, 36576.0 * (40000 + margin));
    EXPECT_EQ(room->m_pieceCounter, 1) << "labels start again at every estimate";
}

TEST_F(LayoutEstimatorTest, CutMarginBeforeEveryPieceOfOneLane)
{
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    carpet.SetCutMarginText("10MM");
    ASSERT_EQ(carpet.GetCutMargin(), 100);
    CFakeRoom* room = Room({ 0, 0, 30000, 30000 }, "Hall");
    CFakePlanRegion* region = m_model.AddRegion({ 0, 0, 30000, 30000 }, &carpet, room);
    region->SetCuts({ { 0, 0, 1000, 30000 }, { 1000, 0, 2000, 30000 }, { 2000, 0, 3000, 30000 } });
    m_estimator.EstimateAll(nullptr);
    CEstimateRecord* record = RecordOf(&carpet);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_usedRollLength, 3000 + 300);
    std::vector<int32_t> lefts;
    for (int i = 1; i < m_estimator.GetCache()->GetCount(); ++i)
        lefts.push_back(static_cast<CShape*>(m_estimator.GetCache()->GetAt(i))->GetBoundingRect().left);
    EXPECT_EQ(lefts, (std::vector<int32_t> { 700, 1800, 2900 }));
    EXPECT_EQ(static_cast<CFakeCut*>(m_estimator.GetCache()->GetAt(3))->m_label, "Hall-3");
}

// Drawn long, short, short: the short drops share the stretch beside the
// long one, where laying them in drawing order took half as much roll again.
TEST_F(LayoutEstimatorTest, ShortDropsLieBesideALongOneAndTheBoundIsKept)
{
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    m_model.AddRegion({ 0, 0, 60000, 20000 }, &carpet, Room({ 0, 0, 60000, 20000 }, "Hall"))
        ->SetCuts({ { 0, 0, 60000, 20000 } });
    m_model.AddRegion({ 0, 30000, 30000, 46000 }, &carpet, Room({ 0, 30000, 30000, 46000 }, "Den"))
        ->SetCuts({ { 0, 30000, 30000, 46000 } });
    m_model.AddRegion({ 0, 50000, 30000, 66000 }, &carpet, Room({ 0, 50000, 30000, 66000 }, "Bath"))
        ->SetCuts({ { 0, 50000, 30000, 66000 } });
    m_estimator.EstimateAll(nullptr);
    CEstimateRecord* record = RecordOf(&carpet);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_usedRollLength, 60000);
    EXPECT_EQ(record->m_rollLengthBound, 60000);
    EXPECT_DOUBLE_EQ(record->m_grossQuantity, 36576.0 * 60000);
    EXPECT_EQ(record->m_laneCount, 1);
    CLayoutCache* cache = m_estimator.GetCache();
    ASSERT_EQ(cache->GetCount(), 4);
    std::vector<std::string> labels;
    for (int i = 1; i < cache->GetCount(); ++i) {
        auto* piece = static_cast<CFakeCut*>(cache->GetAt(i));
        labels.push_back(piece->m_label);
        EXPECT_EQ(piece->m_lane, 1);
        const TslRect box = piece->GetBoundingRect();
        EXPECT_GE(box.left, 600);
        EXPECT_GE(box.top, 600);
        EXPECT_LE(box.bottom, 600 + 36576);
        for (int j = 1; j < i; ++j) {
            const TslRect other = static_cast<CShape*>(cache->GetAt(j))->GetBoundingRect();
            EXPECT_FALSE(box.left < other.right && other.left < box.right && box.top < other.bottom
                && other.top < box.bottom)
                << labels.back() << " overlaps piece " << j;
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string> { "Hall-1", "Den-1", "Bath-1" }));

    // One cut across the roll, so one cut margin.
    carpet.SetCutMarginText("10MM");
    m_estimator.EstimateAll(nullptr);
    record = RecordOf(&carpet);
    EXPECT_EQ(record->m_usedRollLength, 60000 + 100);
    EXPECT_EQ(record->m_rollLengthBound, 60000) << "the bound is the drops' own";
}

// An L-shaped living room on one drop, its notch as long as the closet:
// the closet's drop lies in the notch, where as rectangles the two took the
// closet's length of roll more.
TEST_F(LayoutEstimatorTest, TheNotchOfAnLShapedDropHoldsAnotherDrop)
{
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    const int32_t width = carpet.GetWidth();
    const std::vector<TslPoint> living { { 0, 0 }, { 40000, 0 }, { 40000, width / 2 }, { 80000, width / 2 },
        { 80000, width }, { 0, width } };
    m_model.AddRegion({ 0, 0, 80000, width }, &carpet, Room({ 0, 0, 80000, width }, "Living"))
        ->SetCutOutlines({ living });
    m_model.AddRegion({ 0, 50000, 40000, 50000 + width / 2 }, &carpet, Room({ 0, 50000, 40000, 68288 }, "Closet"))
        ->SetCuts({ { 0, 50000, 40000, 50000 + width / 2 } });
    m_estimator.EstimateAll(nullptr);
    CEstimateRecord* record = RecordOf(&carpet);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_usedRollLength, 80000);
    EXPECT_EQ(record->m_rollLengthBound, 80000) << "the outlines' area over the width";
    EXPECT_EQ(record->m_laneCount, 1);
    ASSERT_EQ(record->GetLaneRecordCount(), 1);
    EXPECT_EQ(record->GetLaneAt(0)->positions, (std::vector<int32_t> { 600, 80600 })) << "one cut across the roll";
    CLayoutCache* cache = m_estimator.GetCache();
    ASSERT_EQ(cache->GetCount(), 3);
    auto* lShaped = static_cast<CFakeCut*>(cache->GetAt(1));
    auto* closet = static_cast<CFakeCut*>(cache->GetAt(2));
    EXPECT_EQ(lShaped->m_label, "Living-1");
    EXPECT_EQ(closet->m_label, "Closet-1");
    EXPECT_EQ(ShapesOverlap(lShaped, closet), 0);
    const TslRect box = closet->GetBoundingRect();
    EXPECT_EQ(box.left, 600 + 40000) << "in the notch";
    EXPECT_EQ(box.top, 600);
}

// The same rooms drawn a quarter turn round and laid vertically: turned to
// the roll, the drops' corners land a unit or so off, and the closet still
// lies in the notch.
TEST_F(LayoutEstimatorTest, TheNotchHoldsADropOfAVerticallyLaidRoom)
{
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    const int32_t width = carpet.GetWidth();
    const std::vector<TslPoint> living { { 0, 0 }, { width, 0 }, { width, 80000 }, { width / 2, 80000 },
        { width / 2, 40000 }, { 0, 40000 } };
    CFakePlanRegion* l = m_model.AddRegion({ 0, 0, width, 80000 }, &carpet, Room({ 0, 0, width, 80000 }, "Living"));
    l->SetCutOutlines({ living });
    l->m_direction = 0;
    CFakePlanRegion* c = m_model.AddRegion(
        { 50000, 0, 50000 + width / 2, 40000 }, &carpet, Room({ 50000, 0, 50000 + width / 2, 40000 }, "Closet"));
    c->SetCuts({ { 50000, 0, 50000 + width / 2, 40000 } });
    c->m_direction = 0;
    m_estimator.EstimateAll(nullptr);
    CEstimateRecord* record = RecordOf(&carpet);
    ASSERT_NE(record, nullptr);
    EXPECT_LE(record->m_usedRollLength, 80000 + 4);
    CLayoutCache* cache = m_estimator.GetCache();
    ASSERT_EQ(cache->GetCount(), 3);
    EXPECT_EQ(ShapesOverlap(static_cast<CShape*>(cache->GetAt(1)), static_cast<CShape*>(cache->GetAt(2))), 0);
}

// Two regions of one room number their drops on from each other; a
// material without a length of its own runs on the default roll.
TEST_F(LayoutEstimatorTest, DropsOfOneRoomNumberOnAcrossItsRegions)
{
    const std::string defaultLength = GetSystemSetting()->GetDefaultRollLength();
    GetSystemSetting()->SetDefaultRollLength("2000MM");
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    ASSERT_EQ(carpet.GetLength(), 0);
    CFakeRoom* room = Room({ 0, 0, 9000, 30000 }, "Room1");
    m_model.AddRegion({ 0, 0, 4000, 30000 }, &carpet, room)->SetCuts({ { 0, 0, 4000, 30000 } });
    m_model.AddRegion({ 4000, 0, 9000, 30000 }, &carpet, room)
        ->SetCuts({ { 4000, 0, 6000, 30000 }, { 6000, 0, 9000, 30000 } });
    m_estimator.EstimateAll(nullptr);
    CLayoutCache* cache = m_estimator.GetCache();
    ASSERT_EQ(cache->GetCount(), 4);
    std::vector<std::string> labels;
    for (int i = 1; i < cache->GetCount(); ++i)
        labels.push_back(static_cast<CFakeCut*>(cache->GetAt(i))->m_label);
    EXPECT_EQ(labels, (std::vector<std::string> { "Room1-1", "Room1-2", "Room1-3" }));
    EXPECT_EQ(room->m_pieceCounter, 3);
    EXPECT_EQ(m_estimator.GetLastRollSettings().rollLength, 20000.0);
    GetSystemSetting()->SetDefaultRollLength(defaultLength);
}

// A patterned drop takes one vertical repeat more of the roll than its
// length, and a material roll too short for it is lengthened.
TEST_F(LayoutEstimatorTest, APatternedDropNeedsItsLengthAndOneRepeat)
{
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    carpet.SetLengthText("450MM");
    ASSERT_TRUE(carpet.GetPatternRepeat()->SetVerticalRepeat("100MM"));
    ASSERT_TRUE(carpet.GetPatternRepeat()->SetHorizontalRepeat("100MM"));
    CFakeRoom* room = Room({ 0, 0, 4000, 30000 }, "Room1");
    m_model.AddRegion({ 0, 0, 4000, 30000 }, &carpet, room)->SetCuts({ { 0, 0, 4000, 30000 } });
    m_estimator.EstimateAll(nullptr);
    ASSERT_NE(RecordOf(&carpet), nullptr);
    EXPECT_EQ(m_estimator.GetLastRollSettings().patterned, 1);
    EXPECT_GE(carpet.GetLength(), 4000 + 1000);
    EXPECT_GE(m_estimator.GetLastRollSettings().rollLength, 4000.0 + 1000.0);
}

TEST_F(LayoutEstimatorTest, RollGoodsWithoutDropsStoreNothing)
{
    CMaterial vinyl;
    vinyl.SetType(CMaterial::kVinyl);
    CFakePlanRegion* region = m_model.AddRegion({ 0, 0, 1000, 1000 }, &vinyl, nullptr);
    m_estimator.EstimateAll(nullptr);
    EXPECT_EQ(RecordOf(&vinyl), nullptr);

    // Nor is the estimate of before kept once the region gives no drops.
    region->SetCuts({ { 0, 0, 1000, 1000 } });
    m_estimator.EstimateAll(nullptr);
    ASSERT_NE(RecordOf(&vinyl), nullptr);
    region->SetCuts({});
    m_estimator.EstimateAll(nullptr);
    EXPECT_EQ(RecordOf(&vinyl), nullptr);
}

TEST_F(LayoutEstimatorTest, TilesCountedOverTheRegion)
{
    CMaterial tile;
    tile.SetType(CMaterial::kTile);
    tile.SetWidthText("12\"");
    tile.SetLengthText("12\"");
    tile.SetGroutText("32MM");
    ASSERT_EQ(tile.GetWidth(), 3048);
    ASSERT_EQ(tile.GetGroutWidth(), 320);
    // The grout of the case is 32 units, not 32 mm.
    tile.SetGroutText("3.2MM");
    ASSERT_EQ(tile.GetGroutWidth(), 32);
    tile.SetAutoWaste(1);
    m_model.AddRegion({ 0, 0, 30480, 30480 }, &tile, nullptr);
    m_estimator.EstimateAll(nullptr);
    CEstimateRecord* record = RecordOf(&tile);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_wholeTiles, 99);
    EXPECT_EQ(record->m_tileCount, 100);
    EXPECT_DOUBLE_EQ(record->m_grossQuantity, 100.0 * 3048 * 3048);
    EXPECT_EQ(m_estimator.GetTileSummaries()[&tile].tileCount, 100);
}

struct DirectionCase {
    std::string name;
    int code;
};

class TileDirectionTest : public LayoutEstimatorTest, public ::testing::WithParamInterface<DirectionCase> { };

TEST_P(TileDirectionTest, CountsLikeTheRoomTurnedByTheDirection)
{
    // Every direction code is an angle in degrees that the count must take as
    // radians; an oblong room with oblong tiles shows it.
    CMaterial tile;
    tile.SetType(CMaterial::kTile);
    tile.SetWidthText("300MM");
    tile.SetLengthText("610MM");
    CMaterial same;
    same.SetType(CMaterial::kTile);
    same.SetWidthText("300MM");
    same.SetLengthText("610MM");

    CFakePlanRegion* turnedGrid = m_model.AddRegion({ 0, 0, 41000, 23000 }, &tile, nullptr);
    turnedGrid->m_direction = GetParam().code;
    CFakePlanRegion* turnedRoom = m_model.AddRegion({ 0, 0, 41000, 23000 }, &same, nullptr);
    turnedRoom->Rotate(DirectionCodeToDegrees(GetParam().code) * kTslPi / 180.0, 0, 0);
    turnedRoom->m_start = { 0, 0 };

    m_estimator.EstimateAll(nullptr);
    CEstimateRecord* a = RecordOf(&tile);
    CEstimateRecord* b = RecordOf(&same);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(b->m_tileCount, 0);
    EXPECT_EQ(a->m_wholeTiles, b->m_wholeTiles);
    EXPECT_EQ(a->m_tileCount, b->m_tileCount);
    // A new estimate replaces both records, so keep the value, not the record.
    const int turnedWholeTiles = b->m_wholeTiles;

    // Laid horizontally the same room needs a different grid.
    turnedGrid->m_direction = 1;
    m_estimator.EstimateAll(nullptr);
    EXPECT_NE(RecordOf(&tile)->m_wholeTiles, turnedWholeTiles);
}

INSTANTIATE_TEST_SUITE_P(Directions, TileDirectionTest,
    ::testing::Values(DirectionCase { "Vertical", 0 }, DirectionCase { "Diagonal45", 2 },
        DirectionCase { "QuarterTurn", 3 }, DirectionCase { "Diagonal315", 7 }),
    [](const auto& info) { return info.param.name; });

// A stairway's floor is laid at the stairway's own angle whatever its
// direction code; a room's floor keeps to its code.
TEST_F(LayoutEstimatorTest, AStairwayFloorIsTiledAtTheStairwaysAngle)
{
    CMaterial tile;
    tile.SetType(CMaterial::kTile);
    tile.SetLengthText("100MM");
    tile.SetWidthText("25MM");
    CMaterial same;
    same.SetType(CMaterial::kTile);
    same.SetLengthText("100MM");
    same.SetWidthText("25MM");
    CFakeRoom* stairs = Room({ 0, 0, 1000, 500 }, "Stairs");
    stairs->m_type = 29;
    stairs->m_freeAngle = kTslPi / 2.0;
    CFakeRoom* hall = Room({ 0, 0, 1000, 500 }, "Hall");
    hall->m_freeAngle = kTslPi / 2.0;
    CFakeSurface stairsFloor(15, stairs);
    CFakeSurface hallFloor(15, hall);
    m_model.AddRegion({ 0, 0, 1000, 500 }, &tile, stairs, &stairsFloor);
    m_model.AddRegion({ 0, 0, 1000, 500 }, &same, hall, &hallFloor);
    m_estimator.EstimateAll(nullptr);
    // Turned a quarter, the 1000-long tiles lie across the 500-wide floor:
    // four half pieces, two tiles.
    ASSERT_NE(RecordOf(&tile), nullptr);
    EXPECT_EQ(RecordOf(&tile)->m_wholeTiles, 0);
    EXPECT_EQ(RecordOf(&tile)->m_tileCount, 2);
    ASSERT_NE(RecordOf(&same), nullptr);
    EXPECT_EQ(RecordOf(&same)->m_wholeTiles, 2);
    EXPECT_EQ(RecordOf(&same)->m_tileCount, 2);
}

TEST_F(LayoutEstimatorTest, ReestimatesOnlyTheTouchedMaterialAndKeepsTheCarriedOverWord)
{
    CMaterial laminate;
    laminate.SetType(CMaterial::kLaminate);
    CMaterial hardwood;
    hardwood.SetType(CMaterial::kHardwood);
    m_model.AddRegion({ 0, 0, 1000, 1000 }, &laminate, nullptr);
    m_model.AddRegion({ 0, 0, 2000, 1000 }, &hardwood, nullptr);
    m_estimator.EstimateAll(nullptr);
    RecordOf(&laminate)->m_carriedOver = 7;
    m_model.m_regionQueries.clear();

    m_estimator.OnModelChanged({ &laminate });
    EXPECT_EQ(m_model.m_regionQueries[&laminate], 1);
    EXPECT_EQ(m_model.m_regionQueries.count(&hardwood), 0u);
    EXPECT_EQ(RecordOf(&laminate)->m_carriedOver, 7);
    // The shape-level callback never takes the shape for a material.
    EXPECT_EQ(m_estimator.OnNotify(m_model.m_regions[0], 4), 1);
    EXPECT_EQ(m_model.m_regionQueries[&laminate], 1);
}

// What the legend and the painters read of a carpet estimate, and what of
// theirs a re-estimate keeps: the user's show-data choice, nothing else.
TEST_F(LayoutEstimatorTest, RecordCarriesTheLegendFiguresAndStartsThePaintersFieldsAfresh)
{
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    CFakeRoom* room = Room({ 0, 0, 40000, 30000 }, "Room1");
    room->m_perimeter = 140000 - 9144;
    CFakePlanRegion* region = m_model.AddRegion({ 0, 0, 40000, 30000 }, &carpet, room);
    region->m_seams.push_back({ { 0, 100 }, { 0, 2100 } });
    region->SetCuts({ { 0, 0, 40000, 30000 } });
    m_estimator.EstimateAll(nullptr);

    CEstimateRecord* record = m_estimator.GetCache()->GetCurrentRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_material, &carpet);
    EXPECT_DOUBLE_EQ(record->m_grossQuantity, 36576.0 * record->m_usedRollLength) << "usage";
    EXPECT_EQ(record->m_roomArea, 1200000000) << "floor area";
    EXPECT_EQ(record->m_usedRollLength, 40000) << "linear length";
    EXPECT_EQ(record->m_perimeterLessOpenings, 140000 - 9144);
    EXPECT_EQ(record->m_seamLength, 2000);
    EXPECT_EQ(record->m_rollGoods, 1) << "cuts listed by roll lane";
    EXPECT_EQ(record->m_carriedOver, 1) << "a first estimate shows its data";
    ASSERT_EQ(record->GetLaneRecordCount(), 1);
    EXPECT_EQ(record->GetLaneAt(0)->positions, (std::vector<int32_t> { 600, 40600 }));

    // The painters, the print options and the view write theirs.
    record->m_carriedOver = 0;
    record->m_cutListRect = { 10, 20, 30, 40 };
    record->m_estimateDataHeight = 120;
    record->m_cutListHeight = 80;
    record->m_bottomHeight = 300;
    record->m_printItems = 0x5;
    record->m_printing = 1;
    m_estimator.OnModelChanged({ &carpet });
    record = m_estimator.GetCache()->GetCurrentRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_carriedOver, 0);
    EXPECT_EQ(record->m_cutListRect, (TslRect {}));
    EXPECT_EQ(record->m_estimateDataHeight, 0);
    EXPECT_EQ(record->m_cutListHeight, 0);
    EXPECT_EQ(record->m_bottomHeight, 0);
    EXPECT_EQ(record->m_printItems, 0xFFFF);
    EXPECT_EQ(record->m_printing, 0);
}

struct GateCase {
    std::string name;
    int estimateState;
    int automatic;
    // The batch reported the whole plan (an open, a new project), not one
    // material's part of it.
    bool wholePlan;
    bool estimates;
};

class EstimateGateTest : public LayoutEstimatorTest, public ::testing::WithParamInterface<GateCase> { };

TEST_P(EstimateGateTest, DecidesWhetherAChangeReestimates)
{
    const GateCase& c = GetParam();
    CMaterial laminate;
    laminate.SetType(CMaterial::kLaminate);
    m_model.AddRegion({ 0, 0, 1000, 1000 }, &laminate, nullptr);
    GetViewFlags()->SetEstimateState(c.estimateState);
    GetSystemSetting()->SetAutomaticEstimate(c.automatic);
    m_estimator.OnModelChanged({ c.wholePlan ? nullptr : &laminate });
    EXPECT_EQ(RecordOf(&laminate) != nullptr, c.estimates);
}

INSTANTIATE_TEST_SUITE_P(Gates, EstimateGateTest,
    ::testing::Values(GateCase { "NoEstimateOnDisplay", 0, 1, true, false },
        GateCase { "AutomaticOff", 1, 0, false, false }, GateCase { "AutomaticOffButWholePlan", 1, 0, true, true },
        GateCase { "Automatic", 1, 1, false, true }),
    [](const auto& info) { return info.param.name; });

// A material whose last region went leaves the estimate, though the batch
// that took it away touched only the others.
TEST_F(LayoutEstimatorTest, AMaterialOutOfUseLeavesTheEstimate)
{
    CMaterial laminate;
    laminate.SetType(CMaterial::kLaminate);
    CMaterial hardwood;
    hardwood.SetType(CMaterial::kHardwood);
    m_model.AddRegion({ 0, 0, 1000, 1000 }, &laminate, nullptr);
    m_model.AddRegion({ 0, 0, 2000, 1000 }, &hardwood, nullptr);
    m_estimator.EstimateAll(nullptr);
    ASSERT_NE(RecordOf(&hardwood), nullptr);
    m_model.m_regions.back()->m_material = &laminate;
    m_estimator.OnModelChanged({ &laminate });
    EXPECT_EQ(RecordOf(&hardwood), nullptr);
    ASSERT_NE(RecordOf(&laminate), nullptr);
}

TEST_F(LayoutEstimatorTest, NoMaterialInUseEndsTheEstimateDisplay)
{
    m_estimator.EstimateAll(nullptr);
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 0);
}

TEST_F(LayoutEstimatorTest, AnEstimatesOwnRegionEditsStartNoOtherEstimate)
{
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    CFakePlanRegion* region = m_model.AddRegion({ 0, 0, 4000, 3000 }, &carpet, nullptr);
    region->SetCuts({ { 0, 0, 4000, 3000 } });
    int nested = 0;
    m_model.m_onBuildCuts = [&] {
        ++nested;
        m_estimator.OnModelChanged({ nullptr });
    };
    m_estimator.OnModelChanged({ nullptr });
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(region->m_cutBuilds, 1);
    ASSERT_NE(RecordOf(&carpet), nullptr);
}

TEST_F(LayoutEstimatorTest, PatternMaterialCountsIntoItsTileMaterials)
{
    CMaterial tile;
    tile.SetType(CMaterial::kTile);
    tile.SetWidthText("25MM");
    tile.SetLengthText("25MM");
    ASSERT_EQ(tile.GetWidth(), 250);
    CTilePattern pattern;
    ASSERT_TRUE(pattern.Build(1, { &tile }));
    CMaterial patterned;
    patterned.SetTilePattern(&pattern);
    m_model.AddRegion({ 0, 0, 1000, 1000 }, &patterned, nullptr);
    m_estimator.EstimateAll(nullptr);

    EXPECT_EQ(RecordOf(&patterned), nullptr) << "the pattern material's own record is not stored";
    CEstimateRecord* record = RecordOf(&tile);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_patternShare, 1);
    EXPECT_EQ(record->m_wholeTiles, 16);
    EXPECT_EQ(record->m_tileCount, 16);
    EXPECT_DOUBLE_EQ(record->m_grossQuantity, 16.0 * 250 * 250);

    // The tile laid on a room of its own as well: its layout holds both.
    m_model.AddRegion({ 0, 0, 500, 500 }, &tile, nullptr);
    m_estimator.EstimateAll(nullptr);
    record = RecordOf(&tile);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_tileCount, 16 + 4);
    patterned.SetTilePattern(nullptr);
}

TEST_F(LayoutEstimatorTest, PerimeterOfTheRoomsThatCarryTheMaterialPricesTheCoveBase)
{
    CMaterial laminate;
    laminate.SetType(CMaterial::kLaminate);
    CMaterial tile;
    tile.SetType(CMaterial::kTile);
    tile.SetWidthText("25MM");
    tile.SetLengthText("25MM");
    CTilePattern pattern;
    ASSERT_TRUE(pattern.Build(1, { &tile }));
    CMaterial patterned;
    patterned.SetTilePattern(&pattern);

    CFakeRoom* kitchen = Room({ 0, 0, 40000, 30000 }, "Kitchen");
    kitchen->m_perimeter = 120000;
    CFakeRoom* hall = Room({ 40000, 0, 50000, 5000 }, "Hall");
    hall->m_perimeter = 30000;
    CFakeRoom* bath = Room({ 0, 30000, 1000, 31000 }, "Bath");
    bath->m_perimeter = 4000;
    // Floor and border of the kitchen in one material: its base runs once.
    m_model.AddRegion({ 1000, 1000, 39000, 29000 }, &laminate, kitchen);
    m_model.AddRegion({ 0, 0, 40000, 1000 }, &laminate, kitchen);
    m_model.AddRegion({ 40000, 0, 50000, 5000 }, &laminate, hall);
    m_model.AddRegion({ 60000, 0, 61000, 1000 }, &laminate, nullptr);
    m_model.AddRegion({ 0, 30000, 1000, 31000 }, &patterned, bath);
    m_estimator.EstimateAll(nullptr);

    CEstimateRecord* record = RecordOf(&laminate);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_perimeterLessOpenings, 150000) << "only the rooms the material lies in";
    ASSERT_NE(RecordOf(&tile), nullptr);
    EXPECT_EQ(RecordOf(&tile)->m_perimeterLessOpenings, 4000) << "a pattern's tiles take its rooms";

    CLineItem cove;
    cove.SetType("Cove Base");
    cove.SetCalcMethod("Perimeter(Less Openings)");
    cove.SetUnit("LF");
    cove.SetAutoCalc(1);
    ASSERT_EQ(m_estimator.GetCache()->SelectLayout(&laminate), 1);
    EXPECT_NEAR(CalcLineItemQuantity(&cove), 150000 / 3048.0, 1e-9);
    patterned.SetTilePattern(nullptr);
}

TEST_F(LayoutEstimatorTest, MovingAPieceToTheNextLaneAndARefusedMove)
{
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    carpet.SetLengthText("1000MM");
    ASSERT_EQ(carpet.GetLength(), 10000);
    CFakeRoom* room = Room({ 0, 0, 8000, 30000 }, "Room1");
    CFakePlanRegion* region = m_model.AddRegion({ 0, 0, 8000, 30000 }, &carpet, room);
    region->SetCuts({ { 0, 0, 4000, 30000 }, { 4000, 0, 8000, 30000 } });
    m_estimator.EstimateAll(nullptr);
    CLayoutCache* cache = m_estimator.GetCache();
    ASSERT_EQ(cache->GetCount(), 3);
    ASSERT_EQ(m_estimator.GetLaneCount(), 1);
    auto* second = static_cast<CFakeCut*>(cache->GetAt(2));
    const double gross = cache->GetCurrentRecord()->m_grossQuantity;

    // Overlapping the first piece while overlaps are not allowed: refused,
    // and the lane and lane count stay as they were.
    GetSystemSetting()->SetLayoutOverlap(0);
    EXPECT_EQ(m_estimator.MovePiece(cache, second, -2000, 0), 0);
    EXPECT_EQ(second->m_lane, 1);
    EXPECT_EQ(m_estimator.GetLaneCount(), 1);

    // Into the next lane's rectangle: a new lane.
    const TslRect box = second->GetBoundingRect();
    const int dx = 600 + 10000 + 10000 - box.left;
    EXPECT_EQ(m_estimator.MovePiece(cache, second, dx, 0), 1);
    EXPECT_EQ(second->m_lane, 2);
    EXPECT_EQ(m_estimator.GetLaneCount(), 2);
    EXPECT_EQ(second->GetBoundingRect().left, box.left) << "the caller moves the piece";
    EXPECT_EQ(cache->GetCurrentRecord()->m_usedRollLength, 8000);
    EXPECT_EQ(cache->GetCurrentRecord()->m_grossQuantity, gross);

    // Above the lanes: no lane takes it.
    EXPECT_EQ(m_estimator.MovePiece(cache, second, 0, -300), 0);
    EXPECT_EQ(m_estimator.MovePiece(cache, nullptr, 0, 0), 0);

    // Overlaps allowed: the move onto the first piece is taken.
    GetSystemSetting()->SetLayoutOverlap(1);
    EXPECT_EQ(m_estimator.MovePiece(cache, second, -2000, 0), 1);
    EXPECT_EQ(second->m_lane, 1);
    EXPECT_EQ(m_estimator.GetLaneCount(), 1);
}

// After a full estimate the last roll goods are on display; the user may
// show another one's layout and move its pieces on its own lanes.
TEST_F(LayoutEstimatorTest, APieceMovesOnTheLanesOfTheLayoutOnDisplay)
{
    CMaterial narrow;
    narrow.SetType(CMaterial::kCarpet);
    narrow.SetLengthText("1000MM");
    CFakeRoom* room = Room({ 0, 0, 8000, 30000 }, "Room1");
    m_model.AddRegion({ 0, 0, 8000, 30000 }, &narrow, room)
        ->SetCuts({ { 0, 0, 4000, 30000 }, { 4000, 0, 8000, 30000 } });
    CMaterial wide;
    wide.SetType(CMaterial::kVinyl);
    wide.SetWidthText("4572MM");
    wide.SetLengthText("1000MM");
    CFakeRoom* hall = Room({ 0, 0, 18000, 30000 }, "Hall");
    m_model.AddRegion({ 0, 0, 18000, 30000 }, &wide, hall)
        ->SetCuts({ { 0, 0, 9000, 30000 }, { 9000, 0, 18000, 30000 } });
    m_estimator.EstimateAll(nullptr);
    CLayoutCache* cache = m_estimator.GetCache();
    ASSERT_EQ(cache->GetCurrentKey(), &wide);
    ASSERT_EQ(m_estimator.GetLaneCount(), 2);

    ASSERT_EQ(cache->SelectLayout(&narrow), 1);
    auto* second = static_cast<CFakeCut*>(cache->GetAt(2));
    const TslRect box = second->GetBoundingRect();
    ASSERT_EQ(second->m_lane, 1);
    // Two lanes on: the narrow layout has one lane, so only the next is open.
    EXPECT_EQ(m_estimator.MovePiece(cache, second, 2 * (10000 + 10000), 0), 0);
    // Below the narrow roll's edge, though within the wide one's.
    EXPECT_EQ(m_estimator.MovePiece(cache, second, 0, 36576 + 600 - box.bottom + 1000), 0);
    EXPECT_EQ(second->m_lane, 1);
    EXPECT_EQ(m_estimator.MovePiece(cache, second, 10000 + 10000, 0), 1);
    EXPECT_EQ(second->m_lane, 2);
}

// Records what the estimator asks of the editor, in order; the main-window
// updates of the progress display are counted apart.
class CRecordingEditorLink : public CLayoutEditorLink {
public:
    CRecordingEditorLink() { SetLayoutEditorLink(this); }
    ~CRecordingEditorLink() { SetLayoutEditorLink(nullptr); }
    void ArrangeLabels() override { calls.push_back("arrange"); }
    void ResetLabels() override { calls.push_back("reset"); }
    void RepaintActiveView() override { calls.push_back("repaint"); }
    void UpdateMainWindow() override { ++updates; }

    std::vector<std::string> calls;
    int updates = 0;
};

TEST_F(LayoutEstimatorTest, TellsTheEditorToArrangeResetAndRepaint)
{
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    CFakeRoom* room = Room({ 0, 0, 40000, 30000 }, "Room1");
    m_model.AddRegion({ 0, 0, 40000, 30000 }, &carpet, room)->SetCuts({ { 0, 0, 40000, 30000 } });
    {
        CRecordingEditorLink editor;
        m_estimator.OnModelChanged({ nullptr });
        EXPECT_EQ(editor.calls, (std::vector<std::string> { "arrange", "repaint" }));
        EXPECT_GT(editor.updates, 0) << "the solver's progress repaints the main window";

        // A re-estimate frees the material's old record; making a layout
        // current arranges the labels again.
        editor.calls.clear();
        m_estimator.OnModelChanged({ &carpet });
        EXPECT_EQ(editor.calls, (std::vector<std::string> { "arrange", "reset", "arrange", "repaint" }));
        editor.calls.clear();
        EXPECT_EQ(m_estimator.GetCache()->SelectLayout(&carpet), 1);
        EXPECT_EQ(editor.calls, (std::vector<std::string> { "arrange" }));
    }
    // Without an editor the estimate runs the same.
    ASSERT_NE(GetLayoutEditorLink(), nullptr);
    m_estimator.OnModelChanged({ nullptr });
    ASSERT_NE(RecordOf(&carpet), nullptr);
    EXPECT_EQ(RecordOf(&carpet)->m_usedRollLength, 40000);
}

TEST(EstimatingProgressTest, TheSolverDrivesThePaneToItsEnd)
{
    CFakeProgress pane;
    CRollSettings settings;
    settings.rollWidth = 36576;
    settings.rollLength = 100000;
    CObjectList none;
    EXPECT_EQ(RunLayoutSolver(&none, &settings, 0.0, &ShowEstimatingProgress), 1);
    EXPECT_EQ(pane.Calls(),
        (std::vector<std::string> { "enable", "range 0 500", "text Estimating...", "pos 500", "end" }));
    // The next estimate begins the display again.
    ShowEstimatingProgress(250);
    EXPECT_EQ(pane.Calls()[5], "enable");
    ShowEstimatingProgress(500);
}

TEST(LayoutEstimatorSingletonTest, RegistersAtTheHubAndHandsOutItsCache)
{
    CLayoutEstimator* estimator = GetLayoutEstimator();
    EXPECT_TRUE(estimator->IsRegistered());
    EXPECT_EQ(GetLayoutCache(), estimator->GetCache());
    EXPECT_EQ(GetChangeNotifier()->IsRegistered(estimator), estimator);
}

} // namespace
