#include "projectfile/AttributeBatch.h"

#include "projectfile/xml/TagList.h"

#include <charconv>
#include <cstring>

char* CAttributeBatch::Room(std::size_t size)
{
    if (size > kBytes - m_used)
        return m_long.emplace_front(size, '\0').data();
    char* room = m_bytes + m_used;
    m_used += size;
    return room;
}

void CAttributeBatch::Add(std::string_view name, std::string_view text)
{
    if (m_count == kCapacity)
        SetOnNode();
    char* room = Room(text.size());
    if (!text.empty())
        std::memcpy(room, text.data(), text.size());
    m_attributes[m_count++] = { name, std::string_view(room, text.size()) };
}

void CAttributeBatch::AddInt(std::string_view name, std::int32_t value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Add(name, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void CAttributeBatch::AddPoint(std::string_view name, TslPoint point)
{
    char digits[32];
    char* end = std::to_chars(digits, digits + 15, point.x).ptr;
    *end++ = ',';
    end = std::to_chars(end, digits + sizeof digits, point.y).ptr;
    Add(name, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void CAttributeBatch::SetOnNode()
{
    if (m_node != nullptr && m_count > 0)
        m_node->SetAttributesText(m_attributes, m_count);
    m_count = 0;
    m_used = 0;
    m_long.clear();
}
