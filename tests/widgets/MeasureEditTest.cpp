#include "widgets/MeasureEdit.h"
#include "widgets/MeasureText.h"
#include "widgets/SystemMeasureEdit.h"
#include "core/SystemSetting.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct RuleCase {
    const char* name;
    const char* text;
    bool imperial;
    bool metric;
    bool accepted;
};

const RuleCase kRuleCases[] = {
    { "InchesAfterABareFeetMark", "'6", true, false, true },
    { "SecondFeetMarkRefused", "12'6'", true, false, false },
    { "FeetInchesWithInchMark", "12'6.5\"", true, false, true },
    { "FractionAfterDash", "5'6-1/2", true, false, true },
    { "FractionAfterBlankWithInchMark", "5'6 1/2\"", true, false, true },
    { "DenominatorNotANumber", "5'6-1/2/3", true, false, false },
    { "DashStartsTheFraction", "5'6-", true, false, true },
    { "BlankAfterInchesRefused", "5'6 ", true, false, false },
    { "MetresInMixedCase", "12.5Mr", false, true, true },
    { "FirstLetterOfCentimetres", "30C", false, true, true },
    { "ThreeUnitLettersRefused", "12MMM", false, true, false },
    { "MetricTextInImperialBox", "12MR", true, false, false },
    { "FeetInMetricBox", "12'", false, true, false },
    { "SecondDotRefused", "1.2.", true, true, false },
    { "EmptyImperial", "", true, false, true },
    { "EmptyMetric", "", false, true, true },
};

class MeasureRules : public testing::TestWithParam<RuleCase> { };

TEST_P(MeasureRules, AcceptOnlyLengthsInTheMaking)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(AcceptsMeasureText(c.text, false, c.imperial, c.metric), c.accepted) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, MeasureRules, testing::ValuesIn(kRuleCases),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

CMeasureEdit* MetricOnly(CMeasureEdit& edit)
{
    edit.SetImperialAllowed(0);
    edit.SetMetricAllowed(1);
    return &edit;
}

TEST(MeasureEdit, SmallLettersTypeTheUnitMarks)
{
    CMeasureEdit edit;
    QTest::keyClicks(MetricOnly(edit), QStringLiteral("12m"));
    EXPECT_EQ(edit.text(), QStringLiteral("12MR"));
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("12c"));
    EXPECT_EQ(edit.text(), QStringLiteral("12CM"));
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("12MM"));
    EXPECT_EQ(edit.text(), QStringLiteral("12MM"));
}

TEST(MeasureEdit, ImperialBoxRefusesEveryLetter)
{
    CMeasureEdit edit;
    edit.SetMetricAllowed(0);
    QTest::keyClicks(&edit, QStringLiteral("12cmrMx'6"));
    EXPECT_EQ(edit.text(), QStringLiteral("12'6"));
}

TEST(MeasureEdit, RefusedKeyLeavesTextSelectionAndCaret)
{
    CMeasureEdit edit;
    edit.setText(QStringLiteral("1.5"));
    edit.setCursorPosition(1);
    QTest::keyClick(&edit, '.');
    EXPECT_EQ(edit.text(), QStringLiteral("1.5"));
    EXPECT_EQ(edit.cursorPosition(), 1);

    edit.setSelection(3, -2);
    QTest::keyClick(&edit, 'x');
    EXPECT_EQ(edit.text(), QStringLiteral("1.5"));
    EXPECT_EQ(edit.selectedText(), QStringLiteral(".5"));
    EXPECT_EQ(edit.cursorPosition(), 1);
}

TEST(MeasureEdit, BackspaceIsAlwaysAccepted)
{
    CMeasureEdit edit;
    MetricOnly(edit)->setText(QStringLiteral("12'6"));
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("126"));
}

TEST(SystemMeasureEdit, FollowsTheMeasurementSystemAtEveryKey)
{
    CSystemSetting* settings = GetSystemSetting();
    const int before = settings->GetMeasurementSystem();
    CSystemMeasureEdit edit;

    settings->SetMeasurementSystem(1);
    QTest::keyClicks(&edit, QStringLiteral("3c'"));
    EXPECT_EQ(edit.text(), QStringLiteral("3CM"));

    settings->SetMeasurementSystem(2);
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("3c'6"));
    EXPECT_EQ(edit.text(), QStringLiteral("3'6"));
    settings->SetMeasurementSystem(before);
}

} // namespace
