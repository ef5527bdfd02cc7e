#include "widgets/FontNameCombo.h"

#include <QFontDatabase>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

class FontNameComboTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_combo.FillFonts();
        if (m_combo.count() == 0)
            GTEST_SKIP() << "the desktop has no fonts";
    }

    CFontNameCombo m_combo;
};

TEST_F(FontNameComboTest, ListsTheDesktopFamiliesAndSelectsTheFirst)
{
    EXPECT_EQ(m_combo.count(), QFontDatabase::families().size());
    EXPECT_EQ(m_combo.currentIndex(), 0);
}

TEST_F(FontNameComboTest, SelectsByNameWithoutRegardToCase)
{
    const int last = m_combo.count() - 1;
    m_combo.SelectFont(m_combo.itemText(last).toUpper());
    EXPECT_EQ(m_combo.currentIndex(), last);
    m_combo.SelectFont(QStringLiteral("No Such Font Family"));
    EXPECT_EQ(m_combo.currentIndex(), 0);
}

TEST_F(FontNameComboTest, TheOpenListIsWideEnoughForEveryEntry)
{
    const int fixed = m_combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_combo) + 15;
    int widestName = 0;
    int widestSample = 0;
    for (int i = 0; i < m_combo.count(); ++i) {
        widestName = std::max(widestName, m_combo.fontMetrics().horizontalAdvance(m_combo.itemText(i)));
        widestSample = std::max(widestSample,
            QFontMetrics(m_combo.EntryFont(i)).horizontalAdvance(QStringLiteral("abcdeABCDE")));
    }
    EXPECT_EQ(m_combo.GetDropWidth(), fixed + widestName + 20 + widestSample);
    m_combo.SetDisplayMode(CFontNameCombo::kName);
    EXPECT_EQ(m_combo.GetDropWidth(), fixed + widestName);
}

} // namespace
