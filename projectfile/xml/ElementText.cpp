#include "projectfile/xml/ElementText.h"

#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/FileText.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using namespace FileText;

void CElementText::Clear(int level)
{
    m_level = level < 0 ? 0 : level;
    m_depth = 0;
    m_attributes = false;
    m_used = 0;
    m_nodes = 0;
    m_refused = false;
}

void CElementText::Grow(std::size_t bytes)
{
    m_text.resize(std::max(2 * m_text.size(), m_used + bytes + 4096));
}

void CElementText::AddAttributes(
    const CAttributeMap::Scanned* attributes, int count, bool strict, std::uint32_t plain, bool literals)
{
    if (m_depth == 0 || m_open[m_depth - 1].started)
        throw std::logic_error("attributes of an element set after its children");
    if (count <= 0)
        return;
    if (!strict) {
        for (int i = 0; i < count; ++i)
            if (!CAttrString::IsStrictName(attributes[i].name))
                m_refused = true;
    }
    if (!m_attributes && count <= kMaxAttributes)
        WriteFirst(attributes, count, plain, literals);
    else
        WriteMore(attributes, count);
    m_attributes = true;
}

void CElementText::FindOrder(const CAttributeMap::Scanned* attributes, int count, Order& order)
{
    // Each bucket's count of names in a field of one word, so that one
    // product sums, for every bucket, the counts of the buckets before it.
    // No field carries into the next: a batch holds fewer names than a
    // field counts.
    constexpr unsigned kField = 6;
    constexpr std::uint64_t kFieldMask = (std::uint64_t(1) << kField) - 1;
    static_assert(kField * CAttributeMap::kBucketCount <= 64 && kMaxAttributes <= kFieldMask);
    constexpr std::uint64_t kFieldOnes = [] {
        std::uint64_t ones = 0;
        for (unsigned bucket = 0; bucket < CAttributeMap::kBucketCount; ++bucket)
            ones |= std::uint64_t(1) << (kField * bucket);
        return ones;
    }();
    // As the map takes them: a name given again keeps its first place and
    // takes the last value.
    bool kept[kMaxAttributes];
    std::uint64_t counts = 0;
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const std::string_view name = attributes[i].name;
        const std::uint32_t bucket = attributes[i].bucket;
        const unsigned field = kField * bucket;
        kept[i] = true;
        order.valueOf[i] = static_cast<std::uint8_t>(i);
        if ((counts >> field) & kFieldMask) {
            for (int j = 0; j < i; ++j) {
                if (kept[j] && attributes[j].bucket == bucket && attributes[j].name == name) {
                    order.valueOf[j] = static_cast<std::uint8_t>(i);
                    kept[i] = false;
                    break;
                }
            }
        }
        if (kept[i]) {
            counts += std::uint64_t(1) << field;
            ++written;
        }
    }
    // The map's enumeration order: buckets in turn, each from its newest
    // name back (see CAttributeMap::GetAll). Field b of `places` is where
    // bucket b's next name goes.
    std::uint64_t places = (counts << kField) * kFieldOnes;
    for (int i = count - 1; i >= 0; --i) {
        if (kept[i]) {
            const unsigned field = kField * attributes[i].bucket;
            order.place[(places >> field) & kFieldMask] = static_cast<std::uint8_t>(i);
            places += std::uint64_t(1) << field;
        }
    }
    order.written = static_cast<std::uint8_t>(written);
}

void CElementText::WriteFirst(const CAttributeMap::Scanned* attributes, int count, std::uint32_t plain, bool literals)
{
    // A writer's batches are a few dozen lists of literal names, each given
    // over and over (a polygon's sides, a room's walls): the order of one
    // seen before is taken again, found by its names' places in memory.
    Order made {};
    const Order* order = &made;
    KnownOrder* known = nullptr;
    if (literals) {
        const auto first = reinterpret_cast<std::uintptr_t>(attributes[0].name.data());
        known = &m_known[((first + static_cast<std::uintptr_t>(count)) * 0x9E3779B97F4A7C15u) >> (64 - kKnownOrderBits)];
        bool same = known->count == count;
        for (int i = 0; same && i < count; ++i)
            same = known->names[i] == attributes[i].name.data() && known->sizes[i] == attributes[i].name.size();
        if (same)
            order = &known->order;
    }
    if (order == &made) {
        FindOrder(attributes, count, made);
        if (known) {
            known->count = count;
            for (int i = 0; i < count; ++i) {
                known->names[i] = attributes[i].name.data();
                known->sizes[i] = attributes[i].name.size();
            }
            known->order = made;
        }
    }
    std::size_t room = 0;
    for (int i = 0; i < count; ++i)
        room += AttributeRoom(attributes[i].name, attributes[i].value);
    const int written = order->written;
    m_attributesAt = m_used;
    char* at = Room(room);
    for (int k = 0; k < written; ++k) {
        const int i = order->place[k];
        const int valueAt = order->valueOf[i];
        const std::string_view value = attributes[valueAt].value;
        if (!(plain & (1u << valueAt))) {
            at = PutAttribute(at, attributes[i].name, value);
            continue;
        }
        // A number's text: copied without a look for escapes.
        *at++ = ' ';
        at = Put(at, attributes[i].name);
        *at++ = '=';
        *at++ = '"';
        at = Put(at, value);
        *at++ = '"';
    }
    Commit(at);
}

void CElementText::WriteMore(const CAttributeMap::Scanned* attributes, int count)
{
    // Seldom: the element's attributes in more than one set. The pieces
    // written (` name="value"`, whose value holds no quote) are taken apart
    // again; each bucket's new names come before its old ones, newest
    // first, and a name given again keeps its place with the last value.
    struct Piece {
        std::string name;
        std::string text;
        std::uint32_t bucket;
    };
    std::vector<Piece> old;
    const std::string written(m_text.data() + m_attributesAt, m_attributes ? m_used - m_attributesAt : 0);
    for (std::size_t at = 0; at < written.size();) {
        const std::size_t equals = written.find('=', at);
        const std::size_t close = written.find('"', equals + 2);
        std::string name = written.substr(at + 1, equals - at - 1);
        const std::uint32_t bucket = CAttributeMap::Hash(name) % CAttributeMap::kBucketCount;
        old.push_back({ std::move(name), written.substr(at, close + 1 - at), bucket });
        at = close + 1;
    }
    std::vector<Piece> added;
    for (int i = 0; i < count; ++i) {
        const auto& [name, value, bucket] = attributes[i];
        std::string text(AttributeRoom(name, value), '\0');
        text.resize(static_cast<std::size_t>(PutAttribute(text.data(), name, value) - text.data()));
        const auto same = [&](const Piece& piece) { return piece.bucket == bucket && piece.name == name; };
        if (auto it = std::find_if(old.begin(), old.end(), same); it != old.end())
            it->text = std::move(text);
        else if (auto it = std::find_if(added.begin(), added.end(), same); it != added.end())
            it->text = std::move(text);
        else
            added.push_back({ std::string(name), std::move(text), bucket });
    }
    m_used = m_attributesAt;
    for (std::uint32_t bucket = 0; bucket < CAttributeMap::kBucketCount; ++bucket) {
        for (auto it = added.rbegin(); it != added.rend(); ++it)
            if (it->bucket == bucket)
                Commit(Put(Room(it->text.size()), it->text));
        for (const Piece& piece : old)
            if (piece.bucket == bucket)
                Commit(Put(Room(piece.text.size()), piece.text));
    }
}

void CElementText::StartContent()
{
    OpenElement& element = m_open[m_depth - 1];
    if (element.started)
        return;
    char* at = Room(1);
    *at++ = '>';
    Commit(at);
    element.started = true;
    m_attributes = false;
}

void CElementText::Open(const CTagList::LiteralName& name)
{
    if (m_depth == kMaxDepth)
        throw std::logic_error("an element deeper than a section's");
    if (m_depth > 0)
        StartContent();
    const std::string_view text = name.Text();
    char* at = Room(text.size() + static_cast<std::size_t>(2 * (m_level + m_depth)) + 2 + kIndentSlack);
    // A sibling of an element before it at the top starts a line of its own.
    if (m_depth > 0 || m_used > 0)
        at = PutIndent(at, m_level + m_depth);
    *at++ = '<';
    Commit(Put(at, text));
    m_open[m_depth++] = { text, false };
    ++m_nodes;
}

void CElementText::Close()
{
    if (m_depth == 0)
        throw std::logic_error("an element closed that was not opened");
    const OpenElement element = m_open[--m_depth];
    char* at = Room(element.name.size() + static_cast<std::size_t>(2 * (m_level + m_depth)) + 4 + kIndentSlack);
    if (!element.started) {
        if (m_attributes) {
            // Attributes and nothing else: closed in the start tag.
            *at++ = '/';
            *at++ = '>';
            Commit(at);
            m_attributes = false;
            return;
        }
        *at++ = '>';
    } else {
        at = PutIndent(at, m_level + m_depth);
    }
    *at++ = '<';
    *at++ = '/';
    at = Put(at, element.name);
    *at++ = '>';
    Commit(at);
}

void CElementText::Leaf(const CTagList::LiteralName& name, std::string_view text)
{
    Open(name);
    const std::string_view tag = name.Text();
    char* at = Room(1 + kMaxEscape * text.size() + tag.size() + 3);
    *at++ = '>';
    at = PutForFile(at, text);
    *at++ = '<';
    *at++ = '/';
    at = Put(at, tag);
    *at++ = '>';
    Commit(at);
    --m_depth;
}
