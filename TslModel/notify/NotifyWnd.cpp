#include "TslModel/notify/NotifyWnd.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/notify/ChangeRecord.h"
#include "TslModel/notify/NotifyEntry.h"

CNotifyWnd::CNotifyWnd(CChangeNotifier* hub)
    : m_hub(hub)
{
}

CNotifyWnd::~CNotifyWnd()
{
    // The platform window goes first so that no posted flush can reach a
    // half-destroyed queue.
    m_window.reset();
    m_pending.clear();
    m_pendingIndex.clear();
    m_pendingCount = 0;
}

bool CNotifyWnd::EnsureWindow()
{
    if (m_window != nullptr)
        return true;
    CMessageWindowFactory* factory = GetMessageWindowFactory();
    if (factory == nullptr)
        return false;
    m_window = factory->CreateMessageWindow(this);
    if (m_window == nullptr)
        return false;
    m_postNeeded = 1;
    m_idle = 1;
    return true;
}

int CNotifyWnd::SendReport(unsigned int message, CNotifyEntry* entry, std::unique_ptr<CChangeRecord> record)
{
    if (entry == nullptr || record == nullptr)
        return 0;
    if (!EnsureWindow())
        return 0;
    if (m_idle != 0)
        m_postNeeded = 1;
    // Sent, not posted: the message lives on this stack for the handler.
    CReportMessage report { entry, entry->GetId(), std::move(record) };
    return m_window->Send(message, reinterpret_cast<uintptr_t>(entry), reinterpret_cast<intptr_t>(&report))
            != 0
        ? 1
        : 0;
}

intptr_t CNotifyWnd::OnWindowMessage(unsigned int message, uintptr_t, intptr_t lParam)
{
    switch (message) {
    case kQueueNotify:
        return lParam != 0 ? OnQueueNotify(*reinterpret_cast<CReportMessage*>(lParam)) : 0;
    case kFlushNotify:
        return OnFlushNotify();
    case kDeliverNotify:
        return lParam != 0 ? OnDeliverNotify(*reinterpret_cast<CReportMessage*>(lParam)) : 0;
    default:
        return 0;
    }
}

void CNotifyWnd::FoldWithDeadItems(CPendingItem& latest)
{
    std::vector<CPendingItem> kept;
    kept.reserve(m_pendingCount + 1);
    for (CPendingItem& item : m_pending) {
        if (item.record == nullptr)
            continue;
        const bool alive = CNotifyEntry::IsAlive(item.entry, item.entryId);
        if (!alive || item.entryId == latest.entryId) {
            latest.record->MergeAffectedFrom(*item.record);
            continue;
        }
        kept.push_back(std::move(item));
    }
    m_pending = std::move(kept);
    m_pendingCount = m_pending.size();
    m_pendingIndex.clear();
    for (std::size_t i = 0; i < m_pending.size(); ++i)
        m_pendingIndex[m_pending[i].entryId] = i;
}

void CNotifyWnd::AppendPending(CPendingItem item)
{
    if (m_pending.size() > 2 * m_pendingCount + 16) {
        std::erase_if(m_pending, [](const CPendingItem& gap) { return gap.record == nullptr; });
        m_pendingIndex.clear();
        for (std::size_t i = 0; i < m_pending.size(); ++i)
            m_pendingIndex[m_pending[i].entryId] = i;
    }
    m_pendingIndex[item.entryId] = m_pending.size();
    m_pending.push_back(std::move(item));
    ++m_pendingCount;
}

intptr_t CNotifyWnd::OnQueueNotify(CReportMessage& report)
{
    if (!CNotifyEntry::IsAlive(report.entry, report.entryId))
        return 0;
    CPendingItem latest { report.entry, report.entryId, std::move(report.record) };
    // Fold: at most one item per entry, at the place of its latest report,
    // carrying the latest snapshot and the union of the materials. An earlier
    // item whose entry died is dropped, but its materials are kept with the
    // new report so that they still reach the estimator. While no entry has
    // died since the queue was last walked, only the entry's own item can
    // fold, and it is found by its id instead of by a walk: opening a plan
    // queues a report per shape.
    const uint64_t destroyed = CNotifyEntry::GetDestroyedCount();
    if (destroyed != m_destroyedSeen) {
        FoldWithDeadItems(latest);
        m_destroyedSeen = destroyed;
    } else if (const auto found = m_pendingIndex.find(latest.entryId); found != m_pendingIndex.end()) {
        CPendingItem& item = m_pending[found->second];
        latest.record->MergeAffectedFrom(*item.record);
        item = CPendingItem {};
        m_pendingIndex.erase(found);
        --m_pendingCount;
    }
    AppendPending(std::move(latest));
    if (m_postNeeded != 0) {
        // A queue that cannot be flushed must not stop later batches: the
        // flags stay set so that the next report tries to post again.
        if (m_window->Post(kFlushNotify, 0, 0)) {
            m_postNeeded = 0;
            m_idle = 0;
        }
    }
    return 1;
}

intptr_t CNotifyWnd::OnFlushNotify()
{
    m_idle = 1;
    // Reports raised by observers during this flush form a new batch.
    std::vector<CPendingItem> taken = std::move(m_pending);
    m_pending.clear();
    m_pendingIndex.clear();
    m_pendingCount = 0;
    CChangeRecord touched;
    for (CPendingItem& item : taken) {
        if (item.record == nullptr)
            continue;
        touched.MergeAffectedFrom(*item.record);
        if (CNotifyEntry::IsAlive(item.entry, item.entryId))
            m_hub->Deliver(item.entry, item.entryId, item.record.get());
        item.record.reset();
    }
    m_hub->HandBatchToEstimator(touched.GetAffected());
    return 1;
}

intptr_t CNotifyWnd::OnDeliverNotify(CReportMessage& report)
{
    std::unique_ptr<CChangeRecord> record = std::move(report.record);
    if (!CNotifyEntry::IsAlive(report.entry, report.entryId))
        return 0;
    m_hub->Deliver(report.entry, report.entryId, record.get());
    return 1;
}
