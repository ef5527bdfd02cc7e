#include "core/PointBuffer.h"

#include <gtest/gtest.h>

TEST(PointBuffer, PointArraysGrowInWholeBlocksAndNeverShrink)
{
    CPointBuffer buffer;
    int n = 1024;
    TslPoint* initial = buffer.GetPoints(&n);
    EXPECT_EQ(buffer.GetPointsCapacity(), 1024);
    n = 1025;
    TslPoint* grown = buffer.GetPoints(&n);
    EXPECT_EQ(buffer.GetPointsCapacity(), 2048);
    n = 100;
    EXPECT_EQ(buffer.GetPoints(&n), grown);
    EXPECT_EQ(buffer.GetPointsCapacity(), 2048);
    (void)initial;
    // The second array keeps its own capacity.
    EXPECT_EQ(buffer.GetPoints2Capacity(), 1024);
    n = 3000;
    buffer.GetPoints2(&n);
    EXPECT_EQ(buffer.GetPoints2Capacity(), 3072);
    EXPECT_EQ(buffer.GetPointsCapacity(), 2048);
}

TEST(PointBuffer, CountArrayAlwaysGainsABlockPastTheRequest)
{
    CPointBuffer buffer;
    EXPECT_EQ(buffer.GetCountsCapacity(), 0);
    int* counts = buffer.GetCounts(1024);
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(buffer.GetCountsCapacity(), 2048);
    EXPECT_EQ(buffer.GetCounts(2048), counts);
    EXPECT_EQ(buffer.GetCountsCapacity(), 2048);
    buffer.GetCounts(2049);
    EXPECT_EQ(buffer.GetCountsCapacity(), 3072);
}

TEST(PointBuffer, TheSharedInstanceIsOne)
{
    EXPECT_EQ(GetPointBuffer(), GetPointBuffer());
}
