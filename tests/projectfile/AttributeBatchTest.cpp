#include "projectfile/AttributeBatch.h"

#include "projectfile/xml/TagList.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, std::string>> EntriesOf(const CTagList& node)
{
    std::vector<std::pair<std::string_view, std::string_view>> entries(static_cast<std::size_t>(node.GetAttributeCount()));
    node.GetAttributeEntries(entries.data(), static_cast<int>(entries.size()));
    return { entries.begin(), entries.end() };
}

// The same through the positions, which follow each bucket's chain.
std::vector<std::pair<std::string, std::string>> WalkOf(const CTagList& node)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (POSITION position = node.GetFirstAttributePosition(); position;) {
        const auto [name, value] = node.GetNextAttributeEntry(position);
        entries.emplace_back(name, value);
    }
    return entries;
}

// A node written through a batch holds what setting each attribute in turn
// gives, in the same order, whatever the batch's own room: more attributes
// than it holds at once, a text longer than its bytes, a name given twice
// and an attribute the node had before.
TEST(AttributeBatchTest, SetsWhatSettingEachInTurnSets)
{
    const std::string longText(700, 'x');
    const std::vector<std::string> names { "color", "width", "headpoint", "name", "a1", "a2", "a3", "a4", "a5",
        "a6", "a7", "a8", "a9", "b1", "b2", "b3", "b4", "b5", "b6", "width" };
    for (const bool before : { false, true }) {
        CTagList expected(CAttrString("side"));
        CTagList batched(CAttrString("side"));
        if (before) {
            expected.SetAttribute(CAttrString("type"), CAttrString("TSLSTROOM"));
            batched.SetAttribute(CAttrString("type"), CAttrString("TSLSTROOM"));
        }
        CAttributeBatch attributes(&batched);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[i];
            switch (i % 4) {
            case 0:
                expected.SetAttribute(CAttrString(name), CAttrString(static_cast<std::int32_t>(-2147483647 - 1)));
                attributes.AddInt(name, -2147483647 - 1);
                break;
            case 1:
                expected.SetAttribute(CAttrString(name), CAttrString("-12,2147483647"));
                attributes.AddPoint(name, { -12, 2147483647 });
                break;
            case 2:
                expected.SetAttribute(CAttrString(name), CAttrString(longText));
                attributes.Add(name, CAttrString(longText));
                break;
            default:
                expected.SetAttribute(CAttrString(name), CAttrString(""));
                attributes.Add(name, "");
                break;
            }
        }
        attributes.SetOnNode();
        EXPECT_EQ(EntriesOf(batched), EntriesOf(expected)) << "with an attribute before: " << before;
        EXPECT_EQ(WalkOf(batched), EntriesOf(expected)) << "with an attribute before: " << before;
    }
}

// A number's digits are written into the batch's own bytes while they
// last: numbers of every length, behind texts that leave from none to more
// than a number's room of those bytes, are the numbers' whole texts.
TEST(AttributeBatchTest, NumbersAtTheEndOfTheBatchesBytesAreWhole)
{
    const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (std::size_t filled = 470; filled <= 520; ++filled) {
        const std::string text(filled, 'x');
        CTagList expected(CAttrString("side"));
        CTagList batched(CAttrString("side"));
        CAttributeBatch attributes(&batched);
        attributes.Add("label", std::string_view(text));
        expected.SetAttribute(CAttrString("label"), CAttrString(text));
        attributes.AddInt("a", kMin);
        attributes.AddPoint("b", { kMin, kMax });
        attributes.AddInt("c", 7);
        attributes.AddPoint("d", { -5, 0 });
        attributes.AddInt("e", kMax);
        attributes.AddPoint("f", { kMin, kMin });
        attributes.SetOnNode();
        for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>> { { "a", "-2147483648" },
                 { "b", "-2147483648,2147483647" }, { "c", "7" }, { "d", "-5,0" }, { "e", "2147483647" },
                 { "f", "-2147483648,-2147483648" } })
            expected.SetAttribute(CAttrString(name), CAttrString(value));
        EXPECT_EQ(EntriesOf(batched), EntriesOf(expected)) << filled;
    }
}

} // namespace

namespace {

// A number's text is FromDouble's whichever numbers came before: the kept
// texts are told apart by every bit of the value and by the digits, and a
// number pushed out by others is made again.
TEST(AttributeBatchTest, NumbersWriteAsFromDoubleHasThem)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<double, int>> numbers { { 0.0, 6 }, { -0.0, 6 }, { 0.0, 9 }, { 0.0, 6 },
        { 90.0, 6 }, { 0.1, 6 }, { 0.1000000000000001, 6 }, { 2.5e-7, 6 }, { 1e300, 6 }, { -123.4567895, 6 },
        { kNaN, 6 }, { std::numeric_limits<double>::infinity(), 6 }, { 0.0, 6 }, { -0.0, 6 }, { 0.0, 9 },
        { 0.1, 6 }, { 7.5, 0 }, { 7.5, 1 }, { 7.5, 0 } };
    CTagList batched(CAttrString("side"));
    CTagList expected(CAttrString("side"));
    // The batch keeps the names until it sets them.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        names.push_back(std::string("n").append(std::to_string(i)));
    CAttributeBatch attributes(&batched);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string& name = names[i];
        attributes.AddDouble(name, numbers[i].first, numbers[i].second);
        expected.SetAttribute(CAttrString(name), CAttrString::FromDouble(numbers[i].first, numbers[i].second));
    }
    attributes.SetOnNode();
    EXPECT_EQ(EntriesOf(batched), EntriesOf(expected));
}

} // namespace

namespace {

// Names given as literals are checked and bucketed when the program is
// built: a node gets the same attributes in the same order as from setting
// each in turn, over every bucket, past the batch's room and with a name
// given twice; a name made at run time that a file cannot hold still marks
// the node, so that the writer refuses it.
TEST(AttributeBatchTest, LiteralNamesSetWhatSettingEachInTurnSets)
{
    const std::vector<std::pair<std::string, std::string>> expectedPairs { { "color", "1" }, { "width", "2" },
        { "linetype", "3" }, { "archeight", "4" }, { "headpoint", "5" }, { "tailpoint", "6" }, { "usedflag", "7" },
        { "visibleflag", "8" }, { "height", "9" }, { "thickness", "10" }, { "direction", "11" }, { "area", "12" },
        { "perimeter", "13" }, { "a", "14" }, { "b", "15" }, { "c", "16" }, { "width", "17" } };
    for (const char* extra : { "", "d", "bad name" }) {
        CTagList expected(CAttrString("wall"));
        for (const auto& [name, value] : expectedPairs)
            expected.SetAttribute(CAttrString(name), CAttrString(value));
        CTagList batched(CAttrString("wall"));
        CAttributeBatch attributes(&batched);
        attributes.AddInt("color", 1);
        attributes.AddInt("width", 2);
        attributes.Add("linetype", "3");
        attributes.AddDouble("archeight", 4.0, 0);
        attributes.Add("headpoint", std::string_view("5"));
        attributes.Add("tailpoint", CAttrString("6"));
        attributes.AddInt("usedflag", 7);
        attributes.AddInt("visibleflag", 8);
        attributes.AddInt("height", 9);
        attributes.AddInt("thickness", 10);
        attributes.AddInt("direction", 11);
        attributes.AddInt("area", 12);
        attributes.AddInt("perimeter", 13);
        attributes.AddInt("a", 14);
        attributes.AddInt("b", 15);
        attributes.AddInt("c", 16);
        attributes.AddInt("width", 17);
        const std::string extraName(extra);
        if (!extraName.empty()) {
            expected.SetAttribute(CAttrString(extraName), CAttrString("18"));
            attributes.AddInt(extraName, 18);
        }
        attributes.SetOnNode();
        EXPECT_EQ(EntriesOf(batched), EntriesOf(expected)) << extra;
        EXPECT_EQ(WalkOf(batched), EntriesOf(expected)) << extra;
        EXPECT_EQ(batched.HasStrictAttributeNames(), expected.HasStrictAttributeNames()) << extra;
        EXPECT_EQ(batched.HasStrictAttributeNames(), extraName != "bad name");
    }
    const std::string badName("bad name");
    CTagList lone(CAttrString("wall"));
    CAttributeBatch attributes(&lone);
    attributes.AddInt(badName, 1);
    attributes.SetOnNode();
    EXPECT_FALSE(lone.HasStrictAttributeNames());
}

} // namespace
