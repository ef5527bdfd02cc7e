#include "projectfile/xml/WrittenTag.h"

#include "projectfile/xml/ElementText.h"

CWrittenTag::CWrittenTag(const LiteralName& name, const CElementText& text)
    : CTagList(name)
    , m_nodes(text.NodeCount())
    , m_level(text.Level())
    , m_refused(text.Refused())
{
    const CWrittenTexts::Kept kept = CWrittenTexts::Keep(text.Text());
    if (kept.region) {
        m_text = kept.text;
        m_region = kept.region;
    } else {
        m_owned = text.Text();
        m_text = m_owned;
    }
    MarkAsWritten();
}

CWrittenTag::~CWrittenTag()
{
    CWrittenTexts::Release(m_region);
}
