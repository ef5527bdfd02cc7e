#pragma once

#include "TslModel/notify/InlineList.h"

#include <cstdint>

class CChangeObserver;
class CShape;

// One subject's subscription for one event value, with its observers in
// order of attachment (no duplicates). Every entry gets an id of its own,
// never given again; the hub holds queued entries by pointer and id and asks
// IsAlive before it touches one: an entry long gone can still be asked about.
class CNotifyEntry final {
public:
    struct CObserverRef {
        CChangeObserver* observer = nullptr;
        // The observer's hub id when it was attached (0 when it had none yet).
        uint32_t id = 0;
    };

    CNotifyEntry(CShape* subject, int value);
    CNotifyEntry(const CNotifyEntry&) = delete;
    CNotifyEntry& operator=(const CNotifyEntry&) = delete;
    ~CNotifyEntry();

    CShape* GetSubject() const { return m_subject; }
    int GetValue() const { return m_value; }
    uint32_t GetId() const { return m_id; }
    // Most entries are heard by the layout estimator and the model tree.
    using CObservers = CInlineList<CObserverRef, 2>;

    CObservers& GetObservers() { return m_observers; }
    // Appends the observer unless it is attached already; true when added.
    bool Attach(CChangeObserver* observer, uint32_t observerId);

    // True while the entry made with this id still exists.
    static bool IsAlive(const CNotifyEntry* entry, uint32_t id);
    // How many entries have been destroyed so far: while it stays the same,
    // every entry found alive before is alive still.
    static uint64_t GetDestroyedCount();

private:
    CShape* m_subject = nullptr;
    int m_value = 0;
    uint32_t m_id = 0;
    CObservers m_observers;
};

// Makes the entries' storage before the hub, so that it outlives it.
void TouchLiveEntryRegistry();
