#include "projectfile/xml/TagPool.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace {

// The objects are nodes, lists and tables of words; none needs more.
constexpr std::size_t kAlignment = alignof(void*);

// A slab starts with more references than it has room for objects: the
// thread handing out from it takes one for each object without touching the
// count, and gives back the rest when it moves on. What is left then is one
// per object not yet released.
constexpr std::size_t kReserved = CTagPool::kSlabSize / kAlignment + 1;

// A slab starts at a multiple of its size, so that an object finds its slab
// from its own address.
struct Slab {
    std::atomic<std::size_t> live { kReserved };
};

constexpr std::size_t kHeader = (sizeof(Slab) + kAlignment - 1) / kAlignment * kAlignment;

void Drop(Slab* slab, std::size_t references = 1) noexcept
{
    if (slab->live.fetch_sub(references, std::memory_order_acq_rel) == references) {
        slab->~Slab();
        ::operator delete(static_cast<void*>(slab), std::align_val_t(CTagPool::kSlabSize));
    }
}

// The slab the thread hands out from and how far it is used.
struct Current {
    Slab* slab = nullptr;
    std::size_t used = 0;
    std::size_t handedOut = 0;
    void Leave() noexcept
    {
        if (slab)
            Drop(slab, kReserved - handedOut);
        slab = nullptr;
        handedOut = 0;
    }
    ~Current() { Leave(); }
};

thread_local Current t_current;

} // namespace

void* CTagPool::Allocate(std::size_t size)
{
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    Current& current = t_current;
    if (!current.slab || current.used + size > kSlabSize) {
        void* memory = ::operator new(kSlabSize, std::align_val_t(kSlabSize));
        Slab* fresh = new (memory) Slab;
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
