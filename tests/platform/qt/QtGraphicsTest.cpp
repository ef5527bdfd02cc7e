#include "core/FontDesc.h"
#include "core/UnitService.h"
#include "platform/qt/QtFontMaker.h"
#include "platform/qt/QtImageFactory.h"

#include <gtest/gtest.h>

namespace {

TEST(QtImageFactory, GridIconIsAnArgbImageWithATransparentFrame)
{
    CQtImageFactory factory;
    ImageFactorySlot::Install(&factory);
    std::unique_ptr<CImageCanvas> icon
        = GetUnitService()->CreateGridIcon(TslRgb(255, 0, 0), 12, 12, TslRgb(0, 0, 255));
    ImageFactorySlot::Install(nullptr);
    ASSERT_TRUE(icon);

    const QImage& image = static_cast<CQtImageCanvas*>(icon.get())->Image();
    ASSERT_EQ(image.size(), QSize(12, 12));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(1, 1), qRgba(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(4, 0), qRgba(0, 0, 255, 255)); // a grid line crosses the frame
    EXPECT_EQ(image.pixel(1, 8), qRgba(0, 0, 255, 255));

    EXPECT_EQ(factory.CreateImage(0, 5), nullptr);
    EXPECT_EQ(icon->GetPixel(-1, 3), 0u);
}

TEST(QtFontMaker, MakesTheDescribedFont)
{
    CQtFontMaker maker;
    FontMakerSlot::Install(&maker);
    CFontDesc description;
    description.SetFaceName("DejaVu Sans");
    description.SetPointSize(12);
    description.SetWeight(700);
    description.SetItalic(1);
    auto* made = static_cast<CQtFont*>(description.GetFont());
    FontMakerSlot::Install(nullptr);
    ASSERT_NE(made, nullptr);

    const int expectedPixels = description.MakeLogFont(maker.GetScreenDpiY()).height;
    EXPECT_EQ(made->Font().pixelSize(), -expectedPixels);
    EXPECT_EQ(made->Font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(made->Font().weight(), QFont::Bold);
    EXPECT_TRUE(made->Font().italic());

    TslLogFont plain;
    plain.faceName = "DejaVu Sans";
    plain.height = -12;
    auto normal = maker.MakeFont(plain);
    EXPECT_EQ(static_cast<CQtFont*>(normal.get())->Font().weight(), QFont::Normal);
}

} // namespace
