#pragma once

#include "core/WorldTypes.h"
#include "projectfile/xml/AttrString.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <forward_list>
#include <string>
#include <string_view>
#include <utility>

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
    explicit CAttributeBatch(CTagList* node)
        : m_node(node)
    {
    }
    CAttributeBatch(const CAttributeBatch&) = delete;
    CAttributeBatch& operator=(const CAttributeBatch&) = delete;

    void Add(std::string_view name, std::string_view text)
    {
        if (m_count == kCapacity)
            SetOnNode();
        char* room = Room(text.size());
        if (!text.empty())
            std::memcpy(room, text.data(), text.size());
        m_attributes[m_count++] = { name, std::string_view(room, text.size()) };
    }
    void Add(std::string_view name, const CAttrString& text) { Add(name, std::string_view(text.str())); }
    void Add(std::string_view name, const char* text) { Add(name, std::string_view(text)); }
    // The decimal text, as CAttrString(value) has it.
    void AddInt(std::string_view name, std::int32_t value);
    // "x,y" in decimals.
    void AddPoint(std::string_view name, TslPoint point);
    // The text CAttrString::FromDouble(value, digits) has; the texts of the
    // last few numbers are kept, since a plan repeats a handful of them (arc
    // heights of 0, directions, angles) on every side and room.
    void AddDouble(std::string_view name, double value, int digits = 6);
    // Sets what was gathered on the node, after whatever it had.
    void SetOnNode();

private:
    static constexpr int kCapacity = 16;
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

    CTagList* m_node;
    std::pair<std::string_view, std::string_view> m_attributes[kCapacity];
    int m_count = 0;
    char m_bytes[kBytes];
    std::size_t m_used = 0;
    // Texts too long for the bytes above (a list, which allocates nothing
    // until it is used and never moves what it holds).
    std::forward_list<std::string> m_long;
};
