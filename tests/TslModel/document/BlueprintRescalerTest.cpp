#include "TslModel/ModelTestShapes.h"

#include "TslModel/document/BlueprintRescaler.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/document/ViewFlags.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// A comment at (101, -101) and a rule from (10, 10) to (-15, 7) on the
// second of two floors.
class BlueprintRescalerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetViewFlags()->SetEstimateState(0);
        m_model.AddLayer("Main Floor", 1, 1);
        m_model.AddLayer("Upper", 1, 1);
        m_model.SetCurrentLayer(1);
        m_comment = new CBoxShape(TSL_SHAPE_COMMENT, {});
        m_comment->SetPosition(101, -101);
        m_model.AddComment(m_comment);
        m_rule = GetShapeFactory()->CreateRule(10, 10, -15, 7, nullptr, nullptr);
        m_model.AddRule(m_rule);
    }
    void TearDown() override { GetViewFlags()->SetEstimateState(0); }

    CModelManager m_model;
    CBoxShape* m_comment = nullptr;
    CRuleShape* m_rule = nullptr;

    TslPoint Start()
    {
        TslPoint start {};
        m_rule->GetEnds(&start, nullptr);
        return start;
    }
    TslPoint End()
    {
        TslPoint end {};
        m_rule->GetEnds(nullptr, &end);
        return end;
    }
};

struct ScaleCase {
    const char* label;
    double factor;
    TslPoint comment;
    TslPoint ruleStart;
    TslPoint ruleEnd;
};

class RescaleFactorTest : public BlueprintRescalerTest, public ::testing::WithParamInterface<ScaleCase> { };

TEST_P(RescaleFactorTest, TruncatesTowardZero)
{
    CBlueprintRescaler rescaler(&m_model);
    EXPECT_EQ(rescaler.Rescale(GetParam().factor), 1);
    EXPECT_EQ(m_comment->GetAbsolutePosition().x, GetParam().comment.x);
    EXPECT_EQ(m_comment->GetAbsolutePosition().y, GetParam().comment.y);
    EXPECT_EQ(Start().x, GetParam().ruleStart.x);
    EXPECT_EQ(Start().y, GetParam().ruleStart.y);
    EXPECT_EQ(End().x, GetParam().ruleEnd.x);
    EXPECT_EQ(End().y, GetParam().ruleEnd.y);
}

INSTANTIATE_TEST_SUITE_P(Factors, RescaleFactorTest,
    ::testing::Values(ScaleCase { "Half", 0.5, { 50, -50 }, { 5, 5 }, { -7, 3 } },
        ScaleCase { "OneAndAHalf", 1.5, { 151, -151 }, { 15, 15 }, { -22, 10 } },
        ScaleCase { "Double", 2.0, { 202, -202 }, { 20, 20 }, { -30, 14 } }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BlueprintRescalerTest, ShownEstimateRefusesAndChangesNothing)
{
    GetViewFlags()->SetEstimateState(1);
    EXPECT_EQ(CBlueprintRescaler(&m_model).Rescale(2.0), 0);
    EXPECT_EQ(m_comment->GetAbsolutePosition().x, 101);
    EXPECT_EQ(End().x, -15);
}

TEST_F(BlueprintRescalerTest, HallwayStairwayAndWallsScale)
{
    auto* hall = new CTestRoom(TSL_SHAPE_HALLWAY, "Hall");
    hall->SetFloorBox({ 0, 0, 1000, 400 });
    auto* used = new CTestWall(1);
    used->m_section = MakeOutline({ { 0, 0 }, { 1000, 0 }, { 1000, 10 } });
    used->m_doors.push_back(new CTestOpening(TSL_SHAPE_DOOR, 300));
    used->m_doors.back()->SetPosition(200, 0);
    auto* unused = new CTestWall(0);
    unused->m_doors.push_back(new CTestOpening(TSL_SHAPE_DOOR, 300));
    unused->m_doors.back()->SetPosition(200, 400);
    hall->m_walls = { used, unused };
    m_model.AddRoom(hall);
    auto* stairs = new CTestRoom(TSL_SHAPE_STAIRWAY, "Stairs");
    stairs->m_height = 333;
    stairs->m_length = -333;
    stairs->m_width = 1000;
    m_model.AddStairway(stairs);

    EXPECT_EQ(CBlueprintRescaler(&m_model).Rescale(1.5), 1);

    EXPECT_EQ(hall->m_floor->m_region->GetBoundingRect().right, 1500);
    EXPECT_EQ(hall->m_floor->m_region->GetBoundingRect().bottom, 600);
    EXPECT_EQ(used->m_doors[0]->GetAbsolutePosition().x, 300);
    EXPECT_EQ(unused->m_doors[0]->GetAbsolutePosition().x, 200);
    EXPECT_EQ(stairs->m_height, 499);
    EXPECT_EQ(stairs->m_length, -499);
    EXPECT_EQ(stairs->m_width, 1500);
}

TEST(ScaleCoordinateTest, HoldsWithinTheIntegerRange)
{
    EXPECT_EQ(ScaleCoordinate(4000000, 1000.0), std::numeric_limits<int>::max());
    EXPECT_EQ(ScaleCoordinate(-4000000, 1000.0), std::numeric_limits<int>::min());
    EXPECT_EQ(ScaleCoordinate(-3, 0.5), -1);
}

} // namespace
