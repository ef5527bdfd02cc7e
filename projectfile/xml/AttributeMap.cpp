#include "projectfile/xml/AttributeMap.h"

namespace {

// A position is the entry's index + 1, never 0.
POSITION Encode(int index)
{
    return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index) + 1);
}

int Decode(POSITION position)
{
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(position) - 1);
}

} // namespace

std::uint32_t CAttributeMap::Hash(const std::string& name)
{
    std::uint32_t h = 0;
    for (unsigned char c : name)
        h = h * 33u + c;
    return h;
}

int CAttributeMap::FindIndex(const std::string& name, int bucket) const
{
    if (m_index) {
        const auto it = m_index->find(name);
        return it == m_index->end() ? -1 : it->second;
    }
    for (int i = m_heads[static_cast<std::size_t>(bucket)]; i >= 0;
         i = m_entries[static_cast<std::size_t>(i)].next) {
        if (m_entries[static_cast<std::size_t>(i)].attribute.first == name)
            return i;
    }
    return -1;
}

const std::string* CAttributeMap::Find(const std::string& name) const
{
    const int index = FindIndex(name, static_cast<int>(Hash(name) % kBucketCount));
    return index < 0 ? nullptr : &m_entries[static_cast<std::size_t>(index)].attribute.second;
}

void CAttributeMap::Set(std::string name, std::string value)
{
    const int bucket = static_cast<int>(Hash(name) % kBucketCount);
    const int existing = FindIndex(name, bucket);
    if (existing >= 0) {
        m_entries[static_cast<std::size_t>(existing)].attribute.second = std::move(value);
        return;
    }
    const int index = static_cast<int>(m_entries.size());
    if (m_entries.capacity() == 0)
        m_entries.reserve(4);
    if (m_index)
        m_index->emplace(name, index);
    m_entries.push_back(
        { { std::move(name), std::move(value) }, bucket, m_heads[static_cast<std::size_t>(bucket)] });
    m_heads[static_cast<std::size_t>(bucket)] = index;
    if (!m_index && GetCount() > kIndexThreshold) {
        m_index = std::make_unique<std::unordered_map<std::string, int>>();
        for (int i = 0; i < GetCount(); ++i)
            m_index->emplace(m_entries[static_cast<std::size_t>(i)].attribute.first, i);
    }
}

POSITION CAttributeMap::FirstFrom(int bucket) const
{
    for (; bucket < kBucketCount; ++bucket) {
        if (m_heads[static_cast<std::size_t>(bucket)] >= 0)
            return Encode(m_heads[static_cast<std::size_t>(bucket)]);
    }
    return nullptr;
}

POSITION CAttributeMap::GetFirstPosition() const
{
    return FirstFrom(0);
}

const std::pair<std::string, std::string>& CAttributeMap::GetNext(POSITION& position) const
{
    const Entry& entry = m_entries[static_cast<std::size_t>(Decode(position))];
    position = entry.next >= 0 ? Encode(entry.next) : FirstFrom(entry.bucket + 1);
    return entry.attribute;
}
