#include "CommandTestSupport.h"

#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <cmath>
#include <memory>

namespace {

struct CCorner {
    int x;
    int y;
    bool operator==(const CCorner&) const = default;
};

std::vector<CCorner> Corners(CPolygonShape* polygon)
{
    std::vector<CCorner> corners;
    for (int i = 0; i < polygon->GetSideCount(); ++i) {
        const TslPoint p = polygon->GetSideAt(i)->GetHead();
        corners.push_back({ p.x, p.y });
    }
    return corners;
}

class OutlineCommandsTest : public CommandModelTest {
protected:
    void SetUp() override
    {
        CommandModelTest::SetUp();
        m_outline = MakeRect(0, 0, 4000, 3000);
        AddShapes({ m_outline });
        GetCommandManager()->Clear();
    }
    CLineShape* Side(int i) { return m_outline->GetSideAt(i); }
    CTestRoom* m_outline = nullptr;
};

TEST_F(OutlineCommandsTest, MovePointMovesTheSharedCornerAndUndoRestoresArcs)
{
    Side(0)->SetArcHeight(250.5);
    const auto before = Corners(m_outline);
    // The corner (4000, 0): the end of side 0 and the start of side 1.
    Run("Move Point", { 4500, -300, 0, Arg(Side(0)), 1, Arg(Side(1)) });
    EXPECT_EQ(Side(0)->GetTail().x, 4500);
    EXPECT_EQ(Side(1)->GetHead().y, -300);
    Side(0)->SetArcHeight(10.0);
    GetCommandManager()->Undo();
    EXPECT_EQ(Corners(m_outline), before);
    EXPECT_DOUBLE_EQ(Side(0)->GetArcHeight(), 250.5);
    GetCommandManager()->Redo();
    EXPECT_EQ(Side(1)->GetHead().x, 4500);
}

TEST_F(OutlineCommandsTest, MoveSideDragsTheNeighboursAndKeepsItsArc)
{
    Side(0)->SetArcHeight(-120.0);
    const auto before = Corners(m_outline);
    Run("Move Side", { 0, 500, Arg(Side(0)), Arg(Side(3)), Arg(Side(1)) });
    EXPECT_EQ(Side(0)->GetHead().y, 500);
    EXPECT_EQ(Side(0)->GetTail().y, 500);
    EXPECT_EQ(Side(3)->GetTail().y, 500);
    EXPECT_EQ(Side(1)->GetHead().y, 500);
    EXPECT_DOUBLE_EQ(Side(0)->GetArcHeight(), -120.0);
    GetCommandManager()->Undo();
    EXPECT_EQ(Corners(m_outline), before);
}

TEST_F(OutlineCommandsTest, MoveSideStopsAtASideAnotherEditChanged)
{
    const auto before = Corners(m_outline);
    // Top side up, bottom side down, in one command.
    Run("Move Side",
        { 0, -100, Arg(Side(0)), Arg(Side(3)), Arg(Side(1)), 0, 100, Arg(Side(2)), Arg(Side(1)),
            Arg(Side(3)) });
    // Another edit bends the bottom side by more than the tolerance.
    Side(2)->SetArcHeight(Side(2)->GetArcHeight() + 1.0);
    GetCommandManager()->Undo();
    // The top side came back; the bottom one was left where it is.
    EXPECT_EQ(Side(0)->GetHead().y, 0);
    EXPECT_EQ(Side(2)->GetHead().y, 3100);
    EXPECT_NE(Corners(m_outline), before);
}

TEST_F(OutlineCommandsTest, ArcSideBendsAndStraightens)
{
    double height = 400.0;
    Run("Arc Side", { Arg(Side(1)), Arg(&height) });
    EXPECT_DOUBLE_EQ(Side(1)->GetArcHeight(), 400.0);
    height = 0.0;
    Run("Arc Side", { Arg(Side(1)), Arg(&height) });
    EXPECT_DOUBLE_EQ(Side(1)->GetArcHeight(), 0.0);
    GetCommandManager()->Undo();
    EXPECT_DOUBLE_EQ(Side(1)->GetArcHeight(), 400.0);
    GetCommandManager()->Undo();
    EXPECT_DOUBLE_EQ(Side(1)->GetArcHeight(), 0.0);
}

TEST_F(OutlineCommandsTest, CircleOfRadius1000HasCornersAt707AndArcsOfMinus292)
{
    TslPoint centre { 2000, 1500 };
    double oldHeight = 0.0;
    int radius = 1000;
    const auto before = Corners(m_outline);
    Run("Move Circle Handle", { Arg(&centre), Arg(&oldHeight), Arg(&radius), Arg(m_outline) });
    EXPECT_EQ(Corners(m_outline),
        (std::vector<CCorner> { { 1293, 793 }, { 2707, 793 }, { 2707, 2207 }, { 1293, 2207 } }));
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Side(i)->GetArcHeight(), -292.893218813, 1e-6) << i;
    EXPECT_EQ(Side(3)->GetTail().x, 1293);
    GetCommandManager()->Undo();
    EXPECT_EQ(Corners(m_outline), before);
    EXPECT_DOUBLE_EQ(Side(0)->GetArcHeight(), 0.0);
}

TEST_F(OutlineCommandsTest, CenterPatternCentresSelectedBordersAndIsNotKept)
{
    double height = 100.0;
    Run("Arc Side", { Arg(Side(1)), Arg(&height) });
    auto border = std::make_unique<CTestBox>(TSL_SHAPE_BORDER, TslRect { 0, 0, 1, 1 });
    CTestRoom* outline = MakeRect(0, 0, 3049, 1001);
    CPlanRegionShape* region = GetShapeFactory()->CreatePlanRegion(outline, nullptr, border.get());
    outline->Destroy();
    const TslPoint untouched = region->GetPatternStart();
    Run("Center Pattern", {});
    EXPECT_EQ(region->GetPatternStart().x, untouched.x);

    m_model->Select(region);
    Run("Center Pattern", {});
    EXPECT_EQ(region->GetPatternStart().x, 1524);
    EXPECT_EQ(region->GetPatternStart().y, 500);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 1);
    GetCommandManager()->Undo();
    EXPECT_DOUBLE_EQ(Side(1)->GetArcHeight(), 0.0);
    m_model->ClearSelection();
    region->Destroy();
}

} // namespace
