#include "TslModel/SurfaceTestSupport.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/StairwayFloorShape.h"
#include "TslModel/plan/StairwayLayoutParts.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"

#include <gtest/gtest.h>

namespace {

// 3 stairs, step length 2794, riser 1778, width 9144: a run of 13716.
class StairwayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stairway = GetShapeFactory()->CreateStairway(0, 0, 2794, 9144, 1778, 3);
        ASSERT_NE(stairway, nullptr);
        floor = stairway->GetStairFloor();
    }
    void TearDown() override { stairway->Destroy(); }

    std::vector<int> StepLineYs()
    {
        std::vector<int> ys;
        for (int i = 2; i < floor->GetSideCount(); ++i) {
            CLineShape* line = floor->GetSideAt(i);
            EXPECT_EQ(line->GetHead().y, line->GetTail().y);
            ys.push_back(line->GetHead().y);
        }
        return ys;
    }

    CMaterialPool link;
    CStairwayShape* stairway = nullptr;
    CStairwayFloorShape* floor = nullptr;
};

TEST_F(StairwayTest, StepLinesFollowRisersAndTreads)
{
    EXPECT_EQ(StepLineYs(), (std::vector<int> { 0, 1778, 4572, 6350, 9144, 10922 }));
    EXPECT_EQ(Bounds(floor->GetFloorRegion()), (TslRect { 0, 0, 9144, 13716 }));
    EXPECT_EQ(floor->GetSideAt(floor->GetSideCount()), nullptr);
    EXPECT_EQ(floor->GetSideAt(-1), nullptr);

    stairway->SetStairs(1);
    EXPECT_EQ(stairway->GetStairs(), 1);
    EXPECT_EQ(StepLineYs(), (std::vector<int> { 0, 1778 }));
    EXPECT_EQ(Bounds(floor->GetFloorRegion()), (TslRect { 0, 0, 9144, 4572 }));

    // Without a change of the measures the side lines stay where they are.
    const TslPoint head = floor->GetSideAt(1)->GetHead();
    stairway->NotifyChanged();
    stairway->NotifyChanged();
    EXPECT_EQ(floor->GetSideAt(1)->GetHead(), head);
}

TEST_F(StairwayTest, TellsTheRollLayoutItsStepsAndFloor)
{
    // The roll layout finds the stairway through its plan region's owner.
    CStairwayLayoutParts* parts = dynamic_cast<CStairwayLayoutParts*>(stairway);
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->GetStepDepth(), 2794 + 1778);
    EXPECT_EQ(parts->GetStairFloorWidth(),
        Bounds(floor->GetFloorRegion()).right - Bounds(floor->GetFloorRegion()).left);
    EXPECT_EQ(parts->GetStairFloorDirection(), floor->GetDirection());
    parts->SetStepsPerBreak(2);
    EXPECT_EQ(stairway->GetStepsPerBreak(), 2);
    EXPECT_EQ(parts->GetStepsPerBreak(), 2);
}

TEST_F(StairwayTest, SideBordersLieInsideAndThePlanRegionBetweenTheirInnerEdges)
{
    CMaterial& carpet = link.Make();
    floor->SetMaterial(&carpet);
    floor->GetLeftBorder()->SetHeight(300);
    floor->GetRightBorder()->SetHeight(500);
    stairway->NotifyChanged();
    stairway->NotifyChanged();

    ASSERT_EQ(floor->GetLeftBorder()->GetStripCount(), 1);
    ASSERT_EQ(floor->GetRightBorder()->GetStripCount(), 1);
    EXPECT_EQ(Bounds(floor->GetLeftBorder()->GetStripAt(0)), (TslRect { 0, 0, 300, 13716 }));
    EXPECT_EQ(Bounds(floor->GetRightBorder()->GetStripAt(0)), (TslRect { 8644, 0, 9144, 13716 }));
    CPlanRegionShape* plan = floor->GetPlanRegion();
    EXPECT_EQ(Bounds(plan), (TslRect { 300, 0, 8644, 13716 }));
    EXPECT_EQ(plan->GetMaterial(), &carpet);
    // No area is counted twice: strips and plan region make up the floor.
    const double total = plan->GetArea() + floor->GetLeftBorder()->GetStripAt(0)->GetArea()
        + floor->GetRightBorder()->GetStripAt(0)->GetArea();
    EXPECT_DOUBLE_EQ(total, floor->GetFloorRegion()->GetArea());

    floor->GetLeftBorder()->SetHeight(0);
    stairway->NotifyChanged();
    EXPECT_EQ(floor->GetLeftBorder()->GetStripCount(), 0);
    EXPECT_EQ(Bounds(floor->GetPlanRegion()), (TslRect { 0, 0, 8644, 13716 }));
}

TEST_F(StairwayTest, MirroredStairwayKeepsItsSideBordersInside)
{
    const TslPoint leftHead = floor->GetSideAt(0)->GetHead();
    const TslPoint leftTail = floor->GetSideAt(0)->GetTail();
    stairway->MirrorX(0, 0);
    // Mirrored and reversed once: the side runs the same way along y.
    EXPECT_EQ(floor->GetSideAt(0)->GetHead(), (TslPoint { -leftTail.x, leftTail.y }));
    EXPECT_EQ(floor->GetSideAt(0)->GetTail(), (TslPoint { -leftHead.x, leftHead.y }));

    floor->GetLeftBorder()->SetHeight(300);
    floor->GetRightBorder()->SetHeight(300);
    stairway->NotifyChanged();
    EXPECT_EQ(Bounds(floor->GetFloorRegion()), (TslRect { -9144, 0, 0, 13716 }));
    EXPECT_EQ(Bounds(floor->GetLeftBorder()->GetStripAt(0)), (TslRect { -300, 0, 0, 13716 }));
    EXPECT_EQ(Bounds(floor->GetRightBorder()->GetStripAt(0)), (TslRect { -9144, 0, -8844, 13716 }));
    EXPECT_EQ(Bounds(floor->GetPlanRegion()), (TslRect { -8844, 0, -300, 13716 }));
}

TEST_F(StairwayTest, NewStairwayHasNoCeilingAndItsRunWallsUnused)
{
    EXPECT_EQ(stairway->GetType(), 29);
    EXPECT_EQ(stairway->GetCeiling(), nullptr);
    EXPECT_EQ(stairway->GetChildCount(), 0);
    ASSERT_EQ(stairway->GetWallCount(), 4);
    EXPECT_EQ(stairway->GetWallAt(0)->GetUsed(), 1);
    EXPECT_EQ(stairway->GetWallAt(1)->GetUsed(), 0);
    EXPECT_EQ(stairway->GetWallAt(2)->GetUsed(), 1);
    EXPECT_EQ(stairway->GetWallAt(3)->GetUsed(), 0);
    EXPECT_EQ(stairway->GetName(), "Stairway");
    EXPECT_EQ(floor->GetDirection(), 0);
    stairway->SetStepsPerBreak(3);
    EXPECT_EQ(stairway->GetStepsPerBreak(), 3);
    EXPECT_EQ(floor->GetPlanRegion()->GetSeamCount(), 0);
    stairway->SetStairs(12);
    EXPECT_EQ(stairway->GetStairs(), 12);
    EXPECT_EQ(floor->GetSideCount(), 26);
}

TEST_F(StairwayTest, CopyKeepsMeasuresAngleAndStepsPerBreak)
{
    stairway->SetStepsPerBreak(4);
    stairway->SetEstimateDirection(0.25);
    stairway->GetWallAt(0)->SetVisible(0);
    CMaterial& paint = link.Make(1);
    CWallLayerManager* layers = stairway->GetWallAt(2)->GetLayerManager();
    layers->SetCount(2);
    layers->GetLayerAt(1)->SetMaterial(&paint);
    stairway->Rotate(0.5 * kTslPi, 0, 0);
    auto* copy = static_cast<CStairwayShape*>(stairway->Clone(nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLength(), 2794);
    EXPECT_EQ(copy->GetWidth(), 9144);
    EXPECT_EQ(copy->GetHeight(), 1778);
    EXPECT_EQ(copy->GetStairs(), 3);
    EXPECT_DOUBLE_EQ(copy->GetAngle(), stairway->GetAngle());
    EXPECT_EQ(copy->GetStepsPerBreak(), 4);
    EXPECT_DOUBLE_EQ(copy->GetEstimateDirection(), 0.25);
    EXPECT_EQ(Bounds(copy->GetFloor()->GetFloorRegion()), Bounds(stairway->GetFloor()->GetFloorRegion()));
    EXPECT_EQ(copy->GetWallAt(0)->GetVisible(), 0);
    EXPECT_EQ(copy->GetWallAt(1)->GetUsed(), 0);
    CWallLayerManager* copied = copy->GetWallAt(2)->GetLayerManager();
    ASSERT_EQ(copied->GetCount(), 2);
    EXPECT_EQ(copied->GetLayerAt(1)->GetMaterial(), &paint);
    copy->Destroy();
}

TEST(StairwayGeometry, OffsetLineCopyMovesAcrossTheLine)
{
    CLineShape source(0, 0, 1000, 0, nullptr, nullptr, 0.0, 0);
    CLineShape target(0, 0, 0, 0, nullptr, nullptr, 0.0, 0);
    OffsetLineCopy(&source, &target, 300);
    EXPECT_EQ(target.GetHead(), (TslPoint { 0, 300 }));
    EXPECT_EQ(target.GetTail(), (TslPoint { 1000, 300 }));
}

} // namespace
