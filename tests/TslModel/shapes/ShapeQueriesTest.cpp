#include "TslModel/SurfaceTestSupport.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeQueries.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "core/SystemSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MaterialTypeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CornerList corners = CornerList::Rect(4000, 3000);
        room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    }
    void TearDown() override { room->Destroy(); }

    CMaterialPool link;
    CRoomShape* room = nullptr;
    CMaterial& carpet = link.Make(0);
    CMaterial& tile = link.Make(2);
};

TEST_F(MaterialTypeTest, RoomAnswersForAMaterialInABorderStripOnly)
{
    CBorderShape* border = room->GetFloor()->AddBorder(300, 1, 1);
    room->GetFloor()->NotifyChanged();
    EXPECT_EQ(ShapeUsesMaterialType(room, 0), 0);
    border->SetMaterial(&carpet);
    EXPECT_EQ(ShapeUsesMaterialType(room, 0), 1);
    EXPECT_EQ(ShapeUsesMaterialType(room, 2), 0);
    // A strip is asked itself; the border is not a strip.
    EXPECT_EQ(ShapeUsesMaterialType(border->GetStripAt(0), 0), 1);
    EXPECT_EQ(ShapeUsesMaterialType(border, 0), 0);
}

TEST_F(MaterialTypeTest, CeilingAnswersThroughItsPlanRegion)
{
    CCeilingShape* ceiling = room->GetCeiling();
    ceiling->SetMaterial(&tile);
    EXPECT_EQ(ShapeUsesMaterialType(ceiling, 2), 1);
    EXPECT_EQ(ShapeUsesMaterialType(room, 2), 1);
    EXPECT_EQ(ShapeUsesMaterialType(room->GetFloor()->GetPlanRegion(), 2), 0);
    EXPECT_EQ(ShapeUsesMaterialType(room->GetWallAt(0), 2), 0);
    EXPECT_EQ(ShapeUsesMaterialType(nullptr, 2), 0);
}

TEST_F(MaterialTypeTest, WallLayerAnswersThroughItsPlanRegions)
{
    CWallLayer* layer = new CWallLayer(room, room->GetWallAt(0));
    CornerList band = CornerList::Rect(4000, 1000);
    CPolygonShape* outline = GetShapeFactory()->CreatePolygon(0, 0, &band.list, room, nullptr, 0);
    layer->SetShape(outline);
    outline->Destroy();
    ASSERT_EQ(layer->GetPlanRegionCount(), 1);
    EXPECT_EQ(ShapeUsesMaterialType(layer, 2), 0);
    layer->GetPlanRegionAt(0)->SetMaterial(&tile);
    EXPECT_EQ(ShapeUsesMaterialType(layer, 2), 1);
    EXPECT_EQ(ShapeUsesMaterialType(layer, 0), 0);
    layer->GetPlanRegionAt(0)->SetMaterial(nullptr);
    layer->Destroy();
}

// Where a room carries its only hardwood, and whether the room is found to
// use it. The walls' face and layers matter most: the room reaches them
// through the parts it gives the hub to watch.
struct HardwoodPlace {
    const char* name;
    void (*lay)(CRoomShape* room, CMaterial* material);
    int expected;
};

class RoomMaterialPlaceTest : public ::testing::TestWithParam<HardwoodPlace> {
protected:
    void SetUp() override
    {
        CornerList corners = CornerList::Rect(4000, 3000);
        room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        // A new floor takes the current material, and the border gives the
        // strip case something to hold; start with nothing laid anywhere.
        room->GetFloor()->GetPlanRegion()->SetMaterial(nullptr);
        room->GetFloor()->AddBorder(300, 1, 1);
        room->GetFloor()->NotifyChanged();
    }
    void TearDown() override { room->Destroy(); }

    CMaterialPool pool;
    CRoomShape* room = nullptr;
    CMaterial& hardwood = pool.Make(4);
};

TEST_P(RoomMaterialPlaceTest, RoomFindsItsOnlyHardwood)
{
    ASSERT_EQ(RoomUsesMaterialType(room, 4), 0);
    GetParam().lay(room, &hardwood);
    EXPECT_EQ(RoomUsesMaterialType(room, 4), GetParam().expected);
    EXPECT_EQ(ShapeUsesMaterialType(room, 4), GetParam().expected);
    EXPECT_EQ(RoomUsesMaterialType(room, 3), 0);
}

INSTANTIATE_TEST_SUITE_P(Places, RoomMaterialPlaceTest,
    ::testing::Values(
        HardwoodPlace { "FloorOnly",
            [](CRoomShape* room, CMaterial* m) { room->GetFloor()->GetPlanRegion()->SetMaterial(m); }, 1 },
        HardwoodPlace { "BorderStripOnly",
            [](CRoomShape* room, CMaterial* m) {
                CBorderShape* border = room->GetFloor()->GetBorderAt(0);
                border->GetStripAt(border->GetStripCount() - 1)->SetMaterial(m);
            },
            1 },
        HardwoodPlace { "WallFaceOnly",
            [](CRoomShape* room, CMaterial* m) { room->GetWallAt(2)->GetPlanRegion()->SetMaterial(m); }, 1 },
        HardwoodPlace { "WallLayerOnly",
            [](CRoomShape* room, CMaterial* m) {
                room->GetWallAt(3)->GetLayerManager()->GetLayerAt(0)->SetMaterial(m);
            },
            1 },
        HardwoodPlace { "Nowhere", [](CRoomShape*, CMaterial*) {}, 0 }),
    [](const ::testing::TestParamInfo<HardwoodPlace>& info) { return std::string(info.param.name); });

TEST_F(MaterialTypeTest, AWallAndItsLayerAnswerForTheirOwnMaterial)
{
    CWallShape* wall = room->GetWallAt(1);
    CWallLayer* layer = wall->GetLayerManager()->GetLayerAt(0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(ShapeHasMaterialType(layer, 2), 0);
    layer->SetMaterial(&tile);
    EXPECT_EQ(ShapeHasMaterialType(layer, 2), 1);
    EXPECT_EQ(ShapeHasMaterialType(layer, 0), 0);
    EXPECT_EQ(ShapeUsesMaterialType(wall, 2), 1);
    EXPECT_EQ(ShapeUsesMaterialType(wall, 0), 0);
    // Carpet laid on the face alone is the wall's too; under a layer's tile
    // it covers nothing.
    wall->GetPlanRegion()->SetMaterial(&carpet);
    EXPECT_EQ(ShapeHasMaterialType(wall->GetPlanRegion(), 0), 1);
    EXPECT_EQ(ShapeUsesMaterialType(wall, 0), 0);
    layer->SetMaterial(nullptr);
    EXPECT_EQ(ShapeUsesMaterialType(wall, 0), 1);
    EXPECT_EQ(ShapeUsesMaterialType(room->GetWallAt(0), 0), 0);
}

TEST_F(MaterialTypeTest, TheHubWatchesEachWallsFaceThenItsLayersRegions)
{
    CWallShape* wall = room->GetWallAt(1);
    CWallLayerManager* layers = wall->GetLayerManager();
    layers->SetCount(2);
    layers->FitToWall();
    std::vector<CShape*> expected { wall->GetPlanRegion() };
    for (int l = 0; l < layers->GetCount(); ++l)
        for (int r = 0; r < layers->GetLayerAt(l)->GetPlanRegionCount(); ++r)
            expected.push_back(layers->GetLayerAt(l)->GetPlanRegionAt(r));
    ASSERT_GE(expected.size(), 3u);
    ASSERT_EQ(room->GetWatchedWallPlanRegionCount(1), static_cast<int>(expected.size()));
    for (int i = 0; i < static_cast<int>(expected.size()); ++i)
        EXPECT_EQ(room->GetWatchedWallPlanRegionAt(1, i), expected[i]) << i;
    EXPECT_EQ(room->GetWatchedWallPlanRegionAt(1, static_cast<int>(expected.size())), nullptr);
    EXPECT_EQ(room->GetWatchedWallPlanRegionAt(1, -1), nullptr);
    EXPECT_EQ(room->GetWatchedWallPlanRegionCount(room->GetWallCount()), 0);

    // Listed at once, the same regions in the same order, after what the
    // list held; a wall that is not there lists nothing.
    std::vector<CShape*> listed { room };
    room->ListWatchedWallPlanRegions(1, listed);
    expected.insert(expected.begin(), room);
    EXPECT_EQ(listed, expected);
    for (int outside : { -1, room->GetWallCount() }) {
        room->ListWatchedWallPlanRegions(outside, listed);
        EXPECT_EQ(listed, expected) << outside;
    }
}

class SnapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = GetSystemSetting()->GetMeasurementSystem();
        GetSystemSetting()->SetMeasurementSystem(2);
    }
    void TearDown() override { GetSystemSetting()->SetMeasurementSystem(saved); }
    int saved = 0;
};

TEST_F(SnapTest, EndMovesToTheShownLength)
{
    // 3050 is shown as 1'0" (3048).
    TslPoint end { 3050, 0 };
    SnapSegmentLength(0, 0, end);
    EXPECT_EQ(end, (TslPoint { 3048, 0 }));

    TslPoint up { 500, -2040 };
    SnapSegmentLength(500, 1000, up);
    EXPECT_EQ(up, (TslPoint { 500, -2048 }));

    TslPoint same { 700, 700 };
    SnapSegmentLength(700, 700, same);
    EXPECT_EQ(same, (TslPoint { 700, 700 }));
}

TEST_F(SnapTest, SlantedSegmentKeepsItsDirection)
{
    TslPoint end { 2200, 2200 };
    SnapSegmentLength(0, 0, end);
    EXPECT_NEAR(GetDistance(TslPoint { 0, 0 }, end), 3048.0, 1.5);
    EXPECT_EQ(end.x, end.y);
}

} // namespace
