// An element written straight to its text must be the bytes the writer
// makes of the same element built as a tag tree, wherever in a document it
// lands: the attributes in the map's order, the escapes, the indent, the
// empty elements' forms, and the progress steps of its nodes.

#include "fuzz/ProjectOpenCheck.h"

#include "TempFolder.h"

#include "projectfile/AttributeBatch.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/RoomModelXml.h"
#include "projectfile/xml/ElementText.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TagTreeBuilder.h"
#include "projectfile/xml/TextException.h"
#include "projectfile/xml/WrittenTag.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLWriter.h"
#include "support/FakeMessageBox.h"
#include "support/FakeProgress.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The same calls make the tree and the text.
template <typename Out> void EmptyElement(Out& out)
{
    out.Open("a");
    out.Close();
}

template <typename Out> void AttributesOnly(Out& out)
{
    out.Open("a");
    CAttributeBatch attributes(out.Attributes());
    attributes.AddInt("width", 4);
    attributes.Add("name", "x");
    attributes.SetOnNode();
    out.Close();
}

// "b", "l" and "v" share a bucket (98, 108 and 118 modulo 10): the newest
// goes first within it.
template <typename Out> void NamesSharingABucket(Out& out)
{
    out.Open("a");
    CAttributeBatch attributes(out.Attributes());
    attributes.Add("b", "1");
    attributes.Add("c", "2");
    attributes.Add("l", "3");
    attributes.Add("v", "4");
    attributes.SetOnNode();
    out.Close();
}

template <typename Out> void ANameGivenTwiceKeepsItsPlace(Out& out)
{
    out.Open("a");
    CAttributeBatch attributes(out.Attributes());
    attributes.Add("b", "1");
    attributes.Add("l", "2");
    attributes.Add("b", "3");
    attributes.Add("c", "4");
    attributes.SetOnNode();
    out.Close();
}

template <typename Out> void AttributesInTwoSets(Out& out)
{
    out.Open("a");
    {
        CAttributeBatch attributes(out.Attributes());
        attributes.Add("b", "1");
        attributes.Add("width", "2");
        attributes.SetOnNode();
        attributes.Add("l", "3");
        attributes.Add("b", "x&y");
        attributes.Add("height", "5");
        attributes.Add("l", "6");
        attributes.SetOnNode();
    }
    out.Open("child");
    out.Close();
    out.Close();
}

template <typename Out> void MoreAttributesThanABatchHolds(Out& out)
{
    static const CAttributeBatch::Name kNames[] = { "a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "b0",
        "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "c0" };
    out.Open("a");
    CAttributeBatch attributes(out.Attributes());
    for (int i = 0; i < 21; ++i)
        attributes.AddInt(kNames[i], i);
    attributes.SetOnNode();
    out.Close();
}

template <typename Out> void EscapesInValuesAndTexts(Out& out)
{
    out.Open("a");
    {
        CAttributeBatch attributes(out.Attributes());
        attributes.Add("q", std::string_view("\"<&>'\0x", 7));
        attributes.Add("blank", " both ends\t");
        attributes.Add("empty", "");
        attributes.SetOnNode();
    }
    out.Leaf("t", " a<b & \"c\"\n ");
    out.Leaf("nothing", "");
    out.Leaf("zeros", std::string_view("\0\0", 2));
    out.Close();
}

// Numbers go without a look for escapes; the texts between them do not.
template <typename Out> void NumbersBetweenTextsToEscape(Out& out)
{
    out.Open("a");
    CAttributeBatch attributes(out.Attributes());
    attributes.Add("s", "<s>");
    attributes.AddInt("n", -5);
    attributes.Add("t", "&t");
    attributes.AddPoint("p", { 1, -2 });
    attributes.Add("u", " u");
    attributes.SetOnNode();
    out.Close();
}

// A text takes the order of a batch of literal names it wrote before: each
// batch here is written twice, and each follows one with the same first name
// ("b" and "l" share a bucket, "a" lies in the one before, "c" after). Names
// made while the program runs take no order seen before, though one string
// holds them in turn.
template <typename Out> void BatchesOfNamesSeenBefore(Out& out)
{
    std::string made = "a";
    const auto child = [&out](auto&& fill) {
        for (int again = 0; again < 2; ++again) {
            out.Open("e");
            CAttributeBatch attributes(out.Attributes());
            fill(attributes);
            attributes.SetOnNode();
            out.Close();
        }
    };
    out.Open("a");
    child([](CAttributeBatch& to) { to.AddInt("b", 1); });
    child([](CAttributeBatch& to) {
        to.AddInt("b", 1);
        to.AddInt("c", 2);
    });
    child([](CAttributeBatch& to) {
        to.AddInt("b", 1);
        to.AddInt("l", 2);
    });
    child([](CAttributeBatch& to) {
        to.AddInt("b", 1);
        to.AddInt("l", 2);
        to.Add("b", "again");
    });
    child([&made](CAttributeBatch& to) {
        to.Add(CAttributeBatch::Name(made), "made");
        to.AddInt("b", 1);
    });
    made = "c";
    child([&made](CAttributeBatch& to) {
        to.Add(CAttributeBatch::Name(made), "made");
        to.AddInt("b", 1);
    });
    out.Close();
}

template <typename Out> void NestedLevels(Out& out)
{
    out.Open("a");
    out.Open("b");
    {
        CAttributeBatch attributes(out.Attributes());
        attributes.AddPoint("at", { -3, 7 });
        attributes.SetOnNode();
    }
    out.Open("c");
    out.Leaf("d", "1");
    out.Open("e");
    out.Close();
    out.Close();
    out.Close();
    out.Open("f");
    {
        CAttributeBatch attributes(out.Attributes());
        attributes.AddDouble("angle", 0.5);
        attributes.SetOnNode();
    }
    out.Close();
    out.Close();
}

struct ElementCase {
    const char* name;
    void (*tree)(CTagTreeBuilder&);
    void (*text)(CElementText&);
};

void PrintTo(const ElementCase& element, std::ostream* out)
{
    *out << element.name;
}

#define ELEMENT_CASE(write) { #write, &write<CTagTreeBuilder>, &write<CElementText> }
const ElementCase kElements[] = {
    ELEMENT_CASE(EmptyElement),
    ELEMENT_CASE(AttributesOnly),
    ELEMENT_CASE(NamesSharingABucket),
    ELEMENT_CASE(ANameGivenTwiceKeepsItsPlace),
    ELEMENT_CASE(AttributesInTwoSets),
    ELEMENT_CASE(MoreAttributesThanABatchHolds),
    ELEMENT_CASE(EscapesInValuesAndTexts),
    ELEMENT_CASE(NumbersBetweenTextsToEscape),
    ELEMENT_CASE(BatchesOfNamesSeenBefore),
    ELEMENT_CASE(NestedLevels),
};
#undef ELEMENT_CASE

class ElementTextTest : public testing::TestWithParam<ElementCase> { };

// The element under two levels of a tree, as a room's floor lies under its
// model, and alone at the top of a list.
TEST_P(ElementTextTest, WritesWhatTheTreeWrites)
{
    for (const bool nested : { false, true }) {
        SCOPED_TRACE(nested ? "nested" : "alone");
        const auto write = [nested](CTagList* element) {
            CXMLFormatList list;
            if (!nested) {
                list.AddTail(element);
                return CXMLWriter::Format(list);
            }
            auto* outer = new CTagList(CTagList::LiteralName("outer"));
            list.AddTail(outer);
            auto* inner = new CTagList(CTagList::LiteralName("inner"));
            outer->AddChildNode(inner);
            inner->AddChildNode(new CTagList(CTagList::LiteralName("before")));
            inner->AddChildNode(element);
            inner->AddChildNode(new CTagList(CTagList::LiteralName("after")));
            return CXMLWriter::Format(list);
        };
        CTagTreeBuilder tree;
        GetParam().tree(tree);
        CTagList* built = tree.Take();
        ASSERT_NE(built, nullptr);
        const int nodes = 1 + built->CountDescendants();
        const std::string expected = write(built);

        // Written for the top, for where it lands nested, and for deeper; the
        // written tag keeps its text when the element text goes on.
        for (const int level : { 0, 2, 5 }) {
            SCOPED_TRACE(level);
            CElementText text;
            text.Clear(level);
            GetParam().text(text);
            EXPECT_EQ(text.NodeCount(), nodes);
            EXPECT_FALSE(text.Refused());
            CWrittenTag* written = new CWrittenTag("element", text);
            text.Clear(level);
            text.Leaf("other", std::string(100, 'x'));
            EXPECT_EQ(write(written), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ElementText, ElementTextTest, testing::ValuesIn(kElements),
    [](const testing::TestParamInfo<ElementCase>& info) { return std::string(info.param.name); });

// A run of walls is written as one node among the tree's.
TEST(ElementText, ElementsOneAfterAnotherAreSiblings)
{
    const auto write = [](bool straight) {
        CXMLFormatList list;
        auto* room = new CTagList(CTagList::LiteralName("model"));
        list.AddTail(room);
        room->AddChildNode(new CTagList(CTagList::LiteralName("floor")));
        CElementText text;
        text.Clear(1);
        for (int i = 0; i < 3; ++i) {
            CTagTreeBuilder tree;
            CTagTreeBuilder& out = tree;
            const auto one = [i](auto& to) {
                to.Open("wall");
                CAttributeBatch attributes(to.Attributes());
                attributes.AddInt("height", i);
                attributes.SetOnNode();
                to.Close();
            };
            if (straight) {
                one(text);
            } else {
                one(out);
                room->AddChildNode(tree.Take());
            }
        }
        if (straight) {
            EXPECT_EQ(text.NodeCount(), 3);
            room->AddChildNode(new CWrittenTag("wall", text));
        }
        return CXMLWriter::Format(list);
    };
    EXPECT_EQ(write(true), write(false));
}

TEST(ElementText, StartsAgainFromNothing)
{
    CElementText text;
    text.Open("a");
    text.Open("b");
    text.Clear();
    text.Open("c");
    text.Close();
    EXPECT_EQ(text.Text(), "<c></c>");
    EXPECT_EQ(text.NodeCount(), 1);
}

// A name made while the program runs that a file cannot hold refuses the
// write, as such a node does, and nothing is left of it.
TEST(ElementText, ANameAFileCannotHoldRefusesTheWrite)
{
    CElementText text;
    text.Open("a");
    const std::string bad = "two words";
    {
        CAttributeBatch attributes(text.Attributes());
        attributes.Add(CAttributeBatch::Name(bad), "1");
        attributes.SetOnNode();
    }
    text.Close();
    EXPECT_TRUE(text.Refused());
    TempFolder folder;
    const std::string path = folder.File("refused.tsl");
    CXMLFormatList list;
    list.AddTail(new CWrittenTag("a", text));
    CXMLWriter writer(path);
    EXPECT_THROW(writer.WriteDocument(list, true), CTextException);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ElementText, StepsTheProgressOncePerElementItHolds)
{
    CElementText text;
    text.Open("a");
    text.Leaf("b", "1");
    text.Leaf("c", "2");
    text.Close();
    CFakeProgress progress;
    TempFolder folder;
    CXMLFormatList list;
    auto* root = new CTagList(CTagList::LiteralName("root"));
    list.AddTail(root);
    root->AddChildNode(new CWrittenTag("a", text));
    CXMLWriter writer(folder.File("p.tsl"));
    ASSERT_EQ(writer.WriteDocument(list, true), 1);
    // The root and the three elements, plus the header's declaration and root.
    const std::vector<std::string> expected = { "range 0 4", "stepsize 1", "text Saving project", "step", "step",
        "step", "step", "step", "step", "end" };
    EXPECT_EQ(progress.Calls(), expected);
}

// The plans of the reopen test hold what a room can carry: holes in floor
// and ceiling, a border with strips, seams placed by hand, cuts, walls with
// layers and openings beside plain ones. Their rooms written straight (whole
// or in parts) give the bytes the trees give, and their nodes step the
// progress alike.
class RoomSurfacesTest : public testing::Test {
protected:
    void TearDown() override
    {
        WriteRoomSurfacesAsText(false);
        ResetProjectForCheck(m_folder.Path().string());
    }

    std::string Modeling(bool asText, std::vector<std::string>* calls)
    {
        WriteRoomSurfacesAsText(asText);
        CXMLFormatList list;
        CTagList* modeling = WriteModelingXml(GetModelingStore());
        list.AddTail(modeling);
        WriteRoomSurfacesAsText(false);
        for (int i = 0; const CTagList* layer = modeling->FindChild("modelinglayer", i); ++i) {
            for (int j = 0; const CTagList* model = layer->FindChild("model", j); ++j)
                m_writtenModels += model->IsWritten() ? 1 : 0;
        }
        CFakeProgress progress;
        CXMLWriter writer(m_folder.File("modeling.xml"));
        writer.WriteDocument(list, false);
        *calls = progress.Calls();
        return CXMLWriter::Format(list);
    }

    CTempHome m_home;
    CFakeMessageBox m_boxes;
    TempFolder m_folder;
    // Rooms written whole, straight (those whose walls hold nothing).
    int m_writtenModels = 0;
};

TEST_F(RoomSurfacesTest, WrittenStraightGiveTheTreesBytes)
{
    int plans = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TSL_TEST_DATA_DIR "/projectfile/reopen")) {
        if (entry.path().extension() != ".tsl")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ResetProjectForCheck(m_folder.Path().string());
        const std::string path = m_folder.File("Plan.tsl");
        std::filesystem::copy_file(entry.path(), path, std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(OpenProject(path), 1);
        std::vector<std::string> treeCalls;
        std::vector<std::string> textCalls;
        const std::string tree = Modeling(false, &treeCalls);
        for (const char* element : { "<floorborder", "<hole", "<seam", "<cutregion" })
            EXPECT_NE(tree.find(element), std::string::npos) << element;
        EXPECT_EQ(Modeling(true, &textCalls), tree);
        EXPECT_EQ(textCalls, treeCalls);
        ++plans;
    }
    EXPECT_GT(plans, 0) << "the reopen plans are missing";
    EXPECT_GT(m_writtenModels, 0) << "no room was written whole";
}

} // namespace
