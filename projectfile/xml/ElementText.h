#pragma once

#include "projectfile/xml/AttributeMap.h"
#include "projectfile/xml/TagList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// An element and everything under it, written straight to the text a file
// holds for it, as CXMLWriter writes the same element built as a tag tree:
// the attributes in the map's enumeration order (see CAttributeMap), a
// childless element with attributes and no text closed in its start tag,
// the escapes and the indent of the writer. Lines below the element are
// indented for the level it is meant to land at (see Clear). A save's rooms are most of its nodes, each made to be written
// once; written here, they cost no tree. Elements opened at the top one
// after another are siblings, each on a line of its own.
//   text.Open("side");
//   CAttributeBatch attributes(text.Attributes());
//   ... attributes.SetOnNode();
//   text.Close();
// The attributes of an element come before its first child and its text.
class CElementText {
public:
    CElementText() = default;
    CElementText(const CElementText&) = delete;
    CElementText& operator=(const CElementText&) = delete;

    // Starts again from nothing, keeping the memory, for elements that land
    // at the level given (0 for the top of a list): the writer puts lines
    // indented for that level as they are, and indents them anew only where
    // the elements land elsewhere.
    void Clear(int level = 0);
    int Level() const { return m_level; }

    void Open(const CTagList::LiteralName& name);
    void Close();
    // An element holding the text alone.
    void Leaf(const CTagList::LiteralName& name, std::string_view text);
    // Where a batch sets the open element's attributes (see CAttributeBatch).
    CElementText* Attributes() { return this; }
    // The attributes of the open element, behind those it has, as
    // CAttributeMap::SetChecked or SetAll sets them on a node: a name given
    // again takes the new value in its old place. `strict` tells whether
    // every name passes CAttrString::IsStrictName; bit i of `plain`, that
    // the i-th value holds nothing to escape (a number's digits);
    // `literals`, that every name's text is a literal's (see WriteFirst).
    void AddAttributes(const CAttributeMap::Scanned* attributes, int count, bool strict, std::uint32_t plain = 0,
        bool literals = false);

    // The text of the elements written since Clear, when every one is
    // closed.
    std::string_view Text() const { return std::string_view(m_text.data(), m_used); }
    // How many elements it holds, as a tree of them would count its nodes.
    int NodeCount() const { return m_nodes; }
    // Whether an attribute name is one a file cannot hold: the writer then
    // refuses the element as it refuses such a node.
    bool Refused() const { return m_refused; }

private:
    struct OpenElement {
        std::string_view name;
        // Its start tag is closed (a child or a text follows).
        bool started;
    };
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxAttributes = 16;
    // The order a batch's attributes are written in: the places of the
    // names written, and for each name the batch's place of its value (the
    // last given).
    struct Order {
        std::uint8_t written = 0;
        std::uint8_t place[kMaxAttributes];
        std::uint8_t valueOf[kMaxAttributes];
    };
    // A batch of literal names seen before, with its order: the order
    // follows from the names alone, and a literal's text is the same
    // wherever it is used.
    struct KnownOrder {
        int count = 0;
        const char* names[kMaxAttributes] {};
        std::size_t sizes[kMaxAttributes] {};
        Order order;
    };
    static constexpr unsigned kKnownOrderBits = 5;
    static constexpr std::size_t kKnownOrders = std::size_t(1) << kKnownOrderBits;

    // Closes the open element's start tag, for a child or a text.
    void StartContent();
    // Writes the attributes in the map's order, the element having none.
    void WriteFirst(const CAttributeMap::Scanned* attributes, int count, std::uint32_t plain, bool literals);
    static void FindOrder(const CAttributeMap::Scanned* attributes, int count, Order& order);
    // Writes them again with those it has, for a second set.
    void WriteMore(const CAttributeMap::Scanned* attributes, int count);
    char* Room(std::size_t bytes)
    {
        if (m_text.size() - m_used < bytes) [[unlikely]]
            Grow(bytes);
        return m_text.data() + m_used;
    }
    void Grow(std::size_t bytes);
    void Commit(char* end) { m_used = static_cast<std::size_t>(end - m_text.data()); }

    OpenElement m_open[kMaxDepth] {};
    int m_depth = 0;
    int m_level = 0;
    // Where the open element's attributes begin in the text, while its
    // start tag is open; whether it has any.
    std::size_t m_attributesAt = 0;
    bool m_attributes = false;
    std::string m_text;
    std::size_t m_used = 0;
    int m_nodes = 0;
    bool m_refused = false;
    KnownOrder m_known[kKnownOrders];
};
