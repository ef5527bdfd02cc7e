#include "TslModel/RegionTestSupport.h"
#include "TslModel/TestShapes.h"
#include "support/FakeEditHandleHost.h"
#include "support/FakeMessageWindow.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RegionShapeTest, APointInAHoleMissesTheRegion)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 }, { { 200, 200, 800, 800 } });
    EXPECT_EQ(region->GetType(), 8);
    EXPECT_EQ(region->HitTest(500, 500), nullptr);
    EXPECT_EQ(region->IsPointInHole(500, 500), 1);
    EXPECT_EQ(region->HitTest(100, 100), region);
    EXPECT_EQ(region->HitTest(1500, 100), nullptr);
    region->Destroy();
}

TEST(RegionShapeTest, AnOutlineOfFewerThanThreePointsHasTheEmptyBoundingRectangle)
{
    CPolygonShape* segment = MakePolygon({ { 10, 10 }, { 500, 700 } });
    CRegionShape* region = GetShapeFactory()->CreateRegion(segment, nullptr, nullptr);
    const TslRect bounds = region->GetBoundingRect();
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.top, 0);
    EXPECT_EQ(bounds.right, 0);
    EXPECT_EQ(bounds.bottom, 0);
    region->Destroy();
    segment->Destroy();
}

// Every hole that a region is given is accounted for: listed, or destroyed.
class PlaceHoleTest : public ::testing::Test {
protected:
    void SetUp() override { m_region = MakeRegion({ 0, 0, 1000, 1000 }); }
    void TearDown() override
    {
        if (m_region != nullptr)
            m_region->Destroy();
    }
    CCountingHole* Hole(const TslRect& r) { return new CCountingHole(r, &m_deletions); }

    CRegionShape* m_region = nullptr;
    int m_deletions = 0;
};

TEST_F(PlaceHoleTest, AHoleInsideIsListed)
{
    EXPECT_EQ(m_region->AddHole(Hole({ 200, 200, 400, 400 })), 1);
    EXPECT_EQ(m_region->GetHoleCount(), 1);
    EXPECT_EQ(m_deletions, 0);
    m_region->Destroy();
    m_region = nullptr;
    EXPECT_EQ(m_deletions, 1);
}

TEST_F(PlaceHoleTest, AHoleCrossingTheOutlineIsCutOutAndFreed)
{
    m_region->SetCircle(1);
    EXPECT_EQ(m_region->AddHole(Hole({ 800, -100, 1100, 200 })), 1);
    EXPECT_EQ(m_region->GetHoleCount(), 0);
    EXPECT_EQ(m_deletions, 1);
    EXPECT_EQ(m_region->IsCircle(), 0);
    EXPECT_EQ(m_region->GetSideCount(), 6);
    EXPECT_EQ(m_region->GetArea(), 1000.0 * 1000 - 200.0 * 200);
    EXPECT_EQ(m_region->HitTest(900, 100), nullptr);
}

TEST_F(PlaceHoleTest, AHoleOutsideIsDroppedAndFreed)
{
    EXPECT_EQ(m_region->AddHole(Hole({ 2000, 2000, 2500, 2500 })), 0);
    EXPECT_EQ(m_region->GetHoleCount(), 0);
    EXPECT_EQ(m_deletions, 1);
}

TEST_F(PlaceHoleTest, OverlappingHolesBecomeOneHoleWithTheUnitedOutline)
{
    CCountingHole* first = Hole({ 200, 200, 500, 500 });
    CCountingHole* second = Hole({ 400, 400, 700, 700 });
    ASSERT_EQ(m_region->AddHole(first), 1);
    ASSERT_EQ(m_region->AddHole(second), 1);
    ASSERT_EQ(m_region->GetHoleCount(), 1);
    EXPECT_EQ(m_region->GetHoleAt(0), second);
    EXPECT_EQ(m_deletions, 1);
    EXPECT_EQ(second->GetSideCount(), 8);
    EXPECT_EQ(second->GetArea(), 2 * 300.0 * 300 - 100.0 * 100);
}

TEST_F(PlaceHoleTest, MergingTakesEveryHoleTheGrowingHoleReaches)
{
    m_region->AddHole(Hole({ 100, 100, 300, 300 }));
    m_region->AddHole(Hole({ 600, 100, 800, 300 }));
    m_region->AddHole(Hole({ 100, 600, 300, 800 }));
    ASSERT_EQ(m_region->GetHoleCount(), 3);
    CCountingHole* bar = Hole({ 200, 200, 700, 250 });
    EXPECT_EQ(m_region->MergeHoles(bar), 1);
    EXPECT_EQ(m_region->GetHoleCount(), 1);
    EXPECT_EQ(m_deletions, 2);
    bar->Destroy();
}

TEST_F(PlaceHoleTest, AFixedHoleIsNotMerged)
{
    CCountingHole* fixed = Hole({ 200, 200, 500, 500 });
    fixed->SetMarker(1);
    m_region->AddHole(fixed);
    EXPECT_EQ(m_region->AddHole(Hole({ 400, 400, 700, 700 })), 1);
    EXPECT_EQ(m_region->GetHoleCount(), 2);
    EXPECT_EQ(m_deletions, 0);
}

CHoleShape* MakeHoleShape(const std::vector<TslPoint>& points)
{
    std::vector<TslPoint> corners = points;
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    auto* hole = new CHoleShape(0, 0, &list, nullptr, nullptr);
    list.RemoveAll();
    return hole;
}

TEST_F(PlaceHoleTest, AMergedHoleShapeGetsHandlesForItsUnitedOutline)
{
    // The square fills the notch of the L: the union has fewer sides than
    // the L had handles for.
    m_region->AddHole(MakeHoleShape({ { 300, 300 }, { 500, 300 }, { 500, 500 }, { 300, 500 } }));
    CHoleShape* ell = MakeHoleShape(
        { { 200, 200 }, { 500, 200 }, { 500, 350 }, { 350, 350 }, { 350, 500 }, { 200, 500 } });
    const int before = ell->GetChildCount();
    ASSERT_EQ(m_region->AddHole(ell), 1);
    ASSERT_EQ(m_region->GetHoleCount(), 1);
    ASSERT_EQ(m_region->GetHoleAt(0), ell);
    ASSERT_LT(ell->GetOutline()->GetSideCount(), 6);
    CShape* fresh = ell->Clone(nullptr, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_LT(ell->GetChildCount(), before);
    EXPECT_EQ(ell->GetChildCount(), fresh->GetChildCount());
    fresh->Destroy();
}

TEST_F(PlaceHoleTest, AHoleGivenTheOtherWayRoundIsStoredInTheOutlinesWinding)
{
    auto* hole = GetShapeFactory()->CreatePolygon(0, 0, nullptr, nullptr, nullptr, 1);
    const TslPoint ring[] = { { 200, 200 }, { 200, 400 }, { 400, 400 }, { 400, 200 } };
    for (int i = 0; i < 4; ++i) {
        const TslPoint& a = ring[i];
        const TslPoint& b = ring[(i + 1) % 4];
        hole->InsertSideAt(i - 1, GetShapeFactory()->CreateLine(a.x, a.y, b.x, b.y, 0.0, nullptr, hole));
    }
    std::vector<TslPoint> points = OutlineOf(hole);
    ASSERT_EQ(GetPolygonOrientation(points.data(), 4), 0);
    ASSERT_EQ(m_region->AddHole(hole), 1);
    points = OutlineOf(hole);
    EXPECT_EQ(GetPolygonOrientation(points.data(), 4), 1);
}

TEST(RegionShapeTest, RemovingHolesHandsThemBackAndOutOfRangeGivesNull)
{
    CRegionShape* region
        = MakeRegion({ 0, 0, 1000, 1000 }, { { 100, 100, 200, 200 }, { 300, 300, 400, 400 } });
    EXPECT_EQ(region->RemoveHoleAt(5), nullptr);
    EXPECT_EQ(region->GetHoleAt(-1), nullptr);
    CShape* first = region->RemoveHoleAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(region->RemoveHole(first), 0);
    EXPECT_EQ(region->GetHoleCount(), 1);
    first->Destroy();
    region->RemoveAllHoles();
    EXPECT_EQ(region->GetHoleCount(), 0);
    region->Destroy();
}

TEST(RegionShapeTest, ACopyKeepsItsHolesAsHolesOfItsOwn)
{
    int deletions = 0;
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    region->AppendHole(new CCountingHole({ 200, 200, 400, 400 }, &deletions, region));
    region->SetHoleHandles(1);
    auto* copy = static_cast<CRegionShape*>(region->Clone(nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetHoleCount(), 1);
    CShape* hole = copy->GetHoleAt(0);
    EXPECT_NE(hole, region->GetHoleAt(0));
    EXPECT_EQ(hole->GetParent(), copy);
    EXPECT_EQ(hole->GetType(), 3);
    EXPECT_EQ(copy->GetHoleHandles(), 1);
    EXPECT_EQ(copy->HitTest(300, 300), nullptr);
    copy->Destroy();
    EXPECT_EQ(deletions, 0);
    region->Destroy();
    EXPECT_EQ(deletions, 1);
}

TEST(RegionShapeTest, HolesOfTheRegionTurnAndMirrorWithIt)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 500 }, { { 100, 100, 300, 200 } });
    region->Rotate(0.5 * CShape::Pi(), 0, 0);
    TslRect hole = region->GetHoleAt(0)->GetBoundingRect();
    EXPECT_EQ(hole.left, -200);
    EXPECT_EQ(hole.top, 100);
    EXPECT_EQ(hole.right, -100);
    EXPECT_EQ(hole.bottom, 300);
    EXPECT_EQ(region->HitTest(-150, 200), nullptr);
    region->MirrorX(0, 0);
    hole = region->GetHoleAt(0)->GetBoundingRect();
    EXPECT_EQ(hole.left, 100);
    EXPECT_EQ(hole.right, 200);
    EXPECT_EQ(region->HitTest(150, 200), nullptr);
    EXPECT_EQ(region->HitTest(400, 200), region);
    region->Destroy();
}

TEST(RegionShapeTest, AnOutlineGivenEitherWayRoundIsStoredInOneOrder)
{
    const std::vector<TslPoint> clockwise = { { 0, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 } };
    const std::vector<TslPoint> other(clockwise.rbegin(), clockwise.rend());
    std::vector<std::vector<TslPoint>> stored;
    for (const auto& given : { clockwise, other }) {
        CRegionShape* region = MakeRegion({ 0, 0, 1, 1 });
        std::vector<TslPoint> points = given;
        CObjectList list;
        for (TslPoint& p : points)
            list.Add(&p);
        while (CLineShape* side = region->RemoveSideAt(0))
            side->Destroy();
        region->SetOutlinePoints(&list);
        list.RemoveAll();
        region->BuildSides();
        stored.push_back(OutlineOf(region));
        region->Destroy();
    }
    ASSERT_EQ(stored[0].size(), 4u);
    EXPECT_EQ(stored[0], stored[1]);
}

TEST(RegionShapeTest, ArcPointsAreNotCornersAndKeepTheSidesAsTheyAre)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    region->GetSideAt(0)->SetArcHeight(-200.0);
    region->RebuildPoints();
    const std::vector<int32_t>& flags = region->GetCornerFlags();
    ASSERT_EQ(flags.size(), 3u + CLineShape::kArcPointCount + 1);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[CLineShape::kArcPointCount], 0);
    EXPECT_EQ(flags[CLineShape::kArcPointCount + 1], 1);
    int corners = 0;
    region->GetCornerPoints(&corners);
    EXPECT_EQ(corners, 4);
    region->SyncSidesToCorners();
    EXPECT_EQ(region->GetSideAt(0)->GetArcHeight(), -200.0);
    region->Destroy();
}

TEST(RegionShapeTest, SidesFollowMovedCorners)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    region->RebuildPoints();
    region->GetSideAt(1)->SetHead(1200, 0);
    region->GetSideAt(0)->SetTail(1200, 0);
    region->RebuildPoints();
    region->GetSideAt(1)->SetHead(5, 5);
    region->SyncSidesToCorners();
    EXPECT_EQ(region->GetSideAt(1)->GetHead(), (TslPoint { 1200, 0 }));
    region->Destroy();
}

TEST(RegionShapeTest, CuttingAHoleIntoTheOutlineNeedsOnePieceLeft)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    CPolygonShape* corner = MakeRect(800, 800, 1200, 1200);
    EXPECT_EQ(region->CutHoleIntoOutline(corner), 1);
    EXPECT_EQ(region->HitTest(900, 900), nullptr);
    EXPECT_EQ(region->GetSideCount(), 6);
    CPolygonShape* band = MakeRect(-100, 400, 1200, 500);
    EXPECT_EQ(region->CutHoleIntoOutline(band), 0);
    EXPECT_EQ(region->GetSideCount(), 6);
    EXPECT_EQ(region->HitTest(100, 450), region);
    corner->Destroy();
    band->Destroy();
    region->Destroy();
}

TEST(RegionShapeTest, WithoutHandleFlagsThereAreNoChildren)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 }, { { 100, 100, 200, 200 } });
    EXPECT_EQ(region->GetChildCount(), 0);
    EXPECT_EQ(region->GetChildAt(0), nullptr);
    EXPECT_EQ(region->HitTestChild(0, 0), nullptr);
    region->Destroy();
}

TEST(RegionShapeTest, WhileAnArcWallIsDrawnOnlyArcSideHandlesAreFound)
{
    FakeEditHandleHost host;
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 });
    region->SetOutlineHandles(1);
    CShape* arcSide = nullptr;
    for (int i = 0; i < region->GetChildCount() && arcSide == nullptr; ++i)
        if (region->GetChildAt(i)->GetType() == TSL_SHAPE_ARCSIDEHANDLE)
            arcSide = region->GetChildAt(i);
    ASSERT_NE(arcSide, nullptr);
    const TslRect box = arcSide->GetBoundingRect();
    const int x = (box.left + box.right) / 2;
    const int y = (box.top + box.bottom) / 2;
    CShape* corner = region->HitTestChild(0, 0);
    ASSERT_NE(corner, nullptr);
    ASSERT_NE(corner->GetType(), TSL_SHAPE_ARCSIDEHANDLE);

    host.editMode = 100;
    EXPECT_EQ(region->HitTestChild(0, 0), nullptr);
    EXPECT_EQ(region->HitTestChild(x, y), arcSide);
    host.editMode = 0;
    EXPECT_EQ(region->HitTestChild(0, 0), corner);
    region->Destroy();
}

TEST(RegionShapeTest, HandlesAreBuiltForWhatTheFlagsAskAndRebuiltWhenOutOfDate)
{
    CRegionShape* region = MakeRegion({ 0, 0, 1000, 1000 }, { { 100, 100, 200, 200 } });
    region->SetOutlineHandles(1);
    region->InvalidateChildren();
    const int outlineOnly = region->GetChildCount();
    EXPECT_GT(outlineOnly, 0);
    CShape* first = region->GetChildAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(region->GetChildCount(), outlineOnly);
    EXPECT_EQ(region->GetChildAt(0), first);
    EXPECT_EQ(region->HitTestChild(0, 0), first);
    region->SetHoleHandles(1);
    region->Refresh(0);
    const int withHoles = region->GetChildCount();
    EXPECT_GT(withHoles, outlineOnly);
    bool holeHandle = false;
    for (int i = 0; i < withHoles; ++i)
        holeHandle = holeHandle || region->GetChildAt(i)->GetType() == 22;
    EXPECT_TRUE(holeHandle);
    // A fixed hole gets no handles.
    GetShapeOutline(region->GetHoleAt(0))->SetMarker(1);
    region->InvalidateChildren();
    EXPECT_EQ(region->GetChildCount(), outlineOnly);
    EXPECT_EQ(region->GetChildAt(outlineOnly), nullptr);
    region->Destroy();
}

TEST(RegionShapeTest, CopyingAnotherRegionsOutlineAndHolesSharesNothing)
{
    CRegionShape* source = MakeRegion({ 0, 0, 1000, 1000 }, { { 100, 100, 200, 200 } });
    CPolygonShape* empty = MakePolygon({});
    CRegionShape* target = GetShapeFactory()->CreateRegion(empty, nullptr, nullptr);
    target->CopyOutlineAndHoles(source);
    ASSERT_EQ(target->GetSideCount(), 4);
    EXPECT_NE(target->GetSideAt(0), source->GetSideAt(0));
    ASSERT_EQ(target->GetHoleCount(), 1);
    EXPECT_NE(target->GetHoleAt(0), source->GetHoleAt(0));
    source->Destroy();
    EXPECT_EQ(target->HitTest(150, 150), nullptr);
    EXPECT_EQ(target->HitTest(500, 500), target);
    target->Destroy();
    empty->Destroy();
}

class CFakeRoomModel : public CModelMembership {
public:
    int ContainsShape(int type, CShape* shape) override { return shape == m_room && type == 26 ? 1 : 0; }
    CShape* m_room = nullptr;
};

class CCountingObserver : public CChangeObserver {
public:
    int OnNotify(CShape*, int event) override
    {
        m_events.push_back(event);
        return 1;
    }
    int IsTransient() override { return 0; }
    std::vector<int> m_events;
};

TEST(RegionShapeTest, AnyNotificationMakesTheRegionReportItsOwnChange)
{
    CFakeMessageWindowFactory& windows = GetFakeMessageWindows();
    CChangeNotifier* hub = GetChangeNotifier();
    CTestShape room(26);
    CFakeRoomModel model;
    model.m_room = &room;
    hub->SetModelMembership(&model);
    CPolygonShape* polygon = MakeRect(0, 0, 100, 100);
    CRegionShape* region = GetShapeFactory()->CreateRegion(polygon, &room, nullptr);
    CCountingObserver observer;
    ASSERT_EQ(hub->RegisterObserver(&observer, 0xFF), 1);
    ASSERT_EQ(hub->Subscribe(region, &observer, 4), 1);
    EXPECT_EQ(region->OnNotify(nullptr, 0x20), 1);
    EXPECT_EQ(region->RemoveHoleAt(3), nullptr);
    windows.FlushAll();
    ASSERT_FALSE(observer.m_events.empty());
    EXPECT_EQ(observer.m_events.front(), 4);
    region->Destroy();
    polygon->Destroy();
    hub->UnregisterObject(&observer);
    hub->SetModelMembership(nullptr);
}

} // namespace
