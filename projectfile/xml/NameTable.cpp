#include "projectfile/xml/NameTable.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <new>

namespace {

// Everything in static storage, nothing from the heap: names taken at the
// start of a read would otherwise stay among the blocks of its tree and keep
// the heap from handing that memory whole to the next read. Never destroyed:
// nodes of static trees may ask for their names until the very end.
struct Table {
    static constexpr std::size_t kSlots = 2 * CNameTable::kMaxNames;
    std::mutex lock;
    std::size_t count = 0;
    // Open addressing by hash; null is an empty slot.
    const CNameTable::Name* slots[kSlots] = {};
    alignas(CNameTable::Name) unsigned char storage[CNameTable::kMaxNames][sizeof(CNameTable::Name)] = {};
};

constinit Table s_table;

} // namespace

constinit thread_local std::array<const CNameTable::Name*, 256> CNameTable::t_recent {};

const CNameTable::Name* CNameTable::FindShared(std::string_view name, std::uint64_t head, std::uint64_t tail)
{
    const std::size_t size = name.size();
    Table& table = s_table;
    std::lock_guard<std::mutex> guard(table.lock);
    std::size_t slot = ((head ^ (tail * 31) ^ size) * 0x9E3779B97F4A7C15u) % Table::kSlots;
    for (; table.slots[slot]; slot = (slot + 1) % Table::kSlots) {
        if (Holds(*table.slots[slot], name, head, tail))
            return t_recent[Slot(head, tail, size)] = table.slots[slot];
    }
    if (table.count >= kMaxNames)
        return nullptr;
    const Name* stored = new (table.storage[table.count++]) Name { CAttrString(std::string(name)),
        CAttrString::IsValidName(name), CAttrString::IsStrictName(name), head, tail };
    table.slots[slot] = stored;
    return t_recent[Slot(head, tail, size)] = stored;
}
