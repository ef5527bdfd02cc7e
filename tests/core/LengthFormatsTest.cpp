#include "core/FeetInchFormatter.h"
#include "core/FractionFormatter.h"
#include "core/LengthTextConverter.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>

namespace {

TEST(FractionTable, RemaindersMapToTheNearest64thAndBack)
{
    CLengthTextConverter* converter = GetLengthTextConverter();
    const struct {
        int remainder;
        const char* text;
    } cases[] = { { 0, "" }, { 1, "" }, { 2, "1/64" }, { 5, "1/64" }, { 6, "1/32" }, { 126, "1/2" },
        { 128, "1/2" }, { 129, "33/64" }, { 252, "63/64" }, { 253, "1.000" } };
    for (const auto& c : cases) {
        std::string text = "stale";
        EXPECT_TRUE(converter->GetFractionText(c.remainder, text)) << c.remainder;
        EXPECT_EQ(text, c.text) << c.remainder;
    }
    std::string text = "stale";
    EXPECT_FALSE(converter->GetFractionText(254, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(converter->GetFractionText(-1, text));

    // A text shared by several remainders maps to the largest of them.
    const CFractionTable* table = converter->GetTable();
    EXPECT_EQ(table->FindRemainder("1/64"), 5);
    EXPECT_EQ(table->FindRemainder("1/2"), 128);
    EXPECT_EQ(table->FindRemainder("1.000"), 253);
    EXPECT_EQ(table->GetCount(), 65); // 63 fractions, the empty text and "1.000"
}

TEST(LengthTextConverter, ParseFractionAcceptsOnlyProperFractions)
{
    CLengthTextConverter* converter = GetLengthTextConverter();
    double value = 7.0;
    EXPECT_TRUE(converter->ParseFraction("1/2", value));
    EXPECT_DOUBLE_EQ(value, 0.5);
    EXPECT_TRUE(converter->ParseFraction("0", value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    for (const char* bad : { "2/2", "0/4", "01/4", "1/", "/4", "1/2/3", "a/b", "1/04", "", "1.5/2",
             "99999999999999999999/999999999999999999999" }) {
        value = 7.0;
        EXPECT_FALSE(converter->ParseFraction(bad, value)) << bad;
        EXPECT_DOUBLE_EQ(value, 7.0) << bad;
    }
    EXPECT_FALSE(converter->ParseFraction(nullptr, value));
    EXPECT_DOUBLE_EQ(value, -1.0);
}

struct FormatCase {
    const char* name;
    int length;
    int nearest;
    const char* expected; // null: the format fails
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlainFormat : public testing::TestWithParam<FormatCase> { };

TEST_P(PlainFormat, WritesFeetAndWholeInches)
{
    const FormatCase& c = GetParam();
    std::string out = "untouched";
    const bool ok = GetFeetInchFormatter()->Format(c.length, out, c.nearest);
    if (!c.expected) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(out, "untouched");
    } else {
        EXPECT_TRUE(ok);
        EXPECT_EQ(out, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, PlainFormat,
    testing::Values(FormatCase { "OneFoot", 3048, 1, "1'0\"" }, FormatCase { "Truncated", 400, 0, "0'1\"" },
        FormatCase { "Rounded", 400, 1, "0'2\"" },
        FormatCase { "ElevenInchesCarry", 3048 * 2 - 100, 1, "2'0\"" }, FormatCase { "Zero", 0, 0, "0'0\"" },
        FormatCase { "Largest", INT_MAX, 1, "704555'0\"" }, FormatCase { "Negative", -1, 1, nullptr }),
    [](const auto& info) { return std::string(info.param.name); });

class FractionFormat : public testing::TestWithParam<FormatCase> { };

TEST_P(FractionFormat, WritesTheNearest64th)
{
    const FormatCase& c = GetParam();
    std::string out = "untouched";
    const bool ok = GetFractionFormatter()->Format(c.length, out, c.nearest);
    EXPECT_EQ(ok, c.expected != nullptr);
    EXPECT_EQ(out, c.expected ? c.expected : "");
}

INSTANTIATE_TEST_SUITE_P(Lengths, FractionFormat,
    testing::Values(FormatCase { "WholeInches", 16002, 0, "5'3\"" },
        FormatCase { "Quarter", 16065, 0, "5'3-1/4\"" },
        FormatCase { "NoWholeInches", 15300, 0, "5'15/64\"" }, FormatCase { "TwoInches", 508, 0, "0'2\"" },
        FormatCase { "NearlyNextInch", 16002 + 253, 0, "5'4\"" },
        FormatCase { "NearlyNextFoot", 3048 * 11 + 254 * 11 + 253, 0, "12'0\"" },
        FormatCase { "RoundingIgnored", 16065, 1, "5'3-1/4\"" }, FormatCase { "Negative", -254, 0, nullptr }),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* text;
    int expected; // -1: the parse fails
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlainParse : public testing::TestWithParam<ParseCase> { };

TEST_P(PlainParse, ReadsFeetOrInches)
{
    const ParseCase& c = GetParam();
    int out = 4242;
    const bool ok = GetFeetInchFormatter()->Parse(c.text, out);
    EXPECT_EQ(ok, c.expected >= 0);
    EXPECT_EQ(out, c.expected >= 0 ? c.expected : 4242);
}

INSTANTIATE_TEST_SUITE_P(Texts, PlainParse,
    testing::Values(ParseCase { "Feet", "10'", 30480 }, ParseCase { "Inches", "6\"", 1524 },
        ParseCase { "FeetAndUnmarkedInches", "5'6", 16764 }, ParseCase { "FeetAndInches", "5'6\"", 16764 },
        ParseCase { "BlankBeforeMark", "5 '", 15240 }, ParseCase { "ZeroInches", "0\"", 0 },
        ParseCase { "DecimalFeet", "1.5'", 4572 }, ParseCase { "NoMark", "12", -1 },
        ParseCase { "Negative", "-3'", -1 }, ParseCase { "NotANumber", "x'", -1 },
        ParseCase { "NegativeInches", "5'-3", -1 }, ParseCase { "NanFeet", "nan'", -1 },
        ParseCase { "Empty", "", -1 }, ParseCase { "ClampedAtInt32", "99999999999'", INT_MAX }),
    [](const auto& info) { return std::string(info.param.name); });

class FractionParse : public testing::TestWithParam<ParseCase> { };

TEST_P(FractionParse, ReadsEveryImperialForm)
{
    const ParseCase& c = GetParam();
    int out = 4242;
    const bool ok = GetFractionFormatter()->Parse(c.text, out);
    EXPECT_EQ(ok, c.expected >= 0);
    EXPECT_EQ(out, c.expected >= 0 ? c.expected : 4242);
}

INSTANTIATE_TEST_SUITE_P(Texts, FractionParse,
    testing::Values(ParseCase { "BareNumberIsFeet", "12", 36576 }, ParseCase { "InchesOnly", "6\"", 1524 },
        ParseCase { "FeetOnly", "5'", 15240 }, ParseCase { "HyphenFractionNoMark", "5'6-1/2", 16891 },
        ParseCase { "HyphenFraction", "5'6-1/2\"", 16891 }, ParseCase { "ImproperInches", "3/2\"", 381 },
        ParseCase { "ImproperWholeUnits", "4/2\"", 508 }, ParseCase { "FractionOfAFoot", "1/2'", 1524 },
        ParseCase { "CommaDecimalFeet", "5,5'", 16764 },
        ParseCase { "BlankEndsInchPart", "5'6 1/2\"", 16764 },
        ParseCase { "QuoteBeforeApostrophe", "6\"5'", 1524 },
        ParseCase { "TrailingGarbage", "5'6\"abc", 16764 }, ParseCase { "TwoSlashes", "1/2/4\"", -1 },
        ParseCase { "LeadingLetter", "x5'", -1 }, ParseCase { "LeadingPoint", ".5'", -1 },
        ParseCase { "BlankBeforeInches", "5' 6\"", -1 }, ParseCase { "TwoHyphens", "5'6-1-1/2\"", -1 },
        ParseCase { "HyphenWithoutFraction", "5'6-\"", -1 },
        ParseCase { "ClampedSum", "99999999999'6\"", INT_MAX }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FractionFormatter, EveryWrittenTextReadsBackToTheSameLength)
{
    // What the formatter writes the parser must read to the value the text
    // stands for, or a length would drift on every edit.
    CFractionFormatter* formatter = GetFractionFormatter();
    for (int length = 0; length < 3048 * 3; ++length) {
        std::string text;
        ASSERT_TRUE(formatter->Format(length, text, 0)) << length;
        int back = -1;
        ASSERT_TRUE(formatter->Parse(text, back)) << text;
        std::string again;
        formatter->Format(back, again, 0);
        EXPECT_EQ(again, text) << length;
        EXPECT_LE(std::abs(back - length), 2) << text;
    }
}

} // namespace
