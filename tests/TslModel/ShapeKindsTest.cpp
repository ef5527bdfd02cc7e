#include "RegionTestSupport.h"
#include "TestShapes.h"

#include "TslModel/LineShape.h"
#include "TslModel/ShapeKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(ShapeKindsTest, RoomKindsAreTheIdsFrom26To31)
{
    EXPECT_FALSE(IsRoomKindType(25));
    EXPECT_TRUE(IsRoomKindType(26));
    EXPECT_TRUE(IsRoomKindType(31));
    EXPECT_FALSE(IsRoomKindType(32));
}

TEST(ShapeKindsTest, DownCastsAnswerOnlyTheirOwnKind)
{
    CTestShape stairway(29);
    CTestShape wallLayer(35);
    CTestShape wall(14);
    CTestShape ceiling(17);
    EXPECT_EQ(AsRoom(&stairway), &stairway);
    EXPECT_EQ(AsRoom(&wall), nullptr);
    EXPECT_EQ(AsRoom(nullptr), nullptr);
    EXPECT_EQ(AsWall(&wallLayer), nullptr);
    EXPECT_EQ(AsWall(&wall), &wall);
    EXPECT_EQ(AsWallLayer(&wallLayer), &wallLayer);
    EXPECT_EQ(AsCeiling(&ceiling), &ceiling);
    EXPECT_EQ(AsCeiling(&wall), nullptr);
}

TEST(ShapeKindsTest, SurfacesAreWallsCeilingsPlanRegionsAndWallSections)
{
    for (const int type : { 14, 17, 9, 6 }) {
        CTestShape shape(type);
        EXPECT_TRUE(IsSurfaceType(&shape)) << type;
    }
    CTestShape floor(15);
    EXPECT_FALSE(IsSurfaceType(&floor));
    EXPECT_FALSE(IsSurfaceType(nullptr));
}

TEST(ShapeKindsTest, AxisAlignedRectanglesAreFoundEitherWayRound)
{
    TslRect rect;
    CPolygonShape* forward = MakePolygon({ { 0, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 } });
    ASSERT_TRUE(IsAxisAlignedRectangle(forward, rect));
    EXPECT_EQ(rect.right, 100);
    EXPECT_EQ(rect.bottom, 50);
    forward->GetSideAt(1)->SetArcHeight(20.0);
    EXPECT_FALSE(IsAxisAlignedRectangle(forward, rect));
    forward->Destroy();

    CPolygonShape* backward = MakePolygon({ { 0, 50 }, { 100, 50 }, { 100, 0 }, { 0, 0 } });
    EXPECT_TRUE(IsAxisAlignedRectangle(backward, rect));
    backward->Destroy();
    CPolygonShape* turned = MakePolygon({ { 50, 0 }, { 100, 50 }, { 50, 100 }, { 0, 50 } });
    EXPECT_FALSE(IsAxisAlignedRectangle(turned, rect));
    turned->Destroy();
    CPolygonShape* five = MakePolygon({ { 0, 0 }, { 50, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 } });
    EXPECT_FALSE(IsAxisAlignedRectangle(five, rect));
    five->Destroy();
    EXPECT_FALSE(IsAxisAlignedRectangle(nullptr, rect));
}

} // namespace
