#pragma once

#include "core/WorldTypes.h"
#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/AttributeMap.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <forward_list>
#include <string>
#include <string_view>
#include <utility>

class CElementText;
class CTagList;

// The attributes of one node as a section writer makes them: gathered in the
// order the writer gives them and set at once when done
// (CTagList::SetAttributesText), which stores the same attributes as setting
// them one by one, with one allocation for the node and no string made for
// each name or number. A plan writes millions of them.
//   CAttributeBatch attributes(node);
//   attributes.AddInt("width", 4);
//   attributes.SetOnNode();
// Names must outlive the batch (the writers' are literals).
class CAttributeBatch {
public:
    // What a name is: one a file can hold (CAttrString::IsStrictName); a
    // literal's text, which stays where it is, unchanged, while the program
    // runs.
    static constexpr std::uint8_t kStrict = 1;
    static constexpr std::uint8_t kLiteral = 2;

    // An attribute's name with its bucket in a node's map
    // (CAttributeMap::Hash) and whether a file can hold it
    // (CAttrString::IsStrictName). A literal is checked and hashed when the
    // program is built, and one a file could not hold does not build: the
    // writers' names are a few dozen literals, set millions of times.
    class Name {
    public:
        template <std::size_t N>
        consteval Name(const char (&literal)[N])
            : m_text(literal, std::char_traits<char>::length(literal))
            , m_bucket(CAttributeMap::Hash(m_text) % CAttributeMap::kBucketCount)
            , m_kinds(CAttrString::IsStrictName(m_text) ? kStrict | kLiteral : kLiteral)
        {
            if (!(m_kinds & kStrict))
                throw "an attribute name a file cannot hold";
        }
        // A name made while the program runs, checked and hashed now.
        Name(const std::string& text)
            : m_text(text)
            , m_bucket(CAttributeMap::Hash(m_text) % CAttributeMap::kBucketCount)
            , m_kinds(CAttrString::IsStrictName(m_text) ? kStrict : 0)
        {
        }
        // The name is kept as a view until the batch is set: a temporary
        // would be gone by then.
        Name(std::string&&) = delete;

    private:
        friend class CAttributeBatch;
        std::string_view m_text;
        std::uint32_t m_bucket;
        // kStrict, kLiteral or both.
        std::uint8_t m_kinds;
    };

    explicit CAttributeBatch(CTagList* node)
        : m_node(node)
    {
    }
    // The attributes of the element a text has open (CElementText), as the
    // same element's node would take them.
    explicit CAttributeBatch(CElementText* text)
        : m_text(text)
    {
    }
    CAttributeBatch(const CAttributeBatch&) = delete;
    CAttributeBatch& operator=(const CAttributeBatch&) = delete;

    void Add(Name name, std::string_view text)
    {
        if (m_count == kCapacity)
            SetOnNode();
        char* room = Room(text.size());
        if (!text.empty())
            std::memcpy(room, text.data(), text.size());
        Keep(name, room, text.size());
    }
    void Add(Name name, const CAttrString& text) { Add(name, std::string_view(text.str())); }
    void Add(Name name, const char* text) { Add(name, std::string_view(text)); }
    // The decimal text, as CAttrString(value) has it.
    void AddInt(Name name, std::int32_t value);
    // "x,y" in decimals.
    void AddPoint(Name name, TslPoint point);
    // The text CAttrString::FromDouble(value, digits) has; the texts of the
    // last few numbers are kept, since a plan repeats a handful of them (arc
    // heights of 0, directions, angles) on every side and room.
    void AddDouble(Name name, double value, int digits = 6);
    // Sets what was gathered on the node or the element, after whatever it
    // had.
    void SetOnNode();

private:
    static constexpr int kCapacity = 16;
    static_assert(kCapacity <= 32, "a bit of m_numbers for each attribute");
    static constexpr std::size_t kBytes = 512;

    // Room for the text, kept until the node has it: the batch's bytes
    // while they last (every writer's number and most names), else a
    // string of its own.
    char* Room(std::size_t size)
    {
        if (size > kBytes - m_used)
            return LongRoom(size);
        char* room = m_bytes + m_used;
        m_used += size;
        return room;
    }
    char* LongRoom(std::size_t size);
    // Takes the attribute whose text is the `size` bytes written at `room`
    // (Room's, or the next of the batch's bytes, which the caller counts as
    // used); there is a place for it.
    void Keep(Name name, const char* room, std::size_t size)
    {
        m_attributes.at[m_count++] = { name.m_text, std::string_view(room, size), name.m_bucket };
        m_kinds &= name.m_kinds;
    }
    // Where a number's text of at most `most` bytes is written in place:
    // the batch's bytes, null when too few are left (then the text is made
    // apart and added). The node has its room for another attribute.
    char* NumberRoom(std::size_t most)
    {
        if (m_count == kCapacity)
            SetOnNode();
        return most <= kBytes - m_used ? m_bytes + m_used : nullptr;
    }

    CTagList* m_node = nullptr;
    CElementText* m_text = nullptr;
    // The attributes gathered, the first m_count of them. The places are
    // left unmade until then: a batch is made for every element a save
    // writes, and most fill a few of them.
    union Places {
        Places() { }
        CAttributeMap::Scanned at[kCapacity];
    };
    Places m_attributes;
    int m_count = 0;
    // What every name gathered is.
    std::uint8_t m_kinds = kStrict | kLiteral;
    // Bit i: the i-th value is a number's digits (and sign or comma), which
    // a file holds without escapes.
    std::uint32_t m_numbers = 0;
    char m_bytes[kBytes];
    std::size_t m_used = 0;
    // Texts too long for the bytes above (a list, which allocates nothing
    // until it is used and never moves what it holds).
    std::forward_list<std::string> m_long;
};
