#include "TslModel/document/ObjectIdMap.h"

uint32_t CObjectIdMap::Lookup(const void* object) const
{
    const auto it = m_ids.find(object);
    return it != m_ids.end() ? it->second : 0;
}

uint32_t CObjectIdMap::GetOrAssign(const void* object)
{
    if (object == nullptr)
        return 0;
    const auto it = m_ids.find(object);
    if (it != m_ids.end())
        return it->second;
    const uint32_t id = m_nextId++;
    m_ids.emplace(object, id);
    m_objects.emplace(id, object);
    return id;
}

const void* CObjectIdMap::Find(uint32_t id) const
{
    const auto it = m_objects.find(id);
    return it != m_objects.end() ? it->second : nullptr;
}

void CObjectIdMap::Remove(const void* object)
{
    const auto it = m_ids.find(object);
    if (it == m_ids.end())
        return;
    m_objects.erase(it->second);
    m_ids.erase(it);
}
