#include "TslModel/document/ObjectIdMap.h"

#include <utility>

// The slot holding the key, or the size of the table when it is not there.
std::size_t CObjectIdMap::Table::Probe(const void* object, uint32_t id) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = Home(object, id);
    for (std::size_t d = 0; m_slots[i].object != nullptr; ++d, i = (i + 1) & mask) {
        if (Matches(m_slots[i], object, id))
            return i;
        // The key would have taken this slot's place on its way in.
        if (Distance(i) < d)
            break;
    }
    return m_slots.size();
}

const CObjectIdMap::Slot* CObjectIdMap::Table::Find(const void* object, uint32_t id) const
{
    if (m_count == 0)
        return nullptr;
    const std::size_t i = Probe(object, id);
    return i < m_slots.size() ? &m_slots[i] : nullptr;
}

void CObjectIdMap::Table::Rehash(std::size_t capacity)
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(capacity, Slot {});
    m_shift = 64 - __builtin_ctzll(capacity);
    m_count = 0;
    for (const Slot& slot : old) {
        if (slot.object != nullptr)
            Insert(slot);
    }
}

void CObjectIdMap::Table::Reserve(std::size_t objects)
{
    // At most half full, as Insert keeps it; a power of two, as Home needs.
    std::size_t capacity = m_slots.empty() ? 64 : m_slots.size();
    while (capacity < 2 * objects)
        capacity *= 2;
    if (capacity > m_slots.size())
        Rehash(capacity);
}

void CObjectIdMap::Table::Insert(Slot slot)
{
    // At most half full, so that probes stay short.
    if (2 * (m_count + 1) > m_slots.size())
        Rehash(m_slots.empty() ? 64 : 2 * m_slots.size());
    // The key is new (the callers know). It passes the slots further from
    // their homes than it is and takes the place of the first one closer,
    // which goes on in its stead.
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = Home(slot.object, slot.id);
    for (std::size_t d = 0; m_slots[i].object != nullptr; ++d, i = (i + 1) & mask) {
        const std::size_t held = Distance(i);
        if (held < d) {
            std::swap(slot, m_slots[i]);
            d = held;
        }
    }
    m_slots[i] = slot;
    ++m_count;
}

void CObjectIdMap::Table::Erase(const void* object, uint32_t id)
{
    if (m_count == 0)
        return;
    std::size_t hole = Probe(object, id);
    if (hole == m_slots.size())
        return;
    // Move back the slots behind it that are away from their homes; the
    // first one at its home, or a free slot, ends the run's part that moves.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = (hole + 1) & mask; m_slots[i].object != nullptr && Distance(i) != 0;
         i = (i + 1) & mask) {
        m_slots[hole] = m_slots[i];
        hole = i;
    }
    m_slots[hole] = Slot {};
    --m_count;
}

uint32_t CObjectIdMap::Lookup(const void* object) const
{
    const Slot* slot = object ? m_byObject.Find(object, 0) : nullptr;
    return slot ? slot->id : 0;
}

uint32_t CObjectIdMap::Lookup(const void* object, uint32_t& tag) const
{
    const Slot* slot = object ? m_byObject.Find(object, 0) : nullptr;
    tag = slot ? slot->tag : 0;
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

uint32_t CObjectIdMap::AssignNew(const void* object, uint32_t tag)
{
    if (object == nullptr)
        return 0;
    const uint32_t id = m_nextId++;
    if (m_keepsAddresses)
        m_byObject.Insert({ object, id, tag });
    if (m_keepsIds)
        m_byId.Insert({ object, id, tag });
    return id;
}

void CObjectIdMap::Forget(const void* object, uint32_t id)
{
    if (object == nullptr || id == 0)
        return;
    if (m_keepsIds)
        m_byId.Erase(object, id);
    if (m_keepsAddresses)
        m_byObject.Erase(object, 0);
}

void CObjectIdMap::Reserve(std::size_t objects)
{
    if (m_keepsAddresses)
        m_byObject.Reserve(objects);
    if (m_keepsIds)
        m_byId.Reserve(objects);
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
    if (m_keepsIds)
        m_byId.Erase(object, id);
    m_byObject.Erase(object, 0);
}
