#include "TslModel/ModelTestShapes.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/shapes/ShapeList.h"

#include <gtest/gtest.h>

namespace {

// Two layers A and B (B current) and a list of kind 0 holding a1, b1, a2.
class ShapeListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_a = m_model.AddLayer("A", 1, 1);
        m_b = m_model.AddLayer("B", 1, 1);
        m_model.SetCurrentLayer(1);
        m_list.AddToLayer(&m_a1, m_a);
        m_list.AddToLayer(&m_b1, TSL_CURRENT_LAYER);
        m_list.AddToLayer(&m_a2, m_a);
    }
    // The layers' parts list shapes of the tests' own; the model must not
    // meet them when it clears.
    void TearDown() override { m_list.RemoveAll(); }

    // The shapes outlive the model that lists them.
    CBoxShape m_a1 { 2, {} };
    CBoxShape m_b1 { 2, {} };
    CBoxShape m_a2 { 2, {} };
    CModelManager m_model;
    CShapeList m_list { &m_model, 0 };
    CModelingLayer* m_a = nullptr;
    CModelingLayer* m_b = nullptr;
};

TEST_F(ShapeListTest, CountsAndIndexesPerLayerOrOverAll)
{
    EXPECT_EQ(m_list.GetCountInLayer(nullptr), 3);
    EXPECT_EQ(m_list.GetCountInLayer(TSL_CURRENT_LAYER), 1);
    EXPECT_EQ(m_list.GetCountInLayer(m_a), 2);
    EXPECT_EQ(m_list.FindInLayer(&m_a2, m_a), 1);
    EXPECT_EQ(m_list.FindInLayer(&m_a2, nullptr), 2);
    EXPECT_EQ(m_list.FindInLayer(&m_a2, m_b), -1);
    EXPECT_EQ(m_list.GetAtInLayer(1, m_a), &m_a2);
    EXPECT_EQ(m_list.GetMainIndexInLayer(1, m_a), 2);
    EXPECT_EQ(m_list.GetTagAt(1), m_b);
}

// Holds answers from a count kept with every change of the main list, by
// the layered operations and the plain list's own alike; it must say what a
// search of the main list would.
TEST_F(ShapeListTest, HoldsFollowsEveryChangeOfTheMainList)
{
    CBoxShape other(2, {});
    const auto expectHolds = [&](const char* step) {
        for (CShape* shape : { static_cast<CShape*>(&m_a1), static_cast<CShape*>(&m_b1),
                 static_cast<CShape*>(&m_a2), static_cast<CShape*>(&other) })
            EXPECT_EQ(m_list.Holds(shape), m_list.Find(shape) >= 0) << step;
    };
    expectHolds("set up");
    m_list.ReplaceInLayer(&m_a1, &other, m_a);
    expectHolds("replaced");
    m_list.RemoveFromLayer(&other, m_a);
    expectHolds("removed from its layer");
    m_list.InsertInLayer(0, &m_a1, m_a);
    m_list.AddHeadToLayer(&m_a1, m_b);
    expectHolds("in twice");
    m_list.Remove(&m_a1);
    expectHolds("one of the two removed");
    m_list.Add(&other);
    m_list.SetAt(0, &m_b1);
    m_list.InsertAt(&other, 2);
    expectHolds("plain changes");
    m_list.RemoveAt(m_list.Find(&other));
    m_list.RemoveAtInLayer(0, m_b);
    expectHolds("removed by index");
    m_list.RemoveAll();
    expectHolds("emptied");
}

TEST_F(ShapeListTest, AddWithoutAResolvedLayerAddsNothing)
{
    CModelManager empty;
    CShapeList list(&empty, 0);
    CBoxShape shape(2, {});
    list.AddToLayer(&shape, TSL_CURRENT_LAYER);
    list.AddToLayer(&shape, nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetTagAt(0), nullptr);
}

TEST_F(ShapeListTest, RemovalKeepsTagsInStep)
{
    m_list.RemoveAtInLayer(0, m_a);
    ASSERT_EQ(m_list.GetCount(), 2);
    EXPECT_EQ(m_list.GetAt(0), &m_b1);
    EXPECT_EQ(m_list.GetTagAt(0), m_b);
    EXPECT_EQ(m_list.GetTagAt(1), m_a);
    EXPECT_EQ(m_list.RemoveFromLayer(&m_a2, m_a), 1);
    EXPECT_EQ(m_list.GetCountInLayer(m_a), 0);
    EXPECT_EQ(m_list.RemoveFromLayer(&m_a2, m_a), 0);
}

TEST_F(ShapeListTest, InsertReplaceAndSetFollowThePartsMainPositions)
{
    CBoxShape inserted(2, {});
    m_list.InsertInLayer(1, &inserted, m_a);
    EXPECT_EQ(m_list.FindInLayer(&inserted, nullptr), 2);
    EXPECT_EQ(m_list.FindInLayer(&inserted, m_a), 1);
    EXPECT_EQ(m_list.GetTagAt(2), m_a);

    // Past the end of the part: appended to it, never padded with nulls.
    CBoxShape late(2, {});
    m_list.InsertInLayer(9, &late, m_b);
    EXPECT_EQ(m_list.GetCountInLayer(m_b), 2);
    EXPECT_EQ(m_list.GetAtInLayer(1, m_b), &late);

    CBoxShape replacement(2, {});
    EXPECT_EQ(m_list.ReplaceInLayer(&m_a1, &replacement, m_a), 1);
    EXPECT_EQ(m_list.GetAtInLayer(0, m_a), &replacement);
    CBoxShape stranger(2, {});
    const int before = m_list.GetCount();
    EXPECT_EQ(m_list.ReplaceInLayer(&stranger, &m_a1, m_a), 0);
    EXPECT_EQ(m_list.GetCount(), before);
    EXPECT_EQ(m_list.SetInLayer(5, &m_a1, m_a), nullptr);
    EXPECT_EQ(m_list.Find(&m_a1), -1);
}

TEST_F(ShapeListTest, ReverseTurnsMainListAndTagsButNotTheParts)
{
    m_list.Reverse();
    EXPECT_EQ(m_list.GetAt(0), &m_a2);
    EXPECT_EQ(m_list.GetTagAt(0), m_a);
    EXPECT_EQ(m_list.GetTagAt(1), m_b);
    EXPECT_EQ(m_list.GetAtInLayer(0, m_a), &m_a1);
}

TEST_F(ShapeListTest, RemoveAllOfTheSelectionLeavesTheShapesParts)
{
    CShapeList selection(&m_model, 1);
    selection.AddToLayer(&m_a1, m_a);
    selection.AddToLayer(&m_b1, m_b);
    selection.RemoveAll();
    EXPECT_EQ(m_a->GetSelectionPart()->GetCount(), 0);
    EXPECT_EQ(m_b->GetSelectionPart()->GetCount(), 0);
    EXPECT_EQ(m_a->GetShapesPart()->GetCount(), 2);
    EXPECT_EQ(selection.GetTagAt(0), nullptr);
}

} // namespace
