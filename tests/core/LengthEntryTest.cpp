#include "core/LengthEntry.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

struct EntryCase {
    const char* name;
    const char* text;
    double value; // negative: refused
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class MetreEntry : public testing::TestWithParam<EntryCase> { };

TEST_P(MetreEntry, ReadsOneNumberWithAnOptionalM)
{
    const EntryCase& c = GetParam();
    double value = -1.0;
    EXPECT_EQ(ReadLengthEntryMetres(c.text, value), c.value >= 0.0);
    EXPECT_DOUBLE_EQ(value, c.value >= 0.0 ? c.value : -1.0);
}

INSTANTIATE_TEST_SUITE_P(Texts, MetreEntry,
    testing::Values(EntryCase { "Decimal", "2.5", 2.5 }, EntryCase { "BlanksAndM", " 2.5 m ", 2.5 },
        EntryCase { "CapitalM", "12M", 12.0 }, EntryCase { "ElevenCharacters", "    1.25  m", 1.25 },
        EntryCase { "TwelveCharacters", "     1.25  m", -1.0 }, EntryCase { "Millimetres", "2.5mm", -1.0 },
        EntryCase { "LeadingPoint", ".5", -1.0 }, EntryCase { "TrailingPoint", "5.", -1.0 },
        EntryCase { "TwoPoints", "1.2.3", -1.0 }, EntryCase { "Sign", "-2", -1.0 },
        EntryCase { "Empty", "", -1.0 }, EntryCase { "TwoNumbers", "1 2", -1.0 },
        EntryCase { "Feet", "2'", -1.0 }, EntryCase { "Comma", "2,5", -1.0 },
        EntryCase { "Tab", "\t2", -1.0 }),
    [](const auto& info) { return std::string(info.param.name); });

class FeetEntry : public testing::TestWithParam<EntryCase> { };

TEST_P(FeetEntry, ReadsOneNumberWithAnOptionalApostrophe)
{
    const EntryCase& c = GetParam();
    double value = -1.0;
    EXPECT_EQ(ReadLengthEntryFeet(c.text, value), c.value >= 0.0);
    EXPECT_DOUBLE_EQ(value, c.value >= 0.0 ? c.value : -1.0);
}

INSTANTIATE_TEST_SUITE_P(Texts, FeetEntry,
    testing::Values(EntryCase { "Whole", "12", 12.0 }, EntryCase { "Apostrophe", "12'", 12.0 },
        EntryCase { "BlanksBefore", " 12 '", 12.0 }, EntryCase { "BlanksAfter", "12 ' ", 12.0 },
        EntryCase { "BlanksAllAround", " 12 ' ", -1.0 }, EntryCase { "Decimal", "12.5", 12.5 },
        EntryCase { "DecimalWithApostrophe", "12.5'", -1.0 }, EntryCase { "InchMark", "12\"", -1.0 },
        EntryCase { "FeetAndInches", "5'6\"", -1.0 }, EntryCase { "Metres", "12m", -1.0 },
        EntryCase { "Sign", "-1", -1.0 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
