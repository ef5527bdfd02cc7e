#include "TslModel/notify/ChangeNotifier.h"

#include "TslModel/notify/ChangeRecord.h"
#include "TslModel/notify/NotifyEntry.h"
#include "TslModel/notify/NotifyWnd.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>

namespace {

CChangeNotifier* g_aliveHub = nullptr;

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
}

uint32_t CChangeNotifier::RegisteredObserverId(CChangeObserver* observer)
{
    const CRecord* record = FindLivingRecord(observer);
    return record != nullptr && record->observer ? record->id : 0;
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
    for (auto& [object, record] : m_records) {
        for (CNotifyEntry* entry : record.entries)
            delete entry;
    }
    m_records.clear();
    m_window.reset();
}

uint32_t CChangeNotifier::LivingId(CChangeObserver* object) const
{
    if (object == nullptr || !object->m_mayHaveHubId)
        return 0;
    const auto found = m_records.find(object);
    return found != m_records.end() ? found->second.id : 0;
}

CChangeNotifier::CRecord* CChangeNotifier::FindLivingRecord(CChangeObserver* object)
{
    if (object == nullptr || !object->m_mayHaveHubId)
        return nullptr;
    const auto found = m_records.find(object);
    return found != m_records.end() ? &found->second : nullptr;
}

CChangeNotifier::CRecord& CChangeNotifier::RecordOf(CChangeObserver* object)
{
    // Most objects come here new, every part of a plan being read: one that
    // never had an id has nothing to look up.
    if (CRecord* record = FindLivingRecord(object))
        return *record;
    object->m_mayHaveHubId = true;
    CRecord& record = m_records[object];
    record.id = m_nextId++;
    return record;
}

CChangeObserver* CChangeNotifier::IsRegistered(CChangeObserver* object)
{
    return object != nullptr && m_records.count(object) != 0 ? object : nullptr;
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
            entry->Attach(observer, observerId);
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
    record.observer = true;
    record.observerMask = static_cast<uint8_t>(mask & 0xFF);
    return 1;
}

int CChangeNotifier::Subscribe(CShape* subject, CChangeObserver* observer, int mask)
{
    if (m_registrationGate == 0 || subject == nullptr || observer == nullptr || (mask & 0xFF) == 0)
        return 0;
    return SubscribeAs(subject, observer, RegisteredObserverId(observer), mask);
}

int CChangeNotifier::SubscribeAs(CShape* subject, CChangeObserver* observer, uint32_t observerId, int mask)
{
    if (m_registrationGate == 0 || subject == nullptr || observerId == 0 || (mask & 0xFF) == 0)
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
    for (; missing != 0; missing &= missing - 1)
        entries.push_back(new CNotifyEntry(subject, missing & -missing));
    for (CNotifyEntry* entry : entries) {
        if ((entry->GetValue() & mask) != 0)
            entry->Attach(observer, observerId);
    }
    return 1;
}

int CChangeNotifier::Unsubscribe(CShape* subject, CChangeObserver* observer, int mask)
{
    if (subject == nullptr || observer == nullptr)
        return 0;
    const auto found = m_records.find(subject);
    if (found == m_records.end())
        return 0;
    int removed = 0;
    for (CNotifyEntry* entry : found->second.entries) {
        if ((entry->GetValue() & mask) == 0)
            continue;
        CNotifyEntry::CObservers& observers = entry->GetObservers();
        for (std::size_t i = 0; i < observers.size(); ++i) {
            if (observers[i].observer == observer) {
                observers.erase(i);
                removed = 1;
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
    const auto found = m_records.find(object);
    if (found == m_records.end())
        return 1;
    const CEntries entries = std::move(found->second.entries);
    m_records.erase(found);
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
    return m_model->ContainsShape(type, top) != 0;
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
        const auto found = m_records.find(ref.observer);
        const uint32_t current = found != m_records.end() ? found->second.id : 0;
        // An id that changed means the observer was unregistered and another
        // object now lives at its address.
        if (current == 0 || (ref.id != 0 && ref.id != current)) {
            entry->GetObservers().erase(i);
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
    m_records.reserve(m_records.size() + objects);
}

// A room is watched when it is made and again when the model takes it; in
// between the reader sets what the file says. Every subscription below that
// was made before finds itself made already.
void CChangeNotifier::WatchRoom(CShape* room)
{
    if (room == nullptr)
        return;
    // The two observers are asked for their ids once: a room's watch
    // subscribes them to every part.
    CChangeObserver* estimator = m_watchEstimator;
    CChangeObserver* tree = m_watchTreeListener;
    const uint32_t estimatorId = estimator != nullptr ? RegisteredObserverId(estimator) : 0;
    const uint32_t treeId = tree != nullptr ? RegisteredObserverId(tree) : 0;
    auto* parts = ShapeCast<CWatchedRoomParts>(room);
    SubscribeAs(room, estimator, estimatorId, 7);
    SubscribeAs(room, tree, treeId, 7);
    if (parts == nullptr)
        return;
    CShape* floor = parts->GetWatchedFloor();
    CShape* floorPlanRegion = parts->GetWatchedFloorPlanRegion();
    RegisterObserver(floor, 3);
    RegisterObserver(floorPlanRegion, 7);
    SubscribeAs(floorPlanRegion, estimator, estimatorId, 0x60);
    SubscribeAs(floorPlanRegion, tree, treeId, 0x40);

    CShape* floorRegion = parts->GetWatchedFloorRegion();
    RegisterObject(floorRegion, 4);
    RegisterObject(floorRegion, 0x0C);
    Subscribe(floorRegion, floorPlanRegion, 4);

    const auto idOf = [&](CChangeObserver* observer) {
        return observer == estimator ? estimatorId : observer == tree ? treeId : RegisteredObserverId(observer);
    };
    auto subscribeBoth = [&](CShape* subject, CChangeObserver* first, int firstMask, CChangeObserver* second,
                             int secondMask) {
        SubscribeAs(subject, first, idOf(first), firstMask);
        SubscribeAs(subject, second, idOf(second), secondMask);
    };

    // Counts are asked once per loop: what the loops call subscribes and
    // reports nothing, so no part can come or go under them (a wall's report
    // goes to the plan's windows at once, so the walls are counted as before).
    for (int b = 0, borders = parts->GetWatchedBorderCount(); b < borders; ++b) {
        CShape* border = parts->GetWatchedBorderAt(b);
        subscribeBoth(border, floorPlanRegion, 4, tree, 3);
        AttachObserver(border, floorPlanRegion, 4);
        AttachObserver(border, floorPlanRegion, 4);
        for (int i = 0, regions = parts->GetWatchedBorderPlanRegionCount(b); i < regions; ++i)
            subscribeBoth(parts->GetWatchedBorderPlanRegionAt(b, i), estimator, 0x60, tree, 0x40);
    }

    if (CShape* ceiling = parts->GetWatchedCeiling()) {
        subscribeBoth(ceiling, tree, 7, estimator, 7);
        if (parts->IsWatchedCeilingInUse() != 0)
            Notify(ceiling, 1, 1);
        for (int i = 0, regions = parts->GetWatchedCeilingPlanRegionCount(); i < regions; ++i) {
            CShape* region = parts->GetWatchedCeilingPlanRegionAt(i);
            AttachObserver(region, floorRegion, 4);
            subscribeBoth(region, estimator, 0x60, tree, 0x40);
        }
    }

    std::vector<CShape*> wallRegions;
    for (int w = 0; w < parts->GetWatchedWallCount(); ++w) {
        CShape* wall = parts->GetWatchedWallAt(w);
        subscribeBoth(wall, tree, 7, estimator, 7);
        if (wall != nullptr && parts->IsWatchedWallInUse(wall) != 0)
            Notify(wall, 1, 1);
        // Listed after the report, which may have changed the walls, and
        // all at once: subscribing reports nothing.
        wallRegions.clear();
        parts->ListWatchedWallPlanRegions(w, wallRegions);
        for (CShape* region : wallRegions)
            subscribeBoth(region, estimator, 0x60, tree, 0x40);
    }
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
