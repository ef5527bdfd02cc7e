#include "TslModel/notify/NotifyEntry.h"

#include <unordered_map>

namespace {

// The entries alive now by id: the hub's queue holds entries by pointer and
// id, and an entry that died, or another at its address, must not be taken
// for the one queued.
std::unordered_map<uint32_t, const CNotifyEntry*>& LiveEntries()
{
    static std::unordered_map<uint32_t, const CNotifyEntry*> entries;
    return entries;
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
    LiveEntries().emplace(m_id, this);
}

CNotifyEntry::~CNotifyEntry()
{
    LiveEntries().erase(m_id);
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
    const auto found = LiveEntries().find(id);
    return found != LiveEntries().end() && found->second == entry;
}
