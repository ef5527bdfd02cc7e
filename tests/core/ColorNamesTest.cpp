#include "core/ColorNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(ColorNames, StandardTableByIndexWithWhiteAndUnknownOutside)
{
    EXPECT_EQ(GetStdColorCount(), 23);
    EXPECT_EQ(GetStdColorName(0), "Pink");
    EXPECT_EQ(GetStdColor(0), TslRgb(255, 192, 203));
    EXPECT_EQ(GetStdColorName(22), "Beige");
    EXPECT_EQ(GetStdColor(22), TslRgb(245, 245, 220));
    EXPECT_EQ(GetStdColor(23), TslRgb(255, 255, 255));
    EXPECT_EQ(GetStdColor(-1), TslRgb(255, 255, 255));
    EXPECT_EQ(GetStdColorName(23), "Unknown Color");
    EXPECT_EQ(GetStdColorName(-1), "Unknown Color");
    // Every standard colour finds its own index: no two share a colour.
    for (int i = 0; i < GetStdColorCount(); ++i)
        EXPECT_EQ(FindStdColorIndex(GetStdColor(i)), i) << GetStdColorName(i);
    EXPECT_EQ(FindStdColorIndex(TslRgb(1, 2, 3)), -1);
}

TEST(ColorNames, NameLookupIgnoresCaseButNotBlanks)
{
    EXPECT_EQ(GetColorByName("dark gray"), TslRgb(169, 169, 169));
    EXPECT_EQ(GetColorByName("PALE SAGE GREEN"), TslRgb(152, 251, 152));
    EXPECT_EQ(GetColorByName("DarkGray"), TslRgb(255, 255, 255));
    EXPECT_EQ(GetColorByName("Dark Gray "), TslRgb(255, 255, 255));
    EXPECT_EQ(GetColorByName(""), TslRgb(255, 255, 255));
}

struct NamingCase {
    const char* name;
    TslColorRef color;
    const char* stdText;
    const char* lookup;
};

void PrintTo(const NamingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ColorNaming : public testing::TestWithParam<NamingCase> { };

TEST_P(ColorNaming, FirstMatchWins)
{
    const NamingCase& c = GetParam();
    EXPECT_EQ(GetColorText(c.color), c.stdText);
    EXPECT_EQ(LookupColorName(c.color), c.lookup);
}

INSTANTIATE_TEST_SUITE_P(Colors, ColorNaming,
    testing::Values(NamingCase { "StandardTan", TslRgb(210, 180, 140), "Tan", "tan" },
        NamingCase { "WheatIsTheNamingTablesTan", TslRgb(245, 222, 179), "Unknown Color", "Tan" },
        NamingCase { "PinkBeforePink", TslRgb(255, 192, 203), "Pink", "Pink" },
        NamingCase { "White", TslRgb(255, 255, 255), "White", "White" },
        NamingCase { "Black", TslRgb(0, 0, 0), "Black", "Black" },
        NamingCase { "OliveDrabKeepsItsBlank", TslRgb(107, 142, 35), "Unknown Color", "olive_drab " },
        NamingCase { "LastEntry", TslRgb(219, 112, 147), "Unknown Color", "violet_red_pale" },
        NamingCase { "Unnamed", TslRgb(1, 2, 3), "Unknown Color", "User-defined" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
