#include "projectfile/xml/TextException.h"

#include "core/StringTable.h"

CTextException::CTextException(unsigned int id)
    : m_id(id)
    , m_text(GetTslString(id))
{
}

void ThrowTextException(unsigned int id)
{
    throw CTextException(id);
}
