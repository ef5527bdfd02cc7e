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

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The value under the name, or null.
    const std::string* Find(const std::string& name) const;
    void Set(std::string name, std::string value);
    void Reserve(int count)
    {
        if (count > 0)
            m_entries.reserve(static_cast<std::size_t>(count));
    }

    POSITION GetFirstPosition() const;
    // The name and value at the position; the position moves to the next
    // (null after the last).
    const std::pair<std::string, std::string>& GetNext(POSITION& position) const;

private:
    struct Entry {
        std::pair<std::string, std::string> attribute;
        int bucket = 0;
        int next = -1; // the entry behind this one in its bucket, -1 for none
    };
    static constexpr int kIndexThreshold = 32;

    int FindIndex(const std::string& name, int bucket) const;
    POSITION FirstFrom(int bucket) const;

    // Entries in the order they were added; each bucket is a chain through
    // them, starting at its head.
    std::vector<Entry> m_entries;
    std::array<int, kBucketCount> m_heads { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };
    // A node read from a hostile file may carry very many attributes; past a
    // handful, names are also indexed so that setting one stays cheap.
    std::unique_ptr<std::unordered_map<std::string, int>> m_index;
};
