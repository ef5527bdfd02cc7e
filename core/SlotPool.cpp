#include "core/SlotPool.h"

#include "core/HugePages.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
// A chunk's slots start on a cache line, so that an object whose size is a
// whole number of lines spans no more lines than it must: what a walk reads
// of it first then shares one line.
constexpr std::size_t kLineSize = 64;
// A small plan's objects fit in the first two chunks, on ordinary pages: no
// huge page is given to a plan of a few rooms. Large slots are fewer.
constexpr std::size_t kFirstCount = 128;
constexpr std::size_t kFirstBytes = std::size_t { 64 } << 10;
constexpr std::size_t kSecondCount = 1024;
constexpr std::size_t kSecondBytes = std::size_t { 512 } << 10;

std::size_t RoundedUp(std::size_t size, std::size_t step)
{
    return (size + step - 1) / step * step;
}

// `bytes` of fresh memory starting on a chunk boundary, null when the system
// has none: twice a chunk is mapped and all but the aligned part given back.
void* MapAligned(std::size_t bytes) noexcept
{
    const std::size_t window = 2 * CSlotPool::kChunkSize;
    void* mapped = ::mmap(nullptr, window, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = RoundedUp(base, CSlotPool::kChunkSize);
    const std::uintptr_t end = start + bytes;
    if (start > base)
        ::munmap(mapped, start - base);
    if (base + window > end)
        ::munmap(reinterpret_cast<void*>(end), base + window - end);
    return reinterpret_cast<void*>(start);
}

} // namespace

// A chunk's header, then its slots.
struct alignas(kLineSize) CSlotPool::CChunk {
    CSlotPool* owner;
    CChunk* previous;
    std::size_t mapped;
};

CSlotPool::CChunk* CSlotPool::ChunkOf(void* slot) noexcept
{
    return reinterpret_cast<CChunk*>(reinterpret_cast<std::uintptr_t>(slot) & ~(kChunkSize - 1));
}

void CSlotPool::Unmap(CChunk* chunk) noexcept
{
    ::munmap(chunk, chunk->mapped);
}

CSlotPool::CSlotPool(std::size_t size)
    : m_slotSize(
        std::min(RoundedUp(std::max(size, sizeof(CFreeSlot)), kAlignment), kChunkSize - sizeof(CChunk)))
{
}

CSlotPool::~CSlotPool()
{
    while (m_chunks != nullptr) {
        CChunk* previous = m_chunks->previous;
        Unmap(m_chunks);
        m_chunks = previous;
    }
}

std::size_t CSlotPool::CountOfChunk(std::size_t index) const noexcept
{
    const std::size_t whole = (kChunkSize - sizeof(CChunk)) / m_slotSize;
    if (index == 0)
        return std::min(whole, std::clamp<std::size_t>(kFirstBytes / m_slotSize, 1, kFirstCount));
    if (index == 1)
        return std::min(whole, std::clamp<std::size_t>(kSecondBytes / m_slotSize, 1, kSecondCount));
    return whole;
}

bool CSlotPool::Grow() noexcept
{
    const std::size_t whole = (kChunkSize - sizeof(CChunk)) / m_slotSize;
    const std::size_t count = CountOfChunk(m_chunkCount);
    const bool isWhole = count == whole;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t bytes = isWhole ? kChunkSize : RoundedUp(sizeof(CChunk) + count * m_slotSize, page);
    void* memory = MapAligned(bytes);
    if (memory == nullptr)
        return false;
    if (isWhole)
        AdviseHugePages(memory, bytes);
    auto* chunk = new (memory) CChunk { this, m_chunks, bytes };
    m_chunks = chunk;
    ++m_chunkCount;
    m_fresh = reinterpret_cast<unsigned char*>(chunk + 1);
    m_freshEnd = m_fresh + count * m_slotSize;
    return true;
}

void CSlotPool::TakeBackFreedElsewhere() noexcept
{
    CFreeSlot* slot = m_freedElsewhere.exchange(nullptr, std::memory_order_acquire);
    while (slot != nullptr) {
        CFreeSlot* next = slot->next;
        slot->next = m_free;
        m_free = slot;
        --m_live;
        slot = next;
    }
}

void CSlotPool::GiveBackLaterChunks() noexcept
{
    CChunk* first = m_chunks;
    while (first->previous != nullptr) {
        CChunk* previous = first->previous;
        Unmap(first);
        first = previous;
    }
    m_chunks = first;
    m_chunkCount = 1;
    m_free = nullptr;
    m_fresh = reinterpret_cast<unsigned char*>(first + 1);
    m_freshEnd = m_fresh + CountOfChunk(0) * m_slotSize;
}

void* CSlotPool::Take() noexcept
{
    if (kSlotsOnHeap)
        return ::operator new(m_slotSize, std::nothrow);
    if (m_free == nullptr && m_freedElsewhere.load(std::memory_order_relaxed) != nullptr)
        TakeBackFreedElsewhere();
    void* slot = m_free;
    if (slot != nullptr) {
        m_free = m_free->next;
    } else {
        if (m_fresh == m_freshEnd && !Grow())
            return nullptr;
        slot = m_fresh;
        m_fresh += m_slotSize;
    }
    ++m_live;
    return slot;
}

void CSlotPool::Give(void* slot) noexcept
{
    if (slot == nullptr)
        return;
    if (kSlotsOnHeap) {
        ::operator delete(slot);
        return;
    }
    CSlotPool* owner = ChunkOf(slot)->owner;
    if (owner != this) {
        owner->PushFreedElsewhere(slot);
        return;
    }
    m_free = new (slot) CFreeSlot { m_free };
    if (--m_live == 0 && m_chunkCount > 1)
        GiveBackLaterChunks();
}

void CSlotPool::GiveToItsPool(void* slot) noexcept
{
    if (slot == nullptr)
        return;
    if (kSlotsOnHeap)
        ::operator delete(slot);
    else
        ChunkOf(slot)->owner->PushFreedElsewhere(slot);
}

void CSlotPool::PushFreedElsewhere(void* slot) noexcept
{
    auto* freed = new (slot) CFreeSlot { m_freedElsewhere.load(std::memory_order_relaxed) };
    while (!m_freedElsewhere.compare_exchange_weak(
        freed->next, freed, std::memory_order_release, std::memory_order_relaxed)) { }
}
