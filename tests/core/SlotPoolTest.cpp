#include "core/SlotPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Slots of odd sizes taken across many blocks, some given back and taken
// again: each holds its own bytes, whole, and is aligned as the heap's are;
// slots of whole cache lines (a line shape's) each start one.
TEST(SlotPoolTest, SlotsTakenAcrossBlocksNeverOverlap)
{
    for (std::size_t size : { std::size_t { 1 }, std::size_t { 13 }, std::size_t { 200 }, std::size_t { 192 } }) {
        SCOPED_TRACE(size);
        CSlotPool pool(size);
        ASSERT_GE(pool.GetSlotSize(), std::max(size, sizeof(void*)));
        std::vector<unsigned char*> slots;
        for (int i = 0; i < 9000; ++i) {
            slots.push_back(static_cast<unsigned char*>(pool.Take()));
            ASSERT_NE(slots.back(), nullptr);
            if (i % 3 == 2) {
                pool.Give(slots[static_cast<std::size_t>(i) - 1]);
                slots[static_cast<std::size_t>(i) - 1] = static_cast<unsigned char*>(pool.Take());
            }
        }
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slots[i]) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
            if (!CSlotPool::kSlotsOnHeap && pool.GetSlotSize() % 64 == 0) {
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slots[i]) % 64, 0u) << "slot " << i;
            }
            std::memset(slots[i], static_cast<int>(i % 251), pool.GetSlotSize());
        }
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const unsigned char* slot = slots[i];
            ASSERT_TRUE(std::all_of(slot, slot + pool.GetSlotSize(), [i](unsigned char b) { return b == i % 251; }))
                << "slot " << i;
        }
        for (unsigned char* slot : slots)
            pool.Give(slot);
    }
}

TEST(SlotPoolTest, AFreedSlotIsTheNextTakenAndNullIsIgnored)
{
    if (CSlotPool::kSlotsOnHeap)
        GTEST_SKIP() << "every slot is a heap block of its own under AddressSanitizer";
    CSlotPool pool(48);
    void* first = pool.Take();
    void* second = pool.Take();
    pool.Give(nullptr);
    pool.Give(first);
    pool.Give(second);
    EXPECT_EQ(pool.Take(), second);
    EXPECT_EQ(pool.Take(), first);
    void* fresh = pool.Take();
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);
}

} // namespace
