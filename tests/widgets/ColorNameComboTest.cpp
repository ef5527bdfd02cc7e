#include "widgets/ColorNameCombo.h"
#include "widgets/NamedColors.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

class ColorNameComboTest : public testing::Test {
protected:
    void SetUp() override { m_combo.FillColors(); }
    CColorNameCombo m_combo;
};

TEST_F(ColorNameComboTest, ListsTheNamedColoursInTableOrder)
{
    ASSERT_EQ(m_combo.count(), 140);
    EXPECT_EQ(m_combo.itemText(0), QStringLiteral("AliceBlue"));
    EXPECT_EQ(m_combo.itemText(139), QStringLiteral("YellowGreen"));
    TslColorRef chosen = 1;
    m_combo.setCurrentIndex(0);
    ASSERT_TRUE(m_combo.GetSelectedColor(chosen));
    EXPECT_EQ(chosen, TslRgb(0xF0, 0xF8, 0xFF));
}

TEST_F(ColorNameComboTest, FindsAColourByValueAndByName)
{
    EXPECT_EQ(m_combo.itemText(m_combo.FindColor(0)), QStringLiteral("Black"));
    // Of two names with one value the earlier one wins.
    m_combo.FindColor(TslRgb(0, 255, 255));
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("Aqua"));
    EXPECT_EQ(m_combo.FindColor(TslRgb(1, 2, 3)), -1);
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("Aqua"));

    m_combo.SelectName(QStringLiteral("aliceblue"));
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("AliceBlue"));
    m_combo.SelectName(QStringLiteral("NoSuchColour"));
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("AliceBlue"));
}

TEST_F(ColorNameComboTest, DeletesByNameOnce)
{
    EXPECT_EQ(m_combo.DeleteName(QStringLiteral("LIGHTGREY")), 1);
    EXPECT_EQ(m_combo.DeleteName(QStringLiteral("LightGrey")), 0);
    EXPECT_EQ(m_combo.count(), 139);
    m_combo.clear();
    EXPECT_EQ(m_combo.DeleteName(QStringLiteral("Red")), 0);
}

TEST_F(ColorNameComboTest, SelectedEntryInvertsTheTextAndKeepsTheSwatch)
{
    const int red = m_combo.FindColor(TslRgb(255, 0, 0));
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::gray);
    {
        QPainter painter(&image);
        m_combo.DrawItem(painter, image.rect(), red, QStyle::State_Enabled | QStyle::State_Selected, false);
    }
    const QPalette& colours = m_combo.palette();
    EXPECT_EQ(image.pixel(25, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(199, 19), colours.color(QPalette::Highlight).rgb());
    const QRgb inverse = colours.color(QPalette::Text).rgb() ^ 0x00FFFFFFu;
    bool textDrawn = false;
    for (int x = 52; x < 199 && !textDrawn; ++x) {
        for (int y = 2; y < 19 && !textDrawn; ++y)
            textDrawn = image.pixel(x, y) == inverse;
    }
    EXPECT_TRUE(textDrawn);
}

} // namespace
