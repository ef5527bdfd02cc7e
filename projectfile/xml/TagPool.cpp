#include "projectfile/xml/TagPool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

namespace {

constexpr std::size_t kAlignment = CTagPool::kAlignment;

// A slab starts with more references than it has room for objects: the
// thread handing out from it takes one for each object without touching the
// count, and gives back the rest when it moves on. What is left then is one
// per object not yet released.
constexpr std::size_t kReserved = CTagPool::kSlabSize / kAlignment + 1;

// A slab starts at a multiple of its size, so that an object finds its slab
// from its own address.
struct Slab {
    // First, where CTagPool::Release finds it.
    std::atomic<std::size_t> live { kReserved };
};

constexpr std::size_t kHeader = (sizeof(Slab) + kAlignment - 1) / kAlignment * kAlignment;

// The slab's last reference has gone.
void Free(Slab* slab) noexcept
{
    slab->~Slab();
    ::operator delete(static_cast<void*>(slab), std::align_val_t(CTagPool::kSlabSize));
}

void Drop(Slab* slab, std::size_t references) noexcept
{
    if (slab->live.fetch_sub(references, std::memory_order_acq_rel) == references)
        Free(slab);
}

} // namespace

// The slab the thread hands out from, for each stream (how far it is used
// is the pool's cursor).
struct CTagPool::Current {
    Slab* slab[kStreams] = {};

    void Leave(Stream stream) noexcept;
    ~Current()
    {
        Leave(kVisited);
        Leave(kApart);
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
    Slab* fresh = new (::operator new(kSlabSize, std::align_val_t(kSlabSize))) Slab;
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
