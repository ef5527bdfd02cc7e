#include "TslModel/TestShapes.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"

#include <gtest/gtest.h>

namespace {

TEST(ShapeTest, PositionsAreRelativeToTheParentsCurrentPlace)
{
    CTestShape parent;
    parent.SetPosition(100, 200);
    CTestShape child;
    child.SetPosition(10, 20);
    EXPECT_EQ(child.GetAbsolutePosition(), (TslPoint { 10, 20 }));

    // Giving a parent later keeps the stored offset, so the shape moves.
    child.SetParent(&parent);
    EXPECT_EQ(child.GetAbsolutePosition(), (TslPoint { 110, 220 }));

    parent.Offset(-50, 5);
    EXPECT_EQ(child.GetAbsolutePosition(), (TslPoint { 60, 225 }));
    child.SetPosition(0, 0);
    EXPECT_EQ(child.GetOffsetFrom(&parent), (TslPoint { -50, -205 }));
    EXPECT_EQ(child.GetAbsolutePosition(), (TslPoint { 0, 0 }));
}

TEST(ShapeTest, QuarterTurnsAreExactAndFourBringAShapeBack)
{
    const TslPoint centres[] = { { 0, 0 }, { 37, -91 }, { -4000000, 4000000 }, { 123457, 7 } };
    for (const TslPoint& c : centres) {
        CTestShape shape;
        shape.SetPosition(c.x + 10, c.y);
        shape.RotateLeft(c.x, c.y);
        // +x turns towards +y.
        EXPECT_EQ(shape.GetAbsolutePosition(), (TslPoint { c.x, c.y + 10 }));
        shape.RotateRight(c.x, c.y);
        EXPECT_EQ(shape.GetAbsolutePosition(), (TslPoint { c.x + 10, c.y }));

        shape.SetPosition(c.x + 1234, c.y - 5678);
        for (int i = 0; i < 4; ++i)
            shape.RotateLeft(c.x, c.y);
        EXPECT_EQ(shape.GetAbsolutePosition(), (TslPoint { c.x + 1234, c.y - 5678 }));
    }
}

TEST(ShapeTest, MirrorsMoveThePositionAcrossTheLineThroughThePoint)
{
    CTestShape shape;
    shape.SetPosition(30, 40);
    shape.MirrorX(30, 999);
    EXPECT_EQ(shape.GetAbsolutePosition(), (TslPoint { 30, 40 }));
    shape.MirrorX(100, 0);
    EXPECT_EQ(shape.GetAbsolutePosition(), (TslPoint { 170, 40 }));
    shape.MirrorY(0, -10);
    EXPECT_EQ(shape.GetAbsolutePosition(), (TslPoint { 170, -60 }));
}

TEST(ShapeTest, DefaultBoundingRectangleGrowsItsBufferForLongOutlines)
{
    CTestShape shape;
    shape.SetPosition(1000, 1000);
    shape.m_outline = { { 0, 0 }, { 5, -3 }, { 2, 9 }, { -4, 1 }, { 1, 1 }, { 3, 3 }, { -7, 20 } };
    EXPECT_EQ(shape.GetBoundingRect(), (TslRect { 993, 997, 1005, 1020 }));

    CTestShape empty;
    empty.SetPosition(50, 50);
    EXPECT_EQ(empty.GetBoundingRect(), (TslRect { 0, 0, 0, 0 }));
}

TEST(ShapeTest, ChildDestructionGoesOnPastAFailingChild)
{
    int deletions = 0;
    CPolygonShape* polygon = GetShapeFactory()->CreatePolygon(0, 0, nullptr, nullptr, nullptr, 0);
    auto* failing = new CFailingLine(0, 0, 10, 0, polygon);
    polygon->InsertSideAt(0, failing);
    polygon->InsertSideAt(0, new CCountingLine(10, 0, 10, 10, polygon, &deletions));
    polygon->InsertSideAt(1, new CCountingLine(10, 10, 0, 0, polygon, &deletions));
    ASSERT_EQ(polygon->GetSideAt(0), failing);

    polygon->Destroy();
    EXPECT_EQ(failing->m_attempts, 1);
    EXPECT_EQ(deletions, 2);
    failing->Release();
}

TEST(ShapeTest, SidesOfAnOwnerlessCopyBelongToTheCopy)
{
    TslPoint corners[] = { { 0, 0 }, { 100, 0 }, { 100, 100 } };
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    CPolygonShape* made = GetShapeFactory()->CreatePolygon(0, 0, &list, nullptr, nullptr, 0);
    EXPECT_EQ(made->GetSideAt(0)->GetOwner(), nullptr);

    CPolygonShape* copy = GetShapeFactory()->CopyPolygon(made, nullptr, nullptr);
    ASSERT_EQ(copy->GetSideCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(copy->GetSideAt(i)->GetOwner(), copy);
        EXPECT_EQ(copy->GetSideAt(i)->GetParent(), copy);
    }
    copy->Destroy();
    made->Destroy();
}

TEST(ShapeTest, ADestroyedShapeIsForgottenByTheHub)
{
    CChangeNotifier* hub = GetChangeNotifier();
    CLineShape* line = GetShapeFactory()->CreateLine(0, 0, 10, 0, 0.0, nullptr, nullptr);
    ASSERT_EQ(hub->RegisterObject(line, 4), 1);
    ASSERT_EQ(hub->IsRegistered(line), line);
    line->Destroy();

    // Whatever is made next, possibly at the same address, starts unknown.
    CLineShape* next = GetShapeFactory()->CreateLine(0, 0, 10, 0, 0.0, nullptr, nullptr);
    EXPECT_EQ(hub->IsRegistered(next), nullptr);
    next->Destroy();
}

struct TypeNameCase {
    const char* label;
    int type;
    const char* name;
};

class ShapeTypeNameTest : public ::testing::TestWithParam<TypeNameCase> { };

TEST_P(ShapeTypeNameTest, NamesTheKindAsTheProjectFileRecordsIt)
{
    const TypeNameCase& c = GetParam();
    EXPECT_EQ(GetShapeTypeName(c.type), c.name);
    if (c.name[0] != '\0') {
        EXPECT_EQ(GetShapeTypeFromName(c.name), c.type);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShapeTypeNameTest,
    ::testing::Values(TypeNameCase { "Invalid", 0, "TSLSTINVALID" }, TypeNameCase { "Line", 2, "TSLSTLINE" },
        TypeNameCase { "Polyline", 5, "TSLSTPOLYINE" }, TypeNameCase { "WallSection", 6, "" },
        TypeNameCase { "PlanRegionCut", 10, "TSLSTPLANREGIONCUT" }, TypeNameCase { "Unused20", 20, "" },
        TypeNameCase { "Rule", 25, "TSLRULE" }, TypeNameCase { "FreeDrawRoom", 31, "TSLSTFREEDRAWROOM" },
        TypeNameCase { "BackgroundImage", 34, "TSLSTBACKGROUNDIMAGE" }, TypeNameCase { "WallLayer", 35, "TSLSTWALLLAYER" },
        TypeNameCase { "AboveTheTable", 36, "" }, TypeNameCase { "Negative", -1, "" }),
    [](const ::testing::TestParamInfo<TypeNameCase>& info) { return std::string(info.param.label); });

TEST(ShapeTypeNameTest, UnknownAndEmptyNamesHaveNoType)
{
    EXPECT_EQ(GetShapeTypeFromName(""), -1);
    EXPECT_EQ(GetShapeTypeFromName("TSLSTRULE"), -1);
    EXPECT_EQ(GetShapeTypeFromName("tslstline"), -1);
}

} // namespace
