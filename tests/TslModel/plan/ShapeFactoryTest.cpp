#include "TslModel/TestShapes.h"

#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/OutlinedShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Owner and parent given as two distinct shapes, so that an argument order
// mixed up anywhere shows.
struct FactoryOrderCase {
    const char* label;
    std::function<CShape*(CShape* owner, CShape* parent)> make;
};

class ShapeFactoryOrderTest : public ::testing::TestWithParam<FactoryOrderCase> {
protected:
    CTestShape m_owner { 26 };
    CTestShape m_parent { 15 };
};

TEST_P(ShapeFactoryOrderTest, StoresOwnerAndParentWhereTheyBelong)
{
    CShape* shape = GetParam().make(&m_owner, &m_parent);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetOwner(), &m_owner);
    EXPECT_EQ(shape->GetParent(), &m_parent);
    shape->Destroy();
}

TslPoint g_corners[] = { { 0, 0 }, { 100, 0 }, { 100, 100 } };

CObjectList* CornerList()
{
    static CObjectList list;
    if (list.GetCount() == 0) {
        for (TslPoint& p : g_corners)
            list.Add(&p);
    }
    return &list;
}

INSTANTIATE_TEST_SUITE_P(Operations, ShapeFactoryOrderTest,
    ::testing::Values(FactoryOrderCase { "CreateLineOwnerFirst",
                          [](CShape* owner, CShape* parent) -> CShape* {
                              return GetShapeFactory()->CreateLine(0, 0, 10, 0, 0.0, owner, parent);
                          } },
        FactoryOrderCase { "CreatePolygonOwnerFirst",
            [](CShape* owner, CShape* parent) -> CShape* {
                return GetShapeFactory()->CreatePolygon(0, 0, CornerList(), owner, parent, 0);
            } },
        FactoryOrderCase { "CopyPolygonParentFirst",
            [](CShape* owner, CShape* parent) -> CShape* {
                CPolygonShape* source
                    = GetShapeFactory()->CreatePolygon(0, 0, CornerList(), nullptr, nullptr, 0);
                CPolygonShape* copy = GetShapeFactory()->CopyPolygon(source, parent, owner);
                source->Destroy();
                return copy;
            } },
        FactoryOrderCase { "CloneShapeParentFirst",
            [](CShape* owner, CShape* parent) -> CShape* {
                CLineShape* source = GetShapeFactory()->CreateLine(0, 0, 10, 0, 0.0, nullptr, nullptr);
                CShape* copy = GetShapeFactory()->CloneShape(source, parent, owner);
                source->Destroy();
                return copy;
            } }),
    [](const ::testing::TestParamInfo<FactoryOrderCase>& info) { return std::string(info.param.label); });

TEST(ShapeFactoryTest, LineIsStraightUpToHalfAUnitOfArcHeight)
{
    CLineShape* straight = GetShapeFactory()->CreateLine(0, 0, 100, 0, 0.4, nullptr, nullptr);
    CLineShape* arc = GetShapeFactory()->CreateLine(0, 0, 100, 0, 0.6, nullptr, nullptr);
    int count = 0;
    straight->GetOutlinePoints(nullptr, 0, &count);
    EXPECT_EQ(count, 2);
    arc->GetOutlinePoints(nullptr, 0, &count);
    EXPECT_EQ(count, 14);
    EXPECT_EQ(arc->IsArcAllowed(), 1);
    straight->Destroy();
    arc->Destroy();
}

TEST(ShapeFactoryTest, PolygonFromPointsOrFromSides)
{
    CPolygonShape* triangle = GetShapeFactory()->CreatePolygon(10, 10, CornerList(), nullptr, nullptr, 0);
    ASSERT_EQ(triangle->GetSideCount(), 3);
    EXPECT_EQ(triangle->GetPointAt(1), (TslPoint { 110, 10 }));

    CLineShape* lines[] = {
        GetShapeFactory()->CreateLine(0, 0, 50, 0, 0.0, nullptr, nullptr),
        GetShapeFactory()->CreateLine(50, 0, 50, 50, -20.0, nullptr, nullptr),
        GetShapeFactory()->CreateLine(50, 50, 0, 50, 0.0, nullptr, nullptr),
        GetShapeFactory()->CreateLine(0, 50, 0, 0, 0.0, nullptr, nullptr),
    };
    CObjectList list;
    for (CLineShape* line : lines)
        list.Add(line);
    CPolygonShape* square = GetShapeFactory()->CreatePolygon(0, 0, &list, nullptr, nullptr, 1);
    ASSERT_EQ(square->GetSideCount(), 4);
    for (int i = 0; i < 4; ++i) {
        CLineShape* side = square->GetSideAt(i);
        EXPECT_NE(side, lines[i]);
        EXPECT_EQ(side->GetHead(), lines[i]->GetHead());
        EXPECT_EQ(side->GetTail(), lines[i]->GetTail());
        EXPECT_EQ(side->GetArcHeight(), lines[i]->GetArcHeight());
        EXPECT_EQ(side->GetParent(), square);
        EXPECT_EQ(side->GetOwner(), square);
        // The given lines are neither changed nor taken over.
        EXPECT_EQ(lines[i]->GetParent(), nullptr);
    }
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_TRUE(square->GetCornerRecords().empty());
    square->Destroy();
    for (CLineShape* line : lines)
        line->Destroy();
    triangle->Destroy();
}

// A kind that keeps an outline polygon, cloned without it, as a hole is.
class COutlinedTestShape : public CTestShape, public COutlinedShape {
public:
    explicit COutlinedTestShape(std::vector<TslPoint> corners)
    {
        CObjectList list;
        for (TslPoint& p : corners)
            list.Add(&p);
        m_outlinePolygon = GetShapeFactory()->CreatePolygon(0, 0, &list, nullptr, nullptr, 0);
    }
    ~COutlinedTestShape() override { m_outlinePolygon->Destroy(); }
    CPolygonShape* GetOutlinePolygon() override { return m_outlinePolygon; }
    CShape* Clone(CShape*, CShape*) override
    {
        return new COutlinedTestShape({ { 0, 0 }, { 1, 0 }, { 1, 1 } });
    }
    void Destroy() override { delete this; }

    CPolygonShape* m_outlinePolygon = nullptr;
};

TEST(ShapeFactoryTest, CloneShapeHandsTheOutlineOverToTheCopy)
{
    auto* source = new COutlinedTestShape({ { 0, 0 }, { 300, 0 }, { 300, 200 }, { 0, 200 } });
    CShape* copy = GetShapeFactory()->CloneShape(source, nullptr, nullptr);
    auto* outlined = dynamic_cast<COutlinedTestShape*>(copy);
    ASSERT_NE(outlined, nullptr);
    ASSERT_EQ(outlined->GetOutlinePolygon()->GetSideCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(outlined->GetOutlinePolygon()->GetPointAt(i), source->GetOutlinePolygon()->GetPointAt(i));
    copy->Destroy();
    source->Destroy();
}

TEST(ShapeFactoryTest, ReservedOperationsMakeNothing)
{
    CTestShape shape;
    EXPECT_EQ(GetShapeFactory()->CreateReserved(1, 2, 3, 4, 5), nullptr);
    EXPECT_EQ(GetShapeFactory()->ReleaseShape(&shape), nullptr);
    EXPECT_EQ(shape.m_destroyed, 0);
    EXPECT_EQ(GetShapeFactory()->CloneShape(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetShapeFactory()->CopyPolygon(nullptr, nullptr, nullptr), nullptr);
}

} // namespace
