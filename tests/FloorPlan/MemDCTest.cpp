#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Paint/WorldRgn.h"
#include "FloorPlan/PlanTestSupport.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

struct DashCase {
    const char* name;
    int style;
    std::vector<int> runs; // on, off, on, off ... in pixels
};

const DashCase kDashes[] = {
    { "Dash", PS_DASH, { 18, 6 } },
    { "Dot", PS_DOT, { 3, 3 } },
    { "DashDot", PS_DASHDOT, { 9, 6, 3, 6 } },
    { "DashDotDot", PS_DASHDOTDOT, { 9, 3, 3, 3, 3, 3 } },
};

class PenDashes : public ::testing::TestWithParam<DashCase> { };

TEST_P(PenDashes, PatternInPixels)
{
    const DashCase& c = GetParam();
    QImage image = WhiteImage(60, 3);
    {
        CMemDC dc(&image);
        dc.SelectPen(CPen(c.style, 1, 0));
        dc.MoveToDevice(0, 1);
        dc.LineToDevice(59, 1);
    }
    int x = 0;
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
        for (int k = 0; k < c.runs[i]; ++k, ++x) {
            EXPECT_EQ(IsWhite(image, x, 1), i % 2 == 1) << "pixel " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PenDashes, ::testing::ValuesIn(kDashes),
    [](const ::testing::TestParamInfo<DashCase>& info) { return info.param.name; });

TEST(MemDC, RectangleKeepsToItsInnerPixels)
{
    QImage image = WhiteImage(30, 30);
    {
        CMemDC dc(&image);
        dc.SelectBrush(CBrush::Null());
        dc.Rectangle({ 10, 10, 20, 20 });
    }
    EXPECT_FALSE(IsWhite(image, 10, 10));
    EXPECT_FALSE(IsWhite(image, 19, 19));
    EXPECT_TRUE(IsWhite(image, 20, 20));
    EXPECT_TRUE(IsWhite(image, 15, 15));
}

TEST(MemDC, WorldPointsGoThroughTheTransform)
{
    CViewTransform transform;
    transform.SetZoom(2.0);
    transform.SetOrigin(1000, 1000);
    QImage image = WhiteImage(30, 30);
    {
        CMemDC dc(&image);
        dc.SetTransform(&transform);
        dc.FillSolidRect(2000, 2000, 3000, 3000, 0x0000FFu); // device 10..20
    }
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(19, 19), qRgb(255, 0, 0));
    EXPECT_TRUE(IsWhite(image, 20, 20));
    EXPECT_TRUE(IsWhite(image, 9, 9));
}

// A square of 0..40 with a square of 10..30 inside, both clockwise.
const TslPoint kNested[]
    = { { 0, 0 }, { 40, 0 }, { 40, 40 }, { 0, 40 }, { 10, 10 }, { 30, 10 }, { 30, 30 }, { 10, 30 } };
const int kNestedCounts[] = { 4, 4 };

TEST(MemDC, AlternateFillLeavesTheInnerSquareWindingFillsIt)
{
    QImage alternate = WhiteImage(50, 50);
    QImage winding = WhiteImage(50, 50);
    {
        CMemDC dc(&alternate);
        dc.SelectPen(CPen(PS_NULL, 1, 0));
        dc.SelectBrush(CBrush(0));
        dc.PolyPolygon(kNested, kNestedCounts, 2);
    }
    {
        CMemDC dc(&winding);
        dc.SelectPen(CPen(PS_NULL, 1, 0));
        dc.SelectBrush(CBrush(0));
        dc.SetPolyFillMode(WINDING);
        dc.PolyPolygon(kNested, kNestedCounts, 2);
    }
    EXPECT_FALSE(IsWhite(alternate, 5, 20));
    EXPECT_TRUE(IsWhite(alternate, 20, 20));
    EXPECT_FALSE(IsWhite(winding, 20, 20));
}

TEST(MemDC, WorldRegionsAreInDevicePixels)
{
    const TslPoint square[] = { { 0, 0 }, { 8000, 0 }, { 8000, 8000 }, { 0, 8000 }, { 2000, 2000 },
        { 6000, 2000 }, { 6000, 6000 }, { 2000, 6000 } };
    const int counts[] = { 4, 4 };
    CWorldRgn holed;
    ASSERT_TRUE(holed.CreatePolyPolygonRgn(square, counts, 2, ALTERNATE));
    EXPECT_EQ(holed.GetRgnBox(), (TslRect { 0, 0, 40, 40 }));
    EXPECT_TRUE(holed.PtInRegion(5, 20));
    EXPECT_FALSE(holed.PtInRegion(20, 20));
    CWorldRgn rect;
    EXPECT_FALSE(rect.SetRectRgn(0, 0, 100, 100)) << "no region to set yet";
    ASSERT_TRUE(rect.CreateFromWorldRect({ 2000, 2000, 4000, 6000 }));
    EXPECT_EQ(rect.GetRgnBox(), (TslRect { 10, 10, 20, 30 }));
}

TEST(MemDC, SavedClipComesBack)
{
    QImage image = WhiteImage(20, 20);
    {
        CMemDC dc(&image);
        const int saved = dc.SaveDC();
        CRgn clip;
        clip.CreateDeviceRectRgn(0, 0, 10, 10);
        dc.SelectClipRgn(&clip);
        EXPECT_EQ(dc.GetClipBox(), (TslRect { 0, 0, 10, 10 }));
        dc.FillSolidRect(0, 0, 20, 20, 0);
        EXPECT_TRUE(dc.RestoreDC(saved));
        EXPECT_EQ(dc.GetClipBox(), (TslRect { 0, 0, 20, 20 }));
        dc.FillSolidRect(0, 15, 20, 20, 0x0000FFu);
        EXPECT_FALSE(dc.RestoreDC(-1)) << "nothing saved any more";
    }
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_TRUE(IsWhite(image, 15, 5));
    EXPECT_EQ(image.pixel(15, 17), qRgb(255, 0, 0));
}

TEST(MemDC, OffScreenPictureReachesTheTargetOnceWhenDone)
{
    QImage target = WhiteImage(40, 40);
    QPainter painter(&target);
    {
        CMemDC dc(&painter, QRect(10, 10, 20, 20));
        dc.FillSolidRect(10, 10, 15, 15, 0);
        EXPECT_TRUE(IsWhite(target, 12, 12)) << "nothing reaches the target while drawing";
    }
    painter.end();
    EXPECT_FALSE(IsWhite(target, 12, 12));
    EXPECT_TRUE(IsWhite(target, 20, 20));
    EXPECT_TRUE(IsWhite(target, 5, 5)) << "outside the canvas's rectangle";
}

TEST(MemDC, TranslucentFillsNeedADestinationAndARegion)
{
    QImage image = WhiteImage(20, 20);
    CMemDC dc(&image);
    CRgn region;
    EXPECT_FALSE(CMemDC::AlphaFillRgn(nullptr, &region, 0, 128));
    EXPECT_FALSE(dc.FillRgnAlpha(nullptr, 0, 128));
    EXPECT_FALSE(dc.FillRgnAlpha(&region, 0, 128)) << "a region object without a region";
    EXPECT_EQ(dc.BeginAlphaLayer(&region), nullptr);
    region.CreateDeviceRectRgn(0, 0, 10, 10);
    EXPECT_TRUE(dc.FillRgnAlpha(&region, 0x000000u, 128));
    const QRgb half = image.pixel(5, 5);
    EXPECT_NEAR(qRed(half), 127, 2);
    EXPECT_TRUE(IsWhite(image, 15, 15));
}

TEST(MemDC, LayerIsBlendedOnceAndLeavesTheRestOfItsBoxAlone)
{
    QImage image = WhiteImage(40, 40);
    {
        CMemDC dc(&image);
        dc.FillSolidRect(0, 0, 40, 40, 0x00FF00u);
        CRgn region;
        region.CreateDeviceRectRgn(10, 10, 30, 30);
        CMemDC* layer = dc.BeginAlphaLayer(&region);
        ASSERT_NE(layer, nullptr);
        layer->FillSolidRect(10, 10, 20, 30, 0x0000FFu);
        dc.EndAlphaLayer(128);
        dc.EndAlphaLayer(128); // no layer is open any more
    }
    const QRgb blended = image.pixel(15, 15);
    EXPECT_NEAR(qRed(blended), 128, 2);
    EXPECT_NEAR(qGreen(blended), 127, 2);
    EXPECT_EQ(image.pixel(25, 25), qRgb(0, 255, 0)) << "the layer's untouched part";
}

TEST(MemDC, TextHasItsTopLeftAtThePointAndMeasuresEveryLineInWorldUnits)
{
    QImage image = WhiteImage(120, 60);
    CViewTransform transform;
    const QFont font = TestFont(14);
    const QFontMetrics metrics(font, &image);
    TslRect measured { 2000, 2000, 2000, 2000 };
    {
        CMemDC dc(&image);
        dc.SetTransform(&transform);
        dc.SelectFont(font);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(2000, 2000, "H"); // device (10, 10)
        const int height = dc.DrawText("Wide line\nW", measured, DT_CALCRECT | DT_NOPREFIX);
        EXPECT_EQ(height, 2 * metrics.height());
    }
    bool inked = false;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (!IsWhite(image, x, y)) {
                inked = true;
                EXPECT_GE(x, 10);
                EXPECT_GE(y, 10);
                EXPECT_LT(y, 10 + metrics.height());
            }
        }
    }
    EXPECT_TRUE(inked);
    EXPECT_EQ(measured.left, 2000);
    EXPECT_EQ(measured.top, 2000);
    EXPECT_EQ(measured.Width(), metrics.horizontalAdvance(QStringLiteral("Wide line")) * 200);
    EXPECT_EQ(measured.Height(), 2 * metrics.height() * 200);
}

TEST(MemDC, ExtTextOutFillsAndClipsToItsRectangle)
{
    QImage image = WhiteImage(100, 40);
    {
        CMemDC dc(&image);
        dc.SelectFont(TestFont(20));
        dc.SetBkMode(TRANSPARENT);
        dc.SetBkColor(0x00FF00u);
        dc.ExtTextOut(0, 0, ETO_OPAQUE | ETO_CLIPPED, 50, 0, 60, 40, "WWWWWWWW");
    }
    EXPECT_EQ(image.pixel(58, 38), qRgb(0, 255, 0)) << "the rectangle is filled";
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (x < 50 || x >= 60) {
                ASSERT_TRUE(IsWhite(image, x, y)) << "outside the clip at " << x << ", " << y;
            }
        }
    }
}

TEST(MemDC, PolylineOfNoPointsDrawsNothing)
{
    QImage image = WhiteImage(10, 10);
    CMemDC dc(&image);
    EXPECT_TRUE(dc.Polyline(nullptr, 0));
    EXPECT_FALSE(dc.Polyline(nullptr, 2));
    EXPECT_TRUE(IsWhite(image, 0, 0));
}

} // namespace
