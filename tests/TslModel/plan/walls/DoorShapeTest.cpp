#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/WindowShape.h"

#include "TslModel/OpeningTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using DoorPtr = ShapePtr<CDoorShape>;

DoorPtr MakeDoor(CShape* wall, int x, int width, int style, int depth = 1524, int height = 20320)
{
    return DoorPtr(GetShapeFactory()->CreateDoor(x, 0, depth, width, height, style, nullptr, wall));
}

struct ArcCase {
    std::string name;
    int style;
    int width;
    int arcHeight;
    int leaves;
};

class DoorSwingArc : public ::testing::TestWithParam<ArcCase> { };

TEST_P(DoorSwingArc, ArcHeightFollowsLeafWidth)
{
    const ArcCase& c = GetParam();
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    DoorPtr door = MakeDoor(&wall, 3048, c.width, c.style);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetLeafCount(), c.leaves);
    for (int i = 0; i < c.leaves; ++i) {
        ASSERT_NE(door->GetArc(i), nullptr) << i;
        EXPECT_EQ(std::lround(std::abs(door->GetArc(i)->GetArcHeight())), c.arcHeight) << i;
        EXPECT_NE(door->GetLeaf(i), nullptr);
    }
    EXPECT_EQ(door->GetArc(c.leaves), nullptr);
    EXPECT_EQ(door->GetLeaf(c.leaves), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Styles, DoorSwingArc,
    ::testing::Values(ArcCase { "CommonDoor762", CDoorShape::kCommon, 762, 224, 1 },
        ArcCase { "CommonDoor914", CDoorShape::kCommon, 914, 268, 1 },
        ArcCase { "FrenchDoor1219PerLeaf", CDoorShape::kFrench, 1219, 179, 2 }),
    [](const auto& info) { return info.param.name; });

TEST(DoorShape, PlanOutlineAndOpeningStandOnTheSideFromTheDoorsOffset)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    DoorPtr door = MakeDoor(&wall, 3048, 9144, CDoorShape::kCommon, 1524, 20320);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetType(), 12);
    EXPECT_EQ(door->GetOffsetAlongSide(), 3048);
    EXPECT_EQ(door->IsGeometryStale(), 0);
    const std::vector<TslPoint> outline = OutlineOf(door.get());
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(BoundsOf(outline), (TslRect { 3048, -1524, 12192, 0 }));
    ASSERT_NE(door->GetWallOpening(), nullptr);
    EXPECT_EQ(BoundsOf(OutlineOf(door->GetWallOpening())), (TslRect { 3048, -20320, 12192, -1524 }));
    EXPECT_EQ(door->GetJambCount(), 2);
    EXPECT_NE(door->GetJamb(0), nullptr);
    EXPECT_NE(door->GetJamb(1), nullptr);
    EXPECT_EQ(door->GetJamb(3), nullptr);
    // The jambs stand 508 outside the opening's ends.
    EXPECT_EQ(BoundsOf(OutlineOf(door->GetJamb(0))).left, 3048 - 508);
    EXPECT_EQ(BoundsOf(OutlineOf(door->GetJamb(1))).right, 12192 + 508);
}

TEST(DoorShape, WithoutLeafHasNoLeafNorArc)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    DoorPtr door = MakeDoor(&wall, 3048, 914, CDoorShape::kWithoutLeaf);
    EXPECT_EQ(door->GetLeafCount(), 0);
    EXPECT_EQ(door->GetLeaf(0), nullptr);
    EXPECT_EQ(door->GetArc(0), nullptr);
}

TEST(DoorShape, ShallowDoorIsDeepenedToTheWallAndRaisedByTheSame)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    DoorPtr door = MakeDoor(&wall, 3048, 914, CDoorShape::kCommon, 1000, 20000);
    EXPECT_EQ(door->GetDepth(), 1524);
    EXPECT_EQ(door->GetHeight(), 20524);
}

// The line shape draws a side with an arc height of half a unit or less as a
// straight line; a door on such a side must measure its offset along it, not
// fall back to the side's start as on a real arc.
struct SideCase {
    std::string name;
    double arcHeight;
    int offset;
};

class DoorOnSide : public ::testing::TestWithParam<SideCase> { };

TEST_P(DoorOnSide, OffsetAlongTheSide)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524, GetParam().arcHeight);
    DoorPtr door = MakeDoor(&wall, 6096, 914, CDoorShape::kCommon);
    EXPECT_EQ(door->GetOffsetAlongSide(), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(ArcThreshold, DoorOnSide,
    ::testing::Values(SideCase { "Straight", 0.0, 6096 }, SideCase { "TinyArcDrawnStraight", 0.3, 6096 },
        SideCase { "RealArcUsesTheChordFromItsStart", 3000.0, 0 }),
    [](const auto& info) { return info.param.name; });

TEST(DoorShape, LeafSideTurnsTheSwingForACommonDoorOnly)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    DoorPtr common = MakeDoor(&wall, 3048, 914, CDoorShape::kCommon);
    common->SetLeafSide(1);
    EXPECT_EQ(common->GetLeafSide(), 1);
    EXPECT_DOUBLE_EQ(common->GetSwingAngle(), -0.5 * CShape::Pi());
    // The leaf now hinges at the far end and still opens into the room (+y).
    const TslRect leaf = BoundsOf(OutlineOf(common->GetLeaf(0)));
    EXPECT_EQ(leaf.right, 3048 + 914);
    EXPECT_EQ(leaf.bottom, 914);

    DoorPtr french = MakeDoor(&wall, 9144, 1219, CDoorShape::kFrench);
    french->SetLeafSide(1);
    EXPECT_EQ(french->GetLeafSide(), 0);
}

// A copy opens the way its source does, whichever way the leaf was turned.
TEST(DoorShape, ACopySwingsLikeItsSource)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    DoorPtr door = MakeDoor(&wall, 3048, 914, CDoorShape::kCommon);
    door->SetLeafSide(1);
    DoorPtr copy(static_cast<CDoorShape*>(door->Clone(&wall, nullptr)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLeafSide(), 1);
    EXPECT_DOUBLE_EQ(copy->GetSwingAngle(), door->GetSwingAngle());
    EXPECT_EQ(BoundsOf(OutlineOf(copy->GetLeaf(0))), BoundsOf(OutlineOf(door->GetLeaf(0))));
    EXPECT_EQ(copy->GetArc(0)->GetArcHeight(), door->GetArc(0)->GetArcHeight());
}

TEST(DoorShape, SettersRebuildTheDoorAndItsWall)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    DoorPtr door = MakeDoor(&wall, 3048, 914, CDoorShape::kCommon);
    wall.m_rebuilds = 0;
    door->SetWidth(1000);
    EXPECT_EQ(wall.m_rebuilds, 1);
    EXPECT_EQ(BoundsOf(OutlineOf(door.get())).right, 4048);
    EXPECT_EQ(door->IsLinkUpdatePending(), 0);
}

TEST(DoorShape, NameLivesInTheLabelAtTheDoorsCentre)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    DoorPtr door = MakeDoor(&wall, 3048, 9144, CDoorShape::kCommon);
    ASSERT_NE(door->GetLabel(), nullptr);
    door->SetName("Front");
    EXPECT_EQ(door->GetName(), "Front");
    EXPECT_EQ(door->GetOpeningLabel(), door->GetLabel());
    EXPECT_EQ(door->GetLabel()->GetAbsolutePosition(), (TslPoint { 7620, -762 }));
    ShapePtr<CDoorShape> copy(static_cast<CDoorShape*>(door->Clone(&wall, nullptr)));
    EXPECT_EQ(copy->GetName(), "Front");
}

TEST(DoorShape, HandlesStandOnTheOpeningsEndsAndItsLeaf)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    DoorPtr door = MakeDoor(&wall, 3048, 9144, CDoorShape::kCommon);
    ASSERT_EQ(door->GetChildCount(), 3);
    EXPECT_EQ(door->GetEndMarker(0)->GetAbsolutePosition(), (TslPoint { 12192, 0 }));
    EXPECT_EQ(door->GetEndMarker(1)->GetAbsolutePosition(), (TslPoint { 3048, 0 }));
    EXPECT_NE(door->GetChildAt(2), nullptr);
    EXPECT_EQ(door->HitTestChild(12192, 0), door->GetEndMarker(0));
    ASSERT_NE(door->GetJambLine(1), nullptr);
    EXPECT_EQ(door->GetJambLine(1)->GetTail(), (TslPoint { 12192, -1524 }));

    ShapePtr<CWindowShape> window(
        GetShapeFactory()->CreateWindow(15240, 0, 1524, 3048, 3048, 9144, 0, 0, &wall, nullptr));
    EXPECT_EQ(window->GetChildCount(), 2);
    EXPECT_EQ(window->GetChildAt(2), nullptr);
}

class DoorLinkTest : public ::testing::Test {
protected:
    CFakeWall m_wall { { 0, 0 }, { 30480, 0 }, 1524 };
    CFakeWall m_otherWall { { 0, 1524 }, { 30480, 1524 }, 1524 };
    // Before the doors, so that it is still there when they leave it (as in
    // the tests below).
    CDoorLink m_link;
    DoorPtr m_first = MakeDoor(&m_wall, 1000, 914, CDoorShape::kCommon);
    DoorPtr m_second = MakeDoor(&m_otherWall, 1914, 914, CDoorShape::kCommon);

    void SetUp() override
    {
        m_link.Attach(m_first.get(), 1);
        m_link.Attach(m_second.get(), 0);
    }
};

TEST_F(DoorLinkTest, MovingOneDoorMovesThePartnerOnce)
{
    m_first->SetPosition(1100, 0);
    EXPECT_EQ(m_second->GetAbsolutePosition(), (TslPoint { 2014, 0 }));
    EXPECT_EQ(m_first->GetAbsolutePosition(), (TslPoint { 1100, 0 }));
    m_first->NotifyChanged();
    EXPECT_EQ(m_first->GetAbsolutePosition(), (TslPoint { 1100, 0 }));
    EXPECT_EQ(m_second->GetAbsolutePosition(), (TslPoint { 2014, 0 }));
}

TEST_F(DoorLinkTest, WideningShiftsThePartnerAlongAnAxisParallelWall)
{
    // The doors stand their old width apart along the wall.
    m_first->SetWidth(964);
    EXPECT_EQ(m_second->GetWidth(), 964);
    EXPECT_EQ(m_second->GetAbsolutePosition(), (TslPoint { 1864, 0 }));
}

TEST_F(DoorLinkTest, DepthAndHeightFollow)
{
    m_first->SetDepth(2000);
    m_first->SetHeight(21000);
    EXPECT_EQ(m_second->GetDepth(), 2000);
    EXPECT_EQ(m_second->GetHeight(), 21000);
}

TEST(DoorLink, OnADiagonalWallTheWidthFollowsWithoutShift)
{
    CFakeWall wall({ 0, 0 }, { 20000, 20000 }, 1524);
    CDoorLink link;
    DoorPtr first = MakeDoor(&wall, 0, 914, CDoorShape::kCommon);
    DoorPtr second(GetShapeFactory()->CreateDoor(914, 914, 1524, 914, 20320, 0, nullptr, &wall));
    link.Attach(first.get(), 1);
    link.Attach(second.get(), 0);
    first->SetWidth(964);
    EXPECT_EQ(second->GetWidth(), 964);
    EXPECT_EQ(second->GetAbsolutePosition(), (TslPoint { 914, 914 }));
}

TEST(DoorLink, AttachDetachAndMissingEnds)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    CDoorLink link;
    DoorPtr first = MakeDoor(&wall, 1000, 914, CDoorShape::kCommon);
    DoorPtr second = MakeDoor(&wall, 5000, 914, CDoorShape::kCommon);
    ShapePtr<CWindowShape> window(
        GetShapeFactory()->CreateWindow(9000, 0, 1524, 3048, 3048, 9144, 0, 0, &wall, nullptr));
    link.Attach(window.get(), 1);
    EXPECT_EQ(link.GetEnd(1), nullptr);
    link.Attach(first.get(), 1);
    EXPECT_EQ(link.MoveOtherEnd(first.get(), 100, 0), 0);
    link.Attach(second.get(), 0);
    EXPECT_EQ(link.IsFirstEnd(first.get()), 1);
    EXPECT_EQ(second->GetLink(), &link);

    link.Detach(second.get());
    EXPECT_EQ(second->GetLink(), nullptr);
    EXPECT_EQ(first->GetLink(), &link);
    link.Attach(second.get(), 0);
    link.Detach(first.get());
    EXPECT_EQ(first->GetLink(), nullptr);
    EXPECT_EQ(second->GetLink(), nullptr);
    EXPECT_EQ(link.GetEnd(0), nullptr);
}

TEST(DoorLink, ADestroyedDoorLeavesItsLink)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    CDoorLink link;
    DoorPtr first = MakeDoor(&wall, 1000, 914, CDoorShape::kCommon);
    DoorPtr second = MakeDoor(&wall, 5000, 914, CDoorShape::kCommon);
    link.Attach(first.get(), 1);
    link.Attach(second.get(), 0);
    second.reset();
    EXPECT_EQ(link.GetEnd(0), nullptr);
    EXPECT_EQ(link.MoveOtherEnd(first.get(), 10, 0), 0);
}

TEST(DoorLink, IgnoringTheAreaReachesThePartner)
{
    CFakeWall wall({ 0, 0 }, { 30480, 0 }, 1524);
    CDoorLink link;
    DoorPtr first = MakeDoor(&wall, 1000, 914, CDoorShape::kCommon);
    DoorPtr second = MakeDoor(&wall, 5000, 914, CDoorShape::kCommon);
    link.Attach(first.get(), 1);
    link.Attach(second.get(), 0);
    first->SetIgnoreArea(1);
    EXPECT_EQ(second->GetIgnoreArea(), 1);
    second->SetIgnoreArea(0);
    EXPECT_EQ(first->GetIgnoreArea(), 0);
}

} // namespace
