#include "TslModel/notify/NotifyEntry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

// Entries live in storage that is handed out again: an entry that died must
// stay dead to the hub's queue, also when a later entry has taken its place,
// which is then alive under its own id only.
TEST(NotifyEntry, AnEntryThatDiedStaysDeadWhenAnotherTakesItsPlace)
{
    std::vector<std::pair<CNotifyEntry*, uint32_t>> first;
    for (int i = 0; i < 600; ++i) {
        auto* entry = new CNotifyEntry(nullptr, 1 << (i % 8));
        first.emplace_back(entry, entry->GetId());
    }
    const uint64_t destroyedBefore = CNotifyEntry::GetDestroyedCount();
    std::set<const CNotifyEntry*> freed;
    for (std::size_t i = 0; i < first.size(); i += 2) {
        freed.insert(first[i].first);
        delete first[i].first;
    }
    EXPECT_EQ(CNotifyEntry::GetDestroyedCount(), destroyedBefore + 300);

    std::set<uint32_t> ids;
    for (const auto& [entry, id] : first)
        ids.insert(id);
    std::vector<std::pair<CNotifyEntry*, uint32_t>> second;
    int reused = 0;
    for (int i = 0; i < 300; ++i) {
        auto* entry = new CNotifyEntry(nullptr, 4);
        second.emplace_back(entry, entry->GetId());
        reused += freed.count(entry) != 0 ? 1 : 0;
        EXPECT_TRUE(ids.insert(entry->GetId()).second) << "an id was given twice";
    }
    // The test means something only where places were taken again.
    EXPECT_GT(reused, 0);

    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(CNotifyEntry::IsAlive(first[i].first, first[i].second), i % 2 == 1) << i;
    for (const auto& [entry, id] : second) {
        EXPECT_TRUE(CNotifyEntry::IsAlive(entry, id));
        EXPECT_FALSE(CNotifyEntry::IsAlive(entry, 0));
        EXPECT_EQ(entry->GetValue(), 4);
    }
    EXPECT_FALSE(CNotifyEntry::IsAlive(nullptr, 1));

    for (std::size_t i = 1; i < first.size(); i += 2)
        delete first[i].first;
    for (const auto& [entry, id] : second)
        delete entry;
    for (const auto& [entry, id] : second)
        EXPECT_FALSE(CNotifyEntry::IsAlive(entry, id));
}

} // namespace
