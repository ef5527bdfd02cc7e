#include "RegionTestSupport.h"
#include "SurfaceTestSupport.h"
#include "TestShapes.h"

#include "TslModel/BorderShape.h"
#include "TslModel/CeilingShape.h"
#include "TslModel/FloorShape.h"
#include "TslModel/GeometryBasics.h"
#include "TslModel/LineShape.h"
#include "TslModel/PlanRegionShape.h"
#include "TslModel/RoomShape.h"
#include "TslModel/ShapeKinds.h"
#include "TslModel/ShapeQueries.h"
#include "TslModel/StairwayFloorShape.h"
#include "TslModel/StairwayShape.h"
#include "TslModel/WallLayer.h"
#include "TslModel/WallLayerManager.h"
#include "TslModel/WallShape.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(ShapeKindsTest, RoomKindsAreTheIdsFrom26To31)
{
    EXPECT_FALSE(IsRoomKindType(25));
    EXPECT_TRUE(IsRoomKindType(26));
    EXPECT_TRUE(IsRoomKindType(31));
    EXPECT_FALSE(IsRoomKindType(32));
}

// A real room of 10000 x 8000 with its floor, walls and ceiling.
class ShapeKindsRoomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CornerList corners = CornerList::Rect(10000, 8000);
        room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        floor = room->GetFloor();
        // The new floor takes whatever material is current; start bare.
        floor->GetPlanRegion()->SetMaterial(nullptr);
    }
    void TearDown() override { room->Destroy(); }

    CMaterialPool pool;
    CRoomShape* room = nullptr;
    CFloorShape* floor = nullptr;
};

TEST_F(ShapeKindsRoomTest, DownCastsAnswerOnlyTheirOwnKind)
{
    CWallShape* wall = room->GetWallAt(0);
    ASSERT_NE(wall, nullptr);
    CWallLayer* layer = new CWallLayer(nullptr, wall);
    CTestShape impostor(14);
    EXPECT_EQ(AsRoom(room), room);
    EXPECT_EQ(AsRoom(wall), nullptr);
    EXPECT_EQ(AsRoom(nullptr), nullptr);
    EXPECT_EQ(AsWall(wall), wall);
    EXPECT_EQ(AsWall(layer), nullptr);
    // The id decides: the estimator's link-level shapes rely on it.
    EXPECT_EQ(AsWall(&impostor), &impostor);
    EXPECT_EQ(AsWallLayer(layer), layer);
    EXPECT_EQ(AsWallLayer(wall), nullptr);
    EXPECT_EQ(AsCeiling(room->GetCeiling()), room->GetCeiling());
    EXPECT_EQ(AsCeiling(floor), nullptr);
    layer->Destroy();

    CStairwayShape* stairway = GetShapeFactory()->CreateStairway(0, 0, 2794, 9144, 1778, 3);
    ASSERT_NE(stairway, nullptr);
    EXPECT_EQ(AsRoom(stairway), stairway);
    stairway->Destroy();
}

TEST_F(ShapeKindsRoomTest, MaterialTypeIsFoundOnTheFloorItsBorderStripsAndTheCeiling)
{
    CMaterial& tile = pool.Make(2);
    CMaterial& carpet = pool.Make(0);
    CMaterial& vinyl = pool.Make(1);
    EXPECT_FALSE(RoomUsesMaterialType(room, 0));
    EXPECT_FALSE(RoomUsesMaterialType(nullptr, 0));
    EXPECT_FALSE(ShapeHasMaterialType(nullptr, 0));
    EXPECT_FALSE(ShapeHasMaterialType(floor->GetPlanRegion(), 0));

    floor->GetPlanRegion()->SetMaterial(&tile);
    EXPECT_TRUE(ShapeHasMaterialType(floor->GetPlanRegion(), 2));
    EXPECT_TRUE(RoomUsesMaterialType(room, 2));
    EXPECT_FALSE(RoomUsesMaterialType(room, 0));

    // The only carpet lies in a strip of a border along the outline.
    CBorderShape* border = floor->AddBorder(500, 1, 1);
    floor->NotifyChanged();
    ASSERT_GE(border->GetStripCount(), 2);
    floor->GetPlanRegion()->SetMaterial(&tile);
    for (int i = 0; i < border->GetStripCount(); ++i)
        border->GetStripAt(i)->SetMaterial(nullptr);
    border->GetStripAt(border->GetStripCount() - 1)->SetMaterial(&carpet);
    EXPECT_TRUE(RoomUsesMaterialType(room, 0));
    EXPECT_FALSE(RoomUsesMaterialType(room, 1));

    CCeilingShape* ceiling = room->GetCeiling();
    ASSERT_NE(ceiling, nullptr);
    ASSERT_NE(ceiling->GetPlanRegion(), nullptr);
    ceiling->GetPlanRegion()->SetMaterial(&vinyl);
    EXPECT_TRUE(RoomUsesMaterialType(room, 1));
    // A shape that is no room uses nothing, whatever it carries.
    EXPECT_FALSE(RoomUsesMaterialType(floor->GetPlanRegion(), 2));
}

TEST_F(ShapeKindsRoomTest, FloorRegionsTakeTheRoomsFreeAngleOnlyForTheOtherDirection)
{
    room->SetEstimateDirection(0.75);
    floor->SetDirection(3);
    EXPECT_EQ(GetLayoutAngle(floor->GetPlanRegion()), 0.0);
    floor->SetDirection(8);
    EXPECT_DOUBLE_EQ(GetLayoutAngle(floor->GetPlanRegion()), -room->GetEstimateDirection());
    EXPECT_EQ(GetLayoutAngle(nullptr), 0.0);

    CCeilingShape* ceiling = room->GetCeiling();
    ASSERT_NE(ceiling, nullptr);
    ceiling->SetEstimateDirection(0.5);
    ceiling->SetDirection(1);
    EXPECT_EQ(GetLayoutAngle(ceiling->GetPlanRegion()), 0.0);
    ceiling->SetDirection(8);
    EXPECT_DOUBLE_EQ(GetLayoutAngle(ceiling->GetPlanRegion()), -ceiling->GetEstimateDirection());
}

TEST_F(ShapeKindsRoomTest, BorderStripsFollowTheirSideAndARingHasNoAngle)
{
    CBorderShape* ring = floor->AddBorder(500, 1, 0);
    floor->NotifyChanged();
    ASSERT_EQ(ring->GetStripCount(), 1);
    EXPECT_EQ(GetLayoutAngle(ring->GetStripAt(0)), 0.0);
    floor->RemoveBorder(ring);

    CBorderShape* mitred = floor->AddBorder(500, 1, 1);
    floor->NotifyChanged();
    ASSERT_GE(mitred->GetStripCount(), 1);
    int followed = 0;
    for (int i = 0; i < mitred->GetStripCount(); ++i) {
        CPlanRegionShape* strip = mitred->GetStripAt(i);
        CLineShape* side = mitred->GetStripSide(strip);
        if (side == nullptr)
            continue;
        EXPECT_DOUBLE_EQ(GetLayoutAngle(strip), -GetVectorAngle(side->GetHead(), side->GetTail())) << i;
        followed += side->GetHead().x != side->GetTail().x ? 0 : 1;
    }
    // The upright sides turn their strips; a zero angle would pass unseen.
    EXPECT_GE(followed, 2);
}

TEST(ShapeKindsTest, StairwayRegionsTakeMinusTheStairwaysAngle)
{
    CMaterialPool pool;
    CStairwayShape* stairway = GetShapeFactory()->CreateStairway(0, 0, 2794, 9144, 1778, 3);
    ASSERT_NE(stairway, nullptr);
    stairway->RotateAboutCentre(std::numbers::pi / 2);
    CStairwayFloorShape* floor = stairway->GetStairFloor();
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(stairway->GetAngle(), 0.0);
    CPlanRegionShape* region = floor->GetPlanRegion();
    ASSERT_NE(region, nullptr);
    ASSERT_EQ(region->GetParent(), floor);
    EXPECT_DOUBLE_EQ(GetLayoutAngle(region), -stairway->GetAngle());
    stairway->Destroy();
}

TEST_F(ShapeKindsRoomTest, WallLayerRegionsTurnByTheWallLessTheirFreeAngle)
{
    CWallShape* wall = room->GetWallAt(1);
    ASSERT_NE(wall, nullptr);
    CLineShape* side = wall->GetBaseSide();
    ASSERT_NE(side, nullptr);
    const double wallDirection = GetVectorAngle(side->GetHead(), side->GetTail());
    ASSERT_NE(wallDirection, 0.0);
    CWallLayer* layer = new CWallLayer(nullptr, wall);
    CPolygonShape* band = MakePolygon({ { 0, 0 }, { 8000, 0 }, { 8000, 3000 }, { 0, 3000 } });
    layer->SetShape(band);
    band->Destroy();
    ASSERT_EQ(layer->GetPlanRegionCount(), 1);
    CPlanRegionShape* region = layer->GetPlanRegionAt(0);

    layer->SetDirection(1);
    EXPECT_DOUBLE_EQ(GetLayoutAngle(region), -wallDirection);
    // A free angle equal to minus the wall's direction lays the layer square.
    layer->SetDirection(8);
    layer->SetEstimationDirection(-wallDirection);
    EXPECT_DOUBLE_EQ(GetLayoutAngle(region), 0.0);
    layer->SetEstimationDirection(0.25);
    EXPECT_DOUBLE_EQ(GetLayoutAngle(region), -wallDirection - 0.25);
    layer->Destroy();
}

TEST_F(ShapeKindsRoomTest, AWallsFaceAndItsLayersTurnByMinusItsSide)
{
    CWallShape* wall = room->GetWallAt(1);
    CLineShape* side = wall->GetBaseSide();
    const double expected = -GetVectorAngle(side->GetHead(), side->GetTail());
    ASSERT_NE(wall->GetPlanRegion(), nullptr);
    ASSERT_EQ(wall->GetPlanRegion()->GetParent(), wall);
    EXPECT_DOUBLE_EQ(GetLayoutAngle(wall->GetPlanRegion()), expected);
    ASSERT_NE(wall->GetLayerManager(), nullptr);
    CWallLayer* layer = wall->GetLayerManager()->GetLayerAt(0);
    ASSERT_NE(layer, nullptr);
    ASSERT_GT(layer->GetPlanRegionCount(), 0);
    EXPECT_DOUBLE_EQ(GetLayoutAngle(layer->GetPlanRegionAt(0)), expected);
}

TEST_F(ShapeKindsRoomTest, AWallsOwnRegionTurnsByMinusItsSide)
{
    // Walls lay out over the regions of their layers; a region held by the
    // wall itself still turns with the wall.
    CWallShape* wall = room->GetWallAt(1);
    CLineShape* side = wall->GetBaseSide();
    CPolygonShape* outline = MakePolygon({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } });
    CPlanRegionShape* region = GetShapeFactory()->CreatePlanRegion(outline, room, wall);
    outline->Destroy();
    ASSERT_NE(region, nullptr);
    EXPECT_DOUBLE_EQ(GetLayoutAngle(region), -GetVectorAngle(side->GetHead(), side->GetTail()));
    region->Destroy();
}

TEST(ShapeKindsTest, SurfacesAreWallsCeilingsPlanRegionsAndWallSections)
{
    for (const int type : { 14, 17, 9, 6 }) {
        CTestShape shape(type);
        EXPECT_TRUE(IsSurfaceType(&shape)) << type;
    }
    CTestShape floor(15);
    EXPECT_FALSE(IsSurfaceType(&floor));
    EXPECT_FALSE(IsSurfaceType(nullptr));
}

TEST(ShapeKindsTest, AxisAlignedRectanglesAreFoundEitherWayRound)
{
    TslRect rect;
    CPolygonShape* forward = MakePolygon({ { 0, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 } });
    ASSERT_TRUE(IsAxisAlignedRectangle(forward, rect));
    EXPECT_EQ(rect.right, 100);
    EXPECT_EQ(rect.bottom, 50);
    forward->GetSideAt(1)->SetArcHeight(20.0);
    EXPECT_FALSE(IsAxisAlignedRectangle(forward, rect));
    forward->Destroy();

    CPolygonShape* backward = MakePolygon({ { 0, 50 }, { 100, 50 }, { 100, 0 }, { 0, 0 } });
    EXPECT_TRUE(IsAxisAlignedRectangle(backward, rect));
    backward->Destroy();
    CPolygonShape* turned = MakePolygon({ { 50, 0 }, { 100, 50 }, { 50, 100 }, { 0, 50 } });
    EXPECT_FALSE(IsAxisAlignedRectangle(turned, rect));
    turned->Destroy();
    CPolygonShape* five = MakePolygon({ { 0, 0 }, { 50, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 } });
    EXPECT_FALSE(IsAxisAlignedRectangle(five, rect));
    five->Destroy();
    EXPECT_FALSE(IsAxisAlignedRectangle(nullptr, rect));
}

} // namespace
