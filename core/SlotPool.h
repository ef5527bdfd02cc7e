#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define TSL_SLOTS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TSL_SLOTS_ON_HEAP 1
#endif
#endif
#ifndef TSL_SLOTS_ON_HEAP
#define TSL_SLOTS_ON_HEAP 0
#endif

// Storage for many objects of one size that are made and freed one at a
// time: a slot is taken from the last freed ones or cut from the current
// block, where the heap, in a process that has freed little, carves every
// block anew. Blocks are kept until the pool goes; a freed slot is the next
// one taken. A pool has no lock: its users keep one a thread, and where a
// slot may be freed on another thread than the one whose pool cut it, no
// pool is ever destroyed (a thread that ends leaves its pool behind). Under
// AddressSanitizer every slot is a heap block of its own, so that uses after
// free and leaks are still found.
class CSlotPool {
public:
    static constexpr bool kSlotsOnHeap = TSL_SLOTS_ON_HEAP != 0;

    // Slots of `size` bytes (at least a pointer's), aligned as the heap's
    // blocks are; every block's first slot starts a 64-byte cache line.
    explicit CSlotPool(std::size_t size);
    CSlotPool(const CSlotPool&) = delete;
    CSlotPool& operator=(const CSlotPool&) = delete;
    // Frees every block: no slot may be in use any more.
    ~CSlotPool();

    // This thread's pool of slots of `Size` bytes, made on first use and
    // never destroyed: a slot may be freed on another thread than the one
    // whose pool cut it (that thread's pool then takes it), and a slot freed
    // while the program ends, after every static object, still has a pool.
    // Under AddressSanitizer, where a pool holds nothing, one serves every
    // thread, so that a thread that ends leaves none behind.
    template <std::size_t Size> static CSlotPool& OfThisThread()
    {
        if constexpr (kSlotsOnHeap) {
            static CSlotPool* const shared = new CSlotPool(Size);
            return *shared;
        } else {
            static thread_local CSlotPool* mine = nullptr;
            if (mine == nullptr)
                mine = new CSlotPool(Size);
            return *mine;
        }
    }

    std::size_t GetSlotSize() const { return m_slotSize; }
    // Null when no storage can be had.
    void* Take() noexcept;
    // A slot this pool gave; null is ignored.
    void Give(void* slot) noexcept;

private:
    struct CFreeSlot {
        CFreeSlot* next;
    };
    struct CBlock;

    bool Grow() noexcept;

    std::size_t m_slotSize;
    CBlock* m_blocks = nullptr;
    std::size_t m_lastCount = 0;
    unsigned char* m_fresh = nullptr;
    unsigned char* m_freshEnd = nullptr;
    CFreeSlot* m_free = nullptr;
};
