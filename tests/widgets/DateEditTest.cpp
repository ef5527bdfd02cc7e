#include "widgets/CalendarPopupDlg.h"
#include "widgets/DateEdit.h"
#include "support/ScriptedDialogRunner.h"

#include <QCalendarWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DateEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_field = new CDateEdit(&m_window);
        m_field->setGeometry(10, 10, 120, 24);
    }

    void PickOnce(const QDate& date)
    {
        m_runner.Then([date](QDialog& dialog) {
            auto* calendar = dialog.findChild<QCalendarWidget*>();
            ASSERT_NE(calendar, nullptr);
            calendar->setSelectedDate(date);
            dialog.accept();
        });
    }

    CScriptedDialogRunner m_runner;
    QWidget m_window;
    CDateEdit* m_field = nullptr;
};

TEST_F(DateEditTest, WritesThePickedDayAsMonthDayYear)
{
    PickOnce(QDate(2006, 7, 4));
    QTest::mouseClick(m_field, Qt::LeftButton);
    EXPECT_EQ(m_field->text(), QStringLiteral("7/4/2006"));

    // A field holding a date opens the calendar again.
    PickOnce(QDate(2006, 12, 25));
    QTest::mouseClick(m_field, Qt::LeftButton);
    EXPECT_EQ(m_field->text(), QStringLiteral("12/25/2006"));
    EXPECT_EQ(m_runner.Seen().size(), 2u);
}

TEST_F(DateEditTest, CancelLeavesTheTextAndTypingIsFree)
{
    QTest::keyClicks(m_field, QStringLiteral("next week?"));
    m_runner.ThenReject();
    QTest::mouseClick(m_field, Qt::LeftButton);
    EXPECT_EQ(m_field->text(), QStringLiteral("next week?"));
    EXPECT_EQ(m_runner.Pending(), 0u);
}

TEST(CalendarPopupDlg, ClickingADayIsOk)
{
    CScriptedDialogRunner runner;
    runner.Then([](QDialog& dialog) {
        auto* calendar = dialog.findChild<QCalendarWidget*>();
        calendar->setSelectedDate(QDate(2007, 3, 9));
        emit calendar->clicked(QDate(2007, 3, 9));
    });
    CCalendarPopupDlg popup;
    EXPECT_EQ(popup.DoModalAt(QPoint(40, 50)), 1);
    EXPECT_EQ(popup.GetDate(), QDate(2007, 3, 9));
    EXPECT_EQ(popup.pos(), QPoint(40, 50));
}

} // namespace
