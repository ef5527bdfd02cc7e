#include "projectfile/xml/WrittenTag.h"

#include "projectfile/xml/ElementText.h"

CWrittenTag::CWrittenTag(const LiteralName& name, const CElementText& text)
    : CTagList(name)
    , m_text(text.Text())
    , m_nodes(text.NodeCount())
    , m_level(text.Level())
    , m_refused(text.Refused())
{
    MarkAsWritten();
}
