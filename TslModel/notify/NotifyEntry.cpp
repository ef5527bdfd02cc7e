#include "TslModel/notify/NotifyEntry.h"

#include "TslModel/document/ObjectIdMap.h"

namespace {

CObjectIdMap& LiveEntries()
{
    // Entries are only ever asked for by id.
    static CObjectIdMap entries(CObjectIdMap::kByIdOnly);
    return entries;
}

uint64_t g_destroyed = 0;

} // namespace

void TouchLiveEntryRegistry()
{
    LiveEntries();
}

CNotifyEntry::CNotifyEntry(CShape* subject, int value)
    : m_subject(subject)
    , m_value(value)
    , m_id(LiveEntries().AssignNew(this))
{
}

CNotifyEntry::~CNotifyEntry()
{
    LiveEntries().Forget(this, m_id);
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
    return entry != nullptr && id != 0 && LiveEntries().Find(id) == entry;
}
