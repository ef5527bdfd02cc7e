#include "platform/qt/QtDeviceContext.h"
#include "platform/qt/QtDialogControls.h"
#include "platform/qt/QtFontMaker.h"
#include "platform/qt/QtGraphicsPlatform.h"
#include "platform/qt/QtImageFactory.h"
#include "platform/qt/QtMessageBox.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int CountDarkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++dark;
            }
        }
    }
    return dark;
}

TEST(QtDeviceContext, MeasuresLinesAndDrawsInsideTheRectangle)
{
    QImage page(400, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    CQtDeviceContext dc(&painter);
    CQtFont font(QFont(QStringLiteral("DejaVu Sans"), 12));
    EXPECT_EQ(dc.SelectFont(&font), nullptr);

    TslRect one { 10, 20, 10, 20 };
    const int height = dc.DrawText("W", one, kMeasureTextFormat);
    EXPECT_GT(one.right, 10);
    EXPECT_EQ(one.bottom - one.top, height);
    EXPECT_EQ(height, dc.GetTextHeight());
    TslRect two { 0, 0, 0, 0 };
    dc.DrawText("WW\nW", two, kMeasureTextFormat);
    EXPECT_GT(two.right, one.right - one.left);
    EXPECT_EQ(two.bottom, 2 * height);

    TslRect box { 300, 10, 390, 60 };
    dc.DrawText("W", box, DT_RIGHT);
    EXPECT_EQ(dc.SelectFont(nullptr), &font);
    painter.end();
    EXPECT_GT(CountDarkPixels(page, QRect(340, 10, 50, 50)), 0);
    EXPECT_EQ(CountDarkPixels(page, QRect(0, 0, 290, 200)), 0);
}

TEST(QtDeviceContext, ScalesImagesAndPackedBitmaps)
{
    QImage page(40, 20, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    CQtDeviceContext dc(&painter);

    CQtImageCanvas black(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            black.SetPixel(x, y, 0xFF000000u);
        }
    }
    EXPECT_TRUE(dc.StretchImage(black, TslRect { 0, 0, 20, 20 }));

    // 1 x 2, bottom row (red) first.
    std::vector<std::uint8_t> dib(40 + 8, 0);
    dib[0] = 40;
    dib[4] = 1;
    dib[8] = 2;
    dib[12] = 1;
    dib[14] = 32;
    dib[40 + 2] = 0xFF; // bottom: red
    dib[44 + 0] = 0xFF; // top: blue
    EXPECT_TRUE(dc.StretchDibBits(dib, TslRect { 20, 0, 40, 20 }));
    std::vector<std::uint8_t> truncated(dib.begin(), dib.end() - 4);
    EXPECT_FALSE(dc.StretchDibBits(truncated, TslRect { 20, 0, 40, 20 }));
    painter.end();

    EXPECT_EQ(page.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(30, 2), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(30, 17), qRgb(255, 0, 0));

    CQtDeviceContext measuring;
    EXPECT_FALSE(measuring.StretchImage(black, TslRect { 0, 0, 20, 20 }));
    EXPECT_GT(measuring.GetDpiY(), 0);
}

TEST(QtGraphicsPlatform, ListsThePngEncoderAndGrabsWidgets)
{
    CQtGraphicsPlatform graphics;
    const std::vector<TslImageEncoder> encoders = graphics.GetImageEncoders();
    const auto png = std::find_if(
        encoders.begin(), encoders.end(), [](const TslImageEncoder& e) { return e.mimeType == "image/png"; });
    ASSERT_NE(png, encoders.end());
    EXPECT_EQ(png->clsid, "png");

    EXPECT_NE(graphics.GetScreenContext(), nullptr);
    QDialog dialog;
    dialog.resize(30, 20);
    std::unique_ptr<CImageCanvas> grabbed = graphics.GrabWindow(ToTslWindow(&dialog));
    ASSERT_NE(grabbed, nullptr);
    EXPECT_GE(grabbed->GetWidth(), 30);
    EXPECT_EQ(graphics.GrabWindow(nullptr), nullptr);
}

TEST(QtDialogControls, FocusesTheFieldWithItsTextSelected)
{
    QDialog dialog;
    auto* other = new QLineEdit(QStringLiteral("other"), &dialog);
    auto* field = new QLineEdit(QStringLiteral("12x"), &dialog);
    other->setProperty(kControlIdProperty, 1001);
    field->setProperty(kControlIdProperty, 1002);
    dialog.show();

    CQtDialogControls controls;
    controls.FocusControl(ToTslWindow(&dialog), 1002);
    EXPECT_EQ(field->selectedText(), QStringLiteral("12x"));
    EXPECT_TRUE(other->selectedText().isEmpty());
    controls.FocusControl(ToTslWindow(&dialog), 4711); // no such control
    controls.FocusControl(nullptr, 1002);
}

} // namespace
