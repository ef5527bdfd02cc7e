#include "TslModel/PlanRegionTestSupport.h"

#include "TslModel/plan/DirectionArrowShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CPlanRegionCutShape* MakeCut(const TslRect& r, CShape* parent = nullptr)
{
    CRegionShape* source = MakeRegion(r);
    CPlanRegionCutShape* cut = GetShapeFactory()->CreatePlanRegionCut(source, nullptr, parent);
    source->Destroy();
    return cut;
}

TEST(PlanRegionCutShapeTest, ACloneOfACloneKeepsTheFirstOriginAndStartsTheSolverValuesAfresh)
{
    CPlanRegionCutShape* cut = MakeCut({ 0, 0, 1000, 500 });
    EXPECT_EQ(cut->GetType(), TSL_SHAPE_PLANREGIONCUT);
    EXPECT_EQ(cut->GetCutId(), cut);
    EXPECT_EQ(cut->GetRollId(), -1);
    EXPECT_EQ(cut->GetLabel(), "");
    EXPECT_EQ(cut->GetPatternPos(), (TslPoint { 0, 0 }));
    EXPECT_EQ(cut->GetDirection(), 0);
    cut->SetRollId(4);
    cut->SetLabel("A");
    cut->SetPatternPos(30, 40);
    cut->SetGeneration(2);
    cut->SetSavedPlacement(new TslCutPlacement { 1, 2, 3 });
    auto* copy = static_cast<CPlanRegionCutShape*>(cut->Clone(nullptr, nullptr));
    auto* copyOfCopy = static_cast<CPlanRegionCutShape*>(copy->Clone(nullptr, nullptr));
    EXPECT_EQ(copyOfCopy->GetCutId(), cut);
    EXPECT_EQ(copyOfCopy->GetOriginNumber(), cut->GetOriginNumber());
    CPlanRegionCutShape* other = MakeCut({ 0, 0, 1000, 500 });
    EXPECT_NE(other->GetOriginNumber(), cut->GetOriginNumber());
    other->Destroy();
    EXPECT_EQ(copyOfCopy->GetRollId(), -1);
    EXPECT_EQ(copyOfCopy->GetGeneration(), 0);
    EXPECT_EQ(copyOfCopy->GetLabel(), "A");
    EXPECT_EQ(copyOfCopy->GetPatternPos(), (TslPoint { 30, 40 }));
    ASSERT_NE(copyOfCopy->GetSavedPlacement(), nullptr);
    EXPECT_NE(copyOfCopy->GetSavedPlacement(), cut->GetSavedPlacement());
    EXPECT_EQ(copyOfCopy->GetSavedPlacement()->rollId, 3);
    EXPECT_EQ(copyOfCopy->GetBoundingRect(), (TslRect { 0, 0, 1000, 500 }));
    cut->SetSavedPlacement(nullptr);
    EXPECT_EQ(cut->GetSavedPlacement(), nullptr);
    copyOfCopy->Destroy();
    copy->Destroy();
    cut->Destroy();
}

TEST(PlanRegionCutShapeTest, ThePatternPositionMovesWithSetPositionAndTurnsButNotWithOffset)
{
    CPlanRegionCutShape* cut = MakeCut({ 0, 0, 1000, 1000 });
    cut->SetPatternPos(100, 100);
    const TslPoint at = cut->GetAbsolutePosition();
    cut->SetPosition(at.x + 50, at.y - 20);
    EXPECT_EQ(cut->GetPatternPos(), (TslPoint { 150, 80 }));
    cut->Offset(1000, 1000);
    EXPECT_EQ(cut->GetPatternPos(), (TslPoint { 150, 80 }));
    cut->Rotate(CShape::Pi() / 2.0, 0, 0);
    EXPECT_EQ(cut->GetPatternPos(), (TslPoint { -80, 150 }));
    cut->Destroy();
}

TEST(PlanRegionCutShapeTest, TheDirectionMarkerIsMadeOnceAndCentredOnTheCut)
{
    CPlanRegionCutShape* cut = MakeCut({ 10000, 20000, 20000, 30000 });
    CDirectionArrowShape* marker = cut->GetDirectionMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(cut->GetDirectionMarker(), marker);
    const TslRect r = marker->GetBoundingRect();
    EXPECT_EQ((r.left + r.right) / 2, 15000);
    EXPECT_EQ((r.top + r.bottom) / 2, 25000);
    cut->SetDirection(3);
    EXPECT_EQ(marker->GetDirection(), 3);
    cut->Destroy();
}

TEST(DirectionArrowShapeTest, TheArrowTurnsToItsDirection)
{
    CDirectionArrowShape* arrow = new CDirectionArrowShape(1, nullptr);
    EXPECT_EQ(arrow->GetType(), TSL_SHAPE_DIRECTIONARROW);
    EXPECT_EQ(arrow->GetLineCount(), 3);
    EXPECT_EQ(arrow->GetLine(3), nullptr);
    EXPECT_EQ(arrow->GetLine(0)->GetTail(), (TslPoint { 3200, 800 }));
    EXPECT_EQ(arrow->GetBoundingRect(), (TslRect { 0, 0, 3200, 1600 }));
    // Code 0 turns the tip by a quarter turn about the shaft's middle.
    arrow->SetDirection(0);
    EXPECT_EQ(arrow->GetLine(0)->GetTail(), (TslPoint { 1600, 2400 }));
    // An unknown code gives the orientation of direction 1 and is kept.
    arrow->SetDirection(12);
    EXPECT_EQ(arrow->GetDirection(), 12);
    EXPECT_EQ(arrow->GetLine(0)->GetTail(), (TslPoint { 3200, 800 }));
    EXPECT_EQ(arrow->Clone(nullptr, nullptr), nullptr);
    CDirectionArrowShape* copy = arrow->Duplicate();
    EXPECT_EQ(copy->GetDirection(), 12);
    copy->Destroy();
    arrow->Destroy();
}

} // namespace
