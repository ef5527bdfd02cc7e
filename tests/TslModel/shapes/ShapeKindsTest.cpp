#include "TslModel/PlanRegionTestSupport.h"
#include "TslModel/SurfaceTestSupport.h"
#include "TslModel/TestShapes.h"

#include "TslModel/plan/BackgroundImage.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/estimate/ModelLayoutLink.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeQueries.h"
#include "TslModel/plan/StairwayFloorShape.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
    EXPECT_EQ(AsRoom(room), room);
    EXPECT_EQ(AsRoom(wall), nullptr);
    EXPECT_EQ(AsRoom(nullptr), nullptr);
    EXPECT_EQ(AsWall(wall), wall);
    EXPECT_EQ(AsWall(layer), nullptr);
    EXPECT_EQ(AsWallLayer(layer), layer);
    EXPECT_EQ(AsWallLayer(wall), nullptr);
    EXPECT_EQ(AsCeiling(room->GetCeiling()), room->GetCeiling());
    EXPECT_EQ(AsCeiling(floor), nullptr);
    auto* image = new CBackgroundImage();
    EXPECT_EQ(AsBackgroundImage(image), image);
    EXPECT_EQ(AsBackgroundImage(wall), nullptr);
    EXPECT_EQ(AsBackgroundImage(nullptr), nullptr);
    image->Destroy();
    layer->Destroy();

    // A shape that only carries a kind's id is never cast to the kind.
    for (const int type : { 26, 29, 31 }) {
        CTestShape impostor(type);
        EXPECT_EQ(AsRoom(&impostor), nullptr) << type;
    }
    CTestShape wallId(14);
    CTestShape ceilingId(17);
    CTestShape layerId(35);
    CTestShape imageId(34);
    EXPECT_EQ(AsWall(&wallId), nullptr);
    EXPECT_EQ(AsCeiling(&ceilingId), nullptr);
    EXPECT_EQ(AsWallLayer(&layerId), nullptr);
    EXPECT_EQ(AsBackgroundImage(&imageId), nullptr);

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

// The containers of plan regions, each asked alike for its region, its
// direction code and its free angle.
enum class Holder { kFloor, kHallwayFloor, kCeiling, kBorder, kWallFace, kWallLayer };

class LayoutAngleRoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        CornerList corners = CornerList::Rect(10000, 8000);
        room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        CornerList hallCorners = CornerList::Rect(10000, 8000);
        hallway = new CRoomShape(0, 0, &hallCorners.list, nullptr, 27);
        border = room->GetFloor()->AddBorder(500, 1, 1);
        room->GetFloor()->NotifyChanged();
        // Side 1 runs down the plan from (10000, 0): a quarter turn.
        wall = room->GetWallAt(1);
    }
    void TearDown() override
    {
        hallway->Destroy();
        room->Destroy();
    }

    CWallLayer* Layer() { return wall->GetLayerManager()->GetLayerAt(0); }

    CPlanRegionShape* RegionOf(Holder holder)
    {
        switch (holder) {
        case Holder::kFloor:
            return room->GetFloor()->GetPlanRegion();
        case Holder::kHallwayFloor:
            return hallway->GetFloor()->GetPlanRegion();
        case Holder::kCeiling:
            return room->GetCeiling()->GetPlanRegion();
        case Holder::kBorder:
            for (int i = 0; i < border->GetStripCount(); ++i)
                if (border->GetStripSide(border->GetStripAt(i)) == wall->GetBaseSide())
                    return border->GetStripAt(i);
            return nullptr;
        case Holder::kWallFace:
            return wall->GetPlanRegion();
        case Holder::kWallLayer:
            return Layer()->GetPlanRegionAt(0);
        }
        return nullptr;
    }

    // A wall keeps no code of its own: its face does.
    void SetHolderDirection(Holder holder, int code)
    {
        switch (holder) {
        case Holder::kFloor:
            room->GetFloor()->SetDirection(code);
            break;
        case Holder::kHallwayFloor:
            hallway->GetFloor()->SetDirection(code);
            break;
        case Holder::kCeiling:
            room->GetCeiling()->SetDirection(code);
            break;
        case Holder::kBorder:
            border->SetDirection(code);
            break;
        case Holder::kWallFace:
            wall->GetPlanRegion()->SetDirection(code);
            break;
        case Holder::kWallLayer:
            Layer()->SetDirection(code);
            break;
        }
    }

    void SetFreeAngle(double angle)
    {
        room->SetEstimateDirection(angle);
        hallway->SetEstimateDirection(angle);
        room->GetCeiling()->SetEstimateDirection(angle);
        Layer()->SetEstimationDirection(angle);
    }

    CMaterialPool pool;
    CRoomShape* room = nullptr;
    CRoomShape* hallway = nullptr;
    CBorderShape* border = nullptr;
    CWallShape* wall = nullptr;
};

struct LayoutAngleCase {
    const char* name;
    Holder holder;
    int code;
    // The frame's angle is the side's (a quarter turn) times `sides` plus
    // the free angle times `frees`.
    int sides;
    int frees;
};

class LayoutAngleTest : public LayoutAngleRoom, public ::testing::WithParamInterface<LayoutAngleCase> { };

TEST_P(LayoutAngleTest, FrameAndEstimateTurnByOneAngleOppositeWays)
{
    constexpr double kFree = 0.3;
    const LayoutAngleCase& c = GetParam();
    SetFreeAngle(kFree);
    SetHolderDirection(c.holder, c.code);
    CPlanRegionShape* region = RegionOf(c.holder);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->GetDirection(), c.code);

    const double frame = c.sides * (std::numbers::pi / 2) + c.frees * kFree;
    EXPECT_DOUBLE_EQ(region->GetLayoutAngle(), frame);
    EXPECT_DOUBLE_EQ(GetLayoutAngle(region), -frame);
    // The roll estimate turns its pieces by the same angle.
    CModelLayoutLink link;
    EXPECT_DOUBLE_EQ(link.GetLayoutAngle(region), -frame);
}

INSTANTIATE_TEST_SUITE_P(Holders, LayoutAngleTest,
    ::testing::Values(LayoutAngleCase { "FloorFixed", Holder::kFloor, 3, 0, 0 },
        LayoutAngleCase { "FloorFree", Holder::kFloor, 8, 0, 1 },
        LayoutAngleCase { "HallwayFloorFree", Holder::kHallwayFloor, 8, 0, 1 },
        LayoutAngleCase { "CeilingFixed", Holder::kCeiling, 1, 0, 0 },
        LayoutAngleCase { "CeilingFree", Holder::kCeiling, 8, 0, 1 },
        LayoutAngleCase { "BorderAcross", Holder::kBorder, 0, 1, 0 },
        LayoutAngleCase { "BorderAlong", Holder::kBorder, 1, 1, 0 },
        LayoutAngleCase { "WallFaceFixed", Holder::kWallFace, 1, 1, 0 },
        LayoutAngleCase { "WallFaceFree", Holder::kWallFace, 8, 1, 0 },
        LayoutAngleCase { "WallLayerFixed", Holder::kWallLayer, 1, 1, 0 },
        LayoutAngleCase { "WallLayerFree", Holder::kWallLayer, 8, 1, 1 }),
    [](const ::testing::TestParamInfo<LayoutAngleCase>& info) { return std::string(info.param.name); });

struct HandedCodeCase {
    const char* name;
    Holder holder;
    int before;
    // What the region has after being handed code 3.
    int after;
};

class HandedCodeTest : public LayoutAngleRoom, public ::testing::WithParamInterface<HandedCodeCase> { };

TEST_P(HandedCodeTest, ARegionHandsItsCodeToItsHolderWhichMayKeepAFreeAngle)
{
    const HandedCodeCase& c = GetParam();
    SetHolderDirection(c.holder, c.before);
    CPlanRegionShape* region = RegionOf(c.holder);
    ASSERT_NE(region, nullptr);
    region->SetDirection(3);
    EXPECT_EQ(region->GetDirection(), c.after);
    switch (c.holder) {
    case Holder::kFloor:
        EXPECT_EQ(room->GetFloor()->GetDirection(), c.after);
        break;
    case Holder::kCeiling:
        EXPECT_EQ(room->GetCeiling()->GetDirection(), c.after);
        break;
    case Holder::kBorder:
        EXPECT_EQ(border->GetDirection(), c.after);
        break;
    case Holder::kWallLayer:
        EXPECT_EQ(Layer()->GetDirection(), c.after);
        break;
    default:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Holders, HandedCodeTest,
    ::testing::Values(HandedCodeCase { "Floor", Holder::kFloor, 1, 3 },
        HandedCodeCase { "FloorKeepsFree", Holder::kFloor, 8, 8 },
        HandedCodeCase { "Ceiling", Holder::kCeiling, 1, 3 },
        HandedCodeCase { "CeilingKeepsFree", Holder::kCeiling, 8, 8 },
        HandedCodeCase { "BorderTakesAnyCode", Holder::kBorder, 8, 3 },
        HandedCodeCase { "WallFaceKeepsItsOwn", Holder::kWallFace, 8, 3 },
        HandedCodeCase { "WallLayer", Holder::kWallLayer, 1, 3 },
        HandedCodeCase { "WallLayerKeepsFree", Holder::kWallLayer, 8, 8 }),
    [](const ::testing::TestParamInfo<HandedCodeCase>& info) { return std::string(info.param.name); });

// The bounding rectangle of the shape's outline turned about the origin.
TslRect TurnedBounds(CShape* shape, double angle)
{
    std::vector<TslPoint> points = OutlineOf(shape);
    RotatePointsByAngle(0, 0, angle, points.data(), static_cast<int>(points.size()));
    return BoundsOfPoints(points.data(), static_cast<int>(points.size()));
}

bool NearlyEqual(const TslRect& a, const TslRect& b)
{
    constexpr int kSlack = 3;
    return std::abs(a.left - b.left) <= kSlack && std::abs(a.top - b.top) <= kSlack
        && std::abs(a.right - b.right) <= kSlack && std::abs(a.bottom - b.bottom) <= kSlack;
}

TEST(LayoutAngleRule, ARoomTurnedAndLaidAtItsTurnIsCutLikeTheRoomUnturned)
{
    constexpr double kTurn = 0.3;
    CEstimateState estimate(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    auto makeRoom = [&](double turn) {
        CornerList corners = CornerList::Rect(60000, 50000);
        CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        if (turn != 0.0)
            room->Rotate(turn, 0, 0);
        room->SetEstimateDirection(turn);
        room->GetFloor()->GetPlanRegion()->SetMaterial(&carpet);
        room->GetFloor()->SetDirection(turn != 0.0 ? 8 : 1);
        return room;
    };
    CRoomShape* square = makeRoom(0.0);
    CRoomShape* turned = makeRoom(kTurn);
    CPlanRegionShape* plain = square->GetFloor()->GetPlanRegion();
    CPlanRegionShape* laid = turned->GetFloor()->GetPlanRegion();
    ASSERT_EQ(CutRects(plain),
        (std::vector<TslRect> {
            { 0, 0, 60000, 36576 }, { 0, 36576, 30001, 50000 }, { 30001, 36576, 60000, 50000 } }));

    // Turned by the estimate's angle, as the roll diagram lays them, the
    // cuts of the turned room are the plain room's.
    const double angle = CModelLayoutLink().GetLayoutAngle(laid);
    ASSERT_EQ(laid->TransformCuts(0, 0.0, 0, 0, 0, 0), plain->TransformCuts(0, 0.0, 0, 0, 0, 0));
    for (const TslRect& expected : CutRects(plain)) {
        bool found = false;
        for (int i = 0; i < laid->TransformCuts(0, 0.0, 0, 0, 0, 0); ++i)
            found = found || NearlyEqual(TurnedBounds(laid->GetCutAt(i), angle), expected);
        EXPECT_TRUE(found) << expected.left << "," << expected.top << " " << expected.right << ","
                           << expected.bottom;
    }
    turned->Destroy();
    square->Destroy();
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
