#include "projectfile/xml/TagPool.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <sys/mman.h>

namespace {

// The objects are nodes, lists and tables of words; none needs more.
constexpr std::size_t kAlignment = alignof(void*);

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
constexpr std::size_t kRegionSize = CTagPool::kHugePage;
constexpr std::size_t kSlabsPerRegion = kRegionSize / CTagPool::kSlabSize;

struct Region {
    std::atomic<std::size_t> live { kSlabsPerRegion };
    char* base = nullptr;
};

// A slab starts at a multiple of its size, so that an object finds its slab
// from its own address.
struct Slab {
    std::atomic<std::size_t> live { kReserved };
    // The region the slab lies in; null for a slab of its own.
    Region* region = nullptr;
};

constexpr std::size_t kHeader = (sizeof(Slab) + kAlignment - 1) / kAlignment * kAlignment;

void DropRegion(Region* region, std::size_t references) noexcept
{
    if (region->live.fetch_sub(references, std::memory_order_acq_rel) == references) {
        CTagPool::DeleteHugePages(region->base);
        delete region;
    }
}

void Drop(Slab* slab, std::size_t references = 1) noexcept
{
    if (slab->live.fetch_sub(references, std::memory_order_acq_rel) == references) {
        Region* const region = slab->region;
        slab->~Slab();
        if (region)
            DropRegion(region, 1);
        else
            ::operator delete(static_cast<void*>(slab), std::align_val_t(CTagPool::kSlabSize));
    }
}

// The slab the thread hands out from and how far it is used; the region it
// takes slabs from while a large tree is being built.
struct Current {
    Slab* slab = nullptr;
    std::size_t used = 0;
    std::size_t handedOut = 0;
    int largeTrees = 0;
    Region* region = nullptr;
    std::size_t slabsTaken = 0;

    void Leave() noexcept
    {
        if (slab)
            Drop(slab, kReserved - handedOut);
        slab = nullptr;
        handedOut = 0;
    }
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
            fresh->base = static_cast<char*>(CTagPool::NewHugePages(kRegionSize));
            LeaveRegion();
            region = fresh.release();
            slabsTaken = 0;
        }
        return region->base + slabsTaken++ * CTagPool::kSlabSize;
    }
    ~Current()
    {
        Leave();
        LeaveRegion();
    }
};

thread_local Current t_current;

} // namespace

void* CTagPool::Allocate(std::size_t size)
{
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    Current& current = t_current;
    if (!current.slab || current.used + size > kSlabSize) {
        Slab* fresh = new (current.NewSlabMemory()) Slab;
        fresh->region = current.largeTrees > 0 ? current.region : nullptr;
        current.Leave();
        current.slab = fresh;
        current.used = kHeader;
    }
    ++current.handedOut;
    void* object = reinterpret_cast<char*>(current.slab) + current.used;
    current.used += size;
    return object;
}

void CTagPool::Release(void* object) noexcept
{
    if (!object)
        return;
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    Drop(reinterpret_cast<Slab*>(address & ~(std::uintptr_t(kSlabSize) - 1)));
}

void* CTagPool::New(std::size_t size)
{
    return size <= kMaxObject ? Allocate(size) : ::operator new(size);
}

void CTagPool::Delete(void* object, std::size_t size) noexcept
{
    if (size <= kMaxObject)
        Release(object);
    else
        ::operator delete(object);
}

void* CTagPool::NewHugePages(std::size_t size)
{
    const std::size_t room = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = ::operator new(room, std::align_val_t(kHugePage));
#ifdef MADV_HUGEPAGE
    ::madvise(memory, room, MADV_HUGEPAGE);
#endif
    return memory;
}

void CTagPool::DeleteHugePages(void* memory) noexcept
{
    ::operator delete(memory, std::align_val_t(kHugePage));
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
        if (current.slab && current.slab->region)
            current.Leave();
        current.LeaveRegion();
    }
}
