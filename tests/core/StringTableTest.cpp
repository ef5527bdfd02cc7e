#include "core/StringTable.h"

#include <gtest/gtest.h>

TEST(StringTable, UnknownIdsGiveAnEmptyText)
{
    EXPECT_EQ(GetTslString(1u), "");
    EXPECT_FALSE(HasTslString(1u));
    EXPECT_FALSE(HasTslString(0u));
}
