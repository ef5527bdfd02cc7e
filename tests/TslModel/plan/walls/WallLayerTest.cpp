#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/shapes/SideBands.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/walls/WallLayerManager.h"

#include "TslModel/OpeningTestSupport.h"
#include "TslModel/TestShapes.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/notify/ChangeObserver.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "support/FakeMessageWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <string>
#include <vector>

namespace {

struct FitCase {
    std::string name;
    std::vector<int32_t> sizes;
    int32_t span;
    std::vector<int32_t> fitted;
};

class FitLayerSizesTest : public ::testing::TestWithParam<FitCase> { };

TEST_P(FitLayerSizesTest, CutsTheOverflowOrStretchesTheLast)
{
    FitCase c = GetParam();
    std::vector<int32_t> sizes = c.sizes;
    const int kept = FitLayerSizes(sizes.data(), static_cast<int>(sizes.size()), c.span);
    sizes.resize(static_cast<size_t>(kept));
    EXPECT_EQ(sizes, c.fitted);
}

INSTANTIATE_TEST_SUITE_P(Spans, FitLayerSizesTest,
    ::testing::Values(FitCase { "LastCut", { 1000, 1500, 1000 }, 3000, { 1000, 1500, 500 } },
        FitCase { "OverflowDropsTheRest", { 2000, 1500, 700 }, 3000, { 2000, 1000 } },
        FitCase { "ShortLastStretched", { 1000, 1000 }, 3000, { 1000, 2000 } },
        FitCase { "FourIntoTwentyFiveHundred", { 1000, 1000, 1000, 1000 }, 2500, { 1000, 1000, 500 } },
        FitCase { "ExactFillLeavesANullLayer", { 1000, 1000, 1000 }, 2000, { 1000, 1000, 0 } }),
    [](const auto& info) { return info.param.name; });

TEST(WallLayerSpan, HeightAlongTheSideOrNothing)
{
    CFakeWall wall({ 0, 0 }, { 5000, 0 }, 0);
    wall.m_height = 3000;
    EXPECT_EQ(GetWallLayerSpan(kWallLayerFromFloor, &wall), 3000);
    EXPECT_EQ(GetWallLayerSpan(kWallLayerFromCeiling, &wall), 3000);
    EXPECT_EQ(GetWallLayerSpan(kWallLayerFromLeft, &wall), 5000);
    EXPECT_EQ(GetWallLayerSpan(kWallLayerFromRight, &wall), 5000);
    EXPECT_EQ(GetWallLayerSpan(4, &wall), 0);
    EXPECT_EQ(GetWallLayerSpan(-1, &wall), 0);
    EXPECT_EQ(DivideOrZero(0, 3000), 0);
    EXPECT_EQ(DivideOrZero(4, 2500), 625);
    EXPECT_STREQ(GetWallLayerAnchorName(kWallLayerFromRight), "fromRight");
}

// Bounds of a layer's band.
TslRect Band(CWallLayer* layer)
{
    return layer != nullptr ? layer->GetBoundingRect() : TslRect {};
}

class WallLayers : public ::testing::Test {
protected:
    CFakeWall m_wall { { 0, 0 }, { 5000, 0 }, 0 };
    std::unique_ptr<CWallLayerManager> m_manager;

    void SetUp() override { m_wall.m_height = 3000; }
    CWallLayerManager& Manager()
    {
        if (!m_manager)
            m_manager = std::make_unique<CWallLayerManager>(nullptr, &m_wall);
        return *m_manager;
    }
    std::vector<int> Heights()
    {
        std::vector<int> heights;
        for (int i = 0; i < Manager().GetCount(); ++i)
            heights.push_back(Manager().GetLayerAt(i)->GetHeight());
        return heights;
    }
};

TEST_F(WallLayers, ANewManagerFillsTheWallWithOneLayer)
{
    Manager().FitToWall();
    EXPECT_EQ(Heights(), (std::vector<int> { 3000 }));
    EXPECT_EQ(Band(Manager().GetLayerAt(0)), (TslRect { 0, -3000, 5000, 0 }));
    EXPECT_EQ(Manager().GetLayerAt(0)->GetPlanRegionCount(), 1);
    EXPECT_EQ(Manager().GetLayerAt(0)->GetType(), 35);
}

TEST_F(WallLayers, SetCountDividesTheSpanAndFitGivesTheRestToTheLast)
{
    m_wall.m_height = 2500;
    Manager().SetCount(4);
    EXPECT_EQ(Heights(), (std::vector<int> { 625, 625, 625, 625 }));

    m_wall.m_height = 3001;
    Manager().SetCount(3);
    EXPECT_EQ(Heights(), (std::vector<int> { 1000, 1000, 1000 }));
    Manager().FitToWall();
    EXPECT_EQ(Heights(), (std::vector<int> { 1000, 1000, 1001 }));
    Manager().SetCount(0);
    EXPECT_EQ(Manager().GetCount(), 3);
}

class CRoomsInModel : public CModelMembership {
public:
    int ContainsShape(int type, CShape* shape) override
    {
        return type == TSL_SHAPE_ROOM && m_rooms.count(shape) != 0 ? 1 : 0;
    }
    std::set<CShape*> m_rooms;
};

class CHeardRegions : public CChangeObserver {
public:
    int OnNotify(CShape* subject, int) override
    {
        m_subjects.push_back(subject);
        return 1;
    }
    int IsTransient() override { return 0; }
    std::vector<CShape*> m_subjects;
};

// A band makes the layer a new region and gives it the layer's material and
// direction. The estimator hears of it for a room in the model; for a room
// outside it nobody does, and new regions still take a direction the layer
// was given.
TEST_F(WallLayers, NewRegionsAreHeardOnlyInTheModel)
{
    GetFakeMessageWindows();
    CChangeNotifier* hub = GetChangeNotifier();
    CRoomsInModel model;
    CTestShape room { TSL_SHAPE_ROOM };
    CTestShape strayRoom { TSL_SHAPE_ROOM };
    model.m_rooms.insert(&room);
    hub->SetModelMembership(&model);
    CHeardRegions estimator;
    ASSERT_EQ(hub->RegisterObserver(&estimator, 0x60), 1);
    hub->SetWatchEstimator(&estimator);

    for (CShape* owner : { static_cast<CShape*>(&room), static_cast<CShape*>(&strayRoom) }) {
        const bool inModel = owner == &room;
        SCOPED_TRACE(inModel ? "in the model" : "outside it");
        CWallLayerManager manager(owner, &m_wall);
        GetFakeMessageWindows().Flush();
        estimator.m_subjects.clear();

        // The first band: nothing else is reported of the region (a band
        // set again also gives it the last pattern start).
        manager.FitToWall();
        GetFakeMessageWindows().Flush();
        CWallLayer* layer = manager.GetLayerAt(0);
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->GetPlanRegionCount(), 1);
        CPlanRegionShape* region = layer->GetPlanRegionAt(0);
        EXPECT_EQ(estimator.m_subjects, inModel ? std::vector<CShape*> { region } : std::vector<CShape*> {});
        EXPECT_EQ(region->GetDirection(), 1);
        EXPECT_EQ(region->GetMaterial(), nullptr);

        layer->SetDirection(3);
        manager.FitToWall();
        GetFakeMessageWindows().Flush();
        EXPECT_EQ(layer->GetPlanRegionAt(0)->GetDirection(), 3);
        estimator.m_subjects.clear();
    }

    hub->SetWatchEstimator(nullptr);
    hub->UnregisterObject(&estimator);
    hub->SetModelMembership(nullptr);
}

// However many layers a wall has (a few are fitted on the stack, more
// beyond): the span divided, the rest to the last, layers past the top
// dropped.
TEST_F(WallLayers, ManyLayersAreFittedAsAFew)
{
    m_wall.m_height = 3001;
    for (int n : { 1, 7, 8, 9, 12, 40 }) {
        SCOPED_TRACE(n);
        Manager().SetCount(n);
        Manager().FitToWall();
        std::vector<int> expected(static_cast<size_t>(n), 3001 / n);
        expected.back() = 3001 - (n - 1) * (3001 / n);
        EXPECT_EQ(Heights(), expected);
        // The first layer grown to three fifths: those past the top go.
        Manager().GetLayerAt(0)->SetHeight(1800);
        Manager().FitToWall();
        std::vector<int> kept { 1800 };
        int sum = 1800;
        for (int i = 1; i < n && sum < 3001; ++i) {
            const int size = std::min(3001 / n, 3001 - sum);
            kept.push_back(size);
            sum += size;
        }
        if (sum < 3001)
            kept.back() += 3001 - sum;
        EXPECT_EQ(Heights(), kept);
    }
}

TEST_F(WallLayers, OverflowingLayersAreDroppedButTheRequestStays)
{
    Manager().SetCount(3);
    Manager().GetLayerAt(0)->SetHeight(2000);
    Manager().GetLayerAt(1)->SetHeight(1500);
    Manager().GetLayerAt(2)->SetHeight(700);
    Manager().GetLayerAt(2)->SetHeight(-1);
    EXPECT_EQ(Manager().GetLayerAt(2)->GetHeight(), 700);
    Manager().FitToWall();
    EXPECT_EQ(Heights(), (std::vector<int> { 2000, 1000 }));
    EXPECT_EQ(Manager().GetRequestedCount(), 3);
    EXPECT_EQ(Manager().GetLayerAt(2), nullptr);
    EXPECT_EQ(Band(Manager().GetLayerAt(1)), (TslRect { 0, -3000, 5000, -2000 }));
}

struct StackCase {
    std::string name;
    int anchor;
    std::vector<int> sizes;
    std::vector<TslRect> bands;
};

class WallLayerStacking : public WallLayers, public ::testing::WithParamInterface<StackCase> { };

TEST_P(WallLayerStacking, BandsFollowTheAnchor)
{
    const StackCase& c = GetParam();
    Manager().SetAnchor(c.anchor);
    Manager().SetCount(static_cast<int>(c.sizes.size()));
    for (size_t i = 0; i < c.sizes.size(); ++i)
        Manager().GetLayerAt(static_cast<int>(i))->SetHeight(c.sizes[i]);
    Manager().FitToWall();
    ASSERT_EQ(Manager().GetCount(), static_cast<int>(c.bands.size()));
    for (size_t i = 0; i < c.bands.size(); ++i)
        EXPECT_EQ(Band(Manager().GetLayerAt(static_cast<int>(i))), c.bands[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Anchors, WallLayerStacking,
    ::testing::Values(StackCase { "FromFloor", kWallLayerFromFloor, { 1000, 2000 },
                          { { 0, -1000, 5000, 0 }, { 0, -3000, 5000, -1000 } } },
        StackCase { "FromCeiling", kWallLayerFromCeiling, { 1000, 2000 },
            { { 0, -3000, 5000, -2000 }, { 0, -2000, 5000, 0 } } },
        StackCase { "FromLeft", kWallLayerFromLeft, { 2000, 3000 },
            { { 0, -3000, 2000, 0 }, { 2000, -3000, 5000, 0 } } },
        StackCase { "FromRight", kWallLayerFromRight, { 2000, 3000 },
            { { 3000, -3000, 5000, 0 }, { 0, -3000, 3000, 0 } } }),
    [](const auto& info) { return info.param.name; });

TEST_F(WallLayers, AWallWithoutHeightKeepsEveryLayerAtZero)
{
    m_wall.m_height = 0;
    Manager().SetCount(2);
    Manager().FitToWall();
    EXPECT_EQ(Heights(), (std::vector<int> { 0, 0 }));
}

struct CutCase {
    std::string name;
    std::vector<TslPoint> opening;
    int regions;
    int holesInFirst;
};

class WallLayerCut : public WallLayers, public ::testing::WithParamInterface<CutCase> { };

TEST_P(WallLayerCut, OpeningBecomesHoleSplitOrRemoval)
{
    const CutCase& c = GetParam();
    Manager().FitToWall();
    CWallLayer* layer = Manager().GetLayerAt(0);
    layer->SetDirection(3);
    ShapePtr<CPolygonShape> opening = MakePolygon(c.opening);
    CObjectList openings;
    openings.Add(opening.get());
    Manager().CutOpenings(&openings);
    ASSERT_EQ(layer->GetPlanRegionCount(), c.regions);
    for (int i = 0; i < c.regions; ++i)
        EXPECT_EQ(layer->GetPlanRegionAt(i)->GetDirection(), 3) << i;
    if (c.regions > 0) {
        EXPECT_EQ(layer->GetPlanRegionAt(0)->GetHoleCount(), c.holesInFirst);
    }
    EXPECT_EQ(layer->GetPlanRegionAt(c.regions), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Openings, WallLayerCut,
    ::testing::Values(CutCase { "InsideBecomesHole",
                          { { 1000, -2000 }, { 2000, -2000 }, { 2000, -1000 }, { 1000, -1000 } }, 1, 1 },
        CutCase {
            "AcrossSplits", { { 2000, -4000 }, { 3000, -4000 }, { 3000, 1000 }, { 2000, 1000 } }, 2, 0 },
        CutCase {
            "CoveringRemoves", { { -100, -3100 }, { 5100, -3100 }, { 5100, 100 }, { -100, 100 } }, 0, 0 }),
    [](const auto& info) { return info.param.name; });

// A band given by its sides gives the layer the region that a copy of the
// band's polygon, given whole, does: along a straight and along an arc side,
// the first band and the next, which keeps the pattern start the region was
// moved to.
TEST(WallLayerBand, TheBandsSidesGiveTheRegionOfItsPolygon)
{
    for (double arcHeight : { 0.0, 400.0, -650.0 }) {
        SCOPED_TRACE(arcHeight);
        CTestShape room { TSL_SHAPE_ROOM };
        room.SetPosition(-300, 80);
        CTestShape wall { TSL_SHAPE_WALL };
        wall.SetPosition(45, -7);
        CLineShape side(100, -40, 5100, 960, &wall, &room, arcHeight, 1);
        CWallLayer bySides(&room, &wall);
        CWallLayer byPolygon(&room, &wall);
        for (int offset : { 0, 700 }) {
            SCOPED_TRACE(offset);
            TslPoint at;
            std::array<TslSide, 4> sides;
            ASSERT_TRUE(MakeSideBandSides(&side, 1200, offset, 200, at, sides));
            ShapePtr<CPolygonShape> band(MakeSideBand(&side, 1200, offset, 200));
            ASSERT_NE(band, nullptr);
            bySides.SetBand(at, sides);
            byPolygon.SetShape(band.get());
            ASSERT_EQ(bySides.GetPlanRegionCount(), 1);
            ASSERT_EQ(byPolygon.GetPlanRegionCount(), 1);
            CPlanRegionShape* made = bySides.GetPlanRegionAt(0);
            CPlanRegionShape* copied = byPolygon.GetPlanRegionAt(0);
            EXPECT_EQ(made->GetParent(), &bySides);
            EXPECT_EQ(made->GetOwner(), &room);
            EXPECT_EQ(made->GetAbsolutePosition(), copied->GetAbsolutePosition());
            ASSERT_EQ(made->GetSideCount(), copied->GetSideCount());
            for (int i = 0; i < made->GetSideCount(); ++i) {
                EXPECT_EQ(made->GetSideAt(i)->GetHead(), copied->GetSideAt(i)->GetHead()) << i;
                EXPECT_EQ(made->GetSideAt(i)->GetTail(), copied->GetSideAt(i)->GetTail()) << i;
                EXPECT_EQ(made->GetSideAt(i)->GetArcHeight(), copied->GetSideAt(i)->GetArcHeight()) << i;
            }
            EXPECT_EQ(OutlineOf(made), OutlineOf(copied));
            EXPECT_EQ(made->GetBoundingRect(), copied->GetBoundingRect());
            EXPECT_EQ(made->GetPatternStart(), copied->GetPatternStart());
            EXPECT_EQ(OutlineOf(&bySides), OutlineOf(&byPolygon));
            made->SetPatternStart(1234, -567);
            copied->SetPatternStart(1234, -567);
        }
    }
}

} // namespace
