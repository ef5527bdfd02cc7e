#pragma once

#include "platform/MessageWindow.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CChangeNotifier;
class CChangeRecord;
class CNotifyEntry;

// The hub's hidden window and its batch queue. Message 2024 queues a report
// (sent, so it runs inside the reporting call) and posts one 2025 per batch;
// 2025 delivers the whole queue when the event loop comes back; 2026
// delivers one report at once. The window itself is made lazily through the
// platform's message-window factory.
class CNotifyWnd : public CMessageWindowHandler {
public:
    static constexpr unsigned int kQueueNotify = 2024;
    static constexpr unsigned int kFlushNotify = 2025;
    static constexpr unsigned int kDeliverNotify = 2026;

    explicit CNotifyWnd(CChangeNotifier* hub);
    CNotifyWnd(const CNotifyWnd&) = delete;
    CNotifyWnd& operator=(const CNotifyWnd&) = delete;
    // Releases pending reports without delivering them.
    virtual ~CNotifyWnd();

    // Sends 2024 or 2026 with the entry and the record, which it takes over;
    // 0 when there is no window (the record is then released).
    int SendReport(unsigned int message, CNotifyEntry* entry, std::unique_ptr<CChangeRecord> record);

    intptr_t OnWindowMessage(unsigned int message, uintptr_t wParam, intptr_t lParam) override;

    int GetPendingCount() const { return static_cast<int>(m_pendingCount); }
    bool HasWindow() const { return m_window != nullptr; }

private:
    struct CPendingItem {
        CNotifyEntry* entry = nullptr;
        uint32_t entryId = 0;
        std::unique_ptr<CChangeRecord> record;
    };
    // What a sent message carries: the entry by pointer and id, and the
    // record handed over.
    struct CReportMessage {
        CNotifyEntry* entry = nullptr;
        uint32_t entryId = 0;
        std::unique_ptr<CChangeRecord> record;
    };

    bool EnsureWindow();
    // Folds every pending item whose entry died, and the entry's own item,
    // into the latest report, keeping the others in order.
    void FoldWithDeadItems(CPendingItem& latest);
    void AppendPending(CPendingItem item);
    intptr_t OnQueueNotify(CReportMessage& report);
    intptr_t OnFlushNotify();
    intptr_t OnDeliverNotify(CReportMessage& report);

    CChangeNotifier* m_hub = nullptr;
    std::unique_ptr<CMessageWindow> m_window;
    // Items in queue order; a folded item stays as a gap (no record) until
    // the gaps outnumber the items.
    std::vector<CPendingItem> m_pending;
    std::size_t m_pendingCount = 0;
    // Where each entry's item is, by entry id.
    std::unordered_map<uint32_t, std::size_t> m_pendingIndex;
    // Entries destroyed when every pending item was last seen alive.
    uint64_t m_destroyedSeen = 0;
    int32_t m_postNeeded = 0;
    int32_t m_idle = 0;
};
