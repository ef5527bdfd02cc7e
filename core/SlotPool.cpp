#include "core/SlotPool.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
// A block's slots start on a cache line, so that an object whose size is a
// whole number of lines spans no more lines than it must: what a walk reads
// of it first then shares one line.
constexpr std::size_t kLineSize = 64;
// A small plan's sides fit in the first block; a large plan's blocks grow
// to a few hundred kilobytes.
constexpr std::size_t kFirstCount = 128;
constexpr std::size_t kMaxCount = 4096;

std::size_t RoundedUp(std::size_t size)
{
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

} // namespace

// A block's header, then its slots.
struct alignas(kLineSize) CSlotPool::CBlock {
    CBlock* previous;
};

CSlotPool::CSlotPool(std::size_t size)
    : m_slotSize(RoundedUp(std::max(size, sizeof(CFreeSlot))))
{
}

CSlotPool::~CSlotPool()
{
    while (m_blocks != nullptr) {
        CBlock* previous = m_blocks->previous;
        ::operator delete(m_blocks, std::align_val_t { kLineSize });
        m_blocks = previous;
    }
}

bool CSlotPool::Grow() noexcept
{
    const std::size_t count = m_blocks == nullptr ? kFirstCount : std::min(kMaxCount, 2 * m_lastCount);
    void* memory = ::operator new(sizeof(CBlock) + count * m_slotSize, std::align_val_t { kLineSize }, std::nothrow);
    if (memory == nullptr)
        return false;
    auto* block = static_cast<CBlock*>(memory);
    block->previous = m_blocks;
    m_blocks = block;
    m_lastCount = count;
    m_fresh = reinterpret_cast<unsigned char*>(block + 1);
    m_freshEnd = m_fresh + count * m_slotSize;
    return true;
}

void* CSlotPool::Take() noexcept
{
    if (kSlotsOnHeap)
        return ::operator new(m_slotSize, std::nothrow);
    if (m_free != nullptr) {
        CFreeSlot* slot = m_free;
        m_free = slot->next;
        return slot;
    }
    if (m_fresh == m_freshEnd && !Grow())
        return nullptr;
    void* slot = m_fresh;
    m_fresh += m_slotSize;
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
    m_free = new (slot) CFreeSlot { m_free };
}
