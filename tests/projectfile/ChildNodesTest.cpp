#include "projectfile/ChildNodes.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Children whose names differ from one another only at one end, by one
// byte of length, or not at all, at each length the byte comparison treats
// apart (under 4, 4 to 7, 8 to 16, over 16 bytes).
constexpr const char* kDocument = "<n>"
                                  "<ab/><ac/><bb/><abc/>"
                                  "<side/><sida/><aide/><sides/><sid/><side/>"
                                  "<floorborder/><floorbordes/><gloorborder/><floorborde/>"
                                  "<line_item_total_price/><line_item_total_pricf/><mine_item_total_price/>"
                                  "</n>";

struct NamedCase {
    const char* label;
    const char* name;
    // The matching children's places among the root's children.
    std::vector<int> places;
};

const NamedCase kNamedCases[] = {
    { "Short", "ab", { 0 } },
    { "ShortOfThree", "abc", { 3 } },
    { "FourBytesTwice", "side", { 4, 9 } },
    { "FourBytesLastDiffers", "sida", { 5 } },
    { "FiveBytes", "sides", { 7 } },
    { "ElevenBytes", "floorborder", { 10 } },
    { "TenBytes", "floorborde", { 13 } },
    { "OverSixteenBytes", "line_item_total_price", { 14 } },
    { "OverSixteenBytesLastDiffers", "line_item_total_pricf", { 15 } },
    { "NoneOfTheName", "sidex", {} },
};

class ChildNodesNamed : public testing::TestWithParam<NamedCase> { };

std::vector<int> Places(const CTagList* root, const std::vector<const CTagList*>& found)
{
    std::vector<const CTagList*> all;
    for (POSITION position = root->GetChildList()->GetHeadPosition(); position;)
        all.push_back(root->GetChildList()->GetNext(position));
    std::vector<int> places;
    for (const CTagList* node : found) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == node)
                places.push_back(static_cast<int>(i));
        }
    }
    return places;
}

TEST_P(ChildNodesNamed, FindsExactlyTheChildrenOfTheName)
{
    CXMLFormatList document;
    CXMLReader::ReadText(kDocument, document);
    const CTagList* root = document.FindByName("n");
    ASSERT_NE(root, nullptr);
    // A name given as a text and one given as the program writes it agree.
    const std::string name = GetParam().name;
    EXPECT_EQ(Places(root, ChildrenNamed(root, CAttrString(name))), GetParam().places);
    EXPECT_EQ(Places(root, ChildrenNamedText(root, name)), GetParam().places);
}

INSTANTIATE_TEST_SUITE_P(ChildNodes, ChildNodesNamed, testing::ValuesIn(kNamedCases),
    [](const testing::TestParamInfo<NamedCase>& info) { return std::string(info.param.label); });

TEST(ChildNodes, AnEmptyNameGivesEveryChildAndANullNodeNone)
{
    CXMLFormatList document;
    CXMLReader::ReadText(kDocument, document);
    const CTagList* root = document.FindByName("n");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ChildrenNamed(root, CAttrString()).size(), 17u);
    EXPECT_EQ(ChildrenNamed(root, "ab").size(), 1u);
    EXPECT_TRUE(ChildrenNamed(nullptr, "side").empty());
    // A node without children has no list to walk.
    EXPECT_TRUE(ChildrenNamed(root->FindChild("ab"), "x").empty());
}

} // namespace
