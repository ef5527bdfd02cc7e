#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

// Storage for objects of one small size (the tag nodes of the XML library),
// which a file brings by the million: slabs of many objects each, handed out
// in order to the thread that asks, each slab freed when the last of its
// objects is released, by whichever thread releases it. Every object stays
// owned on its own, as with the heap: release it once, in any order.
class CTagPool {
public:
    static constexpr std::size_t kSlabSize = std::size_t(64) << 10;

    // Room for one object of `size` bytes (at most kMaxObject, aligned for
    // any object of that size). Inline while the thread's slab has room, and
    // a release while its slab keeps other objects: a file brings a few
    // objects per tag, and the calls were a tenth of reading one.
    static void* Allocate(std::size_t size) { return AllocateIn(kVisited, size); }
    // The same for an object that a tree's teardown releases without
    // reading it (a node's attribute block): such objects lie in slabs of
    // their own, so that a teardown reads only the memory of what it visits.
    static void* AllocateApart(std::size_t size) { return AllocateIn(kApart, size); }
    static void Release(void* object) noexcept
    {
        if (!object)
            return;
        // A slab starts at a multiple of its size with its count of
        // references.
        auto* const live = reinterpret_cast<std::atomic<std::size_t>*>(
            reinterpret_cast<std::uintptr_t>(object) & ~(std::uintptr_t(kSlabSize) - 1));
        if (live->fetch_sub(1, std::memory_order_acq_rel) == 1)
            FreeSlab(live);
    }
    static constexpr std::size_t kMaxObject = 256;


    // For a class's own operator new and delete: from a slab up to
    // kMaxObject bytes, from the heap past it; released by the same size.
    static void* New(std::size_t size) { return size <= kMaxObject ? Allocate(size) : ::operator new(size); }
    static void Delete(void* object, std::size_t size) noexcept
    {
        if (size <= kMaxObject)
            Release(object);
        else
            ::operator delete(object);
    }

    // The objects are nodes, lists and tables of words; none needs more.
    static constexpr std::size_t kAlignment = alignof(void*);

private:
    // Where the thread hands out from: the next object's place in its slab,
    // the bytes left there (0 without a slab) and the objects handed out
    // from it so far.
    struct Cursor {
        char* next = nullptr;
        std::size_t room = 0;
        std::size_t handedOut = 0;
    };
    // The two kinds of object, each handed out from a slab of its own.
    enum Stream { kVisited, kApart, kStreams };
    static constinit thread_local Cursor t_cursor[kStreams];
    static void* AllocateIn(Stream stream, std::size_t size)
    {
        size = (size + kAlignment - 1) / kAlignment * kAlignment;
        Cursor& cursor = t_cursor[stream];
        // size > room, and size 0 without a slab (room 0) too.
        if (size - 1 >= cursor.room)
            return AllocateInNewSlab(stream, size);
        void* const object = cursor.next;
        cursor.next += size;
        cursor.room -= size;
        ++cursor.handedOut;
        return object;
    }
    // The thread's slabs (see TagPool.cpp).
    struct Current;
    static thread_local Current t_current;

    static void* AllocateInNewSlab(Stream stream, std::size_t size);
    static void FreeSlab(std::atomic<std::size_t>* slab) noexcept;
};
