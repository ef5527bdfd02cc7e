#include "TslModel/document/ObjectIdMap.h"

#include <utility>

namespace {

constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;

} // namespace

bool CObjectIdMap::Table::Matches(const Slot& slot, const void* object, uint32_t id) const
{
    return m_byId ? slot.id == id : slot.object == object;
}

std::size_t CObjectIdMap::Table::Home(const void* object, uint32_t id) const
{
    // Ids are handed out in order and mostly live and die in runs: taken as
    // they are, neighbours share cache lines. Addresses are scattered.
    if (m_byId)
        return static_cast<std::size_t>(id) & (m_slots.size() - 1);
    const uint64_t key = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return static_cast<std::size_t>((key * kGolden) >> m_shift);
}

// The slot holding the key, or the free slot where it would go.
std::size_t CObjectIdMap::Table::Probe(const void* object, uint32_t id) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = Home(object, id);
    while (m_slots[i].object != nullptr && !Matches(m_slots[i], object, id))
        i = (i + 1) & mask;
    return i;
}

const CObjectIdMap::Slot* CObjectIdMap::Table::Find(const void* object, uint32_t id) const
{
    if (m_count == 0)
        return nullptr;
    const Slot& slot = m_slots[Probe(object, id)];
    return slot.object != nullptr ? &slot : nullptr;
}

void CObjectIdMap::Table::Rehash(std::size_t capacity)
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(capacity, Slot {});
    m_shift = 64 - __builtin_ctzll(capacity);
    for (const Slot& slot : old) {
        if (slot.object != nullptr)
            m_slots[Probe(slot.object, slot.id)] = slot;
    }
}

void CObjectIdMap::Table::Insert(Slot slot)
{
    // At most half full, so that probes stay short.
    if (2 * (m_count + 1) > m_slots.size())
        Rehash(m_slots.empty() ? 64 : 2 * m_slots.size());
    m_slots[Probe(slot.object, slot.id)] = slot;
    ++m_count;
}

void CObjectIdMap::Table::Erase(const void* object, uint32_t id)
{
    if (m_count == 0)
        return;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = Probe(object, id);
    if (m_slots[hole].object == nullptr)
        return;
    // Shift the run behind the hole back, so that no probe stops early.
    for (std::size_t i = (hole + 1) & mask; m_slots[i].object != nullptr; i = (i + 1) & mask) {
        const std::size_t home = Home(m_slots[i].object, m_slots[i].id);
        // The slot stays when its home lies cyclically in (hole, i].
        const bool stays = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (!stays) {
            m_slots[hole] = m_slots[i];
            hole = i;
        }
    }
    m_slots[hole] = Slot {};
    --m_count;
}

uint32_t CObjectIdMap::Lookup(const void* object) const
{
    const Slot* slot = object ? m_byObject.Find(object, 0) : nullptr;
    return slot ? slot->id : 0;
}

uint32_t CObjectIdMap::GetOrAssign(const void* object)
{
    if (object == nullptr)
        return 0;
    if (const Slot* slot = m_byObject.Find(object, 0))
        return slot->id;
    return AssignNew(object);
}

uint32_t CObjectIdMap::AssignNew(const void* object)
{
    if (object == nullptr)
        return 0;
    const uint32_t id = m_nextId++;
    if (m_keepsAddresses)
        m_byObject.Insert({ object, id });
    m_byId.Insert({ object, id });
    return id;
}

void CObjectIdMap::Forget(const void* object, uint32_t id)
{
    if (object == nullptr || id == 0)
        return;
    m_byId.Erase(object, id);
    if (m_keepsAddresses)
        m_byObject.Erase(object, 0);
}

const void* CObjectIdMap::Find(uint32_t id) const
{
    const Slot* slot = m_byId.Find(nullptr, id);
    return slot ? slot->object : nullptr;
}

void CObjectIdMap::Remove(const void* object)
{
    const Slot* slot = object ? m_byObject.Find(object, 0) : nullptr;
    if (!slot)
        return;
    const uint32_t id = slot->id;
    m_byId.Erase(object, id);
    m_byObject.Erase(object, 0);
}
