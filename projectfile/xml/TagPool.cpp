#include "projectfile/xml/TagPool.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace {

// The objects are nodes, lists and tables of words; none needs more.
constexpr std::size_t kAlignment = alignof(void*);

// A slab starts at a multiple of its size, so that an object finds its slab
// from its own address.
struct Slab {
    // Objects handed out and not yet released, plus one while a thread still
    // hands out from this slab.
    std::atomic<std::size_t> live { 1 };
};

constexpr std::size_t kHeader = (sizeof(Slab) + kAlignment - 1) / kAlignment * kAlignment;

void Drop(Slab* slab) noexcept
{
    if (slab->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        slab->~Slab();
        ::operator delete(static_cast<void*>(slab), std::align_val_t(CTagPool::kSlabSize));
    }
}

// The slab the thread hands out from and how far it is used.
struct Current {
    Slab* slab = nullptr;
    std::size_t used = 0;
    ~Current()
    {
        if (slab)
            Drop(slab);
    }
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
        if (current.slab)
            Drop(current.slab);
        current.slab = fresh;
        current.used = kHeader;
    }
    current.slab->live.fetch_add(1, std::memory_order_relaxed);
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
