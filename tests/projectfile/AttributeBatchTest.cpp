#include "projectfile/AttributeBatch.h"

#include "projectfile/xml/TagList.h"

#include <gtest/gtest.h>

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
    }
}

} // namespace
