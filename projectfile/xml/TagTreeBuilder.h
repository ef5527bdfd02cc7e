#pragma once

#include "projectfile/xml/TagList.h"

#include <string_view>
#include <type_traits>

// Builds a tag tree through the calls CElementText takes, so that a section
// writer written once against either makes the same element as a tree to
// read back or straight as the file's text. The first element opened is
// the root; it is freed with the builder unless taken.
class CTagTreeBuilder {
public:
    CTagTreeBuilder() = default;
    CTagTreeBuilder(const CTagTreeBuilder&) = delete;
    CTagTreeBuilder& operator=(const CTagTreeBuilder&) = delete;
    ~CTagTreeBuilder() { delete m_root; }

    void Open(const CTagList::LiteralName& name);
    void Close();
    // An element holding the text alone.
    void Leaf(const CTagList::LiteralName& name, std::string_view text);
    // The open element, for a batch of its attributes.
    CTagList* Attributes() { return m_open[m_depth - 1]; }
    // The root, null when none was opened; the builder no longer owns it.
    CTagList* Take()
    {
        CTagList* root = m_root;
        m_root = nullptr;
        return root;
    }

private:
    // The sections' elements are a few levels deep.
    static constexpr int kMaxDepth = 16;
    CTagList* m_open[kMaxDepth] {};
    int m_depth = 0;
    CTagList* m_root = nullptr;
};

// The element a section writer makes, as a tree; null when it wrote none.
template <typename... Args>
CTagList* AsTree(void (*write)(CTagTreeBuilder&, Args...), std::type_identity_t<Args>... args)
{
    CTagTreeBuilder out;
    write(out, args...);
    return out.Take();
}
