#pragma once

#include "projectfile/xml/TagPool.h"
#include "projectfile/xml/XMLBaseList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The attributes of one tag node. Enumeration order is part of the file
// format (the writer follows it): ten buckets chosen by h = h * 33 + byte
// (unsigned 32-bit, from 0) modulo 10; a new name goes to the front of its
// bucket; buckets are visited 0 to 9, each from front to back. Replacing a
// value keeps the entry's place.
//
// A file holds millions of attributes of a few bytes each, so a node keeps
// all of its names and values in one block of its own: a small table of
// entries and their bytes behind it. A node without attributes costs one
// pointer. Views handed out stay valid until the map changes.
class CAttributeMap {
public:
    static constexpr int kBucketCount = 10;
    static constexpr std::uint32_t Hash(std::string_view name)
    {
        std::uint32_t h = 0;
        for (unsigned char c : name)
            h = h * 33u + c;
        return h;
    }

    CAttributeMap() = default;
    CAttributeMap(const CAttributeMap&) = delete;
    CAttributeMap& operator=(const CAttributeMap&) = delete;
    // Inline for a pooled block, the common case: a tree is torn down node
    // by node, and such a block goes back without its memory being read.
    ~CAttributeMap()
    {
        if (m_bits & kPooled)
            CTagPool::Release(Blk());
        else if (m_bits)
            Destroy();
    }

    int GetCount() const;
    // Whether the name is there; its value in `value` when it is.
    bool Find(std::string_view name, std::string_view& value) const;
    void Set(std::string_view name, std::string_view value);
    // Sets the attributes of a tag in the order the tag lists them, the
    // same as Set for each in turn, with one allocation and no search but
    // for names that share a bucket.
    void SetAll(const std::pair<std::string_view, std::string_view>* attributes, int count);
    // An attribute as a reader's scan found it: its name already found
    // strict (CAttrString::IsStrictName) and its bucket, Hash(name) %
    // kBucketCount, worked out while the name was scanned.
    struct Scanned {
        std::string_view name;
        std::string_view value;
        std::uint32_t bucket;
    };
    // SetAll for a map without attributes yet, from at most kMaxScanned
    // such attributes whose names all lie in `span`, as do the values that
    // needed no decoding (a tag's text from its first name to its last
    // value): the span is kept whole, in one copy, and the other values
    // behind it. `bytes` is the span's size plus those values'.
    static constexpr int kMaxScanned = 32;
    void SetScanned(std::string_view span, const Scanned* attributes, int count, std::size_t bytes);
    // SetAll for attributes whose names were found strict, and their
    // buckets worked out, before: a writer's names are literals, checked
    // when the program is built.
    void SetChecked(const Scanned* attributes, int count);
    // Room for that many attributes holding that many bytes of names and
    // values, so that setting them allocates once.
    void Reserve(int count, std::size_t bytes);

    // Whether every name passes CAttrString::IsStrictName, as found when it
    // was set (true for an empty map).
    bool NamesAreStrict() const;
    // The names and values in enumeration order, when they are at most
    // `capacity`; returns the count (more than `capacity`: nothing written).
    int GetAll(std::pair<std::string_view, std::string_view>* out, int capacity) const;

    POSITION GetFirstPosition() const;
    // The name and value at the position; the position moves to the next
    // (null after the last).
    std::pair<std::string_view, std::string_view> GetNext(POSITION& position) const;

private:
    struct Block;
    struct Entry;
    struct Index;
    static constexpr int kIndexThreshold = 32;

    // Fills a new block with `count` attributes of `bytes` bytes; `at(i)`
    // gives the i-th name, value and bucket.
    template <typename At> void Fill(At at, int count, std::size_t bytes, bool strict);
    // The block of a map that has none yet, with room for `count` entries
    // and `bytes` bytes.
    Block& MakeBlock(int count, std::size_t bytes);
    // SetChecked for a map that has attributes, no index and room in a
    // byte's numbering for these; `bytes` is their names' and values' size.
    void Extend(const Scanned* attributes, int count, std::size_t bytes);
    int FindIndex(std::string_view name, std::uint32_t bucket) const;
    // The newest entry of the bucket, -1 for none.
    int NewestOf(std::uint32_t bucket) const;
    POSITION FirstFrom(int bucket) const;
    // Whether the text lies in this map's block.
    bool Holds(std::string_view text) const;
    // A block with room for at least that many entries and bytes, holding
    // everything this one holds.
    void Grow(std::size_t entries, std::size_t bytes);
    // Destroys and releases the block (not its index), leaving no block.
    void FreeBlock() noexcept;
    // The teardown of a map whose block came from the heap.
    void Destroy() noexcept;

    // The block's address, its lowest bit set when the block came from the
    // tag pool (such a block is small enough never to need an index).
    static constexpr std::uintptr_t kPooled = 1;
    Block* Blk() const { return reinterpret_cast<Block*>(m_bits & ~kPooled); }

    std::uintptr_t m_bits = 0;
};
