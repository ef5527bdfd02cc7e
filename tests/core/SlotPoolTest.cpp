#include "core/SlotPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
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

// Enough slots for the two small chunks and two whole ones.
constexpr int kManySlots = 1152 + 2 * 16000;

std::vector<void*> TakeMany(CSlotPool& pool, int count)
{
    std::vector<void*> slots;
    for (int i = 0; i < count; ++i) {
        slots.push_back(pool.Take());
        if (slots.back() == nullptr)
            break;
        std::memset(slots.back(), 0xA5, pool.GetSlotSize());
    }
    return slots;
}

// A plan closed gives its memory back: once every slot is free, the pool
// keeps only its first chunk and cuts from it again, and a pool that never
// grew past it keeps its freed slots.
TEST(SlotPoolTest, APoolWhoseEverySlotIsFreeKeepsOnlyItsFirstChunk)
{
    if (CSlotPool::kSlotsOnHeap)
        GTEST_SKIP() << "every slot is a heap block of its own under AddressSanitizer";
    CSlotPool pool(120);
    std::vector<void*> slots = TakeMany(pool, kManySlots);
    ASSERT_EQ(slots.size(), std::size_t { kManySlots });
    ASSERT_GE(pool.GetChunkCount(), 4u);
    for (std::size_t i = 0; i + 1 < slots.size(); ++i)
        pool.Give(slots[i]);
    EXPECT_GE(pool.GetChunkCount(), 4u) << "a slot is still in use";
    pool.Give(slots.back());
    EXPECT_EQ(pool.GetChunkCount(), 1u);

    std::vector<void*> again = TakeMany(pool, kManySlots);
    ASSERT_EQ(again.size(), std::size_t { kManySlots });
    EXPECT_EQ(again.front(), slots.front()) << "the first chunk is cut again from its start";
    EXPECT_EQ(std::set<void*>(again.begin(), again.end()).size(), again.size());
    for (void* slot : again)
        pool.Give(slot);
    EXPECT_EQ(pool.GetChunkCount(), 1u);
}

// A slot freed on another thread goes back to the pool that cut it: the
// freeing thread's pool never hands it out, and the cutting pool, once it
// has it back with every other, gives its chunks back.
TEST(SlotPoolTest, ASlotFreedOnAnotherThreadGoesBackToItsPool)
{
    if (CSlotPool::kSlotsOnHeap)
        GTEST_SKIP() << "every slot is a heap block of its own under AddressSanitizer";
    CSlotPool cutting(64);
    CSlotPool freeing(64);
    std::vector<void*> slots = TakeMany(cutting, kManySlots);
    ASSERT_EQ(slots.size(), std::size_t { kManySlots });
    void* kept = slots.back();
    slots.pop_back();
    std::thread([&freeing, &slots] {
        for (void* slot : slots)
            freeing.Give(slot);
    }).join();
    const std::set<void*> freed(slots.begin(), slots.end());
    for (int i = 0; i < 300; ++i) {
        void* slot = freeing.Take();
        EXPECT_EQ(freed.count(slot), 0u) << "slot " << i;
        freeing.Give(slot);
    }

    void* taken = cutting.Take();
    EXPECT_EQ(freed.count(taken), 1u) << "the slots freed elsewhere are taken first";
    const std::size_t chunks = cutting.GetChunkCount();
    cutting.Give(taken);
    EXPECT_EQ(cutting.GetChunkCount(), chunks) << "a slot is still in use";
    cutting.Give(kept);
    EXPECT_EQ(cutting.GetChunkCount(), 1u);
}

} // namespace
