#include "FloorPlan/SideMarker.h"
#include "TslModel/shapes/LineShape.h"

#include <gtest/gtest.h>

namespace {

struct MarkerCase {
    const char* name;
    TslPoint head;
    TslPoint tail;
    TslPoint a;
    TslPoint b;
    TslPoint footA;
    TslPoint footB;
};

const MarkerCase kMarkers[] = {
    { "AlongX", { 0, 0 }, { 10000, 0 }, { 3000, 500 }, { 7000, -800 }, { 3000, 0 }, { 7000, 0 } },
    { "Diagonal", { 0, 0 }, { 10000, 10000 }, { 5000, 0 }, { 10000, 6000 }, { 2500, 2500 }, { 8000, 8000 } },
    { "Upwards", { 100, 9000 }, { 100, 1000 }, { 400, 7000 }, { -300, 2000 }, { 100, 7000 }, { 100, 2000 } },
};

class SideMarkerCase : public ::testing::TestWithParam<MarkerCase> { };

TEST_P(SideMarkerCase, MarksRunAlongTheSide)
{
    const MarkerCase& c = GetParam();
    auto* side = new CLineShape(c.head.x, c.head.y, c.tail.x, c.tail.y, nullptr, nullptr, 0.0, 0);
    CSideMarker marker(side, c.a.x, c.a.y, c.b.x, c.b.y, nullptr);
    marker.Update();
    EXPECT_EQ(marker.GetFirstLine().GetStart(), c.head);
    EXPECT_EQ(marker.GetFirstLine().GetEnd(), c.footA);
    EXPECT_EQ(marker.GetSecondLine().GetStart(), c.footB);
    EXPECT_EQ(marker.GetSecondLine().GetEnd(), c.tail);
    marker.Draw(); // no canvas: nothing to draw on
    side->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Cases, SideMarkerCase, ::testing::ValuesIn(kMarkers),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

} // namespace
