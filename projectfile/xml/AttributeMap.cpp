#include "projectfile/xml/AttributeMap.h"

namespace {

// A position is (index in the bucket + 1) * 10 + bucket, never 0.
std::uintptr_t Decode(POSITION position)
{
    return reinterpret_cast<std::uintptr_t>(position);
}

} // namespace

std::uint32_t CAttributeMap::Hash(const std::string& name)
{
    std::uint32_t h = 0;
    for (unsigned char c : name)
        h = h * 33u + c;
    return h;
}

const std::string* CAttributeMap::Find(const std::string& name) const
{
    const std::vector<Entry>& bucket = m_buckets[Hash(name) % kBucketCount];
    if (m_index) {
        const auto it = m_index->find(name);
        return it == m_index->end() ? nullptr : &bucket[it->second].second;
    }
    for (const Entry& entry : bucket) {
        if (entry.first == name)
            return &entry.second;
    }
    return nullptr;
}

void CAttributeMap::Set(const std::string& name, const std::string& value)
{
    if (const std::string* existing = Find(name)) {
        *const_cast<std::string*>(existing) = value;
        return;
    }
    std::vector<Entry>& bucket = m_buckets[Hash(name) % kBucketCount];
    bucket.emplace_back(name, value);
    ++m_count;
    if (m_index) {
        m_index->emplace(name, bucket.size() - 1);
    } else if (m_count > kIndexThreshold) {
        m_index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
        for (const std::vector<Entry>& each : m_buckets) {
            for (std::size_t i = 0; i < each.size(); ++i)
                m_index->emplace(each[i].first, i);
        }
    }
}

POSITION CAttributeMap::Encode(int bucket, std::size_t index) const
{
    return reinterpret_cast<POSITION>((index + 1) * kBucketCount + static_cast<std::uintptr_t>(bucket));
}

POSITION CAttributeMap::FirstFrom(int bucket) const
{
    for (; bucket < kBucketCount; ++bucket) {
        const std::vector<Entry>& entries = m_buckets[static_cast<std::size_t>(bucket)];
        if (!entries.empty())
            return Encode(bucket, entries.size() - 1);
    }
    return nullptr;
}

POSITION CAttributeMap::GetFirstPosition() const
{
    return FirstFrom(0);
}

const std::pair<std::string, std::string>& CAttributeMap::GetNext(POSITION& position) const
{
    const std::uintptr_t code = Decode(position);
    const int bucket = static_cast<int>(code % kBucketCount);
    const std::size_t index = code / kBucketCount - 1;
    const Entry& entry = m_buckets[static_cast<std::size_t>(bucket)][index];
    position = index > 0 ? Encode(bucket, index - 1) : FirstFrom(bucket + 1);
    return entry;
}
