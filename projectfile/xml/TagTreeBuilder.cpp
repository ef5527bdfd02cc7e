#include "projectfile/xml/TagTreeBuilder.h"

#include "projectfile/xml/AttrString.h"

#include <memory>
#include <stdexcept>

void CTagTreeBuilder::Open(const CTagList::LiteralName& name)
{
    if (m_depth == kMaxDepth || (m_depth == 0 && m_root))
        throw std::logic_error("an element opened past the builder's depth or beside its root");
    auto node = std::make_unique<CTagList>(name);
    if (m_depth == 0)
        m_root = node.get();
    else
        m_open[m_depth - 1]->AddChildNode(node.get());
    m_open[m_depth++] = node.release();
}

void CTagTreeBuilder::Close()
{
    if (m_depth == 0)
        throw std::logic_error("an element closed that was not opened");
    --m_depth;
}

void CTagTreeBuilder::Leaf(const CTagList::LiteralName& name, std::string_view text)
{
    Open(name);
    m_open[m_depth - 1]->AppendValue(CAttrString(std::string(text)));
    Close();
}
