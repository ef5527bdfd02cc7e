#include "projectfile/xml/XMLAttribute.h"

#include "projectfile/xml/TextException.h"

void CXMLAttribute::SetName(const CAttrString& name)
{
    if (!name.IsValidName())
        ThrowTextException(41447u);
    m_name = name;
}
