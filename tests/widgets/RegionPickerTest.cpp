#include "widgets/RegionPicker.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kSelectedRed = qRgb(255, 15, 15);

class RegionPickerTest : public testing::Test {
protected:
    void SetUp() override { m_picker.resize(100, 80); }
    CRegionPicker m_picker;
};

TEST_F(RegionPickerTest, HoldsAtMostThreeRingsAndSelectsTheLast)
{
    m_picker.RemoveRing();
    EXPECT_EQ(m_picker.GetRingCount(), 0);
    for (int i = 0; i < 4; ++i)
        m_picker.AddRing();
    EXPECT_EQ(m_picker.GetRingCount(), 3);
    EXPECT_EQ(m_picker.GetSelectedRing(), 3);
    m_picker.SetSelectedRing(1);
    m_picker.AddRing();
    EXPECT_EQ(m_picker.GetSelectedRing(), 1);
    m_picker.RemoveRing();
    EXPECT_EQ(m_picker.GetSelectedRing(), 2);
    m_picker.RemoveRing();
    m_picker.RemoveRing();
    EXPECT_EQ(m_picker.GetSelectedRing(), 0);
}

TEST_F(RegionPickerTest, ClickOnARingSelectsAndPaintsIt)
{
    m_picker.AddRing();
    m_picker.AddRing();
    QSignalSpy clicked(&m_picker, &CRegionPicker::RingClicked);
    QTest::mouseClick(&m_picker, Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
    QImage image = m_picker.grab().toImage();
    EXPECT_EQ(image.pixel(50, 5), kSelectedRed);
    EXPECT_EQ(image.pixel(50, 15), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(50, 0), qRgb(1, 0, 0));

    QTest::mouseClick(&m_picker, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(m_picker.GetSelectedRing(), 1);
}

TEST_F(RegionPickerTest, RingsKeepTheSizeTheyWereAddedAt)
{
    m_picker.AddRing();
    m_picker.resize(200, 160);
    m_picker.AddRing();
    const QImage image = m_picker.grab().toImage();
    // The first ring keeps its 100 x 80 box; the second follows the new size.
    EXPECT_EQ(image.pixel(50, 0), qRgb(1, 0, 0));
    EXPECT_EQ(image.pixel(150, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(150, 15), kSelectedRed);
}

} // namespace
