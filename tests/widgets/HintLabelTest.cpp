#include "widgets/HintLabel.h"
#include "widgets/PaintedLabel.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// A black window under the hint, so the blend shows.
class HintLabelTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(300, 200);
        m_window.setAutoFillBackground(true);
        QPalette colours = m_window.palette();
        colours.setColor(QPalette::Window, Qt::black);
        m_window.setPalette(colours);
    }

    QWidget m_window;
    CHintLabel* m_hint = new CHintLabel(&m_window);
};

TEST_F(HintLabelTest, EmptyTextShowsNothing)
{
    m_hint->ShowAt(QString(), 10, 10, Qt::yellow, 2, nullptr, 255);
    EXPECT_TRUE(m_hint->isHidden());
}

TEST_F(HintLabelTest, SeparatorsMakeLinesAndTheBoxFitsTheWidest)
{
    m_hint->SetLineSeparator(QStringLiteral("|"));
    m_hint->ShowAt(QStringLiteral("Wall|Length 12'6\"|A"), 40, 30, Qt::yellow, 3, nullptr, 255);
    EXPECT_FALSE(m_hint->isHidden());
    EXPECT_EQ(m_hint->GetLines(), (QStringList { "Wall", "Length 12'6\"", "A" }));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(14);
    const QFontMetrics metrics(arial);
    EXPECT_EQ(m_hint->geometry(),
        QRect(39, 29, metrics.horizontalAdvance(QStringLiteral("Length 12'6\"")) + 12 + 1, 3 * metrics.height() + 6 + 1));
    m_hint->MoveTo(5, 6);
    EXPECT_EQ(m_hint->GetPosition(), QPoint(5, 6));
    EXPECT_EQ(m_hint->pos(), QPoint(4, 5));
}

TEST_F(HintLabelTest, AlphaBlendsTheBackgroundOverTheWindow)
{
    m_hint->ShowAt(QStringLiteral("x"), 40, 30, Qt::white, 10, nullptr, 255);
    EXPECT_EQ(m_window.grab().toImage().pixel(42, 31), qRgb(255, 255, 255));
    m_hint->ShowAt(QStringLiteral("x"), 40, 30, Qt::white, 10, nullptr, 0);
    EXPECT_EQ(m_window.grab().toImage().pixel(42, 31), qRgb(0, 0, 0));
    m_hint->Hide();
    EXPECT_TRUE(m_hint->isHidden());
}

TEST(PaintedLabel, WrapsOnWhiteAndCutsWhatDoesNotFit)
{
    CPaintedLabel label;
    label.resize(80, 2 * label.fontMetrics().height());
    label.SetText(QStringLiteral("A fairly long note about the stairway landing and its nosing"));
    const QImage image = label.grab().toImage();
    EXPECT_EQ(image.pixel(79, 0), qRgb(255, 255, 255));
    bool black = false;
    for (int x = 0; x < 80 && !black; ++x)
        black = image.pixel(x, label.fontMetrics().height() + label.fontMetrics().ascent() - 2) == qRgb(0, 0, 0);
    EXPECT_TRUE(black);
}

} // namespace
