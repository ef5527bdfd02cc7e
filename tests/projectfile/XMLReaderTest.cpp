#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TextException.h"
#include "projectfile/xml/XMLFormatList.h"

#include "projectfile/TempFolder.h"
#include "support/FakeProgress.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

class XMLReaderTest : public testing::Test {
protected:
    // Reads the bytes through a real file, as the program does.
    void Read(const std::string& bytes)
    {
        const std::string path = m_folder.File("in.xml");
        WriteBytes(path, bytes);
        CXMLReader reader(path, m_list);
    }

    unsigned int ErrorOf(const std::string& bytes)
    {
        try {
            Read(bytes);
        } catch (const CTextException& error) {
            return error.GetId();
        }
        return 0;
    }

    TempFolder m_folder;
    CXMLFormatList m_list;
};

TEST_F(XMLReaderTest, ReadsTheWritersDialect)
{
    Read("<?xml version=\"1.0\"?>\n"
         "<!-- written by hand -->\n"
         "<project id=\"7\" name=\"Kitchen\">\n"
         "  <projectinfo>\n"
         "    <name>  Smith   kitchen </name>\n"
         "    <empty/>\n"
         "  </projectinfo>\n"
         "  <room  width = \"  120 \" />\n"
         "</project>\n"
         "<!-- trailing comment -->\n");
    ASSERT_EQ(m_list.GetCount(), 1);
    const CTagList* project = m_list.FindByName("project");
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetAttribute("id").str(), "7");
    EXPECT_EQ(project->GetAttribute("name").str(), "Kitchen");
    const CTagList* info = project->FindChild("projectinfo");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetChildValue("name").str(), "Smith   kitchen");
    EXPECT_NE(info->FindChild("empty"), nullptr);
    EXPECT_EQ(project->FindChild("room")->GetAttribute("width").str(), "120");
    EXPECT_EQ(project->CountDescendants(), 4);
}

TEST_F(XMLReaderTest, ALaterDuplicateAttributeWins)
{
    Read("<a k=\"first\" k=\"second\"/>");
    const CTagList* a = m_list.FindByName("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetAttributeCount(), 1);
    EXPECT_EQ(a->GetAttribute("k").str(), "second");
}

TEST_F(XMLReaderTest, AStrayEndTagBecomesAnElement)
{
    Read("<a><b></c></b></a>");
    const CTagList* a = m_list.FindByName("a");
    ASSERT_NE(a, nullptr);
    const CTagList* b = a->FindChild("b");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->FindChild("c"), nullptr);
    EXPECT_EQ(m_list.CountAll(), 3);
}

TEST_F(XMLReaderTest, EmptyInputsGiveAnEmptyTree)
{
    for (const char* bytes : { "", " \r\n\t", "<!-- only a comment -->" }) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(ErrorOf(bytes), 0u);
        EXPECT_EQ(m_list.GetCount(), 0);
    }
}

TEST_F(XMLReaderTest, EscapedTextsComeBackAsTheyWereWritten)
{
    Read("<a v=\"&amp;lt;&quot;\">x &amp;amp; y&#xA;&lt;z&gt;</a>");
    const CTagList* a = m_list.FindByName("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetAttribute("v").str(), "&lt;\"");
    EXPECT_EQ(a->GetValue().str(), "x &amp; y\n<z>");
}

TEST_F(XMLReaderTest, FilesThatAreNotUtf8AreWindows1252)
{
    Read("<a v=\"caf\xE9\">\x80 5 \x96 \x81</a>");
    const CTagList* a = m_list.FindByName("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetAttribute("v").str(), "caf\xC3\xA9");
    EXPECT_EQ(a->GetValue().str(), "\xE2\x82\xAC 5 \xE2\x80\x93 \xC2\x81");
}

TEST_F(XMLReaderTest, Utf8FilesAreKept)
{
    Read("<a>caf\xC3\xA9 \xE2\x82\xAC</a>");
    EXPECT_EQ(m_list.FindByName("a")->GetValue().str(), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST_F(XMLReaderTest, NodesReadBeforeAFailureStayInTheList)
{
    EXPECT_EQ(ErrorOf("<first/><second>text"), 41448u);
    EXPECT_NE(m_list.FindByName("first"), nullptr);
}

TEST_F(XMLReaderTest, FilesThatCannotBeReadAreRefused)
{
    try {
        CXMLReader reader(m_folder.File("missing.xml"), m_list);
        ADD_FAILURE() << "accepted";
    } catch (const CTextException& error) {
        EXPECT_EQ(error.GetId(), 41448u);
        EXPECT_EQ(error.GetText(), "It is an invalid file or the file is damaged!");
    }
    EXPECT_THROW(CXMLReader(m_folder.Path().string(), m_list), CTextException);
}

TEST_F(XMLReaderTest, AFileAboveTheSizeCapIsRefusedUnread)
{
    const std::string path = m_folder.File("huge.xml");
    WriteBytes(path, "<a>");
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(CXMLReader::kMaxFileSize + 1)), 0);
    EXPECT_THROW(CXMLReader(path, m_list), CTextException);
}

TEST_F(XMLReaderTest, NestingIsCapped)
{
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<e>";
        for (int i = 0; i < depth; ++i)
            text += "</e>";
        return text;
    };
    EXPECT_EQ(ErrorOf(nested(CXMLReader::kMaxDepth)), 0u);
    EXPECT_EQ(ErrorOf(nested(CXMLReader::kMaxDepth + 1)), 41448u);
    EXPECT_EQ(ErrorOf(nested(100000)), 41448u);
}

TEST_F(XMLReaderTest, AByteZeroIsNoPartOfAText)
{
    using namespace std::string_literals;
    Read("<a v=\"x\0y\">t\0\0u</a>"s);
    const CTagList* a = m_list.FindByName("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetAttribute("v").str(), "xy");
    EXPECT_EQ(a->GetValue().str(), "tu");
}

// Control characters other than tab and line breaks are dropped wherever a
// text is read: a plain attribute, one the general reader takes (blanks
// around "="), a short element text and one long enough to be searched in
// blocks, with the control far from its start.
TEST_F(XMLReaderTest, NoControlCharacterButTabAndLineBreaksIsPartOfAText)
{
    const std::string dirty = "Den\x07\x1B[31m\x7F\x01x\ty\nz\rw";
    const std::string clean = "Den[31mx\ty\nz\rw";
    const std::string longDirty = std::string(40, 'k') + dirty;
    Read("<a v=\"" + dirty + "\" g = \"" + dirty + "\">" + dirty + "<b>" + longDirty + "</b></a>");
    const CTagList* a = m_list.FindByName("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetAttribute("v").str(), clean);
    EXPECT_EQ(a->GetAttribute("g").str(), clean);
    EXPECT_EQ(a->GetValue().str(), clean);
    EXPECT_EQ(a->GetChildValue("b").str(), std::string(40, 'k') + clean);
}

TEST_F(XMLReaderTest, EndTagNamesAreBounded)
{
    const std::string longest(199, 'n');
    EXPECT_EQ(ErrorOf("<a></" + longest + "></a>"), 0u);
    EXPECT_NE(m_list.FindByName("a")->FindChild(longest.c_str()), nullptr);
    EXPECT_EQ(ErrorOf("<a></" + longest + "n></a>"), 41448u);
}

struct RefusedCase {
    const char* name;
    const char* bytes;
    unsigned int error;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class XMLReaderRefuses : public XMLReaderTest, public testing::WithParamInterface<RefusedCase> { };

TEST_P(XMLReaderRefuses, WithItsMessage)
{
    EXPECT_EQ(ErrorOf(GetParam().bytes), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, XMLReaderRefuses,
    testing::Values(RefusedCase { "ByteOrderMark", "\xEF\xBB\xBF<a/>", 41448u },
        RefusedCase { "TextBeforeTheFirstTag", "x<a/>", 41448u },
        RefusedCase { "CommentInsideTheRoot", "<a><!-- c --><b/></a>", 41448u },
        RefusedCase { "DeclarationInsideTheRoot", "<a><?pi x?></a>", 41448u },
        RefusedCase { "CommentWithoutDashes", "<a/><!-- c >", 41448u },
        RefusedCase { "SingleQuotedValue", "<a k='v'/>", 41448u },
        RefusedCase { "AttributeWithoutValue", "<a k/>", 41448u },
        RefusedCase { "UnclosedValue", "<a k=\"v/>", 41448u },
        RefusedCase { "StartTagLastInTheFile", "<a>", 41448u }, RefusedCase { "UnclosedTag", "<a", 41448u },
        RefusedCase { "LessThanInsideATag", "<a <b>", 41448u },
        RefusedCase { "TextAfterAChild", "<a><b/>tail</a>", 41448u },
        RefusedCase { "RootLeftOpen", "<a><b></b>", 41448u },
        RefusedCase { "EndTagWithoutName", "<a></></a>", 41448u },
        RefusedCase { "TabBeforeTheFirstAttribute", "<a\tk=\"v\"/>", 41447u },
        RefusedCase { "CdataSection", "<a><![CDATA[x]]></a>", 41447u },
        RefusedCase { "InvalidAttributeName", "<a k:x=\"v\"/>", 41447u },
        RefusedCase { "NonAsciiName", "<caf\xC3\xA9/>", 41447u },
        // Names the writer could not write back: one longer than an end tag
        // may be, one that a reference gives a blank, a stray end tag's.
        RefusedCase { "NameLongerThanItsEndTag", "<a><nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn/></a>", 41447u },
        RefusedCase { "ReferenceInAnAttributeName", "<a w&#xD;=\"1\"/>", 41447u },
        RefusedCase { "ReferenceInAnElementName", "<a&#x20;/>", 41447u },
        RefusedCase { "StrayEndTagWithABlank", "<a></b ></a>", 41447u }),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST(XMLReaderProgress, FollowsTheOffsetAndEndsOnlyOnSuccess)
{
    TempFolder folder;
    const std::string path = folder.File("p.xml");
    {
        CFakeProgress progress;
        WriteBytes(path, "<a>\n  <b/>\n</a>");
        CXMLFormatList list;
        CXMLReader reader(path, list);
        const std::vector<std::string> expected
            = { "range 0 15", "text Preparing for loading project", "pos 6", "pos 11", "pos 15", "end" };
        EXPECT_EQ(progress.Calls(), expected);
    }
    {
        CFakeProgress progress;
        WriteBytes(path, "<a>");
        CXMLFormatList list;
        EXPECT_THROW(CXMLReader(path, list), CTextException);
        EXPECT_NE(progress.Calls().back(), "end");
    }
}

} // namespace
