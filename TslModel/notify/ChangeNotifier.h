#pragma once

#include "TslModel/notify/InlineList.h"
#include "TslModel/notify/PlanChangeChannel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CChangeObserver;
class CChangeRecord;
class CChangeRecordBase;
class CMaterial;
class CNotifyEntry;
class CNotifyWnd;
class CShape;

// What the hub needs of the model: whether a top-level shape is in one of
// the model's shape lists. The model installs itself when it is made.
class CModelMembership {
public:
    // Non-zero when the shape is in the model's list of the given type
    // (16 room groups, 25 rules, 26 rooms of every kind, 29 stairways,
    // 32 comments),
    // compared by identity.
    virtual int ContainsShape(int type, CShape* shape) = 0;

protected:
    ~CModelMembership() = default;
};

// What the hub hands to the layout estimator after every batch: the one
// path by which the estimate learns that it is stale (docs/change-
// notifications.md). The estimator installs itself when it is made.
class CEstimatorLink {
public:
    // Once per batch: the materials its reports touched, each once, in the
    // order first touched; a null entry stands for the whole plan (an open,
    // a new project, a floor removed).
    virtual void OnModelChanged(const std::vector<CMaterial*>& touched) = 0;

protected:
    ~CEstimatorLink() = default;
};

// The parts of a room that WatchRoom subscribes and UnwatchRoom forgets,
// as the room kinds expose them (rooms and stairways implement it). Counts
// and indexed getters answer 0 and null where a room has no such part.
class CWatchedRoomParts {
public:
    virtual CShape* GetWatchedFloor() = 0;
    virtual CShape* GetWatchedFloorPlanRegion() = 0;
    virtual CShape* GetWatchedFloorRegion() = 0;
    virtual int GetWatchedBorderCount() = 0;
    virtual CShape* GetWatchedBorderAt(int index) = 0;
    virtual int GetWatchedBorderPlanRegionCount(int border) = 0;
    virtual CShape* GetWatchedBorderPlanRegionAt(int border, int index) = 0;
    virtual CShape* GetWatchedCeiling() = 0;
    virtual int IsWatchedCeilingInUse() = 0;
    virtual int GetWatchedCeilingPlanRegionCount() = 0;
    virtual CShape* GetWatchedCeilingPlanRegionAt(int index) = 0;
    virtual int GetWatchedWallCount() = 0;
    virtual CShape* GetWatchedWallAt(int index) = 0;
    // Of a wall that GetWatchedWallAt gave (never null): the watch has it
    // at hand, and finding it again by index walks the room's outline.
    virtual int IsWatchedWallInUse(CShape* wall) = 0;
    // The wall's face plan region (when it has one), then the plan regions
    // of every layer of the wall, layer by layer.
    virtual int GetWatchedWallPlanRegionCount(int wall) = 0;
    virtual CShape* GetWatchedWallPlanRegionAt(int wall, int index) = 0;
    // Appends the wall's plan regions, in the order above, to `regions`:
    // what the count and the indexed getter give, the wall found once (by
    // default through them).
    virtual void ListWatchedWallPlanRegions(int wall, std::vector<CShape*>& regions);

protected:
    ~CWatchedRoomParts() = default;
};

// Adds the materials a change of the subject touches (null for all). One per
// subject type; the kinds that carry materials install theirs.
using CMaterialCollector = void (*)(CShape* subject, std::vector<CMaterial*>& materials);

// Told of every callback the hub makes, just before it: the subject, the
// observer and the value of the entry it came through. For tests that keep
// who hears what, in which order.
using CDeliveryProbe = void (*)(void* context, CShape* subject, CChangeObserver* observer, int value);

// The observer registry of the floor-plan model. Subjects report changes
// with an event value (1 added, 2 removed or about to move, 4 changed, 0x10
// material, 0x20 and 0x40 layout); observers subscribe per subject with an
// 8-bit mask. Notify batches: reports are queued while the current
// user-interface event runs and delivered together when the event loop comes
// back, several reports of one subject and value folded into one carrying the
// latest snapshot; after every batch the touched materials go to the layout
// estimator. NotifyNow delivers at once. Reports about subjects that are
// destroyed before delivery are dropped (their materials still reach the
// estimator); observers that were unregistered are never called.
//
// Nothing is owned but the entries and records. User-interface thread only.
class CChangeNotifier {
public:
    CChangeNotifier();
    CChangeNotifier(const CChangeNotifier&) = delete;
    CChangeNotifier& operator=(const CChangeNotifier&) = delete;

    // The object when it has an id, else null.
    virtual CChangeObserver* IsRegistered(CChangeObserver* object);
    virtual int RegisterObject(CShape* subject, int value);
    virtual int AttachObserver(CChangeObserver* observer, CShape* subject, int value);
    virtual int RegisterObserver(CChangeObserver* observer, int mask);
    virtual int Subscribe(CShape* subject, CChangeObserver* observer, int mask);
    // Forgets the object as subject and observer; always 1.
    virtual int UnregisterObject(CChangeObserver* object);
    // The same for an observer that is still alive (one that is going, from
    // its own destructor): no lookup when the hub never gave it an id.
    int UnregisterLiving(CChangeObserver* object);
    virtual int Notify(CShape* subject, int mask, int throttle);
    virtual int NotifyNow(CShape* subject, int mask);
    // Both answer the previous gate.
    virtual int EnableRegistration(int flag);
    virtual int EnableDelivery(int flag);
    virtual void WatchRoom(CShape* room);
    virtual void UnwatchRoom(CShape* room);
    // The record being delivered; null outside an observer's callback.
    virtual CChangeRecordBase* GetCurrentRecord();
    virtual ~CChangeNotifier();

    // Takes the observer off every entry of the subject that shares a bit
    // with the mask; 1 when it was on at least one.
    int Unsubscribe(CShape* subject, CChangeObserver* observer, int mask);
    // The names the surface shapes and the estimate commands use for the two
    // gates: notifications on/off is the registration gate, the hold flag
    // the delivery gate (0 holds reports back).
    int EnableNotifications(int flag) { return EnableRegistration(flag); }
    int SetHoldNotifications(int flag) { return EnableDelivery(flag); }

    // Links to the model, the estimator and the model tree, installed by
    // them when they are made (null to remove).
    void SetModelMembership(CModelMembership* model) { m_model = model; }
    void SetEstimatorLink(CEstimatorLink* estimator) { m_estimatorLink = estimator; }
    // The observers WatchRoom subscribes: the layout estimator and the model
    // tree's listener, each installed by its owner when it registers.
    void SetWatchEstimator(CChangeObserver* estimator) { m_watchEstimator = estimator; }
    void SetWatchTreeListener(CChangeObserver* treeListener) { m_watchTreeListener = treeListener; }
    // The same observers, for the shapes that subscribe them to themselves
    // (plan regions); null until installed.
    CChangeObserver* GetWatchEstimator() const { return m_watchEstimator; }
    CChangeObserver* GetWatchTreeListener() const { return m_watchTreeListener; }
    void SetMaterialCollector(int type, CMaterialCollector collector);
    // Null to remove.
    void SetDeliveryProbe(CDeliveryProbe probe, void* context)
    {
        m_probe = probe;
        m_probeContext = context;
    }

    // The hub when it exists and has not been destroyed yet, without making
    // it (for destructors that may run at exit).
    static CChangeNotifier* GetIfAlive();

    int GetPendingCount() const;

    // Makes room for that many more objects with ids (subjects and
    // observers), so that the id table and the records do not grow while
    // they come: the model about to read a plan knows about how many.
    void Reserve(std::size_t objects);

    // Whether a report about the subject, other than one of its going, gets
    // past the gate: a shape of the model's, or a transient one. A shape
    // heard by nobody may leave out a report that changes nothing else.
    bool IsHeard(CShape* subject);

    // The plan-wide channel the windows listen to. Every report about a
    // shape of the model reaches it as a shape change, at once and whatever
    // the gates say, except the model's own reports of shapes added and
    // removed, which the model makes on the channel itself.
    CPlanChangeChannel* GetPlanChannel() { return &m_planChannel; }

private:
    friend class CNotifyWnd;

    // What the hub keeps of an object with an id: the id, its entries as a
    // subject and, when it registered as an observer, its mask. One record
    // for both, so that a plan region, subject and observer, costs one.
    // Most subjects have two or three entries (a plan region's layout
    // values; a wall's added, removed and changed).
    using CEntries = CInlineList<CNotifyEntry*, 4>;
    struct CRecord {
        uint32_t id = 0;
        CEntries entries;
        bool observer = false;
        uint8_t observerMask = 0;
    };

    int Report(unsigned int message, CShape* subject, int mask);
    // The part of a report past the gate: the subject's entries that share a
    // bit with the mask, each handed to the window.
    int ReportToEntries(unsigned int message, CShape* subject, int mask);
    // Asked by every report: defined inline beside Report and IsHeard, its
    // callers.
    inline bool IsInModel(CShape* subject);
    std::unique_ptr<CChangeRecord> MakeRecord(CShape* subject);
    void Deliver(CNotifyEntry* entry, uint32_t entryId, CChangeRecord* record);
    void HandBatchToEstimator(const std::vector<std::pair<CMaterial*, uint16_t>>& touched);
    // The id of a living object, without a lookup when it never had one.
    uint32_t LivingId(CChangeObserver* object) const;
    // The record of a living object with an id, without a lookup when it
    // never had one; null when it has none.
    CRecord* FindLivingRecord(CChangeObserver* object);
    // The object's record, giving it an id (and an empty record) when it has
    // none.
    CRecord& RecordOf(CChangeObserver* object);
    // The id of an observer that registered (0 when it has none or did not).
    uint32_t RegisteredObserverId(CChangeObserver* observer);
    // Subscribe for an observer whose id is known (0: none).
    int SubscribeAs(CShape* subject, CChangeObserver* observer, uint32_t observerId, int mask);
    static void AddEntryOnce(CEntries& entries, CShape* subject, int value);

    // Every object with an id has one record. Ids start at 1 and are never
    // given again, so that an id names one object's lifetime even when a
    // later object takes its address.
    std::unordered_map<const CChangeObserver*, CRecord> m_records;
    uint32_t m_nextId = 1;
    int32_t m_registrationGate = 1;
    int32_t m_deliveryGate = 1;
    CChangeRecord* m_currentRecord = nullptr;
    std::unique_ptr<CNotifyWnd> m_window;

    CModelMembership* m_model = nullptr;
    CEstimatorLink* m_estimatorLink = nullptr;
    CChangeObserver* m_watchEstimator = nullptr;
    CChangeObserver* m_watchTreeListener = nullptr;
    std::unordered_map<int, CMaterialCollector> m_collectors;
    CDeliveryProbe m_probe = nullptr;
    void* m_probeContext = nullptr;
    CPlanChangeChannel m_planChannel;
};

CChangeNotifier* GetChangeNotifier();

// Reports the subject changed (4) through the hub while it lives, never
// making it; for shapes that nothing subscribes to, whose reports are only
// for the plan-wide channel.
void ReportShapeChangedIfHubAlive(CShape* subject);
