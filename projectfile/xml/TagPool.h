#pragma once

#include <cstddef>

// Storage for objects of one small size (the tag nodes of the XML library),
// which a file brings by the million: slabs of many objects each, handed out
// in order to the thread that asks, each slab freed when the last of its
// objects is released, by whichever thread releases it. Every object stays
// owned on its own, as with the heap: release it once, in any order.
class CTagPool {
public:
    static constexpr std::size_t kSlabSize = std::size_t(64) << 10;

    // Room for one object of `size` bytes (at most kMaxObject, aligned for
    // any object of that size).
    static void* Allocate(std::size_t size);
    static void Release(void* object) noexcept;
    static constexpr std::size_t kMaxObject = 256;

    // For a class's own operator new and delete: from a slab up to
    // kMaxObject bytes, from the heap past it; released by the same size.
    static void* New(std::size_t size);
    static void Delete(void* object, std::size_t size) noexcept;

    // Memory in whole huge pages (2 MiB each, the size rounded up), which
    // the system is asked to map as such, in a few steps instead of one per
    // 4 KiB page; only a hint: without huge pages it is mapped as usual.
    static constexpr std::size_t kHugePage = std::size_t(2) << 20;
    static void* NewHugePages(std::size_t size);
    static void DeleteHugePages(void* memory) noexcept;

    // While one lives, the thread's slabs come from regions of one huge
    // page (2 MiB) each: for a tree that is known to be large, whose memory
    // is then mapped in a few steps. Objects are owned and released as
    // always; a region goes when its last slab does.
    class LargeTree {
    public:
        LargeTree();
        ~LargeTree();
        LargeTree(const LargeTree&) = delete;
        LargeTree& operator=(const LargeTree&) = delete;
    };
};
