#include "projectfile/FlrLine.h"
#include "projectfile/xml/TextException.h"

#include <gtest/gtest.h>

namespace {

TEST(FlrLine, KeywordAndRest)
{
    const CFlrLine line("ROOM 10 20");
    EXPECT_EQ(line.GetKeyword().str(), "ROOM");
    EXPECT_EQ(line.GetRest().str(), "10 20");
    EXPECT_EQ(line.GetRestLine().GetKeyword().str(), "10");
    EXPECT_EQ(CFlrLine("WALL\t5").GetKeyword().str(), "WALL");
    EXPECT_EQ(CFlrLine("END\r").GetKeyword().str(), "END");

    const CFlrLine bare("END");
    EXPECT_EQ(bare.GetKeyword().str(), "END");
    EXPECT_TRUE(bare.GetRest().IsEmpty());
}

TEST(FlrLine, Points)
{
    EXPECT_EQ(CFlrLine("P 10 20").GetPoint(), std::make_pair(10, 20));
    EXPECT_EQ(CFlrLine("P -5 7").GetPoint(), std::make_pair(-5, 7));
    EXPECT_EQ(CFlrLine("P 10.7 -20.7").GetPointRounded(), std::make_pair(10, -20));
    // Unchecked: a word that is not a number is the conversion's error.
    EXPECT_THROW(CFlrLine("P x 3").GetPoint(), CTextException);
    // The first value alone: the second is empty and reads as 0.
    EXPECT_EQ(CFlrLine("P 4").GetPoint(), std::make_pair(4, 0));
    EXPECT_EQ(CFlrLine("P 99999999999.5 0").GetPointRounded().first, 2147483647);
}

TEST(FlrLine, QuotedTexts)
{
    EXPECT_EQ(CFlrLine("NAME \"Living Room\" 3").GetQuoted().str(), "Living Room");
    EXPECT_EQ(CFlrLine("NAME \"\"").GetQuoted().str(), "");
    EXPECT_TRUE(CFlrLine("NAME none").GetQuoted().IsEmpty());
    EXPECT_TRUE(CFlrLine("NAME open\"").GetQuoted().IsEmpty());

    EXPECT_EQ(CFlrLine("\"abc\"").StripEnds().str(), "abc");
    EXPECT_TRUE(CFlrLine("x").StripEnds().IsEmpty());
    EXPECT_TRUE(CFlrLine("\"abc").IsQuoted());
    EXPECT_TRUE(CFlrLine("abc\"").IsQuoted());
    EXPECT_FALSE(CFlrLine("abc").IsQuoted());
    EXPECT_FALSE(CFlrLine("").IsQuoted());
}

TEST(FlrLine, LastInt)
{
    EXPECT_EQ(CFlrLine("LAYER 1 2 -15").GetLastInt(), -15);
    EXPECT_EQ(CFlrLine("LAYER 1 2 abc").GetLastInt(), 0);
    EXPECT_EQ(CFlrLine("LAYER 1 2.5").GetLastInt(), 0);
    EXPECT_EQ(CFlrLine("42").GetLastInt(), 42);
}

struct ValuesCase {
    const char* name;
    const char* line;
    bool accepted;
    std::int32_t values[5];
};

void PrintTo(const ValuesCase& c, std::ostream* os)
{
    *os << c.name;
}

class FlrLineValues4 : public testing::TestWithParam<ValuesCase> { };

TEST_P(FlrLineValues4, ParsesOrLeavesTheOutputs)
{
    const ValuesCase& c = GetParam();
    std::int32_t v[4] = { -1, -1, -1, -1 };
    EXPECT_EQ(CFlrLine(c.line).ParseValues4(v[0], v[1], v[2], v[3]), c.accepted);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(v[i], c.accepted ? c.values[i] : -1) << "value " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, FlrLineValues4,
    testing::Values(ValuesCase { "AllFour", "10.9 -20.9 3 4", true, { 10, -20, 3, 4 } },
        ValuesCase { "FourthMissing", "10 20 3", false, {} },
        ValuesCase { "IntegerWithDecimals", "10 20 3.5 4", false, {} },
        ValuesCase { "NotANumber", "10 x 3 4", false, {} },
        ValuesCase { "RestIsNotAnInteger", "1 2 3 4 5", false, {} },
        ValuesCase { "DoubleSpaceIsAnEmptyWord", "1  2 3", true, { 1, 0, 2, 3 } }),
    [](const testing::TestParamInfo<ValuesCase>& info) { return std::string(info.param.name); });

TEST(FlrLine, ParseValues5)
{
    std::int32_t v[5] = { -1, -1, -1, -1, -1 };
    EXPECT_TRUE(CFlrLine("1.5 2.5 3 4 5").ParseValues5(v[0], v[1], v[2], v[3], v[4]));
    EXPECT_EQ(std::vector<std::int32_t>(v, v + 5), (std::vector<std::int32_t> { 1, 2, 3, 4, 5 }));
    EXPECT_FALSE(CFlrLine("9 9 9 9").ParseValues5(v[0], v[1], v[2], v[3], v[4]));
    EXPECT_EQ(v[0], 1);
}

const char* const kMaterial
    = "\"Berber\" \"Mohawk\" \"Carpet\" \"BR-1\" 12.5 0 144 0 -1 1 \"SY\" \"Roll\" \"\" "
      "3 4 \"note\" 7 \"x\" 8 9 WASTE 10\"";

TEST(FlrLine, ParseMaterialFillsTheFieldsInLineOrder)
{
    FlrMaterialRecord record;
    ASSERT_TRUE(CFlrLine(kMaterial).ParseMaterial(record));
    const char* expected[] = { "Berber", "Mohawk", "Carpet", "BR-1", "12.5", "0", "144", "0", "-1", "1", "SY",
        "Roll", "", "3", "4", "note", "7", "x", "8", "9", "WASTE", "10" };
    for (int i = 0; i < FlrMaterialRecord::kFieldCount; ++i)
        EXPECT_EQ(record.fields[static_cast<std::size_t>(i)].str(), expected[i]) << "field " << i;
}

TEST(FlrLine, ParseMaterialRefusesMalformedLines)
{
    std::string notDecimal(kMaterial);
    notDecimal.replace(notDecimal.find("144"), 3, "1x4");
    std::string noWaste(kMaterial);
    noWaste.replace(noWaste.find("WASTE"), 5, "TRASH");
    for (const std::string& line : { std::string(kMaterial).substr(1), std::string(kMaterial) + " ",
             notDecimal, noWaste, std::string("\"short\""), std::string("\""), std::string() }) {
        SCOPED_TRACE(line);
        FlrMaterialRecord record;
        EXPECT_FALSE(CFlrLine(line.c_str()).ParseMaterial(record));
    }
}

} // namespace
