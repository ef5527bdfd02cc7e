#include "projectfile/xml/XMLWriter.h"
#include "projectfile/xml/FileException.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TextException.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"

#include "projectfile/FileSizeLimit.h"
#include "projectfile/TempFolder.h"
#include "support/FakeProgress.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string WriteList(CXMLFormatList& list, const std::string& path, bool withHeader)
{
    CXMLWriter writer(path);
    EXPECT_EQ(writer.WriteDocument(list, withHeader), 1);
    return ReadBytes(path);
}

std::vector<std::string> FolderEntries(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(XMLWriter, WritesTheTreeIndentedWithoutAFinalLineFeed)
{
    TempFolder folder;
    CXMLFormatList list;
    auto* a = new CTagList(CAttrString("a"));
    list.AddTail(a);
    a->SetAttribute("k", "x<y");
    a->AddChild("b", "1 & 2");
    a->AddChild("c")->SetAttribute("m", "2");
    a->AddChild("d", "");
    auto* withChildren = new CTagList(CAttrString("e"));
    a->AddChildNode(withChildren);
    withChildren->AppendValue("line\nbreak");
    withChildren->AddChild("f")->AddChild("g", "deep");
    // An empty child list still makes a start tag, a line break and an end tag.
    auto* emptyList = new CTagList(CAttrString("h"));
    emptyList->SetChildList(new CXMLFormatList);
    a->AddChildNode(emptyList);
    list.AddTail(new CTagList(CAttrString("second")));

    EXPECT_EQ(WriteList(list, folder.File("tree.xml"), false),
        "<a k=\"x&lt;y\">\n"
        "  <b>1 &amp; 2</b>\n"
        "  <c m=\"2\"/>\n"
        "  <d></d>\n"
        "  <e>line&#xA;break\n"
        "    <f>\n"
        "      <g>deep</g>\n"
        "    </f>\n"
        "  </e>\n"
        "  <h>\n"
        "  </h>\n"
        "</a>\n"
        "<second></second>");
}

TEST(XMLWriter, WritesTheDocumentHeader)
{
    TempFolder folder;
    CXMLFormatList list;
    list.AddTail(new CTagList(CAttrString("projectinfo")));
    const std::string path = folder.File("Untitled.tsl");

    const std::string first = WriteList(list, path, true);
    const std::regex header("<\\?xml version=\"1\\.0\"\\?>\n"
                            "<project name=\"Untitled\" application=\"TSL\" id=\"([0-9A-F]{32})\" "
                            "xmlspecversion=\"5\\.0\\.7\" ver=\"5\\.0\">\n"
                            "  <projectinfo></projectinfo>\n"
                            "</project>");
    std::smatch firstMatch;
    ASSERT_TRUE(std::regex_match(first, firstMatch, header)) << first;

    // The caller's tree is untouched, and a second write differs in the id only.
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.FindByName("projectinfo")->GetChildList(), nullptr);
    const std::string second = WriteList(list, path, true);
    std::smatch secondMatch;
    ASSERT_TRUE(std::regex_match(second, secondMatch, header));
    EXPECT_NE(firstMatch[1].str(), secondMatch[1].str());
    EXPECT_EQ(std::regex_replace(first, std::regex("[0-9A-F]{32}"), "ID"),
        std::regex_replace(second, std::regex("[0-9A-F]{32}"), "ID"));

    CXMLFormatList read;
    CXMLReader reader(path, read);
    ASSERT_NE(read.FindByName("project"), nullptr);
    EXPECT_EQ(read.FindByName("project")->GetAttribute("application").str(), "TSL");
}

TEST(XMLWriter, EveryTextSurvivesARoundTrip)
{
    std::vector<std::string> texts = { "&lt;", "&amp;", "&amp;lt;", "&#xA;", "&#x20;", " lead", "trail\t",
        " ", "\t", "  both  ", "two\r\nlines", "caf\xC3\xA9 \xE2\x82\xAC", "a\"b'c" };
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) {
        texts.push_back(std::string(1, c));
        printable += c;
    }
    texts.push_back(printable);

    TempFolder folder;
    CXMLFormatList list;
    auto* root = new CTagList(CAttrString("root"));
    list.AddTail(root);
    for (const std::string& text : texts) {
        root->AddChild("text", text)->SetAttribute("value", text);
        // A text before children is kept too.
        auto* parent = new CTagList(CAttrString("parent"));
        parent->AppendValue(text);
        parent->AddChild("child");
        root->AddChildNode(parent);
    }
    const std::string path = folder.File("round.xml");
    WriteList(list, path, true);

    CXMLFormatList read;
    CXMLReader reader(path, read);
    const CTagList* readRoot = read.FindByName("project")->FindChild("root");
    ASSERT_NE(readRoot, nullptr);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE("text \"" + texts[i] + "\"");
        const int n = static_cast<int>(i);
        ASSERT_NE(readRoot->FindChild("text", n), nullptr);
        EXPECT_EQ(readRoot->FindChild("text", n)->GetValue().str(), texts[i]);
        EXPECT_EQ(readRoot->FindChild("text", n)->GetAttribute("value").str(), texts[i]);
        EXPECT_EQ(readRoot->FindChild("parent", n)->GetValue().str(), texts[i]);
    }
}

// What the file holds of a value: byte 0 left out, the seven escapes, and a
// blank at either end of what is left as a character reference.
std::string ExpectedForFile(const std::string& value)
{
    std::string kept;
    for (char c : value)
        if (c != '\0')
            kept += c;
    const auto end = [](char c) -> std::string {
        if (c == ' ')
            return "&#x20;";
        if (c == '\t')
            return "&#x9;";
        return CAttrString(std::string(1, c)).Escape().str();
    };
    if (kept.empty())
        return kept;
    if (kept.size() == 1)
        return end(kept[0]);
    return end(kept.front()) + CAttrString(kept.substr(1, kept.size() - 2)).Escape().str() + end(kept.back());
}

// Every byte, at every place of values of 1 to 20 bytes (short values are
// looked at several bytes at a time, in words that may overlap), is written
// as its rule has it, in an attribute and in a text alike.
TEST(XMLWriter, EveryByteAtEveryPlaceOfAValueIsWrittenByItsRule)
{
    for (std::size_t size = 1; size <= 20; ++size) {
        for (const char fill : { '7', 'a', '\xC3' }) {
            CXMLFormatList list;
            std::string expected;
            for (std::size_t place = 0; place < size; ++place) {
                for (int byte = 0; byte < 256; ++byte) {
                    std::string value(size, fill);
                    value[place] = static_cast<char>(byte);
                    auto* node = new CTagList(CAttrString("v"));
                    node->SetAttribute("a", CAttrString(value));
                    node->AppendValue(value);
                    list.AddTail(node);
                    // A text that writes nothing makes the element an empty one.
                    const std::string written = ExpectedForFile(value);
                    // Appended piece by piece: GCC 12's optimiser warns of an
                    // overlap in the one long sum, which cannot happen.
                    if (!expected.empty())
                        expected += '\n';
                    expected += "<v a=\"";
                    expected += written;
                    if (written.empty()) {
                        expected += "\"/>";
                    } else {
                        expected += "\">";
                        expected += written;
                        expected += "</v>";
                    }
                }
            }
            const std::string formatted = CXMLWriter::Format(list);
            ASSERT_EQ(formatted, expected) << "size " << size << ", fill " << static_cast<int>(fill);
        }
    }
}

// A file far larger than the writer holds at once has the bytes Format gives
// the same tree: values of escapes that grow six times, one value larger than
// all the rest. A write refused late, or one the system stops half-way, after
// much of it has gone out, leaves nothing behind for the next write of the
// same writer.
TEST(XMLWriter, ALargeFileHasTheBytesFormatGives)
{
    const auto makeList = [](bool badNameAtTheEnd) {
        auto list = std::make_unique<CXMLFormatList>();
        auto* root = new CTagList(CAttrString("root"));
        list->AddTail(root);
        for (int i = 0; i < 4000; ++i) {
            CTagList* child = root->AddChild("side", std::string(static_cast<std::size_t>(i % 97), '<'));
            child->SetAttribute("n", std::to_string(i) + std::string(static_cast<std::size_t>(i % 41), '"'));
        }
        root->AddChild("long", std::string(300000, '&') + "end");
        if (badNameAtTheEnd)
            root->AddChildNode(new CTagList(CAttrString("bad name")));
        return list;
    };
    TempFolder folder;
    const std::string path = folder.File("large.tsl");
    const auto good = makeList(false);
    const auto bad = makeList(true);
    CXMLWriter writer(path);
    EXPECT_THROW(writer.WriteDocument(*bad, false), CTextException);
    {
        CFileSizeLimit limit(std::size_t(1) << 20);
        EXPECT_THROW(writer.WriteDocument(*good, false), CFileException);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(writer.WriteDocument(*good, false), 1);
    const std::string written = ReadBytes(path);
    EXPECT_GT(written.size(), std::size_t(2) << 20);
    EXPECT_TRUE(written == CXMLWriter::Format(*good));
}

TEST(XMLWriter, AReadOnlyTargetIsRefusedAndKept)
{
    TempFolder folder;
    const std::string path = folder.File("locked.tsl");
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0444);
    try {
        CXMLWriter writer(path);
        ADD_FAILURE() << "accepted";
    } catch (const CTextException& error) {
        EXPECT_EQ(error.GetId(), 32888u);
        EXPECT_EQ(error.GetText(), "The file has attribute of \"Read Only\".");
    }
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string> { "locked.tsl" });
}

TEST(XMLWriter, AFailedWriteLeavesThePreviousFile)
{
    TempFolder folder;
    const std::string path = folder.File("project.tsl");
    WriteBytes(path, "previous");

    // A name the reader would refuse stops the write before the file changes.
    CXMLFormatList list;
    auto* root = new CTagList(CAttrString("root"));
    list.AddTail(root);
    root->AddChild("fine", "1");
    root->AddChildNode(new CTagList(CAttrString("bad name")));
    try {
        CXMLWriter writer(path);
        writer.WriteDocument(list, true);
        ADD_FAILURE() << "accepted";
    } catch (const CTextException& error) {
        EXPECT_EQ(error.GetId(), 41447u);
    }
    EXPECT_EQ(ReadBytes(path), "previous");
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string> { "project.tsl" });
}

// A target that cannot be written says why, in the system's words, instead
// of calling the file damaged.
TEST(XMLWriter, ATargetThatCannotBeCreatedSaysWhy)
{
    TempFolder folder;
    const auto errorOf = [](const std::string& path) {
        try {
            CXMLWriter writer(path);
        } catch (const CFileException& error) {
            return error.GetError();
        }
        return 0;
    };
    EXPECT_EQ(errorOf(folder.File("no/such/folder/x.tsl")), ENOENT);
    EXPECT_EQ(errorOf(folder.Path().string()), EISDIR);
    WriteBytes(folder.File("plain"), "x");
    EXPECT_EQ(errorOf(folder.File("plain/x.tsl")), ENOTDIR);
}

// Root may write anywhere: the check runs as an ordinary user where it can.
TEST(XMLWriter, AFolderTheUserCannotWriteSaysSo)
{
    TempFolder folder;
    const std::string locked = folder.File("locked");
    ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        int code = 1;
        try {
            CXMLWriter writer(locked + "/x.tsl");
        } catch (const CFileException& error) {
            code = error.GetError() == EACCES ? 0 : 3;
        } catch (...) {
            code = 4;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 accepted, 3 another reason, 4 another exception";
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

// The new file has no name until it is complete, so a save killed half-way
// leaves nothing beside the target; what an older, killed save left under a
// temporary name of this target goes with the next save.
TEST(XMLWriter, ASaveUnderWayLeavesNothingBesideTheTarget)
{
    TempFolder folder;
    const std::string path = folder.File("project.tsl");
    WriteBytes(path, "old");
    WriteBytes(folder.File(".project.tsl.0123ABCD.tmp"), "stale");
    WriteBytes(folder.File(".other.tsl.0123ABCD.tmp"), "another target's");
    WriteBytes(folder.File(".project.tsl.mine.tmp"), "not ours");
    const std::vector<std::string> others { ".other.tsl.0123ABCD.tmp", ".project.tsl.mine.tmp", "project.tsl" };
    CXMLFormatList list;
    list.AddTail(new CTagList(CAttrString("a")));
    {
        CXMLWriter writer(path);
        EXPECT_EQ(FolderEntries(folder), others);
        writer.WriteDocument(list, false);
    }
    EXPECT_EQ(FolderEntries(folder), others);
    EXPECT_EQ(ReadBytes(path), "<a></a>");
}

TEST(XMLWriter, ReplacingAFileKeepsItsPermissions)
{
    TempFolder folder;
    const std::string path = folder.File("shared.tsl");
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    CXMLFormatList list;
    list.AddTail(new CTagList(CAttrString("a")));
    WriteList(list, path, false);
    struct stat info { };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

} // namespace

namespace {

TEST(XMLWriter, StepsTheProgressOncePerNode)
{
    CFakeProgress progress;
    TempFolder folder;
    CXMLFormatList list;
    auto* root = new CTagList(CAttrString("root"));
    list.AddTail(root);
    root->AddChild("a");
    root->AddChild("b");
    WriteList(list, folder.File("p.tsl"), true);

    // Three nodes of the caller's tree, plus the header's declaration and root.
    const std::vector<std::string> expected
        = { "range 0 3", "stepsize 1", "text Saving project", "step", "step", "step", "step", "step", "end" };
    EXPECT_EQ(progress.Calls(), expected);
}

} // namespace

namespace {

TEST(XMLWriter, WritesThroughASymbolicLink)
{
    TempFolder folder;
    const std::string target = folder.File("real.tsl");
    const std::string link = folder.File("Kitchen.tsl");
    WriteBytes(target, "old");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    CXMLFormatList list;
    list.AddTail(new CTagList(CAttrString("a")));
    WriteList(list, link, true);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(ReadBytes(target).find("<project name=\"Kitchen\""), std::string::npos);
}

} // namespace

namespace {

TEST(XMLReaderSources, ANamedPipeIsRefusedWithoutWaiting)
{
    TempFolder folder;
    const std::string fifo = folder.File("pipe.xml");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CXMLFormatList list;
    EXPECT_THROW(CXMLReader(fifo, list), CTextException);
}

} // namespace
