#include "materials/Csv.h"

#include <gtest/gtest.h>

namespace {

struct RoundTripCase {
    const char* name;
    TslCsvRecord fields;
};

class CsvRoundTrip : public testing::TestWithParam<RoundTripCase> { };

TEST_P(CsvRoundTrip, ReadsBackFieldForField)
{
    const TslCsvRecord& fields = GetParam().fields;
    // Two records, so that a field that swallows its line end shows up.
    const std::string text = FormatCsvRecord(fields) + FormatCsvRecord({ "next", "record" });
    std::vector<TslCsvParsed> records;
    int line = 0;
    std::string reason;
    ASSERT_TRUE(ParseCsv(text, records, line, reason)) << reason;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, fields);
    EXPECT_EQ(records[1].fields, (TslCsvRecord { "next", "record" }));
}

INSTANTIATE_TEST_SUITE_P(Fields, CsvRoundTrip,
    testing::Values(RoundTripCase { "Plain", { "Carpet", "CP-100", "12.5" } },
        RoundTripCase { "EmbeddedComma", { "Oak, natural", "a,b,c" } },
        RoundTripCase { "EmbeddedQuotes", { "7/16\" pad", "\"quoted\"", "\"" } },
        RoundTripCase { "LineBreaks", { "first\nsecond", "crlf\r\ninside", "\n" } },
        RoundTripCase { "EmptyFields", { "", "", "" } },
        RoundTripCase { "SurroundingBlanks", { " leading", "trailing ", " " } },
        RoundTripCase { "Utf8", { "Teppich Grün", "Façade" } }),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// The fields of the text's one record; none when it is refused or holds
// more.
TslCsvRecord FieldsOfOneRecord(std::string_view text)
{
    std::vector<TslCsvParsed> records;
    int line = 0;
    std::string reason;
    if (!ParseCsv(text, records, line, reason) || records.size() != 1)
        return {};
    return records[0].fields;
}

TEST(Csv, AnInchMarkInAnUnquotedFieldIsPlainText)
{
    EXPECT_EQ(FieldsOfOneRecord("Carpet,12'0\",0'6\"\r\n"), (TslCsvRecord { "Carpet", "12'0\"", "0'6\"" }));
}

// A material name with a bell or a terminal's escape sequence reaches no
// list or dialog with them, quoted or not; tabs and line breaks stay.
TEST(Csv, ControlCharactersButTabAndLineBreaksAreNoPartOfAField)
{
    EXPECT_EQ(FieldsOfOneRecord("Sax\x07ony\x1B[1m,\"Oak\x7F\tpad\r\n\x01x\"\r\n"),
        (TslCsvRecord { "Saxony[1m", "Oak\tpad\r\nx" }));
}

TEST(Csv, LinesOfRecordsCountLineBreaksInsideQuotes)
{
    const std::string text = "\xEF\xBB\xBFh1,h2\r\n\"a\nb\",c\r\n\r\nd,e";
    std::vector<TslCsvParsed> records;
    int line = 0;
    std::string reason;
    ASSERT_TRUE(ParseCsv(text, records, line, reason));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields, (TslCsvRecord { "h1", "h2" }));
    EXPECT_EQ(records[1].line, 2);
    EXPECT_EQ(records[2].line, 5);
    EXPECT_EQ(records[2].fields, (TslCsvRecord { "d", "e" }));
}

struct MalformedCase {
    const char* name;
    const char* text;
    int line;
};

class CsvMalformed : public testing::TestWithParam<MalformedCase> { };

TEST_P(CsvMalformed, IsRefusedWithItsLine)
{
    std::vector<TslCsvParsed> records;
    int line = 0;
    std::string reason;
    EXPECT_FALSE(ParseCsv(GetParam().text, records, line, reason));
    EXPECT_EQ(line, GetParam().line);
    EXPECT_FALSE(reason.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvMalformed,
    testing::Values(MalformedCase { "UnterminatedQuote", "a,b\r\nc,\"open\r\nd,e\r\n", 2 },
        MalformedCase { "TextAfterClosingQuote", "a,\"b\"c\r\n", 1 }),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

} // namespace
