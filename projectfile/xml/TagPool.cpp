#include "projectfile/xml/TagPool.h"

#include "core/HugePages.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace {

constexpr std::size_t kAlignment = CTagPool::kAlignment;

// A slab starts with more references than it has room for objects: the
// thread handing out from it takes one for each object without touching the
// count, and gives back the rest when it moves on. What is left then is one
// per object not yet released.
constexpr std::size_t kReserved = CTagPool::kSlabSize / kAlignment + 1;

// A large tree's slabs come from regions of one huge page each, so that
// the system maps its memory in a few steps instead of one per 4 KiB page:
// faulting in fresh memory was most of the time of reading a large file.
// A region is counted like a slab: it starts with a reference for each of
// its slabs and goes when the last of them has.
constexpr std::size_t kRegionSize = kHugePageSize;
constexpr std::size_t kSlabsPerRegion = kRegionSize / CTagPool::kSlabSize;

struct Region {
    std::atomic<std::size_t> live { kSlabsPerRegion };
    char* base = nullptr;
};

// A slab starts at a multiple of its size, so that an object finds its slab
// from its own address.
struct Slab {
    // First, where CTagPool::Release finds it.
    std::atomic<std::size_t> live { kReserved };
    // The region the slab lies in; null for a slab of its own.
    Region* region = nullptr;
};

constexpr std::size_t kHeader = (sizeof(Slab) + kAlignment - 1) / kAlignment * kAlignment;

void DropRegion(Region* region, std::size_t references) noexcept
{
    if (region->live.fetch_sub(references, std::memory_order_acq_rel) == references) {
        DeleteHugePages(region->base);
        delete region;
    }
}

// The slab's last reference has gone.
void Free(Slab* slab) noexcept
{
    Region* const region = slab->region;
    slab->~Slab();
    if (region)
        DropRegion(region, 1);
    else
        ::operator delete(static_cast<void*>(slab), std::align_val_t(CTagPool::kSlabSize));
}

void Drop(Slab* slab, std::size_t references) noexcept
{
    if (slab->live.fetch_sub(references, std::memory_order_acq_rel) == references)
        Free(slab);
}

} // namespace

// The slab the thread hands out from (how far it is used is the pool's
// cursor); the region it takes slabs from while a large tree is being built.
struct CTagPool::Current {
    Slab* slab[kStreams] = {};
    int largeTrees = 0;
    Region* region = nullptr;
    std::size_t slabsTaken = 0;

    void Leave(Stream stream) noexcept;
    void LeaveRegion() noexcept
    {
        if (region)
            DropRegion(region, kSlabsPerRegion - slabsTaken);
        region = nullptr;
        slabsTaken = 0;
    }
    // Room for a new slab: from a region for a large tree, on its own
    // otherwise.
    void* NewSlabMemory()
    {
        if (largeTrees == 0)
            return ::operator new(CTagPool::kSlabSize, std::align_val_t(CTagPool::kSlabSize));
        if (!region || slabsTaken == kSlabsPerRegion) {
            auto fresh = std::make_unique<Region>();
            fresh->base = static_cast<char*>(NewHugePages(kRegionSize));
            LeaveRegion();
            region = fresh.release();
            slabsTaken = 0;
        }
        return region->base + slabsTaken++ * CTagPool::kSlabSize;
    }
    ~Current()
    {
        Leave(kVisited);
        Leave(kApart);
        LeaveRegion();
    }
};

thread_local CTagPool::Current CTagPool::t_current;
constinit thread_local CTagPool::Cursor CTagPool::t_cursor[kStreams] {};

void CTagPool::Current::Leave(Stream stream) noexcept
{
    CTagPool::Cursor& cursor = CTagPool::t_cursor[stream];
    if (slab[stream])
        Drop(slab[stream], kReserved - cursor.handedOut);
    slab[stream] = nullptr;
    cursor = {};
}

void* CTagPool::AllocateInNewSlab(Stream stream, std::size_t size)
{
    Current& current = t_current;
    Slab* fresh = new (current.NewSlabMemory()) Slab;
    fresh->region = current.largeTrees > 0 ? current.region : nullptr;
    current.Leave(stream);
    current.slab[stream] = fresh;
    Cursor& cursor = t_cursor[stream];
    cursor.next = reinterpret_cast<char*>(fresh) + kHeader + size;
    cursor.room = kSlabSize - kHeader - size;
    cursor.handedOut = 1;
    return reinterpret_cast<char*>(fresh) + kHeader;
}

void CTagPool::FreeSlab(std::atomic<std::size_t>* live) noexcept
{
    static_assert(offsetof(Slab, live) == 0);
    Free(reinterpret_cast<Slab*>(live));
}

CTagPool::LargeTree::LargeTree()
{
    ++t_current.largeTrees;
}

CTagPool::LargeTree::~LargeTree()
{
    Current& current = t_current;
    if (--current.largeTrees == 0) {
        // A slab of the region kept for the next object would hold the
        // whole region after the tree has gone: later nodes start afresh.
        for (Stream stream : { kVisited, kApart }) {
            if (current.slab[stream] && current.slab[stream]->region)
                current.Leave(stream);
        }
        current.LeaveRegion();
    }
}
