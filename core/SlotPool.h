#pragma once

#include "core/HugePages.h"

#include <atomic>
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
// chunk, where the heap, in a process that has freed little, carves every
// block anew. A freed slot is the next one taken. Each chunk starts on a
// 2 MiB boundary and says which pool cut it, so that a slot freed on another
// thread goes back to that pool, not to the one of the thread that frees it.
// A pool's first two chunks are small, on ordinary pages (a small plan's
// sides fit in them); every later one is a whole 2 MiB chunk on a huge page,
// one page fault instead of 512. When every slot a pool cut is free again,
// the pool gives back every chunk but its first, so that a large plan closed
// leaves no memory behind and the next one opened starts in fresh memory as
// the first did. A pool has no lock: its users keep one a thread, and no
// pool is ever destroyed while another thread may free its slots (a thread
// that ends leaves its pool behind). Under AddressSanitizer every slot is a
// heap block of its own, so that uses after free and leaks are still found.
class CSlotPool {
public:
    static constexpr bool kSlotsOnHeap = TSL_SLOTS_ON_HEAP != 0;
    static constexpr std::size_t kChunkSize = kHugePageSize;

    // Slots of `size` bytes (at least a pointer's, at most what a chunk
    // holds), aligned as the heap's blocks are; every chunk's first slot
    // starts a 64-byte cache line.
    explicit CSlotPool(std::size_t size);
    CSlotPool(const CSlotPool&) = delete;
    CSlotPool& operator=(const CSlotPool&) = delete;
    // Frees every chunk: no slot may be in use any more.
    ~CSlotPool();

    // This thread's pool of slots of `Size` bytes, made on first use and
    // never destroyed: a slot may be freed on another thread than the one
    // whose pool cut it, and a slot freed while the program ends, after
    // every static object, still has a pool. Under AddressSanitizer, where a
    // pool holds nothing, one serves every thread, so that a thread that
    // ends leaves none behind.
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
    // The chunks the pool holds now (none under AddressSanitizer).
    std::size_t GetChunkCount() const { return m_chunkCount; }
    // Null when no storage can be had.
    void* Take() noexcept;
    // A slot taken from this pool, or from another pool of the same size
    // (that pool then takes it back); null is ignored.
    void Give(void* slot) noexcept;
    // The same on a thread that has no pool of that size: the slot goes
    // back to the pool that cut it, which takes it when it next needs one.
    static void GiveToItsPool(void* slot) noexcept;

private:
    struct CFreeSlot {
        CFreeSlot* next;
    };
    struct CChunk;

    static CChunk* ChunkOf(void* slot) noexcept;
    static void Unmap(CChunk* chunk) noexcept;
    std::size_t CountOfChunk(std::size_t index) const noexcept;
    bool Grow() noexcept;
    void PushFreedElsewhere(void* slot) noexcept;
    void TakeBackFreedElsewhere() noexcept;
    void GiveBackLaterChunks() noexcept;

    std::size_t m_slotSize;
    CChunk* m_chunks = nullptr;
    std::size_t m_chunkCount = 0;
    // Slots cut from this pool's chunks and not given back to it yet.
    std::size_t m_live = 0;
    unsigned char* m_fresh = nullptr;
    unsigned char* m_freshEnd = nullptr;
    CFreeSlot* m_free = nullptr;
    // Slots freed on other threads, pushed there and taken back here.
    std::atomic<CFreeSlot*> m_freedElsewhere { nullptr };
};
