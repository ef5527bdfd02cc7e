#pragma once

#include "projectfile/xml/XMLBaseList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The attributes of one tag node. Enumeration order is part of the file
// format (the writer follows it): ten buckets chosen by h = h * 33 + byte
// (unsigned 32-bit, from 0) modulo 10; a new name goes to the front of its
// bucket; buckets are visited 0 to 9, each from front to back. Replacing a
// value keeps the entry's place.
class CAttributeMap {
public:
    static constexpr int kBucketCount = 10;
    static std::uint32_t Hash(const std::string& name);

    int GetCount() const { return m_count; }
    // The value under the name, or null.
    const std::string* Find(const std::string& name) const;
    void Set(const std::string& name, const std::string& value);

    POSITION GetFirstPosition() const;
    // The entry at the position; the position moves to the next (null after
    // the last).
    const std::pair<std::string, std::string>& GetNext(POSITION& position) const;

private:
    using Entry = std::pair<std::string, std::string>;
    // Each bucket keeps its entries oldest first; its front is the vector's
    // back.
    std::array<std::vector<Entry>, kBucketCount> m_buckets;
    int m_count = 0;
    // A node read from a hostile file may carry very many attributes; past a
    // handful, names are also indexed so that setting one stays cheap.
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> m_index;
    static constexpr int kIndexThreshold = 32;

    POSITION Encode(int bucket, std::size_t index) const;
    POSITION FirstFrom(int bucket) const;
};
