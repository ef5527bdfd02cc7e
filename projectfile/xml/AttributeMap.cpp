#include "projectfile/xml/AttributeMap.h"

#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/CopyBytes.h"
#include "projectfile/xml/SameBytes.h"
#include "projectfile/xml/TagPool.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <vector>

// One entry of the table: where its name and value lie in the block's bytes,
// its bucket and the entry before it in that bucket. A map with more entries
// than a byte can number keeps that chain in its index instead.
struct CAttributeMap::Entry {
    static constexpr std::size_t kMaxNameLength = 0xFFFF;
    static constexpr std::uint8_t kNone = 0xFF;

    std::uint32_t nameOffset;
    std::uint32_t valueOffset;
    std::uint32_t valueLength;
    std::uint16_t nameLength;
    std::uint8_t bucket;
    std::uint8_t previous;

    std::uint32_t Bucket() const { return bucket; }
    std::uint32_t NameLength() const { return nameLength; }
};

// A node read from a hostile file may carry very many attributes; past a
// handful, names are indexed and each bucket's chain is kept, so that setting
// and walking stay linear.
struct CAttributeMap::Index {
    std::unordered_map<std::string, int> names;
    std::vector<int> next; // the entry behind each one in its bucket, -1 for none
};

// One allocation: the header, `capacity` entries, then `byteCapacity` bytes
// of names and values. Entries are kept in the order they were added; a
// bucket runs from its newest entry back to its oldest.
struct CAttributeMap::Block {
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
    std::uint32_t bytesUsed = 0;
    std::uint32_t byteCapacity = 0;
    Index* index = nullptr;
    // Bit b set: bucket b holds an entry.
    std::uint16_t buckets = 0;
    // Every name passed the strict name rule when it was set, so that a
    // writer need not check them again.
    bool strictNames = true;

    Entry* Entries() { return reinterpret_cast<Entry*>(this + 1); }
    const Entry* Entries() const { return reinterpret_cast<const Entry*>(this + 1); }
    char* Bytes() { return reinterpret_cast<char*>(Entries() + capacity); }
    const char* Bytes() const { return reinterpret_cast<const char*>(Entries() + capacity); }
    std::string_view Name(const Entry& entry) const { return { Bytes() + entry.nameOffset, entry.NameLength() }; }
    std::string_view Value(const Entry& entry) const { return { Bytes() + entry.valueOffset, entry.valueLength }; }
    std::uint32_t Append(std::string_view text)
    {
        const std::uint32_t offset = bytesUsed;
        CopyBytes(Bytes() + bytesUsed, text.data(), text.size());
        bytesUsed += static_cast<std::uint32_t>(text.size());
        return offset;
    }
    // A new value for the entry, where the old one was when it fits (the
    // value may lie in this block's bytes), behind the others when not.
    void Replace(Entry& entry, std::string_view value)
    {
        if (value.size() <= entry.valueLength) {
            if (!value.empty())
                std::memmove(Bytes() + entry.valueOffset, value.data(), value.size());
        } else {
            entry.valueOffset = Append(value);
        }
        entry.valueLength = static_cast<std::uint32_t>(value.size());
    }
    // The entry before `index` in the same bucket, -1 for none.
    int Previous(int index) const
    {
        if (this->index)
            return this->index->next[static_cast<std::size_t>(index)];
        const std::uint8_t previous = Entries()[index].previous;
        return previous == Entry::kNone ? -1 : previous;
    }
};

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

void CAttributeMap::Destroy() noexcept
{
    // Only pooled blocks are released without a look (see the destructor),
    // so none may hold an index.
    static_assert(sizeof(Block) + (kIndexThreshold + 1) * sizeof(Entry) > CTagPool::kMaxObject);
    static_assert(alignof(Block) > 1);
    if (Block* block = Blk()) {
        delete block->index;
        FreeBlock();
    }
}

void CAttributeMap::FreeBlock() noexcept
{
    Block* block = Blk();
    block->~Block();
    if (m_bits & kPooled)
        CTagPool::Release(block);
    else
        ::operator delete(block);
    m_bits = 0;
}

int CAttributeMap::GetCount() const
{
    return Blk() ? static_cast<int>(Blk()->count) : 0;
}

void CAttributeMap::Grow(std::size_t entries, std::size_t bytes)
{
    // Offsets are 32-bit; a file is far smaller than that.
    if (bytes > 0xFFFFFFFFu || entries > 0x7FFFFFFFu)
        throw std::bad_alloc();
    const std::size_t size = sizeof(Block) + entries * sizeof(Entry) + bytes;
    const bool pooled = size <= CTagPool::kMaxObject;
    auto* block = new (pooled ? CTagPool::AllocateApart(size) : ::operator new(size)) Block;
    block->capacity = static_cast<std::uint32_t>(entries);
    block->byteCapacity = static_cast<std::uint32_t>(bytes);
    if (Blk()) {
        block->count = Blk()->count;
        block->bytesUsed = Blk()->bytesUsed;
        block->index = Blk()->index;
        block->buckets = Blk()->buckets;
        block->strictNames = Blk()->strictNames;
        std::memcpy(block->Entries(), Blk()->Entries(), Blk()->count * sizeof(Entry));
        std::memcpy(block->Bytes(), Blk()->Bytes(), Blk()->bytesUsed);
        FreeBlock();
    }
    m_bits = reinterpret_cast<std::uintptr_t>(block) | (pooled ? kPooled : 0);
}

void CAttributeMap::Reserve(int count, std::size_t bytes)
{
    if (count <= 0)
        return;
    const std::size_t entries = (Blk() ? Blk()->count : 0) + static_cast<std::size_t>(count);
    const std::size_t total = (Blk() ? Blk()->bytesUsed : 0) + bytes;
    if (!Blk() || entries > Blk()->capacity || total > Blk()->byteCapacity)
        Grow(std::max<std::size_t>(entries, Blk() ? Blk()->capacity : 0),
            std::max<std::size_t>(total, Blk() ? Blk()->byteCapacity : 0));
}

int CAttributeMap::NewestOf(std::uint32_t bucket) const
{
    if (!Blk() || !(Blk()->buckets & (1u << bucket)))
        return -1;
    const Entry* entries = Blk()->Entries();
    for (int i = static_cast<int>(Blk()->count) - 1; i >= 0; --i) {
        if (entries[i].Bucket() == bucket)
            return i;
    }
    return -1;
}

int CAttributeMap::FindIndex(std::string_view name, std::uint32_t bucket) const
{
    if (!Blk())
        return -1;
    if (Blk()->index) {
        const auto it = Blk()->index->names.find(std::string(name));
        return it == Blk()->index->names.end() ? -1 : it->second;
    }
    const Entry* entries = Blk()->Entries();
    for (int i = static_cast<int>(Blk()->count) - 1; i >= 0; --i) {
        const Entry& entry = entries[i];
        if (entry.nameLength == name.size() && entry.bucket == bucket && Blk()->Name(entry) == name)
            return i;
    }
    return -1;
}

bool CAttributeMap::Find(std::string_view name, std::string_view& value) const
{
    const Block* const block = Blk();
    if (!block || name.size() > Entry::kMaxNameLength)
        return false;
    if (block->index) {
        const int index = FindIndex(name, Hash(name) % kBucketCount);
        if (index < 0)
            return false;
        value = block->Value(block->Entries()[index]);
        return true;
    }
    // The sections of a file ask a node for its attributes one by one, a
    // few hundred thousand times while a plan opens. A node's names are
    // few and mostly of different lengths: they are compared in place,
    // without the hash, which took longer than the search. Names are
    // unique in a map, so the first match is the one.
    const Entry* const entries = block->Entries();
    const char* const bytes = block->Bytes();
    for (int i = static_cast<int>(block->count) - 1; i >= 0; --i) {
        const Entry& entry = entries[i];
        if (entry.nameLength == name.size() && SameBytes(bytes + entry.nameOffset, name.data(), name.size())) {
            value = block->Value(entry);
            return true;
        }
    }
    return false;
}

bool CAttributeMap::Holds(std::string_view text) const
{
    if (!Blk() || text.empty())
        return false;
    const auto begin = reinterpret_cast<std::uintptr_t>(Blk());
    const auto end = reinterpret_cast<std::uintptr_t>(Blk()->Bytes() + Blk()->byteCapacity);
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    return at >= begin && at < end;
}

void CAttributeMap::Set(std::string_view name, std::string_view value)
{
    if (name.size() > Entry::kMaxNameLength)
        throw std::length_error("attribute name too long");
    const std::uint32_t bucket = Hash(name) % kBucketCount;
    const int existing = FindIndex(name, bucket);
    const std::size_t count = Blk() ? Blk()->count : 0;
    const std::size_t used = Blk() ? Blk()->bytesUsed : 0;
    const std::size_t added = existing >= 0 ? value.size() : name.size() + value.size();
    const bool fits = Blk() && (existing >= 0 || count < Blk()->capacity)
        && ((existing >= 0 && value.size() <= Blk()->Entries()[existing].valueLength)
            || used + added <= Blk()->byteCapacity);
    // Texts of this very map would move with its block.
    std::string kept;
    if (!fits) {
        if (Holds(name) || Holds(value)) {
            kept = std::string(name).append(value);
            name = std::string_view(kept).substr(0, name.size());
            value = std::string_view(kept).substr(name.size());
        }
        const std::size_t capacity = Blk() ? Blk()->capacity : 0;
        Grow(existing >= 0 || count < capacity ? capacity : std::max<std::size_t>(4, 2 * count),
            std::max<std::size_t>(2 * used, used + 2 * added));
    }

    Block& block = *Blk();
    if (existing >= 0) {
        block.Replace(block.Entries()[existing], value);
        return;
    }

    static_assert(kIndexThreshold < Entry::kNone);
    const int index = static_cast<int>(block.count);
    const int previous = NewestOf(bucket);
    Entry& entry = block.Entries()[index];
    entry.nameOffset = block.Append(name);
    entry.nameLength = static_cast<std::uint16_t>(name.size());
    entry.bucket = static_cast<std::uint8_t>(bucket);
    entry.previous = previous < 0 || block.index || index > kIndexThreshold ? Entry::kNone
                                                                            : static_cast<std::uint8_t>(previous);
    entry.valueOffset = block.Append(value);
    entry.valueLength = static_cast<std::uint32_t>(value.size());
    ++block.count;
    block.buckets = static_cast<std::uint16_t>(block.buckets | 1u << bucket);
    if (block.strictNames && !CAttrString::IsStrictName(name))
        block.strictNames = false;
    if (block.index) {
        block.index->names.emplace(std::string(name), index);
        block.index->next.push_back(previous);
    } else if (static_cast<int>(block.count) > kIndexThreshold) {
        auto index = std::make_unique<Index>();
        for (int i = 0; i < static_cast<int>(block.count); ++i) {
            index->names.emplace(std::string(block.Name(block.Entries()[i])), i);
            index->next.push_back(block.Previous(i));
        }
        block.index = index.release();
    }
}

void CAttributeMap::SetAll(const std::pair<std::string_view, std::string_view>* attributes, int count)
{
    std::size_t bytes = 0;
    bool plain = !Blk() && count <= kIndexThreshold;
    for (int i = 0; i < count && plain; ++i) {
        plain = attributes[i].first.size() <= Entry::kMaxNameLength;
        bytes += attributes[i].first.size() + attributes[i].second.size();
    }
    if (!plain) {
        for (int i = 0; i < count; ++i)
            Set(attributes[i].first, attributes[i].second);
        return;
    }
    Fill(
        [attributes](int i) {
            return Scanned { attributes[i].first, attributes[i].second, Hash(attributes[i].first) % kBucketCount };
        },
        count, bytes, false);
}

void CAttributeMap::SetChecked(const Scanned* attributes, int count)
{
    static_assert(CAttrString::kMaxNameLength <= Entry::kMaxNameLength);
    std::size_t bytes = 0;
    for (int i = 0; i < count; ++i)
        bytes += attributes[i].name.size() + attributes[i].value.size();
    if (Blk() && !Blk()->index && Blk()->count + static_cast<std::size_t>(count) <= kIndexThreshold) {
        Extend(attributes, count, bytes);
        return;
    }
    if (Blk() || count > kIndexThreshold) {
        Reserve(count, bytes);
        for (int i = 0; i < count; ++i)
            Set(attributes[i].name, attributes[i].value);
        return;
    }
    Fill([attributes](int i) { return attributes[i]; }, count, bytes, true);
}

void CAttributeMap::Extend(const Scanned* attributes, int count, std::size_t bytes)
{
    // Behind what the node has (a model's type, set before its shape's
    // writer runs): room for all of them first, so that the block grows
    // once, then each set as Set sets it, the bucket's chain walked for a
    // name given before.
    Reserve(count, bytes);
    Block& block = *Blk();
    Entry* const entries = block.Entries();
    std::uint32_t buckets = block.buckets;
    // The newest entry of each bucket, valid where `buckets` has its bit.
    std::uint8_t newest[kBucketCount];
    for (std::uint32_t i = 0; i < block.count; ++i)
        newest[entries[i].bucket] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < count; ++i) {
        const auto [name, value, bucket] = attributes[i];
        const std::uint32_t bit = 1u << bucket;
        int existing = (buckets & bit) ? newest[bucket] : -1;
        while (existing >= 0 && block.Name(entries[existing]) != name)
            existing = block.Previous(existing);
        if (existing >= 0) {
            block.Replace(entries[existing], value);
            continue;
        }
        const auto index = static_cast<std::uint8_t>(block.count);
        Entry& entry = entries[index];
        entry.nameOffset = block.Append(name);
        entry.nameLength = static_cast<std::uint16_t>(name.size());
        entry.bucket = static_cast<std::uint8_t>(bucket);
        entry.previous = (buckets & bit) ? newest[bucket] : Entry::kNone;
        entry.valueOffset = block.Append(value);
        entry.valueLength = static_cast<std::uint32_t>(value.size());
        ++block.count;
        newest[bucket] = index;
        buckets |= bit;
    }
    block.buckets = static_cast<std::uint16_t>(buckets);
}

[[gnu::always_inline]] inline CAttributeMap::Block& CAttributeMap::MakeBlock(int count, std::size_t bytes)
{
    const std::size_t size = sizeof(Block) + static_cast<std::size_t>(count) * sizeof(Entry) + bytes;
    const bool pooled = size <= CTagPool::kMaxObject;
    auto* const made = new (pooled ? CTagPool::AllocateApart(size) : ::operator new(size)) Block;
    made->capacity = static_cast<std::uint32_t>(count);
    made->byteCapacity = static_cast<std::uint32_t>(bytes);
    m_bits = reinterpret_cast<std::uintptr_t>(made) | (pooled ? kPooled : 0);
    return *made;
}

template <typename At> void CAttributeMap::Fill(At at, int count, std::size_t bytes, bool strict)
{
    if (count <= 0)
        return;
    // A fresh map (the reader's every tag): the block is made here, with
    // nothing to carry over from an old one.
    Block& block = MakeBlock(count, bytes);
    Entry* const entries = block.Entries();
    char* const base = block.Bytes();
    std::uint32_t used = 0;
    std::uint32_t buckets = 0;
    // The newest entry of each bucket, valid where `buckets` has its bit.
    std::uint8_t newest[kBucketCount];
    int added = 0;
    for (int i = 0; i < count; ++i) {
        const auto [name, value, bucket] = at(i);
        const std::uint32_t bit = 1u << bucket;
        int existing = (buckets & bit) ? newest[bucket] : -1;
        while (existing >= 0 && block.Name(entries[existing]) != name)
            existing = entries[existing].previous == Entry::kNone ? -1 : entries[existing].previous;
        if (existing >= 0) {
            // A later value of the same name replaces the earlier in place.
            block.bytesUsed = used;
            block.Replace(entries[existing], value);
            used = block.bytesUsed;
            continue;
        }
        Entry& entry = entries[added];
        entry.nameOffset = used;
        entry.nameLength = static_cast<std::uint16_t>(name.size());
        CopyBytes(base + used, name.data(), name.size());
        used += static_cast<std::uint32_t>(name.size());
        entry.valueOffset = used;
        entry.valueLength = static_cast<std::uint32_t>(value.size());
        CopyBytes(base + used, value.data(), value.size());
        used += static_cast<std::uint32_t>(value.size());
        entry.bucket = static_cast<std::uint8_t>(bucket);
        entry.previous = (buckets & bit) ? newest[bucket] : Entry::kNone;
        newest[bucket] = static_cast<std::uint8_t>(added);
        buckets |= bit;
        ++added;
        if (!strict && block.strictNames && !CAttrString::IsStrictName(name))
            block.strictNames = false;
    }
    block.count = static_cast<std::uint32_t>(added);
    block.bytesUsed = used;
    block.buckets = static_cast<std::uint16_t>(buckets);
}

void CAttributeMap::SetScanned(std::string_view span, const Scanned* attributes, int count, std::size_t bytes)
{
    static_assert(kMaxScanned <= kIndexThreshold && CAttrString::kMaxNameLength <= Entry::kMaxNameLength);
    if (Blk()) {
        for (int i = 0; i < count; ++i)
            Set(attributes[i].name, attributes[i].value);
        return;
    }
    if (count <= 0)
        return;
    // Offsets are 32-bit; a file is far smaller than that.
    if (bytes > 0xFFFFFFFFu)
        throw std::bad_alloc();
    Block& block = MakeBlock(count, bytes);
    Entry* const entries = block.Entries();
    char* const base = block.Bytes();
    // The names and values in the span, with the bytes between them, in one
    // copy: a tag's are a few bytes each, and a copy of each cost more than
    // the bytes between.
    CopyBytes(base, span.data(), span.size());
    const auto spanBegin = reinterpret_cast<std::uintptr_t>(span.data());
    const auto inSpan = [spanBegin, &span](std::string_view text) {
        const auto at = reinterpret_cast<std::uintptr_t>(text.data());
        return at >= spanBegin && at - spanBegin + text.size() <= span.size();
    };
    const auto offsetOf = [spanBegin](std::string_view text) {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(text.data()) - spanBegin);
    };
    std::uint32_t used = static_cast<std::uint32_t>(span.size());
    std::uint32_t buckets = 0;
    // The newest entry of each bucket, valid where `buckets` has its bit.
    std::uint8_t newest[kBucketCount];
    int added = 0;
    for (int i = 0; i < count; ++i) {
        const auto [name, value, bucket] = attributes[i];
        const std::uint32_t bit = 1u << bucket;
        int existing = (buckets & bit) ? newest[bucket] : -1;
        while (existing >= 0 && block.Name(entries[existing]) != name)
            existing = entries[existing].previous == Entry::kNone ? -1 : entries[existing].previous;
        // A later value of the same name replaces the earlier, in the
        // earlier's entry.
        Entry& entry = existing >= 0 ? entries[existing] : entries[added];
        if (existing < 0) {
            entry.nameOffset = offsetOf(name);
            entry.nameLength = static_cast<std::uint16_t>(name.size());
            entry.bucket = static_cast<std::uint8_t>(bucket);
            entry.previous = (buckets & bit) ? newest[bucket] : Entry::kNone;
            newest[bucket] = static_cast<std::uint8_t>(added);
            buckets |= bit;
            ++added;
        }
        if (inSpan(value)) {
            entry.valueOffset = offsetOf(value);
        } else {
            entry.valueOffset = used;
            CopyBytes(base + used, value.data(), value.size());
            used += static_cast<std::uint32_t>(value.size());
        }
        entry.valueLength = static_cast<std::uint32_t>(value.size());
    }
    block.count = static_cast<std::uint32_t>(added);
    block.bytesUsed = used;
    block.buckets = static_cast<std::uint16_t>(buckets);
}

bool CAttributeMap::NamesAreStrict() const
{
    return !Blk() || Blk()->strictNames;
}

int CAttributeMap::GetAll(std::pair<std::string_view, std::string_view>* out, int capacity) const
{
    const int count = GetCount();
    if (count == 0 || count > capacity)
        return count;
    if (Blk()->index) {
        POSITION position = GetFirstPosition();
        for (int i = 0; position; ++i)
            out[i] = GetNext(position);
        return count;
    }
    // Buckets in order, each from its newest entry back: each bucket's
    // place is counted out first, then the entries go there from the newest
    // back (the writer asks every node with attributes).
    static_assert(kIndexThreshold < 256);
    const Block& block = *Blk();
    const Entry* const entries = block.Entries();
    std::uint8_t next[kBucketCount + 1] = {};
    for (int i = 0; i < count; ++i)
        ++next[entries[i].bucket + 1];
    for (int bucket = 1; bucket < kBucketCount; ++bucket)
        next[bucket] = static_cast<std::uint8_t>(next[bucket] + next[bucket - 1]);
    for (int i = count - 1; i >= 0; --i) {
        const Entry& entry = entries[i];
        out[next[entry.bucket]++] = { block.Name(entry), block.Value(entry) };
    }
    return count;
}

POSITION CAttributeMap::FirstFrom(int bucket) const
{
    if (!Blk() || bucket >= kBucketCount)
        return nullptr;
    const unsigned rest = Blk()->buckets >> bucket;
    if (rest == 0)
        return nullptr;
    return Encode(NewestOf(static_cast<std::uint32_t>(bucket + __builtin_ctz(rest))));
}

POSITION CAttributeMap::GetFirstPosition() const
{
    return FirstFrom(0);
}

std::pair<std::string_view, std::string_view> CAttributeMap::GetNext(POSITION& position) const
{
    const int index = Decode(position);
    const Entry& entry = Blk()->Entries()[index];
    const int previous = Blk()->Previous(index);
    position = previous >= 0 ? Encode(previous) : FirstFrom(static_cast<int>(entry.Bucket()) + 1);
    return { Blk()->Name(entry), Blk()->Value(entry) };
}
