#include "TslModel/SurfaceTestSupport.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "materials/MaterialDatabase.h"
#include "support/FakeEditHandleHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class FloorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CornerList corners = CornerList::Rect(40000, 30000);
        room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        ASSERT_NE(room, nullptr);
        floor = room->GetFloor();
    }
    void TearDown() override { room->Destroy(); }

    CPolygonShape* MakeHole(int x, int y, int w, int h)
    {
        CornerList corners = CornerList::Rect(w, h);
        return GetShapeFactory()->CreatePolygon(x, y, &corners.list, room, floor, 0);
    }

    double StripArea()
    {
        double area = 0.0;
        for (int b = 0; b < floor->GetBorderCount(); ++b)
            for (int s = 0; s < floor->GetBorderAt(b)->GetStripCount(); ++s)
                area += floor->GetBorderAt(b)->GetStripAt(s)->GetArea();
        return area;
    }

    CMaterialPool link;
    CRoomShape* room = nullptr;
    CFloorShape* floor = nullptr;
};

TEST_F(FloorTest, MitredBorderGivesOneStripPerSideAndShrinksThePlanRegion)
{
    CBorderShape* border = floor->AddBorder(300, 1, 1);
    ASSERT_NE(border, nullptr);
    floor->NotifyChanged();

    ASSERT_EQ(border->GetStripCount(), 4);
    EXPECT_EQ(Ring(border->GetStripAt(0)),
        (std::vector<TslPoint> { { 0, 0 }, { 40000, 0 }, { 39700, 300 }, { 300, 300 } }));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(border->GetStripSide(border->GetStripAt(i)), floor->GetFloorRegion()->GetSideAt(i)) << i;

    CPlanRegionShape* plan = floor->GetPlanRegion();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(Bounds(plan), (TslRect { 300, 300, 39700, 29700 }));
    EXPECT_DOUBLE_EQ(plan->GetArea() + StripArea(), 1.2e9);
}

TEST_F(FloorTest, PlanRegionsTakeTheirLayoutAngleFromTheirContainer)
{
    CBorderShape* border = floor->AddBorder(300, 1, 1);
    floor->NotifyChanged();
    EXPECT_EQ(floor->GetPlanRegion()->GetLayoutAngle(), 0.0);
    room->SetEstimateDirection(0.5);
    floor->SetDirection(8);
    EXPECT_EQ(floor->GetPlanRegion()->GetDirection(), 8);
    EXPECT_DOUBLE_EQ(floor->GetPlanRegion()->GetLayoutAngle(), 0.5);
    // A strip runs along its side: the right-hand side runs down the plan.
    EXPECT_DOUBLE_EQ(border->GetStripAt(1)->GetLayoutAngle(), 0.5 * kTslPi);
    border->SetCutStyle(0);
    floor->NotifyChanged();
    EXPECT_EQ(border->GetStripAt(0)->GetLayoutAngle(), 0.0);
}

// The floor's box is the one gathered from its outline points, with its
// room moved, an arc on a side (bulging out, then too flat to bow) and a
// side left of three.
TEST_F(FloorTest, TheBoxIsTheOneOfTheOutlinePoints)
{
    CRegionShape* outline = floor->GetFloorRegion();
    ASSERT_NE(outline, nullptr);
    const auto expectOwnBox = [&](const char* step) {
        EXPECT_EQ(floor->GetBoundingRect(), floor->CShape::GetBoundingRect()) << step;
    };
    expectOwnBox("made");
    EXPECT_EQ(floor->GetBoundingRect(), (TslRect { 0, 0, 40000, 30000 }));
    room->Offset(-1700, 250);
    expectOwnBox("moved");
    outline->GetSideAt(1)->SetArcHeight(-3000.0);
    expectOwnBox("arc");
    EXPECT_GT(floor->GetBoundingRect().right, 40000 - 1700);
    outline->GetSideAt(1)->SetArcHeight(-0.4);
    expectOwnBox("flat arc");
    outline->RemoveSideAt(0)->Destroy();
    outline->RemoveSideAt(0)->Destroy();
    expectOwnBox("two sides");
}

TEST_F(FloorTest, OutlineHandlesAreTheFloorsChildren)
{
    ASSERT_GT(floor->GetChildCount(), 0);
    CShape* corner = floor->HitTestChild(40000, 30000);
    ASSERT_NE(corner, nullptr);
    EXPECT_NE(corner->GetType(), TSL_SHAPE_ARCSIDEHANDLE);
    EXPECT_EQ(room->GetChildCount(), floor->GetChildCount());
    EXPECT_EQ(floor->HitTestChild(20000, 15000), nullptr);
}

TEST_F(FloorTest, BordersLieOneBeyondTheOtherAndOnlyRoomBordersShrinkTheOutline)
{
    CBorderShape* first = floor->AddBorder(300, 0, 1);
    CBorderShape* second = floor->AddBorder(200, 1, 2);
    CBorderShape* stair = floor->AddBorder(700, 3, 1);
    floor->NotifyChanged();

    EXPECT_EQ(Ring(second->GetStripAt(0)),
        (std::vector<TslPoint> { { 300, 300 }, { 39700, 300 }, { 39500, 500 }, { 500, 500 } }));
    EXPECT_EQ(first->GetStripCount(), 4);
    // A stairway side border on a room floor has no strips and takes no depth.
    EXPECT_EQ(stair->GetStripCount(), 0);
    EXPECT_EQ(Bounds(floor->GetPlanRegion()), (TslRect { 500, 500, 39500, 29500 }));
}

TEST_F(FloorTest, HoleBordersGrowThePlanRegionHoles)
{
    ASSERT_EQ(floor->AddHole(MakeHole(10000, 10000, 4000, 2000)), 1);
    CBorderShape* holesOnly = floor->AddBorder(250, 2, 1);
    floor->NotifyChanged();

    CPlanRegionShape* plan = floor->GetPlanRegion();
    EXPECT_EQ(Bounds(plan), (TslRect { 0, 0, 40000, 30000 }));
    ASSERT_EQ(plan->GetHoleCount(), 1);
    EXPECT_EQ(Bounds(plan->GetHoleAt(0)), (TslRect { 9750, 9750, 14250, 12250 }));
    EXPECT_EQ(holesOnly->GetStripCount(), 4);
}

// A project file may store a hole wound either way; its border ring lies
// around the hole all the same.
struct HoleWindingCase {
    const char* name;
    bool reversed;
};

class HoleWindingTest : public FloorTest, public ::testing::WithParamInterface<HoleWindingCase> { };

TEST_P(HoleWindingTest, HoleBorderRingLiesAroundTheHole)
{
    std::vector<TslPoint> corners { { 0, 0 }, { 4000, 0 }, { 4000, 4000 }, { 0, 4000 } };
    if (GetParam().reversed)
        std::reverse(corners.begin(), corners.end());
    // Side by side, as a file is read: nothing turns the sides round on the
    // way in.
    CPolygonShape* hole = GetShapeFactory()->CreatePolygon(0, 0, nullptr, room, floor, 0);
    for (size_t i = 0; i < corners.size(); ++i) {
        const TslPoint head = corners[i];
        const TslPoint tail = corners[(i + 1) % corners.size()];
        hole->InsertSideAt(hole->GetSideCount(),
            GetShapeFactory()->CreateLine(8000 + head.x, 8000 + head.y, 8000 + tail.x, 8000 + tail.y, 0.0, hole, hole));
    }
    ASSERT_EQ(floor->AddHole(hole), 1);
    CBorderShape* ring = floor->AddBorder(300, 2, 1);
    floor->NotifyChanged();

    ASSERT_EQ(floor->GetPlanRegion()->GetHoleCount(), 1);
    EXPECT_EQ(Bounds(floor->GetPlanRegion()->GetHoleAt(0)), (TslRect { 7700, 7700, 12300, 12300 }));
    ASSERT_EQ(ring->GetStripCount(), 4);
    TslRect strips = Bounds(ring->GetStripAt(0));
    for (int i = 1; i < ring->GetStripCount(); ++i) {
        const TslRect r = Bounds(ring->GetStripAt(i));
        strips = { std::min(strips.left, r.left), std::min(strips.top, r.top), std::max(strips.right, r.right),
            std::max(strips.bottom, r.bottom) };
    }
    EXPECT_EQ(strips, (TslRect { 7700, 7700, 12300, 12300 }));
}

INSTANTIATE_TEST_SUITE_P(, HoleWindingTest,
    ::testing::Values(HoleWindingCase { "AsDrawn", false }, HoleWindingCase { "Reversed", true }),
    [](const ::testing::TestParamInfo<HoleWindingCase>& info) { return std::string(info.param.name); });

TEST_F(FloorTest, HolesMustLieWhollyInsideAndAreHandedBackWithoutRebuild)
{
    CPolygonShape* straddling = MakeHole(39000, 1000, 2000, 2000);
    EXPECT_EQ(floor->AddHole(straddling), 0);
    EXPECT_EQ(floor->GetHoleCount(), 0);
    straddling->Destroy();
    EXPECT_EQ(floor->AddHole(nullptr), 0);

    CPolygonShape* inside = MakeHole(1000, 1000, 2000, 2000);
    ASSERT_EQ(floor->AddHole(inside), 1);
    EXPECT_EQ(floor->AddHole(inside), 1);
    EXPECT_EQ(floor->GetHoleCount(), 1);
    EXPECT_EQ(floor->GetPlanRegion()->GetHoleCount(), 1);
    // A point in the hole hits nothing of the floor.
    EXPECT_EQ(floor->HitTest(2000, 2000), nullptr);
    EXPECT_NE(floor->HitTest(5000, 5000), nullptr);

    EXPECT_EQ(floor->RemoveHoleAt(0), inside);
    EXPECT_EQ(floor->GetPlanRegion()->GetHoleCount(), 1);
    inside->Destroy();
}

TEST_F(FloorTest, MirrorMovesTheFloorAndMirrorsItsParts)
{
    room->Offset(400, 0);
    floor->AddBorder(300, 1, 1);
    floor->NotifyChanged();
    floor->MirrorX(1000, 0);

    EXPECT_EQ(floor->GetAbsolutePosition().x, 1600);
    EXPECT_EQ(Bounds(floor->GetFloorRegion()), (TslRect { -38400, 0, 1600, 30000 }));
    EXPECT_EQ(Bounds(floor->GetPlanRegion()), (TslRect { -38100, 300, 1300, 29700 }));
    EXPECT_EQ(Bounds(floor->GetBorderAt(0)), (TslRect { -38400, 0, 1600, 30000 }));
    EXPECT_EQ(floor->Clone(nullptr, nullptr), nullptr);
}

TEST_F(FloorTest, TheFloorGivesUpItsBordersAndTheirMaterials)
{
    CMaterial& carpet = link.Make();
    CBorderShape* border = floor->AddBorder(300, 1, 1);
    border->SetMaterial(&carpet);
    floor->SetMaterial(&carpet);
    floor->NotifyChanged();
    EXPECT_EQ(carpet.GetUseCount(), 2);

    EXPECT_EQ(floor->RemoveBorder(border), 1);
    EXPECT_EQ(carpet.GetUseCount(), 1);
    EXPECT_EQ(floor->GetBorderCount(), 0);
    EXPECT_EQ(Bounds(floor->GetPlanRegion()), (TslRect { 0, 0, 40000, 30000 }));
    EXPECT_EQ(floor->RemoveBorderAt(0), 0);

    floor->AddBorder(300, 1, 1)->SetMaterial(&carpet);
    EXPECT_EQ(carpet.GetUseCount(), 2);
    room->Destroy();
    EXPECT_EQ(carpet.GetUseCount(), 0);
    CornerList corners = CornerList::Rect(100, 100);
    room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
}

TEST_F(FloorTest, NewFloorTakesTheCurrentMaterialAndGivesItsUseBack)
{
    CMaterialDatabase* database = GetMaterialDatabase();
    auto* vinyl = new CMaterial();
    vinyl->SetType(1);
    ASSERT_TRUE(database->Add(vinyl));
    const int previous = database->GetCurrentIndex();
    database->SetCurrentIndex(database->IndexOf(vinyl));
    CornerList corners = CornerList::Rect(1000, 1000);
    CRoomShape* other = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    database->SetCurrentIndex(previous);

    EXPECT_EQ(other->GetFloor()->GetMaterial(), vinyl);
    EXPECT_EQ(other->GetFloor()->GetPlanRegion()->GetMaterial(), vinyl);
    EXPECT_EQ(vinyl->GetUseCount(), 1);
    other->Destroy();
    EXPECT_EQ(vinyl->GetUseCount(), 0);
    EXPECT_TRUE(database->Remove(vinyl));
}

struct HandleSearchCase {
    const char* name;
    int editMode;
    TslPoint at;
    // -1: nothing found.
    int expectedType;
};

class FloorHandleSearchTest : public FloorTest, public ::testing::WithParamInterface<HandleSearchCase> { };

TEST_P(FloorHandleSearchTest, TheEditorsModeDecidesWhetherArcSideHandlesAnswer)
{
    const HandleSearchCase& c = GetParam();
    FakeEditHandleHost host;
    host.editMode = c.editMode;
    CShape* found = floor->HitTestChild(c.at.x, c.at.y);
    if (c.expectedType < 0) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetType(), c.expectedType);
    }
}

// The middle of the top side holds both a side handle and the side's
// arc-side handle; a corner holds no arc-side handle.
INSTANTIATE_TEST_SUITE_P(Floor, FloorHandleSearchTest,
    ::testing::Values(
        HandleSearchCase { "ArcWallModeAtASideMiddle", 100, { 20000, 0 }, TSL_SHAPE_ARCSIDEHANDLE },
        HandleSearchCase { "ArcWallModeAtACorner", 100, { 40000, 30000 }, -1 },
        HandleSearchCase { "PlainModeAtASideMiddle", 0, { 20000, 0 }, TSL_SHAPE_POINTHANDLE },
        HandleSearchCase { "OtherModeAtASideMiddle", 7, { 20000, 0 }, TSL_SHAPE_POINTHANDLE }),
    [](const ::testing::TestParamInfo<HandleSearchCase>& info) { return std::string(info.param.name); });

// The model holds room parts the user picked (the selection) and the regions
// of the material it last listed; a floor rebuild destroys its strips, so
// both must have let go of them first.
class FloorInModelTest : public FloorTest {
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        model = GetModelManager();
        model->SetCurrentLayerObject(model->AddLayer("Main Floor", 1, 1));
        model->AddRoom(room);
        border = floor->AddBorder(300, 1, 1);
        border->SetMaterial(&carpet);
        floor->NotifyChanged();
    }
    void TearDown() override
    {
        model->RemoveRoom(room);
        model->ClearModel();
        FloorTest::TearDown();
    }

    // The left strip, as the editor gets it from the model's hit test.
    CShape* PickLeftStrip()
    {
        CShape* strip = model->HitTest(nullptr, 100, 15000);
        if (strip != nullptr && strip->GetParent() == border)
            model->Select(strip);
        return strip;
    }

    CMaterial& carpet = link.Make();
    CModelManager* model = nullptr;
    CBorderShape* border = nullptr;
};

TEST_F(FloorInModelTest, ARebuildTakesTheOldStripsOutOfTheSelectionAndTheRegionList)
{
    CShape* strip = PickLeftStrip();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->GetParent(), border);
    CObjectList* regions = model->GetRegionsOfMaterial(&carpet);
    ASSERT_EQ(regions->GetCount(), 4);
    EXPECT_EQ(model->GetOwnerShapeCount(room), 5);
    EXPECT_EQ(model->GetOwnerShapeAt(room, 0), strip);

    floor->NotifyChanged();

    EXPECT_EQ(model->GetSelectionCount(), 0);
    EXPECT_EQ(regions->GetCount(), 0);
    EXPECT_EQ(model->GetOwnerShapeCount(room), 0);
    EXPECT_EQ(border->GetStripCount(), 4);
}

TEST_F(FloorInModelTest, OtherSelectedShapesStayWhenTheStripsLeave)
{
    CShape* label = room->GetLabel();
    ASSERT_NE(label, nullptr);
    model->Select(label);
    ASSERT_NE(PickLeftStrip(), nullptr);
    model->GetRegionsOfMaterial(&carpet);

    floor->NotifyChanged();

    ASSERT_EQ(model->GetSelectionCount(), 1);
    EXPECT_EQ(model->GetSelectedAt(0), label);
}

TEST_F(FloorInModelTest, RemovingTheBorderOrTheRoomLeavesNoStripInTheModel)
{
    ASSERT_NE(PickLeftStrip(), nullptr);
    model->GetRegionsOfMaterial(&carpet);
    EXPECT_EQ(floor->RemoveBorder(border), 1);
    EXPECT_EQ(model->GetSelectionCount(), 0);
    EXPECT_EQ(model->GetOwnerShapeCount(room), 0);

    border = floor->AddBorder(300, 1, 1);
    floor->NotifyChanged();
    ASSERT_NE(PickLeftStrip(), nullptr);
    model->RemoveRoom(room);
    room->Destroy();
    EXPECT_EQ(model->GetSelection()->GetCount(), 0);
    CornerList corners = CornerList::Rect(100, 100);
    room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
}

} // namespace
