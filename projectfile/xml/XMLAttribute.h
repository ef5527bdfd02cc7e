#pragma once

#include "projectfile/xml/AttrString.h"

// One attribute, name and value, as it travels to and from a tag node. The
// two-text constructor stores what it is given; SetName checks the name first
// and throws CTextException 41447 when it is not a valid name.
class CXMLAttribute {
public:
    CXMLAttribute() = default;
    CXMLAttribute(const CAttrString& name, const CAttrString& value)
        : m_name(name)
        , m_value(value)
    {
    }

    const CAttrString& GetName() const { return m_name; }
    const CAttrString& GetValue() const { return m_value; }
    void SetName(const CAttrString& name);
    void SetValue(const CAttrString& value) { m_value = value; }

private:
    CAttrString m_name;
    CAttrString m_value;
};
