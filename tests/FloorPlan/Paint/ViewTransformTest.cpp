#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Paint/ViewMapper.h"
#include "FloorPlan/Paint/ZoomSteps.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    const char* name;
    double zoom;
    TslPoint origin;
    TslPoint world;
    TslPoint device; // world to device
    TslPoint back; // that device point to world again
};

const ConversionCase kConversions[] = {
    { "DefaultsOneFoot", 1.0, { 0, 0 }, { 3048, 0 }, { 15, 0 }, { 3000, 0 } },
    { "HalfPixelRoundsAwayFromZero", 1.0, { 0, 0 }, { 100, -100 }, { 1, -1 }, { 200, -200 } },
    { "ZeroStaysZero", 1.0, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } },
    { "Point399LandsOnPixel2", 1.0, { 0, 0 }, { 399, 0 }, { 2, 0 }, { 400, 0 } },
    { "OriginShowsAtTopLeft", 2.0, { 1000, -1000 }, { 1000, -1000 }, { 0, 0 }, { 1000, -1000 } },
    { "ZoomedOriginOnePixel", 2.0, { 1000, -1000 }, { 1100, -900 }, { 1, 1 }, { 1100, -900 } },
    { "OneAndAHalfWithOrigin", 1.5, { 1000, -2000 }, { 12345, 6789 }, { 85, 66 }, { 12333, 6800 } },
};

class ViewTransformConversion : public ::testing::TestWithParam<ConversionCase> { };

TEST_P(ViewTransformConversion, MapsBothWays)
{
    const ConversionCase& c = GetParam();
    CViewTransform transform;
    transform.SetZoom(c.zoom);
    transform.SetOrigin(c.origin.x, c.origin.y);
    const TslPoint device = transform.WorldToDevice(c.world);
    EXPECT_EQ(device, c.device);
    EXPECT_EQ(transform.DeviceToWorld(device), c.back);
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewTransformConversion, ::testing::ValuesIn(kConversions),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST(ViewTransform, LengthsToDeviceTruncateAndBackRound)
{
    CViewTransform transform;
    EXPECT_EQ(transform.WorldLengthToDevice(399, -399), (TslSize { 1, -1 }));
    EXPECT_EQ(transform.DeviceLengthToWorld(1, -1), (TslSize { 200, -200 }));
    transform.SetZoom(0.5);
    transform.ScrollByDevice(10, -10);
    EXPECT_EQ(transform.GetOrigin(), (TslPoint { 4000, -4000 }));
    EXPECT_EQ(transform.GetDeviceOrigin(), (TslPoint { 10, -10 }));
    transform.SetOriginFromDevice(3, 7);
    EXPECT_EQ(transform.GetOrigin(), (TslPoint { 1200, 2800 }));
    transform.OffsetOrigin(-200, 200);
    EXPECT_EQ(transform.GetOrigin(), (TslPoint { 1000, 3000 }));
}

TEST(ViewTransform, OneInstanceForTheProcessSharedByTheMapper)
{
    EXPECT_EQ(GetViewTransform(), GetViewTransform());
    CViewTransform transform;
    CViewMapper mapper(&transform);
    EXPECT_FALSE(mapper.SetZoom(0.0f));
    EXPECT_FALSE(mapper.SetZoom(-1.0f));
    EXPECT_DOUBLE_EQ(mapper.GetZoom(), 1.0);
    EXPECT_TRUE(mapper.SetZoom(2.0f));
    EXPECT_DOUBLE_EQ(transform.GetZoom(), 2.0);
    EXPECT_EQ(mapper.WorldToDeviceLength(399), 3);
    EXPECT_EQ(mapper.DeviceToWorldLength(3), 300);
    EXPECT_EQ(mapper.WorldToDeviceRect({ 0, 0, 1000, 2000 }), (TslRect { 0, 0, 10, 20 }));
}

struct ZoomStepCase {
    const char* name;
    int percent;
    int in;
    int out;
};

const ZoomStepCase kZoomSteps[] = {
    { "Below10", 5, 10, 10 },
    { "At10", 10, 50, 10 },
    { "At37", 37, 50, 10 },
    { "At50", 50, 100, 10 },
    { "At123", 123, 150, 100 },
    { "At150", 150, 200, 100 },
    { "At500", 500, 500, 450 },
    { "At700", 700, 500, 500 },
};

class ZoomSteps : public ::testing::TestWithParam<ZoomStepCase> { };

TEST_P(ZoomSteps, StepInAndOut)
{
    const ZoomStepCase& c = GetParam();
    EXPECT_EQ(NextZoomInPercent(c.percent * 0.01), c.in);
    EXPECT_EQ(NextZoomOutPercent(c.percent * 0.01), c.out);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomSteps, ::testing::ValuesIn(kZoomSteps),
    [](const ::testing::TestParamInfo<ZoomStepCase>& info) { return info.param.name; });

TEST(ZoomSteps, APixelComesBackToItselfAtEveryStep)
{
    CViewTransform transform;
    transform.SetOrigin(1234, -5678);
    for (int percent = 10; percent <= 500; percent = NextZoomInPercent(percent * 0.01)) {
        transform.SetZoom(percent * 0.01);
        for (int x = -3; x <= 1921; x += 7) {
            const TslPoint pixel { x, 1080 - x };
            ASSERT_EQ(transform.WorldToDevice(transform.DeviceToWorld(pixel)), pixel) << percent << "%";
        }
        if (percent == 500) {
            break;
        }
    }
}

} // namespace
