#include "TslModel/ModelTestShapes.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelMove.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One comment at (100, 100) on each of two floors.
class ModelMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_model.AddLayer("Main Floor", 1, 1);
        m_model.AddLayer("Upper", 1, 1);
        for (int layer : { 0, 1 }) {
            m_model.SetCurrentLayer(layer);
            m_comments[layer] = new CBoxShape(TSL_SHAPE_COMMENT, {});
            m_comments[layer]->SetPosition(100, 100);
            m_model.AddComment(m_comments[layer]);
        }
    }

    CModelManager m_model;
    CBoxShape* m_comments[2] = {};
};

struct ShiftCase {
    const char* label;
    TslRect extent;
    TslPoint moved;
};

class ShiftToPositiveTest : public ModelMoveTest, public ::testing::WithParamInterface<ShiftCase> { };

TEST_P(ShiftToPositiveTest, MovesOnlyTheNegativeCoordinates)
{
    ShiftModelToPositive(&m_model, GetParam().extent);
    for (CBoxShape* comment : m_comments) {
        EXPECT_EQ(comment->GetAbsolutePosition().x, 100 + GetParam().moved.x);
        EXPECT_EQ(comment->GetAbsolutePosition().y, 100 + GetParam().moved.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Extents, ShiftToPositiveTest,
    ::testing::Values(ShiftCase { "LeftNegative", { -500, 200, 900, 900 }, { 500, 0 } },
        ShiftCase { "LeftNegativeTopZero", { -500, 0, 900, 900 }, { 500, 0 } },
        ShiftCase { "TopNegative", { 0, -30, 900, 900 }, { 0, 30 } },
        ShiftCase { "BothNegative", { -5, -7, 900, 900 }, { 5, 7 } },
        ShiftCase { "NothingNegative", { 0, 0, -900, -900 }, { 0, 0 } }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ModelMoveTest, EveryKindMovesAndAFixedImageStaysFixed)
{
    auto* hall = new CTestRoom(TSL_SHAPE_HALLWAY, "Hall");
    m_model.AddRoom(hall);
    auto* stairs = new CTestRoom(TSL_SHAPE_STAIRWAY, "Stairs");
    m_model.AddStairway(stairs);
    CRuleShape* rule = GetShapeFactory()->CreateRule(0, 0, 10, 0, nullptr, nullptr);
    m_model.AddRule(rule);
    auto* image = new CTestImage({ 0, 0, 10, 10 });
    image->m_movable = 0;
    m_model.AddBackgroundImage(image);
    auto* member = new CTestRoom(TSL_SHAPE_ROOM, "Member");
    auto* group = new CTestGroup();
    group->m_rooms.push_back(member);
    m_model.AddRoomGroup(group);

    OffsetAllShapes(&m_model, 7, -3);

    for (CShape* shape : { static_cast<CShape*>(hall), static_cast<CShape*>(stairs),
             static_cast<CShape*>(image), static_cast<CShape*>(member) }) {
        EXPECT_EQ(shape->GetAbsolutePosition().x, 7);
        EXPECT_EQ(shape->GetAbsolutePosition().y, -3);
    }
    EXPECT_EQ(group->GetAbsolutePosition().x, 0);
    TslPoint end {};
    rule->GetEnds(nullptr, &end);
    EXPECT_EQ(end.x, 17);
    EXPECT_EQ(end.y, -3);
    EXPECT_EQ(image->m_movable, 0);
    member->Destroy();
}

TEST_F(ModelMoveTest, AGroupedRoomThatIsAlsoListedAsARoomMovesOnce)
{
    auto* member = new CTestRoom(TSL_SHAPE_ROOM, "Member");
    m_model.AddRoom(member);
    auto* group = new CTestGroup();
    group->m_rooms.push_back(member);
    m_model.AddRoomGroup(group);

    OffsetAllShapes(&m_model, 7, -3);

    EXPECT_EQ(member->GetAbsolutePosition().x, 7);
    EXPECT_EQ(member->GetAbsolutePosition().y, -3);
}

} // namespace
