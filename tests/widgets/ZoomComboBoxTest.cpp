#include "widgets/ZoomComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

const char* const kZoomEntries[] = { "200%", "175%", "150%", "125%", "100%", "95%", "90%", "85%", "80%",
    "75%", "70%", "65%", "60%", "55%", "50%", "45%", "40%", "35%", "30%", "25%", "20%", "15%", "10%",
    "Zoom To Fit", "Zoom To Vertical", "Zoom To Horizontal" };

class ZoomComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* entry : kZoomEntries)
            m_combo.addItem(QString::fromLatin1(entry));
        m_combo.setCurrentIndex(4);
    }

    void Wheel(int steps)
    {
        const QPoint at = m_combo.rect().center();
        QWheelEvent wheel(at, m_combo.mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_combo, &wheel);
    }

    CZoomComboBox m_combo;
};

TEST_F(ZoomComboBoxTest, StepsFromTheNearestEntry)
{
    QSignalSpy changed(&m_combo, &CZoomComboBox::SelectionChanged);
    m_combo.setEditText(QStringLiteral("72%"));
    ASSERT_TRUE(m_combo.StepZoom(1));
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("65%"));
    m_combo.setEditText(QStringLiteral("72%"));
    ASSERT_TRUE(m_combo.StepZoom(-1));
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("75%"));
    EXPECT_EQ(changed.count(), 2);

    // Neither a fit command nor a step past the top is taken.
    m_combo.setEditText(QStringLiteral("10%"));
    EXPECT_FALSE(m_combo.StepZoom(1));
    m_combo.setEditText(QStringLiteral("200%"));
    EXPECT_FALSE(m_combo.StepZoom(-1));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ZoomComboBoxTest, EnterConfirmsTheTypedTextNormalised)
{
    QSignalSpy changed(&m_combo, &CZoomComboBox::SelectionChanged);
    m_combo.setEditText(QStringLiteral("  200 "));
    QTest::keyClick(&m_combo, Qt::Key_Return);
    EXPECT_EQ(m_combo.GetZoomText(), QStringLiteral("200%"));
    EXPECT_EQ(m_combo.currentIndex(), -1);
    // Posted: the owner hears of it once the box has finished.
    EXPECT_EQ(changed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);

    // The same when the key reaches the field itself.
    m_combo.setEditText(QStringLiteral("075"));
    QTest::keyClick(m_combo.lineEdit(), Qt::Key_Enter);
    EXPECT_EQ(m_combo.GetZoomText(), QStringLiteral("75%"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ZoomComboBoxTest, EnterWithTheListOpenKeepsTheSelection)
{
    QWidget window;
    m_combo.setParent(&window);
    window.show();
    m_combo.setCurrentIndex(2);
    m_combo.showPopup();
    m_combo.setEditText(QStringLiteral("150%"));
    QTest::keyClick(&m_combo, Qt::Key_Return);
    EXPECT_EQ(m_combo.currentIndex(), 2);
    EXPECT_EQ(m_combo.GetZoomText(), QStringLiteral("150%"));
    m_combo.hidePopup();
    m_combo.setParent(nullptr);
}

TEST_F(ZoomComboBoxTest, LeavingTheBoxConfirmsButItsOwnPartsDoNot)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&m_combo);
    auto* other = new QLineEdit(&window);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy changed(&m_combo, &CZoomComboBox::SelectionChanged);

    m_combo.setFocus();
    m_combo.setEditText(QStringLiteral("80"));
    m_combo.lineEdit()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);

    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_combo.GetZoomText(), QStringLiteral("80%"));
    EXPECT_EQ(changed.count(), 1);
    layout->removeWidget(&m_combo);
    m_combo.setParent(nullptr);
}

TEST_F(ZoomComboBoxTest, WheelNeverReachesTheFitCommands)
{
    m_combo.setCurrentIndex(m_combo.count() - 4);
    QSignalSpy changed(&m_combo, &CZoomComboBox::SelectionChanged);
    Wheel(-1);
    EXPECT_EQ(m_combo.currentIndex(), m_combo.count() - 4);
    Wheel(1);
    EXPECT_EQ(m_combo.currentIndex(), m_combo.count() - 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
}

struct NormaliseCase {
    const char* name;
    const char* typed;
    const char* zoom;
};

const NormaliseCase kNormaliseCases[] = {
    { "Number", "150", "150%" },
    { "Percentage", "150%", "150%" },
    { "LeadingZero", "075", "75%" },
    { "PercentAlone", "%", "0%" },
    { "Blanks", " 90% ", "90%" },
    { "FitCommand", "Zoom To Fit", "Zoom To Fit" },
    { "NotANumber", "12a%", "12a%" },
    { "Empty", "   ", "" },
};

class ZoomNormalise : public testing::TestWithParam<NormaliseCase> { };

TEST_P(ZoomNormalise, GivesTheZoomText)
{
    EXPECT_EQ(CZoomComboBox::NormaliseZoomText(QString::fromLatin1(GetParam().typed)),
        QString::fromLatin1(GetParam().zoom));
}

INSTANTIATE_TEST_SUITE_P(Texts, ZoomNormalise, testing::ValuesIn(kNormaliseCases),
    [](const testing::TestParamInfo<NormaliseCase>& info) { return std::string(info.param.name); });

} // namespace
