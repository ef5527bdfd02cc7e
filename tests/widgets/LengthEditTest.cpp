#include "widgets/LengthEdit.h"

#include <gtest/gtest.h>

namespace {

TEST(LengthEdit, ReadsItsTextInTheUnitTheFlagSays)
{
    CLengthEdit edit;
    EXPECT_EQ(edit.IsMetric(), 1);

    edit.setText(QStringLiteral(" 2.5 m "));
    double value = 0.0;
    EXPECT_TRUE(edit.GetMetres(value));
    EXPECT_DOUBLE_EQ(value, 2.5);
    edit.setText(QStringLiteral("1"));
    EXPECT_TRUE(edit.GetFeet(value));
    EXPECT_DOUBLE_EQ(value, 3.2808);

    edit.SetMetric(0);
    EXPECT_EQ(edit.IsMetric(), 0);
    edit.setText(QStringLiteral("10"));
    EXPECT_TRUE(edit.GetMetres(value));
    EXPECT_DOUBLE_EQ(value, 3.048);
    edit.setText(QStringLiteral("12'"));
    EXPECT_TRUE(edit.GetFeet(value));
    EXPECT_DOUBLE_EQ(value, 12.0);
}

TEST(LengthEdit, RefusedTextLeavesTheValue)
{
    CLengthEdit edit;
    double value = 7.0;
    for (const char* text : { "", "2.5mm", "1 m m", "12.5.", "\xC3\xA9" }) {
        edit.setText(QString::fromUtf8(text));
        EXPECT_FALSE(edit.GetMetres(value)) << text;
        EXPECT_FALSE(edit.GetFeet(value)) << text;
    }
    edit.SetMetric(0);
    edit.setText(QStringLiteral("12.5'"));
    EXPECT_FALSE(edit.GetFeet(value));
    EXPECT_FALSE(edit.GetMetres(value));
    EXPECT_DOUBLE_EQ(value, 7.0);
}

} // namespace
