#include "reports/accounting/QbxmlParser.h"

#include "reports/accounting/QbxmlElement.h"
#include "reports/accounting/QbxmlResponse.h"
#include "reports/accounting/QuickBooksError.h"

#include <gtest/gtest.h>

namespace {

TEST(QbxmlResponseTest, ReadsStatusRecordsAndEveryKindOfText)
{
    const std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<?qbxml version=\"3.0\"?>\n"
                             "<!-- from QuickBooks -->\n<QBXML><QBXMLMsgsRs>"
                             "<CustomerQueryRs requestID='1' statusCode=\"0\" statusSeverity=\"Info\" "
                             "statusMessage=\"Status &quot;OK&quot;\">"
                             "<CustomerRet><Name>A &amp; B &#233;&#x20AC;</Name></CustomerRet>"
                             "<CustomerRet><Name><![CDATA[<raw>]]></Name></CustomerRet>"
                             "<Other/></CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    const CQbxmlResponse response = CQbxmlResponse::Parse(text);
    EXPECT_EQ(response.GetName(), "CustomerQueryRs");
    EXPECT_EQ(response.GetStatusCode(), 0);
    EXPECT_EQ(response.GetStatusMessage(), "Status \"OK\"");
    ASSERT_EQ(response.GetRecords().size(), 2u);
    EXPECT_EQ(response.GetRecords()[0]->GetChildText("Name"), "A & B \xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(response.GetRecords()[1]->GetChildText("Name"), "<raw>");
}

TEST(QbxmlResponseTest, WindowsTextIsTakenAsItsCodePage)
{
    const CQbxmlResponse response = CQbxmlResponse::Parse(
        "<QBXML><QBXMLMsgsRs><VendorQueryRs statusCode=\"0\"><VendorRet><Name>M\xFCller</Name>"
        "</VendorRet></VendorQueryRs></QBXMLMsgsRs></QBXML>");
    EXPECT_EQ(response.GetRecords().front()->GetChildText("Name"), "M\xC3\xBCller");
}

struct DamagedCase {
    const char* name;
    std::string text;
};

class DamagedAnswerTest : public ::testing::TestWithParam<DamagedCase> { };

TEST_P(DamagedAnswerTest, IsRefusedAsNoAnswer)
{
    try {
        CQbxmlResponse::Parse(GetParam().text);
        ADD_FAILURE() << "accepted";
    } catch (const CQuickBooksError& error) {
        EXPECT_FALSE(error.GetDetail().empty());
    }
}

std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    return text;
}

const std::string kOk = "<QBXML><QBXMLMsgsRs><VendorAddRs statusCode=\"0\"/></QBXMLMsgsRs></QBXML>";

const DamagedCase kDamaged[] = {
    { "Empty", "" },
    { "NotXml", "Service unavailable" },
    { "Html", "<html><body>502</body></html>" },
    { "Truncated", kOk.substr(0, kOk.size() - 9) },
    { "MismatchedEnd", "<QBXML><QBXMLMsgsRs></QBXML></QBXMLMsgsRs>" },
    { "NoResponse", "<QBXML><QBXMLMsgsRs></QBXMLMsgsRs></QBXML>" },
    { "NoStatus", "<QBXML><QBXMLMsgsRs><VendorAddRs/></QBXMLMsgsRs></QBXML>" },
    { "StatusNotANumber", "<QBXML><QBXMLMsgsRs><VendorAddRs statusCode=\"ok\"/></QBXMLMsgsRs></QBXML>" },
    { "UnknownEntity", "<QBXML><QBXMLMsgsRs><VendorAddRs statusCode=\"0\">&nbsp;</VendorAddRs></QBXMLMsgsRs></QBXML>" },
    { "NulReference", "<QBXML><QBXMLMsgsRs><VendorAddRs statusCode=\"0\">&#0;</VendorAddRs></QBXMLMsgsRs></QBXML>" },
    { "TwoRoots", kOk + kOk },
    { "TooDeep", Nested(300) },
};

INSTANTIATE_TEST_SUITE_P(Answers, DamagedAnswerTest, ::testing::ValuesIn(kDamaged),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(QbxmlElementTest, WritesIndentedEscapedXmlThatReadsBack)
{
    CQbxmlElement root("Root");
    root.SetAttribute("note", "a\"b'<");
    root.AddText("Text", "x & y\r\nz");
    root.AddTextIfAny("Skipped", "");
    std::string text;
    root.Write(text, 0);
    EXPECT_EQ(text, "<Root note=\"a&quot;b&apos;&lt;\">\n  <Text>x &amp; y&#13;\nz</Text>\n</Root>\n");
    const auto back = CQbxmlParser::Parse(text);
    EXPECT_EQ(back->GetAttribute("note"), "a\"b'<");
    EXPECT_EQ(back->GetChildText("Text"), "x & y\r\nz");
    EXPECT_EQ(back->FindChild("Skipped"), nullptr);
}

} // namespace
