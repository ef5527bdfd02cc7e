#include "SurfaceTestSupport.h"

#include "TslModel/BorderShape.h"
#include "TslModel/CeilingShape.h"
#include "TslModel/FloorShape.h"
#include "TslModel/GeometryBasics.h"
#include "TslModel/PlanRegionShape.h"
#include "TslModel/RoomShape.h"
#include "TslModel/ShapeQueries.h"
#include "TslModel/WallLayer.h"
#include "TslModel/WallShape.h"
#include "core/SystemSetting.h"

#include <gtest/gtest.h>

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
