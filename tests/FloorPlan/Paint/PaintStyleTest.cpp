#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/OutlineDrawing.h"
#include "FloorPlan/PlanTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct GreyCase {
    const char* name;
    TslColorRef colour;
    int inactive;
    int otherFloor;
};

const GreyCase kGreys[] = {
    { "Black", 0x000000u, 192, 224 },
    { "White", 0xFFFFFFu, 255, 255 },
    { "DefaultMaterialPink", 0xCBC0FFu, 245, 250 },
    { "PureRed", 0x0000FFu, 211, 233 },
};

class GreyConversion : public ::testing::TestWithParam<GreyCase> { };

TEST_P(GreyConversion, ByLuminance)
{
    const GreyCase& c = GetParam();
    EXPECT_EQ(GreyForInactive(c.colour), static_cast<TslColorRef>(c.inactive) * 0x010101u);
    EXPECT_EQ(GreyForOtherFloor(c.colour), static_cast<TslColorRef>(c.otherFloor) * 0x010101u);
    EXPECT_EQ(GetPaintStyle(1)->MapColour(c.colour), GreyForInactive(c.colour));
    EXPECT_EQ(GetPaintStyle(3)->MapColour(c.colour), GreyForOtherFloor(c.colour));
    EXPECT_EQ(GetPaintStyle(0)->MapColour(c.colour), c.colour);
    EXPECT_EQ(GetPaintStyle(2)->MapColour(c.colour), c.colour);
}

INSTANTIATE_TEST_SUITE_P(Cases, GreyConversion, ::testing::ValuesIn(kGreys),
    [](const ::testing::TestParamInfo<GreyCase>& info) { return info.param.name; });

TEST(PaintStyle, FourStylesByTheLowTwoBits)
{
    EXPECT_EQ(GetPaintStyle(5), GetPaintStyle(1));
    EXPECT_EQ(GetPaintStyle(4), GetPaintStyle(0));
    EXPECT_EQ(&GetPaintStyle(1)->GetPen(), &GetPaintStyle(5)->GetPen());
    const TslColorRef pens[] = { 0x000000u, 0x808080u, 0x0000FFu, 0xC0C0C0u };
    const TslColorRef texts[] = { 0x000000u, 0x808080u, 0x0000FFu, 0xE0E0E0u };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GetPaintStyle(i)->GetId(), i);
        EXPECT_EQ(GetPaintStyle(i)->GetPen(), CPen(PS_SOLID, 1, pens[i]));
        EXPECT_EQ(GetPaintStyle(i)->GetColour(), texts[i]);
    }
}

// A triangle with its last side from (10, 40) back to (10, 10).
const std::vector<TslPoint> kTriangle = { { 10, 10 }, { 40, 40 }, { 10, 40 } };

TEST(OutlineDrawing, ClosedOutlinesReturnToTheFirstPointOpenOnesDoNot)
{
    CPointsShape triangle(kTriangle);
    QImage open = WhiteImage(50, 50);
    QImage closed = WhiteImage(50, 50);
    {
        CMemDC dc(&open);
        DrawOpenPolyline(&dc, &triangle, CPen(PS_SOLID, 1, 0));
    }
    {
        CMemDC dc(&closed);
        DrawClosedPolyline(&dc, &triangle, CPen(PS_SOLID, 1, 0));
    }
    EXPECT_FALSE(IsWhite(open, 25, 40));
    EXPECT_TRUE(IsWhite(open, 10, 25));
    EXPECT_FALSE(IsWhite(closed, 10, 25));
}

TEST(OutlineDrawing, FilledPolygonRestoresThePenAndBrushOfTheCanvas)
{
    CPointsShape triangle(kTriangle);
    QImage image = WhiteImage(50, 50);
    CMemDC dc(&image);
    const CPen pen(PS_DOT, 1, 0x123456u);
    const CBrush brush(0x00FF00u);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    DrawFilledPolygon(&dc, &triangle, CPen(PS_SOLID, 1, 0), CBrush(0x0000FFu));
    EXPECT_EQ(dc.GetPen(), pen);
    EXPECT_EQ(dc.GetBrush(), brush);
    EXPECT_EQ(image.pixel(15, 35), qRgb(255, 0, 0));
}

TEST(OutlineDrawing, OutlinesOfMoreThan1024PointsDrawWhole)
{
    // 1500 points: one below, then a run along the top edge whose points
    // after the 1024th reach beyond x = 102.
    std::vector<TslPoint> points { { 0, 100 } };
    for (int i = 1; i < 1500; ++i) {
        points.push_back({ i / 10, 0 });
    }
    CPointsShape run(points);
    QImage image = WhiteImage(200, 120);
    {
        CMemDC dc(&image);
        DrawClosedPolyline(&dc, &run, CPen(PS_SOLID, 1, 0));
    }
    EXPECT_FALSE(IsWhite(image, 140, 0)) << "the points after the 1024th are drawn";
    bool closing = false;
    for (int x = 73; x <= 76; ++x) {
        closing = closing || !IsWhite(image, x, 50);
    }
    EXPECT_TRUE(closing) << "the closing side runs back to the first point";
}

TEST(OutlineDrawing, NothingWithoutCanvasOrShape)
{
    CPointsShape triangle(kTriangle);
    DrawClosedPolyline(nullptr, &triangle, CPen());
    QImage image = WhiteImage(10, 10);
    CMemDC dc(&image);
    DrawFilledPolygon(&dc, nullptr, CPen(), CBrush(0));
    EXPECT_TRUE(IsWhite(image, 5, 5));
}

TEST(RadiansToClockwiseDegrees, QuarterTurns)
{
    const double pi = 2.0 * std::asin(1.0);
    EXPECT_EQ(RadiansToClockwiseDegrees(0.0), 360);
    EXPECT_EQ(RadiansToClockwiseDegrees(0.5 * pi), 270);
    EXPECT_EQ(RadiansToClockwiseDegrees(-0.5 * pi), 90);
}

struct AlignCase {
    const char* name;
    int step;
    int shiftY;
    int shiftX;
    TslPoint target;
    TslPoint result;
};

const AlignCase kAlignments[] = {
    { "ForwardToTarget", 100, 0, 0, { 250, 250 }, { 200, 200 } },
    { "BackBeforeTarget", 100, 0, 0, { -50, -50 }, { -100, -100 } },
    { "StaggeredColumns", 100, 30, 0, { 250, 0 }, { 200, -40 } },
    { "StaggeredRows", 100, 0, 30, { 0, 250 }, { -40, 200 } },
    { "StepOfZeroStays", 0, 0, 0, { 250, 250 }, { 0, 0 } },
    { "NegativeStepStays", -100, 0, 0, { 250, 250 }, { 0, 0 } },
};

class AlignTileGridCase : public ::testing::TestWithParam<AlignCase> { };

TEST_P(AlignTileGridCase, LastNodeBeforeTheCorner)
{
    const AlignCase& c = GetParam();
    TslPoint point { 0, 0 };
    AlignTileGrid(point, c.step, c.step, c.shiftY, c.shiftX, c.target.x, c.target.y);
    EXPECT_EQ(point, c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlignTileGridCase, ::testing::ValuesIn(kAlignments),
    [](const ::testing::TestParamInfo<AlignCase>& info) { return info.param.name; });

} // namespace
