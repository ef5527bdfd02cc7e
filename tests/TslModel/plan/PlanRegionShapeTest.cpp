#include "TslModel/PlanRegionTestSupport.h"
#include "support/FakeMessageBox.h"

#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/plan/DirectionArrowShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionContainer.h"
#include "TslModel/plan/SeamGeometry.h"
#include "TslModel/estimate/RollStripLayout.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/StairwayLayoutParts.h"
#include "core/SystemSetting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A seam that counts its deletions.
class CCountingSeam : public CSeamShape {
public:
    CCountingSeam(int* deletions, CShape* parent)
        : CSeamShape(nullptr, 1, nullptr, parent)
        , m_deletions(deletions)
    {
    }
    ~CCountingSeam() override { ++*m_deletions; }

private:
    int* m_deletions;
};

class CCountingCut : public CPlanRegionCutShape {
public:
    CCountingCut(CRegionShape& source, int* deletions, CShape* parent)
        : CPlanRegionCutShape(source, parent, nullptr)
        , m_deletions(deletions)
    {
    }
    ~CCountingCut() override { ++*m_deletions; }

private:
    int* m_deletions;
};

class PlanRegionLayoutTest : public ::testing::Test {
protected:
    CEstimateState m_estimate { 1 };
    CRollMaterial m_carpet { 36576, CMaterial::kCarpet, 3 };
};

TEST_F(PlanRegionLayoutTest, ANewRegionHasTheLayoutDefaults)
{
    CPlanRegionShape* region = MakePlanRect(1000, 2000, 9000, 7000);
    EXPECT_EQ(region->GetType(), TSL_SHAPE_PLANREGION);
    EXPECT_EQ(region->GetDirection(), 1);
    EXPECT_EQ(region->GetMaxTSeamCount(), 3);
    EXPECT_EQ(region->GetSeamFlag(), 1);
    EXPECT_EQ(region->GetLayoutDirty(), 1);
    EXPECT_EQ(region->GetMaterial(), nullptr);
    EXPECT_EQ(region->GetPatternStart(), (TslPoint { 1000, 2000 }));
    region->Destroy();
}

// A new region's pattern starts at its box's top left corner, the box its
// outline gives: taken from the sides' heads where every side is straight,
// so the cases hold heads that are not the corner, arcs that bulge past the
// heads, a height too small to bow the side, a ring left open whose last tail
// reaches beyond every head, and too few sides for a box. A start set
// later is given back as it was set, the offset from the same box.
TEST_F(PlanRegionLayoutTest, ANewRegionsPatternStartsAtItsOutlinesBoxCorner)
{
    struct Case {
        const char* name;
        std::vector<TslSide> sides;
        std::optional<TslPoint> start; // none for an arc: its points decide
    };
    const Case cases[] = {
        { "rectangle",
            { { { 1000, 2000 }, { 9000, 2000 } }, { { 9000, 2000 }, { 9000, 7000 } },
                { { 9000, 7000 }, { 1000, 7000 } }, { { 1000, 7000 }, { 1000, 2000 } } },
            TslPoint { 1000, 2000 } },
        { "slanted, no corner at the box's",
            { { { 5000, 1000 }, { 9000, 6000 } }, { { 9000, 6000 }, { 4000, 9000 } },
                { { 4000, 9000 }, { -2000, 3000 } }, { { -2000, 3000 }, { 5000, 1000 } } },
            TslPoint { -2000, 1000 } },
        { "arc bulging above the top",
            { { { 0, 0 }, { 8000, 0 }, 3000.0 }, { { 8000, 0 }, { 8000, 6000 } },
                { { 8000, 6000 }, { 0, 6000 } }, { { 0, 6000 }, { 0, 0 } } },
            std::nullopt },
        { "arc bulging the other way",
            { { { 0, 0 }, { 8000, 0 }, -3000.0 }, { { 8000, 0 }, { 8000, 6000 } },
                { { 8000, 6000 }, { 0, 6000 } }, { { 0, 6000 }, { 0, 0 } } },
            std::nullopt },
        { "height too small to bow",
            { { { 0, 0 }, { 8000, 0 }, 0.4 }, { { 8000, 0 }, { 8000, 6000 } },
                { { 8000, 6000 }, { 0, 6000 } }, { { 0, 6000 }, { 0, 0 } } },
            TslPoint { 0, 0 } },
        { "open ring, last tail beyond the heads",
            { { { 0, 0 }, { 8000, 0 } }, { { 8000, 0 }, { 8000, 6000 } },
                { { 8000, 6000 }, { -5000, -4000 } } },
            TslPoint { 0, 0 } },
        { "two sides",
            { { { 3000, 4000 }, { 8000, 4000 } }, { { 8000, 4000 }, { 3000, 4000 } } },
            TslPoint { 0, 0 } },
    };
    bool arcBeyondHeads = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlanRegionShape* region = GetShapeFactory()->CreatePlanRegion(
            TslPoint {}, c.sides.data(), static_cast<int>(c.sides.size()), nullptr, nullptr);
        ASSERT_NE(region, nullptr);
        const TslRect box = region->GetBoundingRect();
        EXPECT_EQ(region->GetPatternStart(), (TslPoint { box.left, box.top }));
        if (c.start.has_value())
            EXPECT_EQ(region->GetPatternStart(), *c.start);
        else
            arcBeyondHeads = arcBeyondHeads || box.top < 0 || box.left < 0;
        region->SetPatternStartPoint(box.left + 1234, box.top - 567);
        EXPECT_EQ(region->GetPatternStart(), (TslPoint { box.left + 1234, box.top - 567 }));
        region->Destroy();
    }
    EXPECT_TRUE(arcBeyondHeads);
}

// The strip layout of a region one and a bit roll widths deep: one full
// strip, a length seam, and the narrow last strip split once by a T-seam.
// The same layout must come back when the cuts are rebuilt from the seams.
TEST_F(PlanRegionLayoutTest, ARegionDeeperThanTheRollGetsALengthSeamAndATSeam)
{
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&m_carpet);
    const std::vector<TslRect> expected {
        { 0, 0, 60000, 36576 },
        { 0, 36576, 30001, 50000 },
        { 30001, 36576, 60000, 50000 },
    };
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "strip layout" : "rebuilt from the seams");
        EXPECT_EQ(CutRects(region), expected);
        ASSERT_EQ(region->GetSeamCount(), 2);
        CSeamShape* length
            = region->GetSeamAt(0)->IsTSeam() == 0 ? region->GetSeamAt(0) : region->GetSeamAt(1);
        CSeamShape* tSeam = length == region->GetSeamAt(0) ? region->GetSeamAt(1) : region->GetSeamAt(0);
        EXPECT_EQ(length->IsTSeam(), 0);
        EXPECT_EQ(length->GetHead(), (TslPoint { 0, 36576 }));
        EXPECT_EQ(length->GetTail(), (TslPoint { 60000, 36576 }));
        EXPECT_EQ(tSeam->IsTSeam(), 1);
        EXPECT_EQ(tSeam->GetHead(), (TslPoint { 30001, 36576 }));
        EXPECT_EQ(tSeam->GetTail(), (TslPoint { 30001, 50000 }));
        region->RebuildCuts();
    }
    region->Destroy();
}

TEST_F(PlanRegionLayoutTest, ARegionNarrowerThanTheRollIsOneCutWithoutSeams)
{
    CPlanRegionShape* region = MakePlanRect(0, 0, 40000, 30000);
    region->SetMaterial(&m_carpet);
    EXPECT_EQ(region->GetSeamCount(), 0);
    EXPECT_EQ(CutRects(region), (std::vector<TslRect> { { 0, 0, 40000, 30000 } }));
    region->Destroy();
}

TEST_F(PlanRegionLayoutTest, ALastStripWhosePartsWouldBeShorterThanAFootIsNotSplit)
{
    CPlanRegionShape* region = MakePlanRect(0, 0, 5000, 40000);
    region->SetMaterial(&m_carpet);
    EXPECT_EQ(LengthSeamYs(region), (std::vector<int> { 36576 }));
    EXPECT_EQ(region->GetSeamCount(), 1);
    EXPECT_EQ(CutRects(region).size(), 2u);
    region->Destroy();
}

TEST_F(PlanRegionLayoutTest, LaminateGetsOneCutOfTheWholeRegion)
{
    CRollMaterial laminate(2000, CMaterial::kLaminate);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&laminate);
    EXPECT_EQ(region->GetSeamCount(), 0);
    EXPECT_EQ(CutRects(region), (std::vector<TslRect> { { 0, 0, 60000, 50000 } }));
    region->Destroy();
}

// A direction without strip rules must end the layout, not repeat one empty
// strip; a code outside the table is refused.
TEST_F(PlanRegionLayoutTest, DirectionsWithoutStripRulesLayNoStrips)
{
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&m_carpet);
    region->SetDirection(5);
    EXPECT_EQ(region->GetDirection(), 5);
    EXPECT_EQ(region->GetSeamCount(), 0);
    EXPECT_EQ(CutRects(region), (std::vector<TslRect> { { 0, 0, 60000, 50000 } }));
    for (int code : { -1, 9, 1000 }) {
        region->SetDirection(code);
        EXPECT_EQ(region->GetDirection(), 5) << code;
    }
    region->Destroy();
}

TEST_F(PlanRegionLayoutTest, AVerticalDirectionStacksTheStripsInX)
{
    CPlanRegionShape* region = MakePlanRect(0, 0, 50000, 20000);
    region->SetMaterial(&m_carpet);
    region->SetDirection(0);
    ASSERT_GE(region->GetSeamCount(), 1);
    CSeamShape* seam = region->GetSeamAt(0);
    EXPECT_EQ(seam->IsTSeam(), 0);
    EXPECT_EQ(seam->GetHead(), (TslPoint { 36576, 0 }));
    EXPECT_EQ(seam->GetTail(), (TslPoint { 36576, 20000 }));
    region->Destroy();
}

// A region at the far end of the coordinate range gets the length seams and
// the cuts (with a seam the user adds, their pattern positions and direction
// markers) of the same region near the origin, moved there: strips reach a
// roll width past the region and seams a little past their strip, which must
// not run past the largest coordinate, and the cuts are built from both.
TEST_F(PlanRegionLayoutTest, ARegionAtTheEndOfTheCoordinateRangeGetsItsLengthSeams)
{
    constexpr int kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        int direction;
        int dx;
        int dy;
    };
    const Case cases[] = {
        { "across, at the bottom", 1, 0, kMax - 5 - 50000 },
        { "across, at the right", 1, kMax - 5 - 60000, 0 },
        { "along, at the right", 0, kMax - 5 - 60000, 0 },
        { "along, at the bottom", 0, 0, kMax - 5 - 50000 },
    };
    struct Layout {
        std::vector<std::pair<TslPoint, TslPoint>> seams;
        // Each cut's corners and pattern position, in the order of its bounds.
        std::vector<std::vector<TslPoint>> cuts;
    };
    const auto layout = [&](int direction, int dx, int dy) {
        CPlanRegionShape* region = MakePlanRect(dx, dy, dx + 60000, dy + 50000);
        region->SetMaterial(&m_carpet);
        region->SetDirection(direction);
        // A seam the user adds splits its cut the same way.
        region->AddTSeam(dx + 15000, dy + 15000);
        Layout laid;
        for (int i = 0; i < region->GetSeamCount(); ++i) {
            if (region->GetSeamAt(i)->IsTSeam() != 0)
                continue;
            const TslPoint head = region->GetSeamAt(i)->GetHead();
            const TslPoint tail = region->GetSeamAt(i)->GetTail();
            laid.seams.push_back({ { head.x - dx, head.y - dy }, { tail.x - dx, tail.y - dy } });
        }
        for (int i = 0; i < region->TransformCuts(0, 0.0, 0, 0, 0, 0); ++i) {
            CPlanRegionCutShape* cut = region->GetCutAt(i);
            const TslRect bounds = cut->GetBoundingRect();
            std::vector<TslPoint> points { { bounds.left - dx, bounds.top - dy },
                { bounds.right - dx, bounds.bottom - dy } };
            for (const TslPoint& corner : GetShapePoints(cut))
                points.push_back({ corner.x - dx, corner.y - dy });
            const TslPoint pattern = cut->GetPatternPos();
            points.push_back({ pattern.x - dx, pattern.y - dy });
            const TslRect marker = cut->GetDirectionMarker()->GetBoundingRect();
            points.push_back({ marker.left - dx, marker.top - dy });
            points.push_back({ marker.right - dx, marker.bottom - dy });
            laid.cuts.push_back(points);
        }
        std::sort(laid.cuts.begin(), laid.cuts.end(), [](const auto& a, const auto& b) {
            return a[0].y != b[0].y ? a[0].y < b[0].y : a[0].x < b[0].x;
        });
        region->Destroy();
        return laid;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout nearOrigin = layout(c.direction, 0, 0);
        ASSERT_EQ(nearOrigin.seams.size(), 1u);
        ASSERT_GE(nearOrigin.cuts.size(), 3u) << "the strips and the seam the user added";
        const Layout atTheEdge = layout(c.direction, c.dx, c.dy);
        EXPECT_EQ(atTheEdge.seams, nearOrigin.seams);
        EXPECT_EQ(atTheEdge.cuts, nearOrigin.cuts);
    }
}

// The seam across the notch of a U has its midpoint in the notch; the cuts
// must still be split in both legs.
TEST_F(PlanRegionLayoutTest, ASeamAcrossANotchSplitsTheCutsInBothLegs)
{
    CEstimateState off(0);
    CPlanRegionShape* region = MakePlanRegion({ { 0, 0 }, { 30000, 0 }, { 30000, 20000 }, { 20000, 20000 },
        { 20000, 10000 }, { 10000, 10000 }, { 10000, 20000 }, { 0, 20000 } });
    CSeamShape* seam = region->BuildSeam(region, { 0, 15000 }, { 30000, 15000 }, 0);
    ASSERT_NE(seam, nullptr);
    ASSERT_EQ(seam->GetPieceCount(), 2);
    EXPECT_EQ(seam->GetHead(), (TslPoint { 0, 15000 }));
    EXPECT_EQ(seam->GetTail(), (TslPoint { 30000, 15000 }));
    EXPECT_DOUBLE_EQ(seam->GetLength(), 20000.0);
    region->RebuildCuts();
    EXPECT_EQ(CutRects(region),
        (std::vector<TslRect> {
            { 0, 0, 30000, 15000 }, { 0, 15000, 10000, 20000 }, { 20000, 15000, 30000, 20000 } }));
    region->Destroy();
}

TEST_F(PlanRegionLayoutTest, CutsAreOrderedBySmallerNetAreaThenBoxThenLargerLeftEdge)
{
    CEstimateState off(0);
    CPlanRegionShape* region = MakePlanRect(0, 0, 100000, 100000);
    auto add = [&](const TslRect& r) {
        CRegionShape* source = MakeRegion(r);
        region->AddCut(GetShapeFactory()->CreatePlanRegionCut(source, nullptr, region));
        source->Destroy();
    };
    add({ 0, 0, 4000, 4000 });
    add({ 10000, 0, 11000, 1000 });
    add({ 20000, 0, 21000, 1000 });
    add({ 0, 10000, 2000, 2000 + 10000 });
    std::vector<int> lefts;
    for (int i = 0; i < 4; ++i)
        lefts.push_back(region->GetCutAt(i)->GetBoundingRect().left);
    EXPECT_EQ(lefts, (std::vector<int> { 20000, 10000, 0, 0 }));
    EXPECT_EQ(region->GetCutAt(2)->GetBoundingRect().top, 10000);
    region->Destroy();
}

// Held, the cuts are sorted once at the release, into the order that sorting
// at every add gives: equal keys keep the order they were added in, and a
// read while held already sees them sorted.
TEST_F(PlanRegionLayoutTest, CutsAddedWhileTheSortIsHeldComeInTheSameOrder)
{
    CEstimateState off(0);
    const std::vector<TslRect> adds {
        { 0, 0, 4000, 4000 }, { 10000, 0, 11000, 1000 }, { 0, 0, 4000, 4000 },
        { 20000, 0, 21000, 1000 }, { 0, 10000, 2000, 12000 }, { 10000, 0, 11000, 1000 },
    };
    auto layOut = [&](bool held, std::vector<CPlanRegionCutShape*>& added) {
        CPlanRegionShape* region = MakePlanRect(0, 0, 100000, 100000);
        if (held)
            region->HoldCutSort();
        for (const TslRect& r : adds) {
            CRegionShape* source = MakeRegion(r);
            added.push_back(GetShapeFactory()->CreatePlanRegionCut(source, nullptr, region));
            region->AddCut(added.back());
            source->Destroy();
        }
        return region;
    };
    std::vector<CPlanRegionCutShape*> eachAdd;
    std::vector<CPlanRegionCutShape*> heldAdd;
    CPlanRegionShape* sorted = layOut(false, eachAdd);
    CPlanRegionShape* held = layOut(true, heldAdd);
    auto order = [](CPlanRegionShape* region, const std::vector<CPlanRegionCutShape*>& added) {
        std::vector<int> at;
        for (int i = 0; i < region->TransformCuts(0, 0.0, 0, 0, 0, 0); ++i)
            at.push_back(static_cast<int>(
                std::find(added.begin(), added.end(), region->GetCutAt(i)) - added.begin()));
        return at;
    };
    EXPECT_EQ(order(sorted, eachAdd), (std::vector<int> { 3, 1, 5, 4, 0, 2 }));
    EXPECT_EQ(order(held, heldAdd), order(sorted, eachAdd));
    held->ReleaseCutSort();
    EXPECT_EQ(order(held, heldAdd), order(sorted, eachAdd));
    sorted->Destroy();
    held->Destroy();
}

// A region thousands of roll widths deep lays one cut a strip, sorted: the
// narrow last strip's two halves (split by its T-seam) first, then the full
// strips by their top edge from the bottom up. Rebuilt from its seams, every
// seam splits, not only the first hundred.
TEST_F(PlanRegionLayoutTest, ARegionOfThousandsOfStripsHasOneSortedCutAStrip)
{
    CRollMaterial inch { 254 };
    CPlanRegionShape* region = MakePlanRect(0, 0, 36576, 254 * 3000 + 100);
    region->SetMaterial(&inch);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "strip layout" : "rebuilt from the seams");
        const int count = region->TransformCuts(0, 0.0, 0, 0, 0, 0);
        ASSERT_EQ(count, 3002);
        EXPECT_EQ(region->GetCutAt(0)->GetBoundingRect(), (TslRect { 18289, 762000, 36576, 762100 }));
        EXPECT_EQ(region->GetCutAt(1)->GetBoundingRect(), (TslRect { 0, 762000, 18289, 762100 }));
        for (int i = 2; i < count; ++i)
            ASSERT_EQ(region->GetCutAt(i)->GetBoundingRect(),
                (TslRect { 0, 254 * (3001 - i), 36576, 254 * (3002 - i) }))
                << i;
        if (pass == 0)
            region->RebuildCuts();
    }
    region->Destroy();
}

// The region owns what its lists hold: every replacement, removal and its
// own destruction frees the seams and cuts.
TEST_F(PlanRegionLayoutTest, SeamsAndCutsAreFreedWhenReplacedOrDropped)
{
    CEstimateState off(0);
    int seams = 0;
    int cuts = 0;
    CPlanRegionShape* region = MakePlanRect(0, 0, 10000, 10000);
    CRegionShape* source = MakeRegion({ 0, 0, 10000, 10000 });
    region->AddSeam(new CCountingSeam(&seams, region));
    region->AddCut(new CCountingCut(*source, &cuts, region));
    region->ClearSeams();
    EXPECT_EQ(seams, 1);
    EXPECT_EQ(cuts, 1);

    region->AddSeam(new CCountingSeam(&seams, region));
    region->DeleteSeamAt(0);
    EXPECT_EQ(seams, 2);
    EXPECT_EQ(region->GetSeamCount(), 0);

    region->AddCut(new CCountingCut(*source, &cuts, region));
    region->RebuildCuts();
    EXPECT_EQ(cuts, 2);

    region->AddSeam(new CCountingSeam(&seams, region));
    region->AddCut(new CCountingCut(*source, &cuts, region));
    region->Destroy();
    EXPECT_EQ(seams, 3);
    EXPECT_EQ(cuts, 3);
    source->Destroy();
}

TEST_F(PlanRegionLayoutTest, ACloneHasSeamsAndCutsOfItsOwn)
{
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&m_carpet);
    region->SetPatternStart(100, 200);
    auto* copy = static_cast<CPlanRegionShape*>(region->Clone(nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetSeamCount(), region->GetSeamCount());
    for (int i = 0; i < copy->GetSeamCount(); ++i)
        EXPECT_NE(copy->GetSeamAt(i), region->GetSeamAt(i));
    EXPECT_EQ(CutRects(copy), CutRects(region));
    EXPECT_NE(copy->GetCutAt(0), region->GetCutAt(0));
    EXPECT_EQ(copy->GetPatternStart(), region->GetPatternStart());
    EXPECT_EQ(copy->GetMaterial(), &m_carpet);

    copy->ClearSeams();
    copy->Destroy();
    ASSERT_EQ(region->GetSeamCount(), 2);
    EXPECT_EQ(LengthSeamYs(region), (std::vector<int> { 36576 }));
    EXPECT_EQ(CutRects(region).size(), 3u);
    region->Destroy();
}

TEST_F(PlanRegionLayoutTest, DeletingTheOnlySeamOfARegionWiderThanTheRollIsRefused)
{
    CFakeMessageBox boxes;
    CRollMaterial noTSeams(36576, CMaterial::kCarpet, 0);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&noTSeams);
    ASSERT_EQ(region->GetSeamCount(), 1);
    CSeamShape* seam = region->GetSeamAt(0);
    region->DeleteSeam(seam);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.Last().text.rfind("If deleting this seam, the cut area will be wider", 0), 0u);
    EXPECT_EQ(boxes.Last().caption, "Warning");
    ASSERT_EQ(region->GetSeamCount(), 1);
    EXPECT_EQ(region->GetSeamAt(0), seam);
    EXPECT_EQ(CutRects(region).size(), 2u);
    region->Destroy();
}

TEST_F(PlanRegionLayoutTest, DeletingALengthSeamTakesTheTSeamsStandingOnIt)
{
    CFakeMessageBox boxes;
    CRollMaterial wide(60000, CMaterial::kCarpet, 3);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&m_carpet);
    ASSERT_EQ(region->GetSeamCount(), 2);
    region->SetMaterial(&wide);
    // A wider roll needs no seam: lay the old one again by hand.
    region->BuildSeam(region, { 0, 36576 }, { 60000, 36576 }, 0);
    region->AddTSeam(30001, 40000);
    ASSERT_EQ(region->GetSeamCount(), 2);
    CSeamShape* length = region->GetSeamAt(0);
    region->DeleteSeam(length);
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_EQ(region->GetSeamCount(), 0);
    EXPECT_EQ(CutRects(region), (std::vector<TslRect> { { 0, 0, 60000, 50000 } }));
    region->Destroy();
}

TEST_F(PlanRegionLayoutTest, AddingALengthSeamRemovesTheTSeamsItsLineCrosses)
{
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&m_carpet);
    ASSERT_EQ(region->GetSeamCount(), 2);
    region->AddLengthSeam(10000, 45000);
    EXPECT_EQ(LengthSeamYs(region), (std::vector<int> { 36576, 45000 }));
    for (int i = 0; i < region->GetSeamCount(); ++i)
        EXPECT_EQ(region->GetSeamAt(i)->IsTSeam(), 0);
    EXPECT_EQ(CutRects(region).size(), 3u);
    region->Destroy();
}

// Moving a length seam pulls the seams beyond it so that no strip gets wider
// than the roll (W = 3658 across a region of 6000 or 8000).
struct PullCase {
    const char* name;
    int depth;
    int seamAt;
    int moveTo;
    std::vector<int> seams;
};

class SeamPullTest : public ::testing::TestWithParam<PullCase> {
protected:
    CEstimateState m_estimate { 0 };
    CRollMaterial m_roll { 3658, CMaterial::kCarpet, 0 };
};

TEST_P(SeamPullTest, FollowingSeamsArePulledAndTheCutsFollow)
{
    const PullCase& c = GetParam();
    CPlanRegionShape* region = MakePlanRect(0, 0, 10000, c.depth);
    region->SetMaterial(&m_roll);
    CSeamShape* seam = region->BuildSeam(region, { 0, c.seamAt }, { 10000, c.seamAt }, 0);
    ASSERT_NE(seam, nullptr);
    region->RebuildCuts();
    EXPECT_EQ(region->MoveSeam(seam, 5000, c.moveTo), 1);
    EXPECT_EQ(LengthSeamYs(region), c.seams);
    // The cuts are rebuilt from the seams in their new places.
    std::vector<int> tops;
    for (const TslRect& r : CutRects(region))
        tops.push_back(r.top);
    std::vector<int> expected { 0 };
    expected.insert(expected.end(), c.seams.begin(), c.seams.end());
    EXPECT_EQ(tops, expected);
    region->Destroy();
}

INSTANTIATE_TEST_SUITE_P(PlanRegion, SeamPullTest,
    ::testing::Values(PullCase { "LastStripKeptOneFootInsideTheBoundary", 6000, 3000, 1000, { 1000, 2952 } },
        PullCase { "OneNewSeamOneRollWidthOn", 8000, 3658, 500, { 500, 4158 } },
        PullCase { "NoPullWhenTheStripsFit", 6000, 3000, 2500, { 2500 } }),
    [](const ::testing::TestParamInfo<PullCase>& info) { return std::string(info.param.name); });

TEST_F(SeamPullTest, ASeamDraggedOutOfTheRegionGoesOnlyWhenTheRestFits)
{
    for (int width : { 3658, 8000 }) {
        CRollMaterial roll(width, CMaterial::kCarpet, 0);
        CPlanRegionShape* region = MakePlanRect(0, 0, 10000, 6000);
        region->SetMaterial(&roll);
        CSeamShape* seam = region->BuildSeam(region, { 0, 3000 }, { 10000, 3000 }, 0);
        const int moved = region->MoveSeam(seam, 5000, 9000);
        EXPECT_EQ(moved, width == 8000 ? 1 : 0) << width;
        EXPECT_EQ(region->GetSeamCount(), width == 8000 ? 0 : 1) << width;
        region->Destroy();
    }
}

// A seam's ends are its pieces' (the first's head, the last's tail), read
// both at once as one by one.
TEST(SeamShapeTest, ASeamsEndsAtOnceAreItsPiecesEnds)
{
    CSeamShape* empty = GetShapeFactory()->CreateSeam(nullptr, 0, nullptr, nullptr);
    TslPoint head { -1, -1 };
    TslPoint tail { -1, -1 };
    empty->GetEnds(head, tail);
    EXPECT_EQ(head, (TslPoint { 0, 0 }));
    EXPECT_EQ(tail, (TslPoint { 0, 0 }));
    empty->Destroy();

    CObjectList pieces;
    pieces.Add(GetShapeFactory()->CreateLine(100, 50, 600, 50, 0.0, nullptr, nullptr));
    pieces.Add(GetShapeFactory()->CreateLine(600, 50, 600, 900, 0.0, nullptr, nullptr));
    CSeamShape* seam = GetShapeFactory()->CreateSeam(&pieces, 0, nullptr, nullptr);
    pieces.RemoveAll();
    CLineShape* asLine = seam;
    asLine->GetEnds(head, tail);
    EXPECT_EQ(head, (TslPoint { 100, 50 }));
    EXPECT_EQ(tail, (TslPoint { 600, 900 }));
    EXPECT_EQ(head, seam->GetHead());
    EXPECT_EQ(tail, seam->GetTail());
    seam->Destroy();
}

TEST(SeamShapeTest, ASeamWithoutPiecesIsEmptyAndIgnoresItsLineSetters)
{
    CSeamShape* seam = GetShapeFactory()->CreateSeam(nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(seam->GetType(), TSL_SHAPE_SEAM);
    EXPECT_EQ(seam->GetHead(), (TslPoint { 0, 0 }));
    EXPECT_EQ(seam->GetTail(), (TslPoint { 0, 0 }));
    EXPECT_EQ(seam->GetLength(), 0.0);
    EXPECT_EQ(seam->HitTest(0, 0), nullptr);
    seam->SetHead(100, 100);
    seam->SetTail(200, 200);
    EXPECT_EQ(seam->GetHead(), (TslPoint { 0, 0 }));
    seam->Destroy();

    CObjectList pieces;
    pieces.Add(GetShapeFactory()->CreateLine(0, 0, 1000, 0, 0.0, nullptr, nullptr));
    seam = GetShapeFactory()->CreateSeam(&pieces, 1, nullptr, nullptr);
    pieces.RemoveAll();
    seam->SetHead(500, 500);
    seam->SetArcHeight(300.0);
    EXPECT_EQ(seam->GetHead(), (TslPoint { 0, 0 }));
    EXPECT_EQ(seam->GetPiece(0)->GetArcHeight(), 0.0);
    EXPECT_EQ(seam->HitTest(500, 0), seam);
    EXPECT_EQ(seam->IsTSeam(), 1);
    EXPECT_EQ(seam->GetPiece(1), nullptr);
    // Turning keeps the pieces with the seam.
    seam->Rotate(CShape::Pi() / 2.0, 0, 0);
    EXPECT_EQ(seam->GetTail(), (TslPoint { 0, 1000 }));
    seam->Destroy();
}

} // namespace

namespace {

// A container that lays its regions at a fixed angle.
class CTurnedContainer : public CShape, public CPlanRegionContainer {
public:
    explicit CTurnedContainer(double angle)
        : m_angle(angle)
    {
    }
    int GetType() override { return TSL_SHAPE_CEILING; }
    int GetLayoutDirection() override { return m_direction; }
    void SetLayoutDirection(int direction) override { m_direction = direction; }
    int GetLayoutAngle(CPlanRegionShape*, double& angle) override
    {
        angle = m_angle;
        return 1;
    }
    int m_direction = 1;

private:
    double m_angle;
};

CPlanRegionShape* MakeTurnedRegion(CShape* container)
{
    CPolygonShape* polygon = MakeRect(0, 0, 50000, 60000);
    CPlanRegionShape* region = GetShapeFactory()->CreatePlanRegion(polygon, nullptr, container);
    polygon->Destroy();
    return region;
}

TEST(PlanRegionFrameTest, AContainerAngleTurnsTheStripsWithIt)
{
    CEstimateState estimate(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    auto* container = new CTurnedContainer(CShape::Pi() / 2.0);
    CPlanRegionShape* region = MakeTurnedRegion(container);
    region->SetMaterial(&carpet);
    EXPECT_EQ(region->GetBoundingRect(), (TslRect { 0, 0, 50000, 60000 }));
    EXPECT_EQ(CutRects(region),
        (std::vector<TslRect> {
            { 0, 0, 13424, 30001 }, { 13424, 0, 50000, 60000 }, { 0, 30001, 13424, 60000 } }));
    ASSERT_EQ(region->GetSeamCount(), 2);
    for (int i = 0; i < 2; ++i) {
        CSeamShape* seam = region->GetSeamAt(i);
        const TslRect r = seam->GetBoundingRect();
        if (seam->IsTSeam() == 0)
            EXPECT_EQ(r, (TslRect { 13424, 0, 13424, 60000 }));
        else
            EXPECT_EQ(r, (TslRect { 0, 30001, 13424, 30001 }));
    }
    region->Destroy();
    container->Destroy();
}

TEST(PlanRegionFrameTest, TheMarkerOfATurnedCutPointsAlongTheTurnedDirection)
{
    CEstimateState estimate(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    auto* container = new CTurnedContainer(CShape::Pi() / 2.0);
    CPlanRegionShape* region = MakeTurnedRegion(container);
    region->SetMaterial(&carpet);
    CPlanRegionCutShape* wide = nullptr;
    for (int i = 0; i < region->TransformCuts(0, 0.0, 0, 0, 0, 0); ++i) {
        if (region->GetCutAt(i)->GetBoundingRect().left == 13424)
            wide = region->GetCutAt(i);
    }
    ASSERT_NE(wide, nullptr);
    CLineShape* shaft = wide->GetDirectionMarker()->GetLine(0);
    EXPECT_EQ(shaft->GetHead().x, shaft->GetTail().x);
    EXPECT_LT(shaft->GetHead().y, shaft->GetTail().y);
    const TslRect r = wide->GetDirectionMarker()->GetBoundingRect();
    EXPECT_NEAR((r.left + r.right) / 2, 31712, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, 30000, 1);
    region->Destroy();
    container->Destroy();
}

TEST(PlanRegionFrameTest, EnteringTheFrameTwiceTurnsTheRegionOnce)
{
    CEstimateState estimate(0);
    auto* container = new CTurnedContainer(CShape::Pi() / 2.0);
    CPlanRegionShape* region = MakeTurnedRegion(container);
    region->EnterLayoutFrame();
    const TslRect turned = region->GetBoundingRect();
    EXPECT_EQ(turned, (TslRect { 0, -50000, 60000, 0 }));
    region->EnterLayoutFrame();
    EXPECT_EQ(region->GetBoundingRect(), turned);
    region->LeaveLayoutFrame();
    EXPECT_EQ(region->GetBoundingRect(), turned);
    EXPECT_EQ(region->IsInLayoutFrame(), 1);
    region->LeaveLayoutFrame();
    EXPECT_EQ(region->GetBoundingRect(), (TslRect { 0, 0, 50000, 60000 }));
    EXPECT_EQ(region->IsInLayoutFrame(), 0);
    region->Destroy();
    container->Destroy();
}

TEST(PlanRegionFrameTest, TheDirectionOfAContainedRegionIsTheContainers)
{
    CEstimateState estimate(0);
    auto* container = new CTurnedContainer(0.0);
    CPlanRegionShape* region = MakeTurnedRegion(container);
    region->SetDirection(0);
    EXPECT_EQ(container->m_direction, 0);
    EXPECT_EQ(region->GetDirection(), 1);
    // The container lays its regions out again with its new code.
    region->SetDirection(0);
    EXPECT_EQ(region->GetDirection(), 0);
    region->Destroy();
    container->Destroy();
}

// The pattern origin of a cut is snapped to whole repeats at or before its
// left edge: a start one repeat to the right moves two repeats back, a start
// on the edge stays.
TEST(PlanRegionPatternTest, ThePatternOriginSnapsToTheRepeatBeforeTheLeftEdge)
{
    CEstimateState estimate(0);
    CRollMaterial patterned(36576, CMaterial::kCarpet, 0);
    ASSERT_TRUE(patterned.GetPatternRepeat()->SetVerticalRepeat("1'"));
    const int repeat = patterned.GetPatternRepeat()->GetVerticalRepeatLength();
    ASSERT_GT(repeat, 0);
    CPlanRegionShape* region = MakePlanRect(10000, 0, 30000, 5000);
    region->SetMaterial(&patterned);
    region->RebuildCuts();
    CPlanRegionCutShape* cut = region->GetCutAt(0);
    ASSERT_NE(cut, nullptr);
    for (int startX : { 10000 + repeat, 10000, 10000 - repeat / 2 }) {
        region->SetPatternStartPoint(startX, 0);
        region->PlaceCutPattern(cut, 0, 0);
        const int expected = startX > 10000 ? 10000 - repeat : startX < 10000 ? startX : 10000;
        EXPECT_EQ(cut->GetPatternPos(), (TslPoint { expected, 0 })) << startX;
    }
    // An override with one coordinate equal to the start is ignored.
    region->SetPatternStartPoint(10000, 0);
    region->PlaceCutPattern(cut, 10000, 700);
    EXPECT_EQ(cut->GetPatternPos(), (TslPoint { 10000, 0 }));
    region->PlaceCutPattern(cut, 12000, 0);
    EXPECT_EQ(cut->GetPatternPos(), (TslPoint { 10000, 0 }));
    region->Destroy();
}

} // namespace

namespace {

// A T-seam whose end lies within 4 of the moved seam follows it; one
// farther away stays where it was.
struct FollowCase {
    const char* name;
    int gap;
    int expectedHead;
};

class TSeamFollowTest : public ::testing::TestWithParam<FollowCase> { };

TEST_P(TSeamFollowTest, AMovedSeamTakesTheTSeamsStandingOnIt)
{
    const FollowCase& c = GetParam();
    CEstimateState estimate(0);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&carpet);
    CSeamShape* length = region->BuildSeam(region, { 0, 36576 }, { 60000, 36576 }, 0);
    CObjectList pieces;
    pieces.Add(GetShapeFactory()->CreateLine(30001, 36576 + c.gap, 30001, 50000, 0.0, nullptr, nullptr));
    CSeamShape* tSeam = GetShapeFactory()->CreateSeam(&pieces, 1, nullptr, region);
    pieces.RemoveAll();
    region->AddSeam(tSeam);
    EXPECT_EQ(region->MoveSeam(length, 5000, 30000), 1);
    EXPECT_EQ(LengthSeamYs(region), (std::vector<int> { 30000 }));
    ASSERT_EQ(region->GetSeamCount(), 2);
    EXPECT_EQ(tSeam->GetHead(), (TslPoint { 30001, c.expectedHead }));
    EXPECT_EQ(tSeam->GetTail(), (TslPoint { 30001, 50000 }));
    region->Destroy();
}

INSTANTIATE_TEST_SUITE_P(PlanRegion, TSeamFollowTest,
    ::testing::Values(
        FollowCase { "EndThreeAwayFollows", 3, 30000 }, FollowCase { "EndSixAwayStays", 6, 36582 }),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

TEST(PlanRegionSeamEditTest, AMovedTSeamIsLaidAgainAtThePointOrDroppedOutsideTheRegion)
{
    CEstimateState estimate(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&carpet);
    CSeamShape* tSeam = region->GetSeamAt(0)->IsTSeam() != 0 ? region->GetSeamAt(0) : region->GetSeamAt(1);
    EXPECT_EQ(region->MoveSeam(tSeam, 45000, 40000), 1);
    ASSERT_EQ(region->GetSeamCount(), 2);
    EXPECT_EQ(CutRects(region),
        (std::vector<TslRect> {
            { 0, 0, 60000, 36576 }, { 0, 36576, 45000, 50000 }, { 45000, 36576, 60000, 50000 } }));
    tSeam = region->GetSeamAt(0)->IsTSeam() != 0 ? region->GetSeamAt(0) : region->GetSeamAt(1);
    EXPECT_EQ(region->MoveSeam(tSeam, 70000, 40000), 1);
    EXPECT_EQ(region->GetSeamCount(), 1);
    EXPECT_EQ(CutRects(region).size(), 2u);
    region->Destroy();
}

} // namespace

namespace {

class CKindShape : public CShape {
public:
    explicit CKindShape(int type)
        : m_type(type)
    {
    }
    int GetType() override { return m_type; }

private:
    int m_type;
};

TEST(PlanRegionStripTest, TwoRollWidthsFromTheFarEdgeGiveTwoStripsAndOneSeam)
{
    CEstimateState estimate(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    CPlanRegionShape* region = MakePlanRect(0, 0, 73152, 20000);
    region->SetMaterial(&carpet);
    region->SetDirection(0);
    region->ToggleSeamFlag();
    ASSERT_EQ(region->GetSeamFlag(), 0);
    ASSERT_EQ(region->GetSeamCount(), 1);
    EXPECT_EQ(region->GetSeamAt(0)->GetBoundingRect(), (TslRect { 36576, 0, 36576, 20000 }));
    EXPECT_EQ(
        CutRects(region), (std::vector<TslRect> { { 0, 0, 36576, 20000 }, { 36576, 0, 73152, 20000 } }));
    region->Destroy();
}

TEST(PlanRegionStripTest, AHallwaysLastStripIsNeverSplitByTSeams)
{
    CEstimateState estimate(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    auto* hallway = new CKindShape(TSL_SHAPE_HALLWAY);
    CPolygonShape* polygon = MakeRect(0, 0, 60000, 50000);
    CPlanRegionShape* region = GetShapeFactory()->CreatePlanRegion(polygon, hallway, nullptr);
    polygon->Destroy();
    region->SetMaterial(&carpet);
    EXPECT_EQ(region->GetSeamCount(), 1);
    EXPECT_EQ(
        CutRects(region), (std::vector<TslRect> { { 0, 0, 60000, 36576 }, { 0, 36576, 60000, 50000 } }));
    region->Destroy();
    hallway->Destroy();
}

TEST(PlanRegionSeamEditTest, TheGuideLineRunsAcrossTheSeamInsideTheBoundingRectangle)
{
    CEstimateState estimate(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&carpet);
    CSeamShape* length = region->GetSeamAt(0)->IsTSeam() == 0 ? region->GetSeamAt(0) : region->GetSeamAt(1);
    CSeamShape* tSeam = length == region->GetSeamAt(0) ? region->GetSeamAt(1) : region->GetSeamAt(0);
    CLineShape* guide = region->GetSeamGuideLine(length, 1000, 2000);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GetHead(), (TslPoint { 1000, 0 }));
    EXPECT_EQ(guide->GetTail(), (TslPoint { 1000, 50000 }));
    EXPECT_EQ(region->GetSeamGuideLine(length, 3000, 2000), guide);
    EXPECT_EQ(guide->GetHead(), (TslPoint { 3000, 0 }));
    CLineShape* across = region->GetSeamGuideLine(tSeam, 1000, 2000);
    ASSERT_NE(across, nullptr);
    EXPECT_EQ(across->GetHead(), (TslPoint { 0, 2000 }));
    EXPECT_EQ(across->GetTail(), (TslPoint { 60000, 2000 }));
    EXPECT_EQ(region->GetSeamGuideLine(length, 60000, 2000), nullptr);
    region->Destroy();
}

} // namespace

namespace {

class CFakeStairway : public CShape, public CStairwayLayoutParts {
public:
    int GetType() override { return TSL_SHAPE_STAIRWAY; }
    int GetStepsPerBreak() override { return m_steps; }
    void SetStepsPerBreak(int steps) override
    {
        m_steps = steps;
        ++m_relayouts;
        m_region->ClearSeams();
        GetRollStripLayout()->LayoutRegion(m_region);
    }
    int GetStepDepth() override { return 3000; }
    int GetStairFloorDirection() override { return 1; }
    int GetStairFloorWidth() override { return 36576; }

    int m_steps = 3;
    int m_relayouts = 0;
    CPlanRegionShape* m_region = nullptr;
};

// Stairs are laid in strips of whole steps: three steps of 3000 per strip,
// or as many as fit the floor's width when more were asked for.
struct StairCase {
    const char* name;
    int stepsPerBreak;
    int relayouts;
    std::vector<int> seams;
};

class StairStripTest : public ::testing::TestWithParam<StairCase> { };

TEST_P(StairStripTest, StripsFollowTheSteps)
{
    const StairCase& c = GetParam();
    CEstimateState estimate(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    auto* stairway = new CFakeStairway;
    stairway->m_steps = c.stepsPerBreak;
    CPolygonShape* polygon = MakeRect(0, 0, 20000, 20000);
    CPlanRegionShape* region = GetShapeFactory()->CreatePlanRegion(polygon, stairway, nullptr);
    polygon->Destroy();
    stairway->m_region = region;
    region->SetMaterial(&carpet);
    EXPECT_EQ(region->GetMaxTSeamCount(), 0);
    EXPECT_EQ(stairway->m_relayouts, c.relayouts);
    EXPECT_EQ(LengthSeamYs(region), c.seams);
    EXPECT_EQ(CutRects(region).size(), c.seams.size() + 1);
    EXPECT_EQ(region->GetBoundingRect(), (TslRect { 0, 0, 20000, 20000 }));
    region->Destroy();
    stairway->Destroy();
}

INSTANTIATE_TEST_SUITE_P(PlanRegion, StairStripTest,
    ::testing::Values(StairCase { "ThreeStepsPerStrip", 3, 0, { 9000, 18000 } },
        StairCase { "MoreStepsThanTheFloorHoldsAreLoweredFirst", 20, 1, {} }),
    [](const ::testing::TestParamInfo<StairCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A roll 36576 wide with a 5000 repeat (36576 mod 5000 = 1576) over a region
// whose pattern start (1000, 1000) puts the repeat grid, across the strips,
// at 1000 + 5000 k. Every
// strip's roll is laid with one edge on the grid, so its pattern meets its
// neighbour's at the seam; the plain layout would seam at 36576 and 73152.
struct PatternPhaseCase {
    const char* name;
    TslRect rect;
    int direction;
    int seamFlag;
    std::vector<TslRect> cuts;
    // x for direction 0, y otherwise.
    std::vector<int> seams;
};

class PatternPhaseTest : public ::testing::TestWithParam<PatternPhaseCase> { };

TEST_P(PatternPhaseTest, StripsKeepTheRollsEdgeOnTheRepeatGrid)
{
    const PatternPhaseCase& c = GetParam();
    CEstimateState estimate(1);
    CRollMaterial patterned(36576, CMaterial::kCarpet, 0);
    ASSERT_TRUE(patterned.GetPatternRepeat()->SetVerticalRepeat("500MM"));
    ASSERT_TRUE(patterned.GetPatternRepeat()->SetHorizontalRepeat("400MM"));
    ASSERT_EQ(patterned.GetPatternRepeat()->GetVerticalRepeatLength(), 5000);
    CPlanRegionShape* region = MakePlanRect(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
    region->SetPatternStart(1000, 1000);
    region->SetMaterial(&patterned);
    region->SetDirection(c.direction);
    if (region->GetSeamFlag() != c.seamFlag)
        region->ToggleSeamFlag();

    EXPECT_EQ(CutRects(region), c.cuts);
    std::vector<int> seams;
    for (int i = 0; i < region->GetSeamCount(); ++i) {
        CSeamShape* seam = region->GetSeamAt(i);
        EXPECT_EQ(seam->IsTSeam(), 0);
        seams.push_back(c.direction == 0 ? seam->GetHead().x : seam->GetHead().y);
    }
    std::sort(seams.begin(), seams.end());
    EXPECT_EQ(seams, c.seams);
    region->Destroy();
}

INSTANTIATE_TEST_SUITE_P(PlanRegion, PatternPhaseTest,
    ::testing::Values(
        // From the top: the first roll starts 4000 above the region, each
        // next one 1576 above its seam.
        PatternPhaseCase { "AcrossYFromTheNearEdge", { 0, 0, 10000, 80000 }, 1, 1,
            { { 0, 0, 10000, 32576 }, { 0, 32576, 10000, 67576 }, { 0, 67576, 10000, 80000 } },
            { 32576, 67576 } },
        // From the bottom: every strip's top edge is moved onto the grid.
        PatternPhaseCase { "AcrossYFromTheFarEdge", { 0, 0, 10000, 80000 }, 1, 0,
            { { 0, 0, 10000, 11000 }, { 0, 11000, 10000, 46000 }, { 0, 46000, 10000, 80000 } },
            { 11000, 46000 } },
        // Across x from the left: every roll's right edge lies on the grid.
        PatternPhaseCase { "AcrossXFromTheNearEdge", { 0, 0, 80000, 10000 }, 0, 1,
            { { 0, 0, 36000, 10000 }, { 36000, 0, 71000, 10000 }, { 71000, 0, 80000, 10000 } },
            { 36000, 71000 } },
        // Across x from the right: the start widens to the grid past the
        // right edge, then every strip's left edge is moved onto the grid.
        PatternPhaseCase { "AcrossXFromTheFarEdge", { 0, 0, 80000, 10000 }, 0, 0,
            { { 0, 0, 11000, 10000 }, { 11000, 0, 46000, 10000 }, { 46000, 0, 80000, 10000 } },
            { 11000, 46000 } }),
    [](const ::testing::TestParamInfo<PatternPhaseCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Puts the optimise-T-seam setting back after a test.
class COptimizeTSeam {
public:
    explicit COptimizeTSeam(int value)
        : m_previous(GetSystemSetting()->GetOptimizeTSeam())
    {
        GetSystemSetting()->SetOptimizeTSeam(value);
    }
    ~COptimizeTSeam() { GetSystemSetting()->SetOptimizeTSeam(m_previous); }

private:
    int m_previous;
};

std::vector<TslRect> MarkedCutRects(CPlanRegionShape* region)
{
    std::vector<TslRect> rects;
    for (int i = 0; i < region->TransformCuts(0, 0.0, 0, 0, 0, 0); ++i) {
        if (region->GetCutAt(i)->GetRecordFlag() != 0)
            rects.push_back(region->GetCutAt(i)->GetBoundingRect());
    }
    return rects;
}

int TSeamCount(CPlanRegionShape* region)
{
    int count = 0;
    for (int i = 0; i < region->GetSeamCount(); ++i)
        count += region->GetSeamAt(i)->IsTSeam();
    return count;
}

// The last, narrow strip of a 60000 x 50000 region on a 36576 roll: split by
// a T-seam, kept whole, or kept whole with its cut marked for the estimate.
struct LastStripCase {
    const char* name;
    int type;
    const char* alongRepeat;
    int optimise;
    size_t cuts;
    int tSeams;
    std::vector<TslRect> marked;
};

class LastStripTest : public ::testing::TestWithParam<LastStripCase> { };

TEST_P(LastStripTest, TheLastStripFollowsTheMaterialAndTheSetting)
{
    const LastStripCase& c = GetParam();
    CEstimateState estimate(1);
    COptimizeTSeam optimise(c.optimise);
    CRollMaterial roll(36576, c.type, 3);
    if (c.alongRepeat != nullptr) {
        ASSERT_TRUE(roll.GetPatternRepeat()->SetVerticalRepeat(c.alongRepeat));
    }
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&roll);
    EXPECT_EQ(region->GetMaxTSeamCount(), c.type == CMaterial::kVinyl ? 0 : 3);
    EXPECT_EQ(CutRects(region).size(), c.cuts);
    EXPECT_EQ(LengthSeamYs(region), (std::vector<int> { 36576 }));
    EXPECT_EQ(TSeamCount(region), c.tSeams);
    EXPECT_EQ(MarkedCutRects(region), c.marked);
    // A rebuild from the seams hands the marks on to as many new cuts.
    region->RebuildCuts();
    EXPECT_EQ(CutRects(region).size(), c.cuts);
    EXPECT_EQ(MarkedCutRects(region), c.marked);
    region->Destroy();
}

INSTANTIATE_TEST_SUITE_P(PlanRegion, LastStripTest,
    ::testing::Values(LastStripCase { "CarpetIsSplitByATSeam", CMaterial::kCarpet, nullptr, 0, 3, 1, {} },
        LastStripCase { "VinylIsNeverSplit", CMaterial::kVinyl, nullptr, 0, 2, 0, {} },
        LastStripCase { "OptimisedPlainGoodsKeepTheStripWholeAndMarkIt", CMaterial::kCarpet, nullptr, 1, 2, 0,
            { { 0, 36576, 60000, 50000 } } },
        LastStripCase { "ARepeatAlongAloneKeepsTheSplit", CMaterial::kCarpet, "500MM", 1, 3, 1, {} }),
    [](const ::testing::TestParamInfo<LastStripCase>& info) { return std::string(info.param.name); });

TEST(PlanRegionStripTest, TheLastStepStripIsMarkedUnderTheOptimiseSetting)
{
    CEstimateState estimate(1);
    COptimizeTSeam optimise(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    auto* stairway = new CFakeStairway;
    CPolygonShape* polygon = MakeRect(0, 0, 20000, 20000);
    CPlanRegionShape* region = GetShapeFactory()->CreatePlanRegion(polygon, stairway, nullptr);
    polygon->Destroy();
    stairway->m_region = region;
    region->SetMaterial(&carpet);
    EXPECT_EQ(LengthSeamYs(region), (std::vector<int> { 9000, 18000 }));
    EXPECT_EQ(MarkedCutRects(region), (std::vector<TslRect> { { 0, 18000, 20000, 20000 } }));
    region->Destroy();
    stairway->Destroy();
}

// A length seam with a T-seam standing on it may neither leave the region
// nor jump over another seam; a refused move changes nothing.
TEST(PlanRegionSeamEditTest, ASeamCarryingATSeamStaysBetweenItsNeighbours)
{
    CEstimateState estimate(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&carpet);
    region->BuildSeam(region, { 0, 20000 }, { 60000, 20000 }, 0);
    region->RebuildCuts();
    ASSERT_EQ(region->GetSeamCount(), 3);
    CSeamShape* carrying = nullptr;
    for (int i = 0; i < region->GetSeamCount(); ++i) {
        if (region->GetSeamAt(i)->IsTSeam() == 0 && region->GetSeamAt(i)->GetHead().y == 36576)
            carrying = region->GetSeamAt(i);
    }
    ASSERT_NE(carrying, nullptr);
    const std::vector<TslRect> cuts = CutRects(region);
    for (int y : { 60000, 10000 }) {
        EXPECT_EQ(region->MoveSeam(carrying, 5000, y), 0) << y;
        EXPECT_EQ(LengthSeamYs(region), (std::vector<int> { 20000, 36576 })) << y;
        EXPECT_EQ(TSeamCount(region), 1) << y;
        EXPECT_EQ(CutRects(region), cuts) << y;
    }
    region->Destroy();
}

} // namespace

namespace {

// A border strip's pattern starts at the strip's first corner, any other
// region's at the top-left corner of its bounding rectangle.
TEST(PlanRegionPatternTest, ABorderStripsPatternStartsAtItsFirstCorner)
{
    CEstimateState estimate(0);
    for (int type : { TSL_SHAPE_BORDER, TSL_SHAPE_FLOOR }) {
        auto* container = new CKindShape(type);
        CPolygonShape* polygon
            = MakePolygon({ { 5000, 1000 }, { 9000, 5000 }, { 5000, 9000 }, { 1000, 5000 } });
        CPlanRegionShape* region = GetShapeFactory()->CreatePlanRegion(polygon, nullptr, container);
        polygon->Destroy();
        EXPECT_EQ(region->GetPatternStart(),
            type == TSL_SHAPE_BORDER ? (TslPoint { 5000, 1000 }) : (TslPoint { 1000, 1000 }))
            << type;
        region->Destroy();
        container->Destroy();
    }
}

// Without a layout a new code only turns the cuts' direction markers.
TEST(PlanRegionFrameTest, WithoutALayoutTheCodeGoesToTheCuts)
{
    CEstimateState estimate(0);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 3);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 50000);
    region->SetMaterial(&carpet);
    region->RebuildCuts();
    ASSERT_EQ(region->TransformCuts(0, 0.0, 0, 0, 0, 0), 1);
    region->SetDirection(3);
    EXPECT_EQ(region->GetDirection(), 3);
    EXPECT_EQ(region->GetSeamCount(), 0);
    ASSERT_EQ(region->TransformCuts(0, 0.0, 0, 0, 0, 0), 1);
    EXPECT_EQ(region->GetCutAt(0)->GetDirection(), 3);
    EXPECT_EQ(region->GetCutAt(0)->GetDirectionMarker()->GetDirection(), 3);
    region->Destroy();
}

} // namespace

namespace {

// A strip that would leave less than a foot before the far edge stops a
// foot short of it, so the last strip is never narrower than a foot.
TEST(PlanRegionStripTest, AStripStopsAFootShortOfTheFarEdge)
{
    CEstimateState estimate(1);
    CRollMaterial carpet(36576, CMaterial::kCarpet, 0);
    CPlanRegionShape* region = MakePlanRect(0, 0, 60000, 38000);
    region->SetMaterial(&carpet);
    EXPECT_EQ(LengthSeamYs(region), (std::vector<int> { 34952 }));
    EXPECT_EQ(
        CutRects(region), (std::vector<TslRect> { { 0, 0, 60000, 34952 }, { 0, 34952, 60000, 38000 } }));
    region->Destroy();
}

} // namespace

namespace {

// An axis-parallel seam line is lengthened by 15 at each end before it is
// cut by the outline, so a line stopping 10 short of the edges still spans
// the region; a slanted line is taken as it is.
TEST(PlanRegionSeamEditTest, OnlyAnAxisParallelSeamLineIsLengthenedToTheOutline)
{
    CEstimateState estimate(0);
    CPlanRegionShape* region = MakePlanRect(0, 0, 10000, 10000);
    CSeamShape* straight = region->BuildSeam(region, { 5000, 10 }, { 5000, 9990 }, 0);
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(straight->GetHead(), (TslPoint { 5000, 0 }));
    EXPECT_EQ(straight->GetTail(), (TslPoint { 5000, 10000 }));
    EXPECT_EQ(region->BuildSeam(region, { 10, 10 }, { 9990, 9990 }, 0), nullptr);
    EXPECT_EQ(region->GetSeamCount(), 1);
    region->Destroy();
}

// A region read from a file takes its material without its cuts, as its
// pattern start is set next: the region comes out as one that took the
// material with them, whatever the material, the estimate state and the
// direction, from a region that had cuts (one of them marked) before.
struct MaterialThenStartCase {
    const char* name;
    int type; // -1: no material
    int estimateState;
    int direction;
};

const MaterialThenStartCase kMaterialThenStartCases[] = {
    { "LaminateNotEstimating", CMaterial::kLaminate, 0, 1 },
    { "LaminateEstimating", CMaterial::kLaminate, 1, 1 },
    { "HardwoodAcross", CMaterial::kHardwood, 1, 0 },
    { "CarpetEstimating", CMaterial::kCarpet, 1, 1 },
    { "CarpetOnADiagonal", CMaterial::kCarpet, 1, 3 },
    { "VinylNotEstimating", CMaterial::kVinyl, 0, 2 },
    { "VinylEstimating", CMaterial::kVinyl, 1, 0 },
    { "Tile", CMaterial::kTile, 1, 1 },
    { "None", -1, 1, 1 },
};

class MaterialThenStartTest : public ::testing::TestWithParam<MaterialThenStartCase> { };

std::string DescribeLayout(CPlanRegionShape* region)
{
    std::string text = "direction " + std::to_string(region->GetDirection()) + " tseams "
        + std::to_string(region->GetMaxTSeamCount()) + " start " + std::to_string(region->GetPatternStart().x)
        + "," + std::to_string(region->GetPatternStart().y) + " dirty " + std::to_string(region->GetLayoutDirty())
        + "\n";
    for (int i = 0; i < region->GetSeamCount(); ++i) {
        CSeamShape* seam = region->GetSeamAt(i);
        text += "seam " + std::to_string(seam->IsTSeam()) + " " + std::to_string(seam->GetHead().x) + ","
            + std::to_string(seam->GetHead().y) + " " + std::to_string(seam->GetTail().x) + ","
            + std::to_string(seam->GetTail().y) + "\n";
    }
    for (int i = 0; i < region->TransformCuts(0, 0.0, 0, 0, 0, 0); ++i) {
        CPlanRegionCutShape* cut = region->GetCutAt(i);
        const TslRect box = cut->GetBoundingRect();
        text += "cut " + std::to_string(box.left) + "," + std::to_string(box.top) + "," + std::to_string(box.right)
            + "," + std::to_string(box.bottom) + " pattern " + std::to_string(cut->GetPatternPos().x) + ","
            + std::to_string(cut->GetPatternPos().y) + " marked " + std::to_string(cut->GetRecordFlag())
            + " direction " + std::to_string(cut->GetDirection()) + "\n";
    }
    return text;
}

TEST_P(MaterialThenStartTest, LeavesTheRegionAsTheMaterialWithItsCuts)
{
    const MaterialThenStartCase& c = GetParam();
    CEstimateState estimate(c.estimateState);
    CRollMaterial laminate { 1905, CMaterial::kLaminate, 3 };
    CRollMaterial material { 36576, c.type < 0 ? CMaterial::kCarpet : c.type, 2 };
    std::string layouts[2];
    for (int withCuts = 0; withCuts < 2; ++withCuts) {
        CPlanRegionShape* region = MakePlanRegion(
            { { 0, 0 }, { 90000, 0 }, { 90000, 30000 }, { 40000, 30000 }, { 40000, 70000 }, { 0, 70000 } });
        region->SetDirection(c.direction);
        region->SetMaterial(&laminate);
        region->SetPatternStart(-700, 1300);
        ASSERT_GT(region->TransformCuts(0, 0.0, 0, 0, 0, 0), 0);
        region->GetCutAt(0)->SetRecordFlag(1);
        CMaterial* next = c.type < 0 ? nullptr : &material;
        if (withCuts != 0)
            region->SetMaterial(next);
        else
            region->SetMaterialWithoutCuts(next);
        region->SetPatternStart(2500, -4100);
        layouts[withCuts] = DescribeLayout(region);
        region->SetMaterial(nullptr);
        region->Destroy();
    }
    EXPECT_EQ(layouts[0], layouts[1]);
}

INSTANTIATE_TEST_SUITE_P(Materials, MaterialThenStartTest, ::testing::ValuesIn(kMaterialThenStartCases),
    [](const ::testing::TestParamInfo<MaterialThenStartCase>& info) { return std::string(info.param.name); });

} // namespace
