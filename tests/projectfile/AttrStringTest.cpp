#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/TextException.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

namespace {

struct DecimalCase {
    const char* name;
    double value;
    int digits;
    const char* expected;
};

void PrintTo(const DecimalCase& c, std::ostream* os)
{
    *os << c.name;
}

class AttrStringDecimal : public testing::TestWithParam<DecimalCase> { };

TEST_P(AttrStringDecimal, RoundsHalfUpAtTheLastDigit)
{
    const DecimalCase& c = GetParam();
    EXPECT_EQ(CAttrString::FromDouble(c.value, c.digits).str(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttrStringDecimal,
    testing::Values(DecimalCase { "TwelveAndAHalf", 12.5, 2, "12.50" },
        DecimalCase { "CarryIntoWholePart", 1.999, 2, "2.00" },
        DecimalCase { "DecimalHalfRoundsUp", 1.005, 2, "1.01" },
        DecimalCase { "CarryAddsADigit", 9.99995, 4, "10.0000" },
        DecimalCase { "Negative", -2.345, 2, "-2.35" },
        DecimalCase { "NegativeRoundingToZeroHasNoSign", -0.004, 2, "0.00" },
        DecimalCase { "DefaultSixDigits", 0.1, 6, "0.100000" },
        DecimalCase { "LargeStaysFixed", 1e20, 2, "100000000000000000000.00" },
        DecimalCase { "NotFiniteIsWrittenAsZero", std::numeric_limits<double>::quiet_NaN(), 2, "0.00" },
        DecimalCase { "InfinityIsWrittenAsZero", -std::numeric_limits<double>::infinity(), 3, "0.000" },
        DecimalCase { "WholeNumber", 1109193951.0, 6, "1109193951.000000" },
        DecimalCase { "NegativeWholeNumber", -7.0, 3, "-7.000" },
        DecimalCase { "NegativeZeroHasNoSign", -0.0, 6, "0.000000" },
        DecimalCase { "WholeNumberWithoutDecimals", 42.0, 0, "42" },
        DecimalCase { "FewerThanNoDecimalsAreNone", -42.0, -3, "-42" },
        DecimalCase { "ManyDecimals", 5.0, 20, "5.00000000000000000000" },
        DecimalCase { "LastWholeStep", 9007199254740991.0, 2, "9007199254740991.00" },
        DecimalCase { "LastNegativeWholeStep", -9007199254740991.0, 1, "-9007199254740991.0" },
        DecimalCase { "FirstPastTheWholeSteps", 9007199254740992.0, 1, "9007199254740992.0" },
        DecimalCase { "PastTheWholeSteps", -9007199254740994.0, 1, "-9007199254740994.0" },
        DecimalCase { "HalfRoundsToAWholeNumber", 2.5, 0, "3" },
        DecimalCase { "JustBelowAWholeNumber", 2.9999999999999996, 6, "3.000000" },
        DecimalCase { "JustAboveAWholeNumber", 3.0000000000000004, 6, "3.000000" }),
    [](const testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

// A whole number is written as its digits and the decimals' zeros, the same
// as the exact decimal of it, at every size up to 2^53 (past it the doubles
// are more than one apart), both signs, with or without decimals.
TEST(AttrString, WholeNumbersAreTheirExactDigits)
{
    for (double magnitude = 1.0; magnitude < 9007199254740992.0; magnitude = magnitude * 3.0 + 1.0) {
        for (const double value : { magnitude, -magnitude, magnitude - 1.0, 1.0 - magnitude }) {
            for (const int digits : { 0, 1, 6, 9 }) {
                char expected[64];
                std::snprintf(expected, sizeof expected, "%.*f", digits, value);
                EXPECT_EQ(CAttrString::FromDouble(value, digits).str(), expected)
                    << value << ", " << digits;
            }
        }
    }
    // Past 2^53, where the general way writes them, too.
    char largest[400];
    std::snprintf(largest, sizeof largest, "%.1f", std::numeric_limits<double>::max());
    EXPECT_EQ(CAttrString::FromDouble(std::numeric_limits<double>::max(), 1).str(), largest);
}

TEST(AttrString, SinglePrecisionUsesTheFloatsOwnDigits)
{
    // 8.25f and 0.1f are not exact in binary; their short decimal form is.
    EXPECT_EQ(CAttrString::FromFloat(8.25f, 4).str(), "8.2500");
    EXPECT_EQ(CAttrString::FromFloat(0.1f, 4).str(), "0.1000");
    EXPECT_EQ(CAttrString::FromDouble(3.0).str(), "3.000000");
}

TEST(AttrString, IntegerColourAndNumberTexts)
{
    EXPECT_EQ(CAttrString(std::int32_t(-42)).str(), "-42");
    EXPECT_EQ(CAttrString(3000000000L).str(), "3000000000");
    EXPECT_EQ(CAttrString::FromColor(TslRgb(64, 128, 255)).str(), "RGB(64,128,255)");
    EXPECT_EQ(CAttrString("RGB(64,128,255)").ToColor(), TslRgb(64, 128, 255));
}

struct TestCase {
    const char* text;
    bool integer;
    bool number;
    bool colour;
};

TEST(AttrString, TextTests)
{
    const TestCase cases[] = {
        { "", true, true, false },
        { "-12", true, true, false },
        { "3.5", false, true, false },
        { "1e5", false, false, false },
        { " 7", false, false, false },
        { "RGB(0,0,0)", false, false, true },
        { "RGB(255,255,255)", false, false, true },
        { "RGB(256,0,0)", false, false, false },
        { "RGB(1,2)", false, false, false },
        { "RGB(1, 2, 3)", false, false, false },
        { "RGB(1,2,3) ", false, false, false },
    };
    for (const TestCase& c : cases) {
        SCOPED_TRACE(c.text);
        const CAttrString text(c.text);
        EXPECT_EQ(text.IsInteger(), c.integer);
        EXPECT_EQ(text.IsNumber(), c.number);
        EXPECT_EQ(text.IsColor(), c.colour);
    }
}

TEST(AttrString, CheckedConversionsRefuseTextsThatFailTheirTest)
{
    EXPECT_EQ(CAttrString("").ToInt(), 0);
    EXPECT_EQ(CAttrString("-17").ToInt(), -17);
    EXPECT_EQ(CAttrString("99999999999").ToInt(), std::numeric_limits<std::int32_t>::max());
    // A run of digits longer than any integer saturates without overflowing.
    EXPECT_EQ(CAttrString(std::string(30, '9')).ToLong(), std::numeric_limits<long>::max());
    EXPECT_EQ(CAttrString("-" + std::string(30, '9')).ToLong(), std::numeric_limits<long>::min());
    EXPECT_EQ(CAttrString("9223372036854775807").ToLong(), std::numeric_limits<long>::max());
    EXPECT_EQ(CAttrString("-2147483648").ToInt(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(CAttrString("-2147483649").ToInt(), std::numeric_limits<std::int32_t>::min());
    // Signs past the first are allowed and end the value, as files of earlier
    // versions were read.
    EXPECT_EQ(CAttrString("5-3").ToInt(), 5);
    EXPECT_EQ(CAttrString("-").ToInt(), 0);
    EXPECT_EQ(CAttrString("--7").ToLong(), 0);
    EXPECT_DOUBLE_EQ(CAttrString("-3.75").ToDouble(), -3.75);
    EXPECT_DOUBLE_EQ(CAttrString("").ToDouble(), 0.0);

    for (const char* bad : { "12a", "1 2", "0x10", "5-a", "-+1" }) {
        SCOPED_TRACE(bad);
        try {
            CAttrString(bad).ToInt();
            ADD_FAILURE() << "accepted";
        } catch (const CTextException& error) {
            EXPECT_EQ(error.GetId(), 41446u);
            EXPECT_EQ(error.GetText(), "Encountered error when parse a CAttrString object!");
        }
    }
    EXPECT_THROW(CAttrString("1,5").ToDouble(), CTextException);
    EXPECT_THROW(CAttrString("red").ToColor(), CTextException);
}

TEST(AttrString, ReadingInPlaceGivesWhatTheCheckedConversionsGive)
{
    // Texts a file's values are, and texts at the edges of the short way to
    // a number: digits past what it takes, whole numbers past 2^53, zeros
    // that lead, a sign alone, a point at either end, the signed zero.
    const char* const texts[] = { "", "0", "-0", "-0.000000", "7", "-17", "2438", "0.1", "0.000001",
        "1.570796", "-3.75", "123456.789012", "9007199254740992", "9007199254740993", "-9007199254740993",
        "900719925474099.3", "0.9007199254740993", "1234567890123456789", "12345678901234567890",
        "00000000000000000001.5", "0000000000000000000000042", "2147483647", "2147483648", "-2147483648",
        "-2147483649", "99999999999", "1.", ".5", "-.5", "-", "--7", "5-3", "1-2.5", "1.2.3", "12a", "1,5",
        "1e5", " 1" };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const CAttrString held(text);
        std::int32_t whole = -99;
        EXPECT_EQ(CAttrString::ReadInteger(text, &whole), held.IsInteger());
        if (held.IsInteger())
            EXPECT_EQ(whole, held.ToInt());
        else
            EXPECT_EQ(whole, -99);
        double number = -99.0;
        EXPECT_EQ(CAttrString::ReadNumber(text, &number), held.IsNumber());
        if (!held.IsNumber()) {
            EXPECT_EQ(number, -99.0);
            continue;
        }
        // The nearest double, to the bit and the sign, as the standard
        // conversion reads the leading number.
        double expected = 0.0;
        const std::string_view bytes(text);
        if (std::from_chars(bytes.data(), bytes.data() + bytes.size(), expected).ec != std::errc())
            expected = 0.0;
        EXPECT_EQ(std::memcmp(&number, &expected, sizeof number), 0) << number << " against " << expected;
        const double checked = held.ToDouble();
        EXPECT_EQ(std::memcmp(&checked, &expected, sizeof checked), 0) << checked << " against " << expected;
    }
}

TEST(AttrString, UncheckedDoubleIsTheStandardConversion)
{
    EXPECT_DOUBLE_EQ(CAttrString("  2.5 feet").ToDoubleUnchecked(), 2.5);
    EXPECT_DOUBLE_EQ(CAttrString("+4").ToDoubleUnchecked(), 4.0);
    EXPECT_DOUBLE_EQ(CAttrString("feet").ToDoubleUnchecked(), 0.0);
    EXPECT_DOUBLE_EQ(CAttrString("").ToDoubleUnchecked(), 0.0);
}

TEST(AttrString, NameCheck)
{
    for (const char* good : { "a", "_x", "a-b.c_9", " room\t\r\n" })
        EXPECT_TRUE(CAttrString(good).IsValidName()) << good;
    for (const char* bad : { "", " \t", "1a", "-a", ".a", "a b", "a:b", "caf\xC3\xA9", "<a" })
        EXPECT_FALSE(CAttrString(bad).IsValidName()) << bad;
}

TEST(AttrString, EscapesLeftToRightWithoutRescanning)
{
    const CAttrString raw("it's <a & b> \"q\"\r\n");
    EXPECT_EQ(raw.Escape().str(), "it&apos;s &lt;a &amp; b&gt; &quot;q&quot;&#xD;&#xA;");
    EXPECT_EQ(raw.Escape().Unescape(), raw);
    // Unescaping "&amp;lt;" gives "&lt;", which must stay as it is.
    EXPECT_EQ(CAttrString("&amp;lt;").Unescape().str(), "&lt;");
    EXPECT_EQ(CAttrString("&amp;amp;").Unescape().str(), "&amp;");
    // Other references are left alone.
    EXPECT_EQ(CAttrString("&#65;&nbsp;&").Unescape().str(), "&#65;&nbsp;&");
}

TEST(AttrString, EntityCheck)
{
    EXPECT_TRUE(CAttrString("a & b; <c>").HasNoEntity());
    EXPECT_FALSE(CAttrString("x&lt;y").HasNoEntity());
    EXPECT_FALSE(CAttrString("&#xA;").HasNoEntity());
}

TEST(AttrString, TrimWithASet)
{
    CAttrString text(" \t-x-\r\n");
    EXPECT_EQ(text.Trim().str(), "-x-");
    EXPECT_EQ(text.Trim("-").str(), "x");
    CAttrString blanks("  ");
    EXPECT_TRUE(blanks.Trim().IsEmpty());
}

} // namespace
