#include "TslModel/notify/NotifyEntry.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Whether the entry with an id is alive, by id: the hub's queue holds entries
// by pointer and id, and an entry that died, or another at its address, must
// not be taken for the one queued. Ids are given in turn and never again, so
// the id is the index, and an entry costs a bit instead of a hash node.
std::vector<bool>& LiveEntries()
{
    static std::vector<bool> alive;
    return alive;
}

uint32_t g_lastId = 0;
uint64_t g_destroyed = 0;

} // namespace

void TouchLiveEntryRegistry()
{
    LiveEntries();
}

CNotifyEntry::CNotifyEntry(CShape* subject, int value)
    : m_subject(subject)
    , m_value(value)
    , m_id(++g_lastId)
{
    std::vector<bool>& alive = LiveEntries();
    if (alive.size() <= m_id)
        alive.resize(std::max<std::size_t>(2 * alive.size(), m_id + 1));
    alive[m_id] = true;
}

CNotifyEntry::~CNotifyEntry()
{
    LiveEntries()[m_id] = false;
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
    if (entry == nullptr || id == 0)
        return false;
    const std::vector<bool>& alive = LiveEntries();
    // The hub takes an entry's id from the entry when it queues it: while the
    // id is alive, the entry queued with it is that one.
    return id < alive.size() && alive[id];
}
