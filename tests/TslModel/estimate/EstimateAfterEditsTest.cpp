#include "TslModel/SurfaceTestSupport.h"
#include "support/FakeMessageWindow.h"

#include "TslModel/document/AreaCalculator.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "core/SystemSetting.h"
#include "materials/Material.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A real room in the program's model, with an estimate on display: every
// edit reaches the estimator through the hub's batches, as in the program.
class EstimateAfterEditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reports left by earlier work are delivered before the estimate is
        // put on display: they would find an empty plan and end it.
        GetFakeMessageWindows().FlushAll();
        m_estimateState = GetViewFlags()->GetEstimateState();
        GetViewFlags()->SetEstimateState(1);
        m_automatic = GetSystemSetting()->GetAutomaticEstimate();
        GetSystemSetting()->SetAutomaticEstimate(1);
        model = GetModelManager();
        estimator = GetLayoutEstimator();
        cache = estimator->GetCache();
        cache->RemoveAll();
        model->SetCurrentLayerObject(model->AddLayer("Main Floor", 1, 1));
        CornerList corners = CornerList::Rect(40000, 30000);
        room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        floor = room->GetFloor()->GetPlanRegion();
        floor->SetMaterial(nullptr);
        model->AddRoom(room);
        wall = room->GetWallAt(1);
        face = wall->GetPlanRegion();
        layer = wall->GetLayerManager()->GetLayerAt(0);
        ASSERT_NE(layer, nullptr);
        floorArea = 40000.0 * 30000.0;
        wallArea = GetAreaCalculator()->GetWallArea(wall);
        ASSERT_GT(wallArea, 0.0);
    }
    void TearDown() override
    {
        GetFakeMessageWindows().FlushAll();
        cache->RemoveAll();
        model->RemoveRoom(room);
        model->ClearModel();
        room->Destroy();
        GetFakeMessageWindows().FlushAll();
        GetSystemSetting()->SetAutomaticEstimate(m_automatic);
        GetViewFlags()->SetEstimateState(m_estimateState);
    }

    // What the estimate holds of a material after the batch: its net area,
    // or -1 when the cache holds no layout of it.
    double NetAfterBatch(CMaterial& material)
    {
        GetFakeMessageWindows().FlushAll();
        CEstimateRecord* record = cache->FindRecord(&material);
        return record != nullptr ? record->m_netArea : -1.0;
    }

    CMaterialPool pool;
    CMaterial& laminate = pool.Make(CMaterial::kLaminate);
    CMaterial& hardwood = pool.Make(CMaterial::kHardwood);
    CModelManager* model = nullptr;
    CLayoutEstimator* estimator = nullptr;
    CLayoutCache* cache = nullptr;
    CRoomShape* room = nullptr;
    CPlanRegionShape* floor = nullptr;
    CWallShape* wall = nullptr;
    CPlanRegionShape* face = nullptr;
    CWallLayer* layer = nullptr;
    double floorArea = 0.0;
    double wallArea = 0.0;

private:
    int m_automatic = 1;
    int m_estimateState = 0;
};

// A material that no region carries any more is no longer bought: the
// proposal and the plan must not find an estimate of it.
TEST_F(EstimateAfterEditsTest, AMaterialNoRegionCarriesLeavesTheCache)
{
    floor->SetMaterial(&laminate);
    estimator->EstimateAll(nullptr);
    EXPECT_DOUBLE_EQ(NetAfterBatch(laminate), floorArea);

    floor->SetMaterial(&hardwood);
    EXPECT_DOUBLE_EQ(NetAfterBatch(hardwood), floorArea);
    EXPECT_EQ(NetAfterBatch(laminate), -1.0);
    EXPECT_EQ(cache->GetCurrentKey(), &hardwood);

    // With nothing laid at all the estimate ends and keeps no layout.
    floor->SetMaterial(nullptr);
    EXPECT_EQ(NetAfterBatch(hardwood), -1.0);
    EXPECT_EQ(cache->GetLayoutCount(), 0);
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 0);
}

// The walls' footprints inside the floor and the perimeter are measured
// while the estimate walks the model; what one estimate measured is not what
// the next one reads after a wall moved into the room, was left out or came
// back.
TEST_F(EstimateAfterEditsTest, EachEstimateMeasuresTheWallsAfresh)
{
    floor->SetMaterial(&laminate);
    CRegionShape* outline = room->GetFloor()->GetFloorRegion();
    CWallShape* right = room->GetWallOfSide(outline->GetSideAt(1));
    ASSERT_NE(right, nullptr);
    const auto estimated = [&]() -> CEstimateRecord* {
        GetFakeMessageWindows().FlushAll();
        estimator->EstimateAll(nullptr);
        return cache->FindRecord(&laminate);
    };
    CEstimateRecord* record = estimated();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_roomArea, 1200000000);
    EXPECT_EQ(record->m_perimeterLessOpenings, 140000);

    right->SetThickness(-1524);
    right->UpdateWallSection();
    record = estimated();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_roomArea, 1200000000 - 1524 * 30000) << "the wall stands inside the room";

    right->SetUsed(0);
    record = estimated();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_roomArea, 1200000000) << "a wall out of use takes nothing";
    EXPECT_EQ(record->m_perimeterLessOpenings, 140000 - 30000) << "nor runs a base";

    right->SetUsed(1);
    right->SetThickness(1524);
    right->UpdateWallSection();
    record = estimated();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_roomArea, 1200000000);
    EXPECT_EQ(record->m_perimeterLessOpenings, 140000);
}

// Every wall of a room of many sides is measured, the last as the first: a
// wall of any of them standing inside the room takes its part off the floor.
TEST_F(EstimateAfterEditsTest, EveryWallOfARoomOfManySidesIsMeasured)
{
    // A staircase: 22 sides.
    std::vector<TslPoint> corners = { { 0, 0 }, { 40000, 0 }, { 40000, 30000 } };
    TslPoint at { 40000, 30000 };
    for (int step = 0; step < 9; ++step) {
        at.x -= 4000;
        corners.push_back(at);
        at.y += 1000;
        corners.push_back(at);
    }
    corners.push_back({ 0, at.y });
    CornerList ring(corners);
    CRoomShape* stairs = GetShapeFactory()->CreateRoom(0, 0, &ring.list);
    ASSERT_NE(stairs, nullptr);
    model->AddRoom(stairs);
    stairs->GetFloor()->GetPlanRegion()->SetMaterial(&laminate);
    const auto roomArea = [&]() -> int64_t {
        GetFakeMessageWindows().FlushAll();
        estimator->EstimateAll(nullptr);
        CEstimateRecord* record = cache->FindRecord(&laminate);
        return record != nullptr ? record->m_roomArea : -1;
    };
    const int64_t whole = roomArea();
    ASSERT_GT(whole, 0);
    ASSERT_EQ(stairs->GetWallCount(), 22);
    for (int i = 0; i < stairs->GetWallCount(); ++i) {
        CWallShape* inside = stairs->GetWallAt(i);
        ASSERT_NE(inside, nullptr);
        const int thickness = inside->GetThickness();
        inside->SetThickness(-1524);
        inside->UpdateWallSection();
        EXPECT_LT(roomArea(), whole) << "wall " << i;
        inside->SetThickness(thickness);
        inside->UpdateWallSection();
        EXPECT_EQ(roomArea(), whole) << "wall " << i;
    }
    GetFakeMessageWindows().FlushAll();
    cache->RemoveAll();
    model->RemoveRoom(stairs);
    stairs->Destroy();
}

// A footprint whose straight sides stand outside the room may still bow
// into it: what of it lies inside is lost to the floor.
TEST_F(EstimateAfterEditsTest, AFootprintBowingIntoTheRoomTakesItsPartInside)
{
    floor->SetMaterial(&laminate);
    CRegionShape* outline = room->GetFloor()->GetFloorRegion();
    CWallShape* right = room->GetWallOfSide(outline->GetSideAt(1));
    ASSERT_NE(right, nullptr);
    CWallSectionShape* footprint = right->GetWallSection();
    ASSERT_NE(footprint, nullptr);
    const auto roomArea = [&]() -> int64_t {
        GetFakeMessageWindows().FlushAll();
        estimator->EstimateAll(nullptr);
        CEstimateRecord* record = cache->FindRecord(&laminate);
        return record != nullptr ? record->m_roomArea : -1;
    };
    ASSERT_EQ(roomArea(), 1200000000);
    // Bowed one way and then the other, every side in turn: some bow
    // reaches into the room.
    int64_t least = 1200000000;
    for (int i = 0; i < footprint->GetSideCount(); ++i) {
        CLineShape* side = footprint->GetSide(i);
        for (const double bow : { 4000.0, -4000.0 }) {
            side->SetArcHeight(bow);
            least = std::min(least, roomArea());
        }
        side->SetArcHeight(0.0);
    }
    EXPECT_LT(least, 1200000000);
    EXPECT_GT(least, 1200000000 - 4000 * 30000);
}

// A face material covers its wall only while no layer carries a material:
// a layer taking one (or giving it up) changes what the face's material
// needs, though the face itself was not edited.
TEST_F(EstimateAfterEditsTest, AFaceMaterialFollowsTheLayerOverIt)
{
    floor->SetMaterial(&laminate);
    face->SetMaterial(&laminate);
    estimator->EstimateAll(nullptr);
    EXPECT_DOUBLE_EQ(NetAfterBatch(laminate), floorArea + wallArea);

    layer->SetMaterial(&hardwood);
    EXPECT_DOUBLE_EQ(NetAfterBatch(laminate), floorArea);
    EXPECT_DOUBLE_EQ(NetAfterBatch(hardwood), wallArea);

    layer->SetMaterial(nullptr);
    EXPECT_DOUBLE_EQ(NetAfterBatch(laminate), floorArea + wallArea);
    EXPECT_EQ(NetAfterBatch(hardwood), -1.0);

    // Laid on the face alone, the material goes once the layer covers it.
    floor->SetMaterial(nullptr);
    layer->SetMaterial(&hardwood);
    EXPECT_EQ(NetAfterBatch(laminate), -1.0);
    EXPECT_DOUBLE_EQ(NetAfterBatch(hardwood), wallArea);
}

// A wall or ceiling taken out of use (deleted) no longer needs what lies on
// it, and put back needs it again.
TEST_F(EstimateAfterEditsTest, ASurfaceOutOfUseNeedsNothing)
{
    floor->SetMaterial(&laminate);
    layer->SetMaterial(&hardwood);
    estimator->EstimateAll(nullptr);
    EXPECT_DOUBLE_EQ(NetAfterBatch(hardwood), wallArea);
    wall->SetUsed(0);
    EXPECT_EQ(NetAfterBatch(hardwood), -1.0);
    wall->SetUsed(1);
    EXPECT_DOUBLE_EQ(NetAfterBatch(hardwood), wallArea);

    CCeilingShape* ceiling = room->GetCeiling();
    ceiling->SetMaterial(&hardwood);
    EXPECT_GT(NetAfterBatch(hardwood), wallArea);
    ceiling->SetUsed(0);
    EXPECT_DOUBLE_EQ(NetAfterBatch(hardwood), wallArea);
}

// A room left out of the estimate takes what its walls carry along.
TEST_F(EstimateAfterEditsTest, ARoomLeftOutTakesItsWallsAlong)
{
    layer->SetMaterial(&hardwood);
    estimator->EstimateAll(nullptr);
    EXPECT_DOUBLE_EQ(NetAfterBatch(hardwood), wallArea);
    room->SetActiveFlag(0);
    EXPECT_EQ(NetAfterBatch(hardwood), -1.0);
    room->SetActiveFlag(1);
}

} // namespace
