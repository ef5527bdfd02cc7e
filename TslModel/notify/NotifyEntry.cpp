#include "TslModel/notify/NotifyEntry.h"

#include <algorithm>
#include <cstddef>
#include <memory>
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
    void Grow()
    {
        // About a room's walls and regions at the start, then more the
        // more a plan has.
        const std::size_t count = m_blocks.empty() ? 256 : std::min<std::size_t>(4096, 2 * m_lastCount);
        // Default-initialised: the storage is the entries' to fill.
        m_blocks.push_back(std::unique_ptr<Cell[]>(new Cell[count]));
        m_lastCount = count;
        Cell* block = m_blocks.back().get();
        for (std::size_t i = count; i-- > 0;) {
            block[i].nextFree = m_free;
            m_free = &block[i];
        }
    }

    std::vector<std::unique_ptr<Cell[]>> m_blocks;
    std::size_t m_lastCount = 0;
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
