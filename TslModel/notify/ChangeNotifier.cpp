#include "TslModel/notify/ChangeNotifier.h"

#include "TslModel/notify/ChangeRecord.h"
#include "TslModel/notify/NotifyEntry.h"
#include "TslModel/notify/NotifyWnd.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <iterator>

namespace {

CChangeNotifier* g_aliveHub = nullptr;

const void* Key(const CChangeObserver* object)
{
    return static_cast<const void*>(object);
}

// Closes a group of parts in the watch's record (a border's, a wall's).
CShape* const kEndOfGroup = reinterpret_cast<CShape*>(&g_aliveHub);

// The parts a room's watch visits, in its order, a marker closing each group:
// what a second watch compares to know whether it would visit the same.
void ListWatchedParts(CWatchedRoomParts* parts, std::vector<CShape*>& out)
{
    out.push_back(parts->GetWatchedFloor());
    out.push_back(parts->GetWatchedFloorPlanRegion());
    out.push_back(parts->GetWatchedFloorRegion());
    for (int b = 0, borders = parts->GetWatchedBorderCount(); b < borders; ++b) {
        out.push_back(parts->GetWatchedBorderAt(b));
        for (int i = 0, regions = parts->GetWatchedBorderPlanRegionCount(b); i < regions; ++i)
            out.push_back(parts->GetWatchedBorderPlanRegionAt(b, i));
        out.push_back(kEndOfGroup);
    }
    out.push_back(kEndOfGroup);
    if (CShape* ceiling = parts->GetWatchedCeiling()) {
        out.push_back(ceiling);
        for (int i = 0, regions = parts->GetWatchedCeilingPlanRegionCount(); i < regions; ++i)
            out.push_back(parts->GetWatchedCeilingPlanRegionAt(i));
    }
    out.push_back(kEndOfGroup);
    for (int w = 0, walls = parts->GetWatchedWallCount(); w < walls; ++w) {
        out.push_back(parts->GetWatchedWallAt(w));
        parts->ListWatchedWallPlanRegions(w, out);
        out.push_back(kEndOfGroup);
    }
}

} // namespace

void CWatchedRoomParts::ListWatchedWallPlanRegions(int wall, std::vector<CShape*>& regions)
{
    for (int i = 0, count = GetWatchedWallPlanRegionCount(wall); i < count; ++i)
        regions.push_back(GetWatchedWallPlanRegionAt(wall, i));
}

// A subject has at most one entry per value.
void CChangeNotifier::AddEntryOnce(CEntries& entries, CShape* subject, int value)
{
    if (std::any_of(entries.begin(), entries.end(), [value](CNotifyEntry* entry) { return entry->GetValue() == value; }))
        return;
    entries.push_back(new CNotifyEntry(subject, value));
    ++m_changes;
}

uint32_t CChangeNotifier::RegisteredObserverId(CChangeObserver* observer)
{
    // The flag first: another object may live where a forgotten one did.
    if (!observer->m_mayHaveHubId)
        return 0;
    for (const CKnownObserver& known : m_knownObservers) {
        if (known.observer == observer && known.forgets == m_forgets)
            return known.id;
    }
    uint32_t id = 0;
    const CRecord* record = FindLivingRecord(observer, &id);
    if (record == nullptr || !record->observer)
        return 0;
    m_knownObservers[m_nextKnown] = { observer, id, m_forgets };
    m_nextKnown = (m_nextKnown + 1) % std::size(m_knownObservers);
    return id;
}

bool CChangeNotifier::AttachCounted(CNotifyEntry* entry, CChangeObserver* observer, uint32_t observerId)
{
    if (!entry->Attach(observer, observerId))
        return false;
    ++m_changes;
    return true;
}

CChangeNotifier* GetChangeNotifier()
{
    static CChangeNotifier hub;
    if (g_aliveHub == nullptr)
        g_aliveHub = &hub;
    return &hub;
}

void ReportShapeChangedIfHubAlive(CShape* subject)
{
    if (CChangeNotifier* hub = CChangeNotifier::GetIfAlive())
        hub->Notify(subject, 4, 1);
}

CChangeNotifier* CChangeNotifier::GetIfAlive()
{
    return g_aliveHub;
}

CChangeNotifier::CChangeNotifier()
    : m_window(nullptr)
{
    // The live-entry registry must outlive every hub that holds entries.
    TouchLiveEntryRegistry();
    m_window = std::make_unique<CNotifyWnd>(this);
}

CChangeNotifier::~CChangeNotifier()
{
    if (g_aliveHub == this)
        g_aliveHub = nullptr;
    for (CRecord& record : m_records) {
        for (CNotifyEntry* entry : record.entries)
            delete entry;
    }
    m_records.clear();
    m_window.reset();
}

uint32_t CChangeNotifier::LivingId(CChangeObserver* object) const
{
    return object != nullptr && object->m_mayHaveHubId ? m_ids.Lookup(Key(object)) : 0;
}

CChangeNotifier::CRecord* CChangeNotifier::FindLivingRecord(CChangeObserver* object, uint32_t* id)
{
    if (object == nullptr || !object->m_mayHaveHubId)
        return nullptr;
    uint32_t place = 0;
    const uint32_t found = m_ids.Lookup(Key(object), place);
    if (id != nullptr)
        *id = found;
    return found != 0 ? &m_records[place] : nullptr;
}

CChangeNotifier::CRecord& CChangeNotifier::RecordOf(CChangeObserver* object)
{
    // Most objects come here new, every part of a plan being read: one that
    // never had an id has nothing to look up.
    uint32_t place = 0;
    if (object->m_mayHaveHubId && m_ids.Lookup(Key(object), place) != 0)
        return m_records[place];
    object->m_mayHaveHubId = true;
    ++m_changes;
    if (m_freeRecords.empty()) {
        place = static_cast<uint32_t>(m_records.size());
        m_records.emplace_back();
    } else {
        place = m_freeRecords.back();
        m_freeRecords.pop_back();
    }
    m_ids.AssignNew(Key(object), place);
    return m_records[place];
}

CChangeObserver* CChangeNotifier::IsRegistered(CChangeObserver* object)
{
    return object != nullptr && m_ids.Lookup(Key(object)) != 0 ? object : nullptr;
}

int CChangeNotifier::RegisterObject(CShape* subject, int value)
{
    if (m_registrationGate == 0 || subject == nullptr || (value & 0xFF) == 0)
        return 0;
    value &= 0xFF;
    AddEntryOnce(RecordOf(subject).entries, subject, value);
    return 1;
}

int CChangeNotifier::AttachObserver(CChangeObserver* observer, CShape* subject, int value)
{
    if (m_registrationGate == 0 || observer == nullptr || subject == nullptr)
        return 0;
    CRecord* record = FindLivingRecord(subject);
    if (record == nullptr)
        return 0;
    const uint32_t observerId = LivingId(observer);
    int took = 0;
    for (CNotifyEntry* entry : record->entries) {
        if ((entry->GetValue() & value) != 0) {
            AttachCounted(entry, observer, observerId);
            took = 1;
        }
    }
    return took;
}

int CChangeNotifier::RegisterObserver(CChangeObserver* observer, int mask)
{
    if (m_registrationGate == 0 || observer == nullptr || (mask & 0xFF) == 0)
        return 0;
    CRecord& record = RecordOf(observer);
    if (!record.observer || record.observerMask != (mask & 0xFF))
        ++m_changes;
    record.observer = true;
    record.observerMask = static_cast<uint8_t>(mask & 0xFF);
    return 1;
}

int CChangeNotifier::Subscribe(CShape* subject, CChangeObserver* observer, int mask)
{
    if (m_registrationGate == 0 || subject == nullptr || observer == nullptr || (mask & 0xFF) == 0)
        return 0;
    const uint32_t observerId = RegisteredObserverId(observer);
    if (observerId == 0)
        return 0;
    // As RegisterObject and AttachObserver would take each bit in turn: an
    // entry for every bit that has none, in the bits' order, and the
    // observer on every entry that shares a bit with the mask (each entry
    // takes it once, so the order of the bits does not matter there). The
    // bits that have an entry of their own are found in one pass (an entry
    // of several bits, which RegisterObject may make, is none of theirs).
    mask &= 0xFF;
    CEntries& entries = RecordOf(subject).entries;
    int missing = mask;
    for (CNotifyEntry* entry : entries) {
        const int value = entry->GetValue();
        if ((value & (value - 1)) == 0)
            missing &= ~value;
    }
    for (; missing != 0; missing &= missing - 1) {
        entries.push_back(new CNotifyEntry(subject, missing & -missing));
        ++m_changes;
    }
    for (CNotifyEntry* entry : entries) {
        if ((entry->GetValue() & mask) != 0)
            AttachCounted(entry, observer, observerId);
    }
    return 1;
}

int CChangeNotifier::Unsubscribe(CShape* subject, CChangeObserver* observer, int mask)
{
    if (subject == nullptr || observer == nullptr)
        return 0;
    uint32_t place = 0;
    if (m_ids.Lookup(Key(subject), place) == 0)
        return 0;
    int removed = 0;
    for (CNotifyEntry* entry : m_records[place].entries) {
        if ((entry->GetValue() & mask) == 0)
            continue;
        CNotifyEntry::CObservers& observers = entry->GetObservers();
        for (std::size_t i = 0; i < observers.size(); ++i) {
            if (observers[i].observer == observer) {
                observers.erase(i);
                removed = 1;
                ++m_changes;
                break;
            }
        }
    }
    return removed;
}

int CChangeNotifier::UnregisterLiving(CChangeObserver* object)
{
    return object != nullptr && object->m_mayHaveHubId ? UnregisterObject(object) : 1;
}

int CChangeNotifier::UnregisterObject(CChangeObserver* object)
{
    uint32_t place = 0;
    if (m_ids.Lookup(Key(object), place) == 0)
        return 1;
    ++m_changes;
    ++m_forgets;
    const CEntries entries = std::move(m_records[place].entries);
    m_records[place] = CRecord {};
    m_freeRecords.push_back(place);
    m_ids.Remove(Key(object));
    for (CNotifyEntry* entry : entries)
        delete entry;
    return 1;
}

inline bool CChangeNotifier::IsInModel(CShape* subject)
{
    if (m_model == nullptr)
        return false;
    CShape* owner = subject->GetOwner();
    CShape* top = owner != nullptr ? owner : subject;
    const int type = top->GetType();
    switch (type) {
    case TSL_SHAPE_ROOMGROUP:
    case TSL_SHAPE_RULE:
    case TSL_SHAPE_ROOM:
    case TSL_SHAPE_HALLWAY:
    case TSL_SHAPE_CLOSET:
    case TSL_SHAPE_LANDING:
    case TSL_SHAPE_FREEDRAWROOM:
    case TSL_SHAPE_STAIRWAY:
    case TSL_SHAPE_COMMENT:
        break;
    default:
        return false;
    }
    const uint64_t changes = m_model->GetMembershipChanges();
    CMembershipAnswer& last = m_lastMembership;
    if (changes != 0 && changes == last.changes && top == last.top && type == last.type)
        return last.inModel;
    const bool inModel = m_model->ContainsShape(type, top) != 0;
    if (changes != 0)
        last = { top, type, changes, inModel };
    return inModel;
}

std::unique_ptr<CChangeRecord> CChangeNotifier::MakeRecord(CShape* subject)
{
    auto record = std::make_unique<CChangeRecord>();
    record->Init(subject);
    switch (record->GetKind()) {
    case 0: {
        const auto it = m_collectors.find(record->GetType());
        if (it != m_collectors.end() && it->second != nullptr) {
            std::vector<CMaterial*> materials;
            it->second(subject, materials);
            for (CMaterial* material : materials)
                record->AddAffected(material);
        }
        break;
    }
    case 2:
        record->AddAffected(nullptr);
        break;
    default:
        break;
    }
    return record;
}

bool CChangeNotifier::IsHeard(CShape* subject)
{
    // The gate of Report below, for every mask but a going shape's.
    return subject != nullptr && (subject->IsTransient() != 0 || IsInModel(subject));
}

int CChangeNotifier::Report(unsigned int message, CShape* subject, int mask)
{
    if (subject == nullptr)
        return 0;
    // Most reports while a plan opens are about rooms the model does not
    // hold yet, and stop at the gate below: it is kept to a few calls, and
    // the walk of the entries out of its way. Whether the subject's room is
    // in the model is asked once.
    const bool transient = subject->IsTransient() != 0;
    const bool inModel = !transient && IsInModel(subject);
    if (inModel) {
        // A top-level shape reporting itself added or removed is the model's
        // report, already on the channel as such.
        const bool ownReport = (mask & ~3) == 0 && subject->GetOwner() == nullptr;
        if (!ownReport)
            m_planChannel.ReportShapeChanged(subject);
    }
    // Only reports of a shape in the model pass, or of one going (a
    // transient always); a plan region's, as its layout value.
    if (!transient) {
        if (!inModel && mask != 2)
            return 0;
        if (subject->GetType() == TSL_SHAPE_PLANREGION)
            mask = 0x40;
    }
    return ReportToEntries(message, subject, mask);
}

int CChangeNotifier::ReportToEntries(unsigned int message, CShape* subject, int mask)
{
    const CRecord* record = FindLivingRecord(subject);
    if (record == nullptr)
        return 0;
    // Immediate delivery runs observers, which may register or unregister
    // entries of this very subject: walk a copy and skip entries that died.
    std::vector<std::pair<CNotifyEntry*, uint32_t>> entries;
    for (CNotifyEntry* entry : record->entries)
        entries.emplace_back(entry, entry->GetId());
    int result = 0;
    int remaining = mask;
    for (const auto& [entry, entryId] : entries) {
        if (remaining == 0)
            break;
        if (!CNotifyEntry::IsAlive(entry, entryId))
            continue;
        const int value = entry->GetValue();
        if ((value & remaining) == 0)
            continue;
        if (m_deliveryGate == 1 && m_window->SendReport(message, entry, MakeRecord(subject)) != 0)
            result = 1;
        remaining &= ~value;
    }
    return result;
}

int CChangeNotifier::Notify(CShape* subject, int mask, int)
{
    return Report(CNotifyWnd::kQueueNotify, subject, mask);
}

int CChangeNotifier::NotifyNow(CShape* subject, int mask)
{
    return Report(CNotifyWnd::kDeliverNotify, subject, mask);
}

void CChangeNotifier::Deliver(CNotifyEntry* entry, uint32_t entryId, CChangeRecord* record)
{
    CChangeRecord* previous = m_currentRecord;
    m_currentRecord = record;
    CShape* subject = record != nullptr ? record->GetSubject() : nullptr;
    if (subject == nullptr) {
        m_currentRecord = previous;
        return;
    }
    const int value = entry->GetValue();
    // An observer may destroy the subject (and with it this entry), so the
    // entry is checked before every step.
    size_t i = 0;
    while (CNotifyEntry::IsAlive(entry, entryId) && i < entry->GetObservers().size()) {
        CNotifyEntry::CObserverRef& ref = entry->GetObservers()[i];
        const uint32_t current = m_ids.Lookup(Key(ref.observer));
        // An id that changed means the observer was unregistered and another
        // object now lives at its address.
        if (current == 0 || (ref.id != 0 && ref.id != current)) {
            entry->GetObservers().erase(i);
            ++m_changes;
            continue;
        }
        ref.id = current;
        CChangeObserver* observer = ref.observer;
        ++i;
        if (observer->IsTransient() == 1)
            continue;
        if (m_probe != nullptr)
            m_probe(m_probeContext, subject, observer, value);
        try {
            observer->OnNotify(subject, value);
        } catch (...) {
            UnregisterObject(observer);
        }
    }
    m_currentRecord = previous;
}

void CChangeNotifier::HandBatchToEstimator(const std::vector<std::pair<CMaterial*, uint16_t>>& touched)
{
    if (m_estimatorLink == nullptr)
        return;
    std::vector<CMaterial*> materials;
    materials.reserve(touched.size());
    for (const auto& item : touched)
        materials.push_back(item.first);
    m_estimatorLink->OnModelChanged(materials);
}

int CChangeNotifier::EnableRegistration(int flag)
{
    const int previous = m_registrationGate;
    if (flag != previous)
        ++m_changes;
    m_registrationGate = flag;
    return previous;
}

int CChangeNotifier::EnableDelivery(int flag)
{
    const int previous = m_deliveryGate;
    m_deliveryGate = flag;
    return previous;
}

CChangeRecordBase* CChangeNotifier::GetCurrentRecord()
{
    return m_currentRecord;
}

void CChangeNotifier::SetMaterialCollector(int type, CMaterialCollector collector)
{
    if (collector == nullptr)
        m_collectors.erase(type);
    else
        m_collectors[type] = collector;
}

int CChangeNotifier::GetPendingCount() const
{
    return m_window->GetPendingCount();
}

void CChangeNotifier::Reserve(std::size_t objects)
{
    const std::size_t living = m_records.size() - m_freeRecords.size();
    m_ids.Reserve(living + objects);
    // Forgotten objects' places are taken first.
    if (objects > m_freeRecords.size())
        m_records.reserve(m_records.size() + (objects - m_freeRecords.size()));
}

// The same parts in the same order mean the same calls.
bool CChangeNotifier::IsWatchedAsBefore(CShape* room, CWatchedRoomParts* parts)
{
    if (!m_watchMemoValid || room != m_watchedRoom || m_changes != m_watchedChanges || LivingId(room) == 0)
        return false;
    m_partsNow.clear();
    ListWatchedParts(parts, m_partsNow);
    return m_partsNow == m_watchedParts;
}

// A room is watched when it is made and again when the model takes it; in
// between the reader sets what the file says, which mostly subscribes
// nothing new. When nothing the hub holds has changed since the room's last
// full watch, and its parts are the very objects that watch visited (alive
// still: each had an id, and losing one is a change), every subscription
// below would find itself made already, so only the reports are made again.
void CChangeNotifier::WatchRoom(CShape* room)
{
    if (room == nullptr)
        return;
    CChangeObserver* estimator = m_watchEstimator;
    CChangeObserver* tree = m_watchTreeListener;
    auto* parts = ShapeCast<CWatchedRoomParts>(room);
    if (parts != nullptr && IsWatchedAsBefore(room, parts)) {
        if (CShape* ceiling = parts->GetWatchedCeiling()) {
            if (parts->IsWatchedCeilingInUse() != 0)
                Notify(ceiling, 1, 1);
        }
        for (int w = 0; w < parts->GetWatchedWallCount(); ++w) {
            CShape* wall = parts->GetWatchedWallAt(w);
            if (wall != nullptr && parts->IsWatchedWallInUse(wall) != 0)
                Notify(wall, 1, 1);
        }
        return;
    }
    m_watchMemoValid = false;
    m_watchedParts.clear();
    Subscribe(room, estimator, 7);
    Subscribe(room, tree, 7);
    if (parts == nullptr)
        return;
    // The parts are recorded as they are visited, in the order of
    // ListWatchedParts. A part without an id could be destroyed, and another
    // made in its place, without the hub knowing: the memo holds only when
    // every part visited was given one (a call below that answers 1 made its
    // record) and nothing was forgotten since.
    const uint64_t forgetsBefore = m_forgets;
    bool allHaveIds = true;
    auto visited = [this, &allHaveIds](CShape* part, bool hasId) {
        m_watchedParts.push_back(part);
        if (part != nullptr && !hasId)
            allHaveIds = false;
    };
    CShape* floor = parts->GetWatchedFloor();
    CShape* floorPlanRegion = parts->GetWatchedFloorPlanRegion();
    visited(floor, RegisterObserver(floor, 3) != 0);
    const bool floorPlanRegionHasId = RegisterObserver(floorPlanRegion, 7) != 0;
    visited(floorPlanRegion, floorPlanRegionHasId);
    Subscribe(floorPlanRegion, estimator, 0x60);
    Subscribe(floorPlanRegion, tree, 0x40);

    CShape* floorRegion = parts->GetWatchedFloorRegion();
    const bool floorRegionHasId = RegisterObject(floorRegion, 4) != 0;
    RegisterObject(floorRegion, 0x0C);
    Subscribe(floorRegion, floorPlanRegion, 4);
    visited(floorRegion, floorRegionHasId);

    // Both subscriptions made, in this order; whether either gave the
    // subject an id.
    auto subscribeBoth = [this](CShape* subject, CChangeObserver* first, int firstMask, CChangeObserver* second,
                             int secondMask) {
        const bool firstTook = Subscribe(subject, first, firstMask) != 0;
        const bool secondTook = Subscribe(subject, second, secondMask) != 0;
        return firstTook || secondTook;
    };

    // Counts are asked once per loop: what the loops call subscribes and
    // reports nothing, so no part can come or go under them (a wall's report
    // goes to the plan's windows at once, so the walls are counted as before).
    for (int b = 0, borders = parts->GetWatchedBorderCount(); b < borders; ++b) {
        CShape* border = parts->GetWatchedBorderAt(b);
        visited(border, subscribeBoth(border, floorPlanRegion, 4, tree, 3));
        AttachObserver(border, floorPlanRegion, 4);
        AttachObserver(border, floorPlanRegion, 4);
        for (int i = 0, regions = parts->GetWatchedBorderPlanRegionCount(b); i < regions; ++i) {
            CShape* region = parts->GetWatchedBorderPlanRegionAt(b, i);
            visited(region, subscribeBoth(region, estimator, 0x60, tree, 0x40));
        }
        m_watchedParts.push_back(kEndOfGroup);
    }
    m_watchedParts.push_back(kEndOfGroup);

    if (CShape* ceiling = parts->GetWatchedCeiling()) {
        visited(ceiling, subscribeBoth(ceiling, tree, 7, estimator, 7));
        if (parts->IsWatchedCeilingInUse() != 0)
            Notify(ceiling, 1, 1);
        for (int i = 0, regions = parts->GetWatchedCeilingPlanRegionCount(); i < regions; ++i) {
            CShape* region = parts->GetWatchedCeilingPlanRegionAt(i);
            AttachObserver(region, floorRegion, 4);
            visited(region, subscribeBoth(region, estimator, 0x60, tree, 0x40));
        }
    }
    m_watchedParts.push_back(kEndOfGroup);

    for (int w = 0; w < parts->GetWatchedWallCount(); ++w) {
        CShape* wall = parts->GetWatchedWallAt(w);
        const bool wallHasId = subscribeBoth(wall, tree, 7, estimator, 7);
        if (wall != nullptr && parts->IsWatchedWallInUse(wall) != 0)
            Notify(wall, 1, 1);
        visited(wall, wallHasId);
        // Listed after the report, which may have changed the walls, and
        // all at once: subscribing reports nothing.
        const std::size_t first = m_watchedParts.size();
        parts->ListWatchedWallPlanRegions(w, m_watchedParts);
        for (std::size_t i = first; i < m_watchedParts.size(); ++i) {
            CShape* region = m_watchedParts[i];
            if (!subscribeBoth(region, estimator, 0x60, tree, 0x40) && region != nullptr)
                allHaveIds = false;
        }
        m_watchedParts.push_back(kEndOfGroup);
    }
    // A report above may have changed the room's parts (they reach the
    // plan's windows at once): a second watch compares the parts it finds
    // with those visited here, so the memo stays true to what was
    // subscribed.
    m_watchMemoValid = allHaveIds && m_forgets == forgetsBefore;
    m_watchedRoom = room;
    m_watchedChanges = m_changes;
}

void CChangeNotifier::UnwatchRoom(CShape* room)
{
    if (room == nullptr)
        return;
    UnregisterLiving(room);
    auto* parts = ShapeCast<CWatchedRoomParts>(room);
    if (parts == nullptr)
        return;
    auto forget = [this](CShape* shape) {
        if (shape != nullptr)
            UnregisterLiving(shape);
    };
    forget(parts->GetWatchedFloorPlanRegion());
    forget(parts->GetWatchedFloorRegion());
    for (int b = 0, borders = parts->GetWatchedBorderCount(); b < borders; ++b) {
        forget(parts->GetWatchedBorderAt(b));
        for (int i = 0, regions = parts->GetWatchedBorderPlanRegionCount(b); i < regions; ++i)
            forget(parts->GetWatchedBorderPlanRegionAt(b, i));
    }
    forget(parts->GetWatchedCeiling());
    for (int i = 0, regions = parts->GetWatchedCeilingPlanRegionCount(); i < regions; ++i)
        forget(parts->GetWatchedCeilingPlanRegionAt(i));
    for (int w = 0, walls = parts->GetWatchedWallCount(); w < walls; ++w) {
        forget(parts->GetWatchedWallAt(w));
        for (int i = 0, regions = parts->GetWatchedWallPlanRegionCount(w); i < regions; ++i)
            forget(parts->GetWatchedWallPlanRegionAt(w, i));
    }
}
