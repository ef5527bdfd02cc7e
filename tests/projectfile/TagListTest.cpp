#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TagPool.h"
#include "projectfile/xml/TextException.h"
#include "projectfile/xml/XMLFormatList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> AttributeNames(const CTagList& node)
{
    std::vector<std::string> names;
    POSITION position = node.GetFirstAttributePosition();
    while (position)
        names.push_back(node.GetNextAttribute(position).GetName().str());
    return names;
}

TEST(TagList, AttributesComeInBucketOrderNewestFirstInABucket)
{
    // Buckets (h * 33 + byte, modulo 10): x 0; y, third 1; a, k 7; m, w 9.
    CTagList node(CAttrString("n"));
    for (const char* name : { "a", "x", "k", "third", "m", "y", "w" })
        node.SetAttribute(name, std::string("v-") + name);
    EXPECT_EQ(AttributeNames(node), (std::vector<std::string> { "x", "y", "third", "k", "a", "w", "m" }));

    // Replacing a value keeps one entry in its place.
    node.SetAttribute("a", "second");
    EXPECT_EQ(node.GetAttributeCount(), 7);
    EXPECT_EQ(node.GetAttribute("a").str(), "second");
    EXPECT_EQ(AttributeNames(node)[4], "a");
    EXPECT_TRUE(node.GetAttribute("never").IsEmpty());
    // The same values in place: the replaced one, not the first.
    EXPECT_EQ(node.AttributeText("a"), "second");
    EXPECT_EQ(node.AttributeText("third"), "v-third");
    EXPECT_TRUE(node.AttributeText("never").empty());
    EXPECT_TRUE(node.AttributeText("thirdx").empty());
}

TEST(TagList, ManyAttributesKeepTheirOrderAndValues)
{
    // Past the point where names are indexed, lookups and order still agree
    // with the plain bucket walk.
    CTagList node(CAttrString("n"));
    for (int i = 0; i < 200; ++i)
        node.SetAttribute(std::string("a").append(std::to_string(i)), std::to_string(i));
    node.SetAttribute("a7", "seven");
    EXPECT_EQ(node.GetAttributeCount(), 200);
    EXPECT_EQ(node.GetAttribute("a7").str(), "seven");
    EXPECT_EQ(node.GetAttribute("a199").str(), "199");
    EXPECT_EQ(node.AttributeText("a7"), "seven");
    EXPECT_EQ(node.AttributeText("a0"), "0");
    EXPECT_TRUE(node.AttributeText("a200").empty());

    const std::vector<std::string> names = AttributeNames(node);
    ASSERT_EQ(names.size(), 200u);
    for (std::size_t i = 1; i < names.size(); ++i) {
        const auto bucket = [](const std::string& name) { return CAttributeMap::Hash(name) % 10; };
        ASSERT_LE(bucket(names[i - 1]), bucket(names[i])) << names[i - 1] << " before " << names[i];
    }
}

TEST(TagList, ValuesGrowShrinkAndComeFromTheNodeItself)
{
    // Against a plain model of the order: buckets 0 to 9, newest first, past
    // the count where names are indexed too.
    CTagList node(CAttrString("n"));
    std::map<std::string, std::string> values;
    std::vector<std::string> added;
    for (int i = 0; i < 40; ++i) {
        const std::string name = std::string("k").append(std::to_string(i * 7));
        node.SetAttribute(name, std::string(static_cast<std::size_t>(i % 5), 'v'));
        values[name] = std::string(static_cast<std::size_t>(i % 5), 'v');
        added.push_back(name);
        if (i % 3 == 0) {
            // Longer, then shorter, then the value of another attribute of
            // this node, read in place.
            const std::string& earlier = added[static_cast<std::size_t>(i / 2)];
            node.SetAttribute(earlier, std::string(50, 'L'));
            node.SetAttribute(earlier, "s");
            POSITION position = node.GetFirstAttributePosition();
            const auto [first, firstValue] = node.GetNextAttributeEntry(position);
            node.SetAttributeText(earlier, firstValue);
            values[earlier] = std::string(firstValue);
        }
    }
    std::vector<std::string> expected;
    for (std::uint32_t bucket = 0; bucket < 10; ++bucket) {
        for (auto it = added.rbegin(); it != added.rend(); ++it) {
            if (CAttributeMap::Hash(*it) % 10 == bucket)
                expected.push_back(*it);
        }
    }
    EXPECT_EQ(AttributeNames(node), expected);
    for (const auto& [name, value] : values)
        EXPECT_EQ(node.GetAttribute(name).str(), value) << name;
}

TEST(TagList, ANodeOutlivesTheTreeItWasMadeWithOnAnotherThread)
{
    // Nodes share storage; each stays owned on its own, released by any
    // thread in any order.
    std::unique_ptr<CXMLFormatList> tree;
    std::unique_ptr<CTagList> kept;
    std::thread worker([&] {
        tree = std::make_unique<CXMLFormatList>();
        for (int i = 0; i < 3000; ++i) {
            auto* node = new CTagList(CAttrString("room"));
            node->SetAttribute("id", CAttrString(std::int32_t(i)));
            node->AddChild("label", "kitchen");
            tree->AddTail(node);
        }
        kept = std::make_unique<CTagList>(CAttrString("kept"));
        kept->SetAttribute("id", "last");
    });
    worker.join();
    EXPECT_EQ(tree->CountAll(), 6000);
    tree.reset();
    EXPECT_EQ(kept->GetAttribute("id").str(), "last");
    kept->AddChild("after", "the tree");
    EXPECT_EQ(kept->GetChildValue("after").str(), "the tree");
}

TEST(TagList, NameIsCheckedBySetNameOnly)
{
    CTagList node(CAttrString("not checked"));
    EXPECT_EQ(node.GetName().str(), "not checked");
    node.SetName("room");
    try {
        node.SetName("2nd");
        ADD_FAILURE() << "accepted";
    } catch (const CTextException& error) {
        EXPECT_EQ(error.GetId(), 41447u);
        EXPECT_EQ(error.GetText(), "Encountered error when read file to tags!");
    }
    EXPECT_EQ(node.GetName().str(), "room");
    EXPECT_TRUE(CTagList().HasNoName());
}

TEST(TagList, NamesPastTheSharedTableAreKeptByTheirNodes)
{
    // Short names are kept once for the program, up to a bound; longer
    // ones, and every name past the bound, stay each node's own. An
    // invalid name is refused however often it is tried.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(CTagList().SetName(" 2nd"), CTextException);
    const std::string longName = "a_name_longer_than_the_table_keeps";
    std::vector<std::unique_ptr<CTagList>> nodes;
    for (int i = 0; i < 5000; ++i) {
        nodes.push_back(std::make_unique<CTagList>());
        nodes.back()->SetName(CAttrString(std::string("n").append(std::to_string(i))));
    }
    nodes.push_back(std::make_unique<CTagList>(CAttrString(longName)));
    nodes.push_back(std::make_unique<CTagList>(CAttrString("with blank ")));
    for (int i = 0; i < 5000; ++i)
        EXPECT_EQ(nodes[static_cast<std::size_t>(i)]->Name().str(), std::string("n").append(std::to_string(i)));
    EXPECT_EQ(nodes[5000]->Name().str(), longName);
    EXPECT_TRUE(nodes[5000]->HasStrictName());
    EXPECT_FALSE(nodes[5001]->HasStrictName());
    nodes[0]->SetName(CAttrString(longName));
    nodes[5000]->SetName("room");
    EXPECT_EQ(nodes[0]->Name().str(), longName);
    EXPECT_EQ(nodes[5000]->Name().str(), "room");
}

// A node named by a literal takes the table's name that a node given the
// same text while the program runs takes (the literal's words are worked out
// when the program is built and must be the same), at every length the table
// keeps, and keeps a longer one of its own; either way the name is strict.
TEST(TagList, ALiteralNameIsTheNameTheSameTextGives)
{
    struct Case {
        CTagList::LiteralName name;
        const char* text;
    };
    const Case cases[] = { { "a", "a" }, { "ab", "ab" }, { "abc", "abc" }, { "side", "side" }, { "floor", "floor" },
        { "model_", "model_" }, { "ceiling", "ceiling" }, { "cutregion", "cutregion" },
        { "planregion", "planregion" }, { "regionpolygon", "regionpolygon" }, { "a-b.c_d-e.f_g-h", "a-b.c_d-e.f_g-h" },
        { "sixteen_letters_", "sixteen_letters_" }, { "a_name_longer_than_the_table_keeps", "a_name_longer_than_the_table_keeps" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CTagList literal(c.name);
        const CTagList first(CAttrString(c.text));
        const CTagList second(CAttrString(c.text));
        EXPECT_EQ(literal.Name().str(), c.text);
        EXPECT_TRUE(literal.HasStrictName());
        // Unless the table is full (an earlier test may have filled it).
        if (&first.Name() == &second.Name()) {
            EXPECT_EQ(&literal.Name(), &first.Name());
        }
        if (std::string_view(c.text).size() > CNameTable::kMaxLength) {
            EXPECT_NE(&literal.Name(), &CTagList(c.name).Name());
        }
    }
}

TEST(TagList, AddChild)
{
    CTagList node(CAttrString("n"));
    EXPECT_EQ(node.AddChild("", "x"), nullptr);
    EXPECT_EQ(node.GetChildList(), nullptr);
    EXPECT_FALSE(node.AddChildNode(nullptr));
    EXPECT_EQ(node.GetChildList(), nullptr);

    EXPECT_THROW(node.AddChild("bad name", "x"), CTextException);
    ASSERT_NE(node.GetChildList(), nullptr);
    EXPECT_EQ(node.CountChildren(""), 0);

    CTagList* child = node.AddChild("width", "12");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(node.FindChild("width"), child);
    EXPECT_EQ(node.GetChildValue("width").str(), "12");
    EXPECT_TRUE(node.GetChildValue("height").IsEmpty());
}

TEST(TagList, LookupsOnANodeWithoutChildren)
{
    const CTagList node(CAttrString("n"));
    EXPECT_EQ(node.FindChild("any"), nullptr);
    EXPECT_EQ(node.FindChild(""), nullptr);
    EXPECT_EQ(node.CountChildren(""), 0);
    EXPECT_EQ(node.CountDescendants(), 0);
}

TEST(XMLFormatList, FindAndCountByName)
{
    CXMLFormatList list;
    EXPECT_FALSE(list.AddTail(nullptr));
    auto* declaration = new CTagList(CAttrString("xml"));
    declaration->MarkAsDeclaration();
    list.AddTail(declaration);
    auto* first = new CTagList(CAttrString("room"));
    auto* second = new CTagList(CAttrString("room"));
    list.AddTail(first);
    list.AddTail(new CTagList(CAttrString("door")));
    list.AddTail(second);

    EXPECT_EQ(list.FindByName("xml"), declaration);
    EXPECT_EQ(list.FindByName("room", 0), first);
    EXPECT_EQ(list.FindByName("room", 1), second);
    EXPECT_EQ(list.FindByName("room", 2), nullptr);
    EXPECT_EQ(list.FindByName("Room"), nullptr);
    EXPECT_EQ(list.CountByName("room"), 2);
    EXPECT_EQ(list.CountByName(""), 4);
}

TEST(XMLFormatList, WalkByAttribute)
{
    CXMLFormatList list;
    std::vector<CTagList*> matching;
    const char* ids[] = { "1", "2", "1", "1" };
    const char* names[] = { "material", "material", "other", "material" };
    for (int i = 0; i < 4; ++i) {
        auto* node = new CTagList(CAttrString(names[i]));
        node->SetAttribute("id", ids[i]);
        list.AddTail(node);
        if (std::string(names[i]) == "material" && std::string(ids[i]) == "1")
            matching.push_back(node);
    }

    std::vector<CTagList*> found;
    POSITION position = list.FindByAttribute("material", "id", "1");
    while (position)
        found.push_back(list.FindNextByAttribute(position, "material", "id", "1"));
    EXPECT_EQ(found, matching);

    EXPECT_EQ(list.FindByAttribute("material", "id", "3"), nullptr);
    POSITION none = nullptr;
    EXPECT_EQ(list.FindNextByAttribute(none, "material", "id", "1"), nullptr);
}

TEST(XMLFormatList, CountAllCountsEveryLevel)
{
    // Two nodes, one with three children that have one child each: 2 + 3 + 3.
    CXMLFormatList list;
    auto* parent = new CTagList(CAttrString("a"));
    list.AddTail(parent);
    list.AddTail(new CTagList(CAttrString("b")));
    for (int i = 0; i < 3; ++i)
        parent->AddChild("c")->AddChild("d");
    EXPECT_EQ(list.CountAll(), 8);
    EXPECT_EQ(parent->CountDescendants(), 6);
}

TEST(XMLBaseList, WorksAsAStackAndReusesItsCells)
{
    CXMLBaseList stack;
    std::vector<CTagList> nodes(25);
    for (int round = 0; round < 2; ++round) {
        for (CTagList& node : nodes)
            stack.AddTail(&node);
        EXPECT_EQ(stack.GetCount(), 25);
        for (int i = 24; i >= 0; --i) {
            EXPECT_EQ(stack.GetTail(), &nodes[static_cast<std::size_t>(i)]);
            EXPECT_EQ(stack.RemoveTail(), &nodes[static_cast<std::size_t>(i)]);
        }
        EXPECT_TRUE(stack.IsEmpty());
        EXPECT_EQ(stack.RemoveTail(), nullptr);
    }
}

} // namespace
