#include "FloorPlan/State/MarkerLine.h"

#include <gtest/gtest.h>

namespace {

struct MarkerCase {
    const char* name;
    TslPoint p1;
    TslPoint p2;
    TslPoint e1;
    TslPoint e2;
    TslPoint d1;
    TslPoint d2;
};

// Extension lines reach 6000 out from the segment, on its right-hand side
// as the plan shows it, the dimension line two thirds of that.
const MarkerCase kMarkers[] = {
    { "Down", { 0, 0 }, { 0, 30480 }, { 6000, 0 }, { 6000, 30480 }, { 4000, 0 }, { 4000, 30480 } },
    { "Right", { 0, 0 }, { 30480, 0 }, { 0, -6000 }, { 30480, -6000 }, { 0, -4000 }, { 30480, -4000 } },
    { "Left", { 30480, 1000 }, { 0, 1000 }, { 30480, 7000 }, { 0, 7000 }, { 30480, 5000 }, { 0, 5000 } },
};

class MarkerLineCase : public ::testing::TestWithParam<MarkerCase> { };

TEST_P(MarkerLineCase, ExtensionAndDimensionLinesStandOffTheSegment)
{
    const MarkerCase& c = GetParam();
    CMarkerLine marker;
    marker.SetPoints(c.p1.x, c.p1.y, c.p2.x, c.p2.y);
    marker.Layout(nullptr);
    EXPECT_EQ(marker.GetExtensionStart(), c.e1);
    EXPECT_EQ(marker.GetExtensionEnd(), c.e2);
    EXPECT_EQ(marker.GetDimensionStart(), c.d1);
    EXPECT_EQ(marker.GetDimensionEnd(), c.d2);
}

INSTANTIATE_TEST_SUITE_P(Segments, MarkerLineCase, ::testing::ValuesIn(kMarkers),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

TEST(MarkerLineTest, ArrowheadsLabelOffsetAndHitTest)
{
    CMarkerLine marker;
    marker.SetPoints(0, 0, 30480, 0);
    marker.SetOffset(0, 0);
    marker.Layout(nullptr);
    EXPECT_EQ(marker.GetArrowPoint(0, 0), (TslPoint { 1732, -5000 }));
    EXPECT_EQ(marker.GetArrowPoint(0, 1), (TslPoint { 1732, -3000 }));
    EXPECT_EQ(marker.GetArrowPoint(1, 0), (TslPoint { 30480 - 1732, -5000 }));
    EXPECT_EQ(marker.GetLabel(), "10'0\"");
    EXPECT_EQ(marker.GetLabelPoint(), (TslPoint { 15240, -3999 })) << "no canvas: no width to pull back by";

    EXPECT_EQ(marker.HitTest(15000, -4000 + 250), &marker);
    EXPECT_EQ(marker.HitTest(15000, -4000 + 251), nullptr);
    EXPECT_EQ(marker.HitTest(30480 + 251, -4000), nullptr);

    // The offset moves the whole dimension in the segment's frame.
    marker.Offset(500, -1000);
    marker.Layout(nullptr);
    EXPECT_EQ(marker.GetExtensionStart(), (TslPoint { 500, -7000 }));
    EXPECT_EQ(marker.GetExtensionEnd(), (TslPoint { 30980, -7000 }));
}

} // namespace
