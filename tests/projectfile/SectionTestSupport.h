#pragma once

#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"

#include <memory>
#include <string>

// The text the writer makes of one node (taken over and freed); "" for null.
inline std::string FormatNode(CTagList* node)
{
    if (!node)
        return std::string();
    CXMLFormatList list;
    list.AddTail(node);
    return CXMLWriter::Format(list);
}

// A section as a reader meets it: written out and parsed back, so that escapes
// and the writer's forms take part.
class ParsedSection {
public:
    explicit ParsedSection(const std::string& text) { CXMLReader::ReadText(text, m_list); }
    // The first top-level node, null when the text held none.
    const CTagList* Root() const
    {
        POSITION position = m_list.GetHeadPosition();
        return position ? CXMLBaseList::GetAt(position) : nullptr;
    }

private:
    CXMLFormatList m_list;
};
