#include "TslModel/notify/NotifyEntry.h"

#include "core/HugePages.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace {

// Storage for one entry, and the id of the entry living in it (0 while
// none does). Opening a plan makes tens of thousands of entries; each was a
// heap block and an insert into a table by id that IsAlive searched. Cells
// are never given back, so that IsAlive may look at the cell of an entry
// that died, and a cell's next entry has another id.
struct Cell {
    uint32_t liveId = 0;
    Cell* nextFree = nullptr;
    alignas(CNotifyEntry) unsigned char storage[sizeof(CNotifyEntry)];
};

class CellPool {
public:
    void* Take()
    {
        if (m_free == nullptr)
            Grow();
        Cell* cell = m_free;
        m_free = cell->nextFree;
        cell->nextFree = nullptr;
        return cell->storage;
    }

    void Give(void* storage)
    {
        Cell* cell = CellOf(storage);
        cell->nextFree = m_free;
        m_free = cell;
    }

    static Cell* CellOf(const void* storage)
    {
        const auto* bytes = static_cast<const unsigned char*>(storage);
        return const_cast<Cell*>(reinterpret_cast<const Cell*>(bytes - offsetof(Cell, storage)));
    }

private:
    static constexpr std::size_t kSmallBlocks = 3;

    struct CHugeBlockDelete {
        void operator()(void* memory) const noexcept { DeleteHugePages(memory); }
    };

    void Grow()
    {
        // About a room's walls and regions at the start, then more the more
        // a plan has: past a few hundred rooms' worth, whole blocks of 2 MiB
        // on huge pages, one page fault each instead of 512 (a plan of a few
        // rooms gets none).
        std::size_t count = 0;
        Cell* block = nullptr;
        if (m_blocks.size() < kSmallBlocks) {
            count = std::size_t { 256 } << m_blocks.size();
            // Default-initialised: the storage is the entries' to fill.
            m_blocks.push_back(std::unique_ptr<Cell[]>(new Cell[count]));
            block = m_blocks.back().get();
        } else {
            count = kHugePageSize / sizeof(Cell);
            void* memory = NewHugePages(kHugePageSize);
            m_hugeBlocks.push_back(std::unique_ptr<void, CHugeBlockDelete>(memory));
            block = static_cast<Cell*>(memory);
            for (std::size_t i = 0; i < count; ++i)
                new (&block[i]) Cell;
        }
        for (std::size_t i = count; i-- > 0;) {
            block[i].nextFree = m_free;
            m_free = &block[i];
        }
    }

    std::vector<std::unique_ptr<Cell[]>> m_blocks;
    std::vector<std::unique_ptr<void, CHugeBlockDelete>> m_hugeBlocks;
    Cell* m_free = nullptr;
};

CellPool& Cells()
{
    static CellPool cells;
    return cells;
}

uint32_t g_lastId = 0;
uint64_t g_destroyed = 0;

} // namespace

void TouchLiveEntryRegistry()
{
    Cells();
}

void* CNotifyEntry::operator new(std::size_t)
{
    return Cells().Take();
}

void CNotifyEntry::operator delete(void* storage)
{
    if (storage != nullptr)
        Cells().Give(storage);
}

CNotifyEntry::CNotifyEntry(CShape* subject, int value)
    : m_subject(subject)
    , m_value(value)
    , m_id(++g_lastId)
{
    CellPool::CellOf(this)->liveId = m_id;
}

CNotifyEntry::~CNotifyEntry()
{
    CellPool::CellOf(this)->liveId = 0;
    ++g_destroyed;
}

uint64_t CNotifyEntry::GetDestroyedCount()
{
    return g_destroyed;
}

bool CNotifyEntry::Attach(CChangeObserver* observer, uint32_t observerId)
{
    for (const CObserverRef& ref : m_observers) {
        if (ref.observer == observer)
            return false;
    }
    m_observers.push_back({ observer, observerId });
    return true;
}

bool CNotifyEntry::IsAlive(const CNotifyEntry* entry, uint32_t id)
{
    return entry != nullptr && id != 0 && CellPool::CellOf(entry)->liveId == id;
}
