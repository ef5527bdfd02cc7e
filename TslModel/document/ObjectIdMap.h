#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Numbers objects by identity. Ids start at 1 and are never reused, so an id
// names one object's lifetime even when a later object takes its address.
class CObjectIdMap {
public:
    // Which of the two tables the map keeps. One without the table by
    // address answers only Find: its objects come in through AssignNew and
    // leave through Forget. One without the table by id answers everything
    // but Find (null always).
    enum Tables { kByAddressAndId, kByIdOnly, kByAddressOnly };

    explicit CObjectIdMap(Tables tables = kByAddressAndId)
        : m_keepsAddresses(tables != kByIdOnly)
        , m_keepsIds(tables != kByAddressOnly)
    {
    }

    // The object's id, or 0 when it has none.
    uint32_t Lookup(const void* object) const;
    // The same, and the number its owner keeps with it (see AssignNew).
    uint32_t Lookup(const void* object, uint32_t& tag) const;
    // The object's id, assigning the next one when it has none; 0 for null.
    uint32_t GetOrAssign(const void* object);
    // The object that has the id, or null.
    const void* Find(uint32_t id) const;
    void Remove(const void* object);
    // The next id for an object that has none (the caller knows it has none:
    // no lookup is made), keeping a number of the caller's with it, which
    // saves the caller a table of its own by id.
    uint32_t AssignNew(const void* object, uint32_t tag = 0);
    // Removes the object that has the id, both known to the caller.
    void Forget(const void* object, uint32_t id);
    // Makes room for that many objects in all, so that the tables do not
    // grow (each growth a new table and every slot moved) while they come.
    // Never shrinks.
    void Reserve(std::size_t objects);

private:
    // Every shape and observer of a plan passes through the change hub's
    // map, several times each while a project opens: flat tables (by
    // address, and by id where kept) with linear probing, no allocation per
    // object. Each run is
    // kept in the order of its slots' homes (a slot further from its home
    // goes first), so that a probe and a removal stop at the first slot
    // closer to its home than they are; ids, their own homes, otherwise lie
    // in one run as long as the plan, and every removal walked all of it.
    struct Slot {
        const void* object = nullptr; // null: a free slot
        uint32_t id = 0;
        uint32_t tag = 0;
    };
    class Table {
    public:
        // Keyed by the slot's id, or else by its object.
        explicit Table(bool byId)
            : m_byId(byId)
        {
        }
        // The slot holding the key, or null.
        const Slot* Find(const void* object, uint32_t id) const;
        void Insert(Slot slot);
        void Erase(const void* object, uint32_t id);
        void Reserve(std::size_t objects);

    private:
        // Asked at every step of every probe: kept here, so that they are
        // inlined into the loops.
        std::size_t Home(const void* object, uint32_t id) const
        {
            // Ids are handed out in order and mostly live and die in runs:
            // taken as they are, neighbours share cache lines. Addresses are
            // scattered.
            if (m_byId)
                return static_cast<std::size_t>(id) & (m_slots.size() - 1);
            const uint64_t key = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(object));
            return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift);
        }
        // How far the slot at i lies from its home.
        std::size_t Distance(std::size_t i) const
        {
            return (i - Home(m_slots[i].object, m_slots[i].id)) & (m_slots.size() - 1);
        }
        bool Matches(const Slot& slot, const void* object, uint32_t id) const
        {
            return m_byId ? slot.id == id : slot.object == object;
        }
        std::size_t Probe(const void* object, uint32_t id) const;
        void Rehash(std::size_t capacity);

        bool m_byId;
        std::vector<Slot> m_slots;
        std::size_t m_count = 0;
        int m_shift = 64;
    };

    Table m_byObject { false };
    Table m_byId { true };
    uint32_t m_nextId = 1;
    bool m_keepsAddresses = true;
    bool m_keepsIds = true;
};
