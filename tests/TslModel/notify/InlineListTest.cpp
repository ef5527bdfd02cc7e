#include "TslModel/notify/InlineList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Values(const CInlineList<int, 2>& list)
{
    return std::vector<int>(list.begin(), list.end());
}

// The list must read as a vector would through the move to the heap and
// back down below its own room: pushes and erases at either end and inside.
TEST(InlineListTest, KeepsTheOrderOfAVectorAcrossItsOwnRoom)
{
    struct Step {
        int push; // -1: erase at
        std::size_t at;
    };
    const std::vector<Step> steps { { 1, 0 }, { 2, 0 }, { -1, 0 }, { 3, 0 }, { 4, 0 }, { 5, 0 }, { -1, 1 },
        { -1, 2 }, { -1, 0 }, { 6, 0 }, { -1, 0 }, { -1, 0 }, { 7, 0 }, { 8, 0 }, { 9, 0 }, { -1, 2 } };
    CInlineList<int, 2> list;
    std::vector<int> expected;
    for (const Step& step : steps) {
        if (step.push >= 0) {
            list.push_back(step.push);
            expected.push_back(step.push);
        } else {
            list.erase(step.at);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(step.at));
        }
        ASSERT_EQ(Values(list), expected);
        ASSERT_EQ(list.size(), expected.size());
        ASSERT_EQ(list.empty(), expected.empty());
    }
}

TEST(InlineListTest, CopiesHoldTheirOwnValues)
{
    for (int count : { 1, 2, 3, 5 }) {
        CInlineList<int, 2> list;
        for (int i = 0; i < count; ++i)
            list.push_back(i);
        CInlineList<int, 2> copy = list;
        list[0] = 100;
        list.push_back(7);
        EXPECT_EQ(copy[0], 0) << count;
        EXPECT_EQ(copy.size(), static_cast<std::size_t>(count));
    }
}

} // namespace
