#pragma once

#include "projectfile/xml/TagList.h"

#include <string>
#include <string_view>

class CElementText;

// A node of a tree made to be written to a file once, standing for an
// element and everything under it already written (CElementText), or for a
// run of such sibling elements: the writer puts the text where the node
// lies, indented to its level, and counts its elements as nodes. It has the
// first element's name and nothing else to look at: a tree that is read
// back, not written, is built node by node.
class CWrittenTag : public CTagList {
public:
    // Takes the text of the elements the text holds.
    CWrittenTag(const LiteralName& name, const CElementText& text);

    std::string_view Text() const { return m_text; }
    // The level its lines are indented for (see CElementText::Clear).
    int Level() const { return m_level; }
    int NodeCount() const { return m_nodes; }
    // Whether an attribute name is one a file cannot hold.
    bool Refused() const { return m_refused; }

private:
    std::string m_text;
    int m_nodes = 0;
    int m_level = 0;
    bool m_refused = false;
};
