#include "widgets/HoverBitmapButton.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A 10 × 10 picture: red with a magenta centre pixel meant to be see-through.
QPixmap Picture(const QColor& colour)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(5, 5, Qt::magenta);
    return QPixmap::fromImage(image);
}

class HoverButton : public ::testing::Test {
protected:
    HoverButton()
    {
        m_window.setStyleSheet(QString());
        m_window.setAutoFillBackground(true);
        QPalette colours = m_window.palette();
        colours.setColor(QPalette::Window, Qt::green);
        colours.setColor(QPalette::Button, Qt::blue);
        m_window.setPalette(colours);
        m_window.resize(100, 100);
        m_button = new CHoverBitmapButton(&m_window);
        m_button->setGeometry(10, 10, 30, 30);
        m_other = new QLineEdit(&m_window);
        m_other->setGeometry(10, 50, 60, 20);
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    QColor PixelAt(QPoint at) { return m_window.grab().toImage().pixelColor(at); }

    QWidget m_window;
    CHoverBitmapButton* m_button = nullptr;
    QLineEdit* m_other = nullptr;
};

TEST_F(HoverButton, TransparentColourShowsWhatIsBehind)
{
    ASSERT_EQ(m_button->LoadBitmaps(Picture(Qt::red), Qt::magenta), 0);
    m_button->SetFlat(false);
    // The picture sits centred: its (5, 5) is the button's (15, 15).
    EXPECT_EQ(PixelAt({ 10 + 10 + 4, 10 + 10 + 4 }), QColor(Qt::red));
    EXPECT_EQ(PixelAt({ 10 + 15, 10 + 15 }), QColor(Qt::blue));
    m_button->DrawTransparent();
    EXPECT_EQ(PixelAt({ 10 + 15, 10 + 15 }), QColor(Qt::green));
    EXPECT_EQ(PixelAt({ 10 + 10 + 4, 10 + 10 + 4 }), QColor(Qt::red));
}

TEST_F(HoverButton, WithoutANormalPictureTheHoverOneShowsInEveryState)
{
    ASSERT_EQ(m_button->LoadBitmaps(Picture(Qt::red), QColor()), 0);
    const auto shown = [this] { return m_button->CurrentBitmap().toImage().pixelColor(0, 0); };
    EXPECT_FALSE(m_button->IsHover());
    QTest::mouseMove(m_button, QPoint(15, 15));
    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(shown(), QColor(Qt::red));
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(m_button->LoadBitmaps(QPixmap(), QColor()), 1);
}

TEST_F(HoverButton, OnlyAFlatButtonHovers)
{
    ASSERT_EQ(m_button->LoadBitmaps(Picture(Qt::red), QColor(), Picture(Qt::yellow), QColor()), 0);
    const auto shown = [this] { return m_button->CurrentBitmap().toImage().pixelColor(0, 0); };
    m_button->SetFlat(false);
    QTest::mouseMove(m_button, QPoint(15, 15));
    QEnterEvent enter(QPointF(15, 15), QPointF(25, 25), QPointF(25, 25));
    QApplication::sendEvent(m_button, &enter);
    EXPECT_FALSE(m_button->IsHover());
    EXPECT_EQ(shown(), QColor(Qt::yellow));

    m_button->SetFlat(true);
    QApplication::sendEvent(m_button, &enter);
    EXPECT_TRUE(m_button->IsHover());
    EXPECT_EQ(shown(), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_button, &leave);
    EXPECT_FALSE(m_button->IsHover());
}

TEST_F(HoverButton, DisablingPassesTheFocusOnAndCheckModeToggles)
{
    m_window.activateWindow();
    m_button->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_button->hasFocus(); }));
    m_button->setEnabled(false);
    EXPECT_TRUE(m_other->hasFocus());

    m_button->setEnabled(true);
    m_button->setCheckable(true);
    QTest::mouseClick(m_button, Qt::LeftButton);
    EXPECT_EQ(m_button->GetCheck(), 1);
    m_button->SetCheck(0);
    EXPECT_EQ(m_button->GetCheck(), 0);
    m_button->SetCheck(2);
    EXPECT_EQ(m_button->GetCheck(), 1);
}

} // namespace
