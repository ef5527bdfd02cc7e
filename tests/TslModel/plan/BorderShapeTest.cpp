#include "TslModel/SurfaceTestSupport.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/OutlineOffset.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomShape.h"

#include <gtest/gtest.h>

namespace {

class BorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CornerList corners = CornerList::Rect(10000, 8000);
        room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        floor = room->GetFloor();
    }
    void TearDown() override { room->Destroy(); }

    CMaterialPool link;
    CRoomShape* room = nullptr;
    CFloorShape* floor = nullptr;
};

TEST_F(BorderTest, NoMitreCutGivesOneRingWithTheInnerOutlineAsHole)
{
    CBorderShape* border = floor->AddBorder(500, 1, 0);
    floor->NotifyChanged();
    ASSERT_EQ(border->GetStripCount(), 1);
    CPlanRegionShape* ring = border->GetStripAt(0);
    EXPECT_EQ(Bounds(ring), (TslRect { 0, 0, 10000, 8000 }));
    ASSERT_EQ(ring->GetHoleCount(), 1);
    EXPECT_EQ(Bounds(ring->GetHoleAt(0)), (TslRect { 500, 500, 9500, 7500 }));
    EXPECT_EQ(border->GetStripSide(ring), nullptr);
}

TEST_F(BorderTest, InsertedCornerSideGivesAThreeSidedPieceAndHoldsTheFirstMapBack)
{
    CBorderShape border(1, 1, 1, 300, nullptr, nullptr);
    CObjectList outer;
    CObjectList inner;
    BuildOffsetSideMap(floor->GetFloorRegion(), 0, &outer);
    BuildOffsetSideMap(floor->GetFloorRegion(), 300, &inner);
    // A corner side that the offsetting inserted after the first side.
    auto* corner = new SideMapEntry;
    corner->pSideDes = GetShapeFactory()->CreateLine(9700, 300, 9700, 300, 0.0, nullptr, nullptr);
    inner.InsertAt(corner, 1);

    BuildBorderStrips(&border, &outer, &inner, nullptr);
    ASSERT_EQ(border.GetStripCount(), 5);
    EXPECT_EQ(border.GetStripAt(1)->GetSideCount(), 3);
    EXPECT_EQ(border.GetStripSide(border.GetStripAt(1)), nullptr);
    // The first map did not advance for the corner: strip 2 pairs side 1.
    EXPECT_EQ(border.GetStripSide(border.GetStripAt(2)), floor->GetFloorRegion()->GetSideAt(1));
    DeleteSideMap(&inner);
    DeleteSideMap(&outer);
}

TEST_F(BorderTest, AnArcSideKeepsItsArcOnTheOuterEdgeAndTheInnerRunsBack)
{
    CBorderShape border(1, 1, 1, 300, nullptr, nullptr);
    CLineShape* source = GetShapeFactory()->CreateLine(0, 0, 10000, 0, -800.0, nullptr, nullptr);
    auto* outerSide = new SideMapEntry;
    outerSide->pSideScr = source;
    outerSide->pSideDes = GetShapeFactory()->CreateLine(0, 0, 10000, 0, -800.0, nullptr, nullptr);
    auto* innerSide = new SideMapEntry;
    innerSide->pSideScr = source;
    innerSide->pSideDes = GetShapeFactory()->CreateLine(300, 300, 9700, 300, -700.0, nullptr, nullptr);
    CObjectList outer;
    CObjectList inner;
    outer.Add(outerSide);
    inner.Add(innerSide);

    BuildBorderStrips(&border, &outer, &inner, nullptr);
    ASSERT_EQ(border.GetStripCount(), 1);
    CPlanRegionShape* strip = border.GetStripAt(0);
    ASSERT_EQ(strip->GetSideCount(), 4);
    EXPECT_EQ(border.GetStripSide(strip), source);
    EXPECT_EQ(strip->GetSideAt(0)->GetHead(), (TslPoint { 0, 0 }));
    EXPECT_DOUBLE_EQ(strip->GetSideAt(0)->GetArcHeight(), -800.0);
    EXPECT_EQ(strip->GetSideAt(2)->GetHead(), (TslPoint { 9700, 300 }));
    EXPECT_EQ(strip->GetSideAt(2)->GetTail(), (TslPoint { 300, 300 }));
    EXPECT_DOUBLE_EQ(strip->GetSideAt(2)->GetArcHeight(), 700.0);
    EXPECT_DOUBLE_EQ(strip->GetSideAt(1)->GetArcHeight(), 0.0);
    DeleteSideMap(&inner);
    DeleteSideMap(&outer);
    source->Destroy();
}

TEST_F(BorderTest, ClearedStripsGiveTheirMaterialsBackWhenAsManyAreRebuilt)
{
    CMaterial& a = link.Make();
    CMaterial& b = link.Make();
    CMaterial& own = link.Make();
    CBorderShape* border = floor->AddBorder(300, 1, 1);
    border->SetMaterial(&own);
    floor->NotifyChanged();
    ASSERT_EQ(border->GetStripCount(), 4);
    border->GetStripAt(0)->SetMaterial(&a);
    border->GetStripAt(1)->SetMaterial(&b);
    border->GetStripAt(2)->SetMaterial(nullptr);

    floor->NotifyChanged();
    EXPECT_EQ(border->GetStripAt(0)->GetMaterial(), &a);
    EXPECT_EQ(border->GetStripAt(1)->GetMaterial(), &b);
    EXPECT_EQ(border->GetStripAt(2)->GetMaterial(), nullptr);
    EXPECT_EQ(border->GetStripAt(3)->GetMaterial(), &own);

    // A different strip count: every strip keeps the border's material.
    border->SetCutStyle(0);
    floor->NotifyChanged();
    ASSERT_EQ(border->GetStripCount(), 1);
    EXPECT_EQ(border->GetStripAt(0)->GetMaterial(), &own);
}

TEST_F(BorderTest, ClearingTheStripsForgetsTheirSides)
{
    CBorderShape* border = floor->AddBorder(300, 1, 1);
    floor->NotifyChanged();
    CPlanRegionShape* strip = border->GetStripAt(0);
    ASSERT_NE(border->GetStripSide(strip), nullptr);
    border->ClearStrips();
    EXPECT_EQ(border->GetStripCount(), 0);
    // A new strip at the old address must not inherit the old side.
    EXPECT_EQ(border->GetStripSide(strip), nullptr);
}

TEST_F(BorderTest, CutStyleSetsTheDirectionOfEveryStrip)
{
    CBorderShape* border = floor->AddBorder(300, 1, 1);
    border->SetDirection(5);
    floor->NotifyChanged();
    EXPECT_EQ(border->GetStripAt(2)->GetDirection(), 5);
    border->SetCutStyle(2);
    EXPECT_EQ(border->GetDirection(), 0);
    EXPECT_EQ(border->GetStripAt(2)->GetDirection(), 0);
    border->SetCutStyle(1);
    EXPECT_EQ(border->GetStripAt(2)->GetDirection(), 1);
    border->SetDirection(4);
    border->SetCutStyle(0);
    EXPECT_EQ(border->GetDirection(), 4);
}

TEST_F(BorderTest, DuplicateCopiesStripsAndTakesAUseOfTheMaterial)
{
    CMaterial& m = link.Make();
    CBorderShape* border = floor->AddBorder(300, 1, 1);
    border->SetMaterial(&m);
    floor->NotifyChanged();
    EXPECT_EQ(border->Clone(nullptr, nullptr), nullptr);
    CBorderShape* copy = border->Duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetStripCount(), 4);
    EXPECT_EQ(copy->GetHeight(), 300);
    EXPECT_EQ(m.GetUseCount(), 2);
    copy->Destroy();
    EXPECT_EQ(m.GetUseCount(), 1);
    border->SetMaterial(nullptr);
    EXPECT_EQ(m.GetUseCount(), 0);
    EXPECT_EQ(border->GetStripAt(0)->GetMaterial(), nullptr);
}

// A strip along a slanted side is laid out turned to its side and turned
// back; its outline and a pattern start given to it stay where they were, so
// that a saved start reads back as itself.
TEST_F(BorderTest, AStripAlongASlantedSideKeepsItsOutlineAndPatternStart)
{
    room->Destroy();
    CornerList corners({ { 0, 0 }, { 36576, 0 }, { 73152, 30480 }, { 0, 30480 } });
    room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    floor = room->GetFloor();
    CBorderShape* border = floor->AddBorder(1524, 1, 1);
    floor->NotifyChanged();
    ASSERT_EQ(border->GetStripCount(), 4);
    for (int i = 0; i < border->GetStripCount(); ++i) {
        SCOPED_TRACE(i);
        CPlanRegionShape* strip = border->GetStripAt(i);
        const std::vector<TslPoint> outline = Corners(strip);
        const TslPoint start = strip->GetPatternStart();
        for (int round = 0; round < 3; ++round) {
            strip->SetPatternStart(start.x, start.y);
            EXPECT_EQ(strip->GetPatternStart(), start);
            EXPECT_EQ(Corners(strip), outline);
        }
    }
}

} // namespace
