#include "projectfile/AttributeBatch.h"

#include "projectfile/xml/ElementText.h"
#include "projectfile/xml/TagList.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct CNumberText {
    std::uint64_t bits = 0;
    int digits = 0;
    bool made = false;
    std::string text;
};

constexpr std::size_t kKeptNumbers = 4;
thread_local std::array<CNumberText, kKeptNumbers> t_numbers;
thread_local std::size_t t_nextNumber = 0;

} // namespace

char* CAttributeBatch::LongRoom(std::size_t size)
{
    return m_long.emplace_front(size, '\0').data();
}

// A side's or a wall's numbers are most of a plan's attributes: their
// digits go straight into the batch's bytes, not through a text of their own
// that is then copied there.
void CAttributeBatch::AddInt(Name name, std::int32_t value)
{
    constexpr std::size_t kMost = 11; // "-2147483648"
    if (char* room = NumberRoom(kMost)) {
        const char* end = std::to_chars(room, room + kMost, value).ptr;
        m_used += static_cast<std::size_t>(end - room);
        Keep(name, room, static_cast<std::size_t>(end - room));
        m_numbers |= 1u << (m_count - 1);
        return;
    }
    char digits[kMost];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Add(name, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void CAttributeBatch::AddPoint(Name name, TslPoint point)
{
    constexpr std::size_t kMost = 23; // "-2147483648,-2147483648"
    char digits[kMost];
    char* room = NumberRoom(kMost);
    char* const start = room ? room : digits;
    char* end = std::to_chars(start, start + 11, point.x).ptr;
    *end++ = ',';
    end = std::to_chars(end, start + kMost, point.y).ptr;
    const auto size = static_cast<std::size_t>(end - start);
    if (room) {
        m_used += size;
        Keep(name, room, size);
        m_numbers |= 1u << (m_count - 1);
        return;
    }
    Add(name, std::string_view(digits, size));
}

void CAttributeBatch::AddDouble(Name name, double value, int digits)
{
    // Keyed by the bits: 0 and -0, or two NaNs, need not write alike.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (const CNumberText& kept : t_numbers) {
        if (kept.made && kept.bits == bits && kept.digits == digits) {
            Add(name, std::string_view(kept.text));
            return;
        }
    }
    CNumberText& slot = t_numbers[t_nextNumber];
    t_nextNumber = (t_nextNumber + 1) % kKeptNumbers;
    slot.text = CAttrString::FromDouble(value, digits).str();
    slot.bits = bits;
    slot.digits = digits;
    slot.made = true;
    Add(name, std::string_view(slot.text));
}

void CAttributeBatch::SetOnNode()
{
    if (m_text != nullptr && m_count > 0) {
        m_text->AddAttributes(m_attributes.at, m_count, m_kinds & kStrict, m_numbers, m_kinds & kLiteral);
    } else if (m_node != nullptr && m_count > 0) {
        if (m_kinds & kStrict) {
            m_node->SetCheckedAttributesText(m_attributes.at, m_count);
        } else {
            std::pair<std::string_view, std::string_view> attributes[kCapacity];
            for (int i = 0; i < m_count; ++i)
                attributes[i] = { m_attributes.at[i].name, m_attributes.at[i].value };
            m_node->SetAttributesText(attributes, m_count);
        }
    }
    m_count = 0;
    m_kinds = kStrict | kLiteral;
    m_numbers = 0;
    m_used = 0;
    m_long.clear();
}
