#pragma once

#include <cstdint>
#include <unordered_map>

// Numbers objects by identity. Ids start at 1 and are never reused, so an id
// names one object's lifetime even when a later object takes its address.
class CObjectIdMap {
public:
    // The object's id, or 0 when it has none.
    uint32_t Lookup(const void* object) const;
    // The object's id, assigning the next one when it has none; 0 for null.
    uint32_t GetOrAssign(const void* object);
    // The object that has the id, or null.
    const void* Find(uint32_t id) const;
    void Remove(const void* object);

private:
    std::unordered_map<const void*, uint32_t> m_ids;
    std::unordered_map<uint32_t, const void*> m_objects;
    uint32_t m_nextId = 1;
};
