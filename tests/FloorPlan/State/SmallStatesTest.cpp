#include "FloorPlan/State/DeleteSeamState.h"
#include "FloorPlan/State/PatternStartState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "FloorPlan/State/StateFunctions.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "core/SystemSetting.h"
#include "projectfile/ProjectState.h"

#include <gtest/gtest.h>

namespace {

class SmallStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_room = m_plan.AddRoom(2000, 4000, 2000, 2000);
        m_system = GetSystemSetting()->GetMeasurementSystem();
    }
    void TearDown() override { GetSystemSetting()->SetMeasurementSystem(m_system); }

    CPlanSimulation m_plan;
    CShape* m_room = nullptr;
    int m_system = 0;
};

TEST_F(SmallStatesTest, AClickOfSetPatternStartPlacesTheStartOfTheSelectedFloorAndEndsTheTool)
{
    m_plan.Click({ 3000, 5000 });
    GetStateDrawMgr()->SetState(GetPatternStartState(), 0);
    m_plan.MoveTo({ 2600, 4400 });
    m_plan.Click({ 2600, 4400 });
    CPlanRegionShape* region = PlanRegionOf(m_room);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->GetPatternStart(), (TslPoint { 2600, 4400 }));
    EXPECT_TRUE(m_plan.InSelectState());
}

struct StepCase {
    const char* name;
    int system;
    int step;
};

const StepCase kSteps[] = {
    { "UsFeet", 0, 254 },
    { "Metric", 1, 2000 },
    { "UsInches", 2, 254 },
};

class PatternStartStep : public SmallStatesTest, public ::testing::WithParamInterface<StepCase> { };

TEST_P(PatternStartStep, EachArrowKeyMovesTheStartOneStep)
{
    GetSystemSetting()->SetMeasurementSystem(GetParam().system);
    m_plan.Click({ 3000, 5000 });
    GetStateDrawMgr()->SetState(GetPatternStartState(), 0);
    EXPECT_EQ(GetPatternStartState()->GetStep(), GetParam().step);
    CPlanRegionShape* region = PlanRegionOf(m_room);
    ASSERT_NE(region, nullptr);
    const TslPoint before = region->GetPatternStart();
    m_plan.Key(Qt::Key_Right);
    m_plan.Key(Qt::Key_Down);
    EXPECT_EQ(
        region->GetPatternStart(), (TslPoint { before.x + GetParam().step, before.y + GetParam().step }));
    m_plan.Key(Qt::Key_Escape);
    EXPECT_TRUE(m_plan.InSelectState());
}

INSTANTIATE_TEST_SUITE_P(Units, PatternStartStep, ::testing::ValuesIn(kSteps),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(SmallStatesTest, DeleteSeamWhereThereIsNoSeamEndsTheToolAndChangesNothing)
{
    SetProjectModified(0);
    GetStateDrawMgr()->SetState(GetDeleteSeamState(), 0);
    m_plan.Click({ 3000, 5000 });
    EXPECT_TRUE(m_plan.InSelectState());
    EXPECT_EQ(IsProjectModified(), 0);
}

TEST_F(SmallStatesTest, OfOverlappingRoomsTheRegionOfTheLastRoomIsUnderThePoint)
{
    CShape* over = m_plan.AddRoom(3000, 5000, 2000, 2000);
    ASSERT_NE(PlanRegionOf(over), nullptr);
    EXPECT_EQ(FindPlanRegionAt(3500, 5500), PlanRegionOf(over));
    EXPECT_EQ(FindPlanRegionAt(2500, 4500), PlanRegionOf(m_room));
    EXPECT_EQ(FindPlanRegionAt(9000, 9000), nullptr);
}

TEST_F(SmallStatesTest, SelectShapesAddsOnlyWhatIsNotSelectedAndKeepsTheOrder)
{
    CShape* second = m_plan.AddRoom(6000, 4000, 1000, 1000);
    CShape* third = m_plan.AddRoom(8000, 4000, 1000, 1000);
    GetModelManager()->Select(second);
    CObjectList shapes;
    shapes.Add(m_room);
    shapes.Add(second);
    shapes.Add(third);
    SelectShapes(&shapes);
    EXPECT_EQ(m_plan.Selection(), (std::vector<CShape*> { second, m_room, third }));
}

} // namespace
