#include "reports/accounting/QbxmlElement.h"

void CQbxmlElement::SetAttribute(const std::string& name, std::string value)
{
    for (auto& attribute : m_attributes) {
        if (attribute.first == name) {
            attribute.second = std::move(value);
            return;
        }
    }
    m_attributes.emplace_back(name, std::move(value));
}

std::string CQbxmlElement::GetAttribute(const std::string& name) const
{
    for (const auto& attribute : m_attributes) {
        if (attribute.first == name)
            return attribute.second;
    }
    return std::string();
}

bool CQbxmlElement::HasAttribute(const std::string& name) const
{
    for (const auto& attribute : m_attributes) {
        if (attribute.first == name)
            return true;
    }
    return false;
}

CQbxmlElement& CQbxmlElement::AddChild(std::string name)
{
    m_children.push_back(std::make_unique<CQbxmlElement>(std::move(name)));
    return *m_children.back();
}

CQbxmlElement& CQbxmlElement::AddText(std::string name, std::string text)
{
    CQbxmlElement& child = AddChild(std::move(name));
    child.SetText(std::move(text));
    return child;
}

void CQbxmlElement::AddTextIfAny(std::string name, std::string text)
{
    if (!text.empty())
        AddText(std::move(name), std::move(text));
}

void CQbxmlElement::AddReference(std::string name, std::string fullName)
{
    AddChild(std::move(name)).AddText("FullName", std::move(fullName));
}

const CQbxmlElement* CQbxmlElement::FindChild(const std::string& name) const
{
    for (const auto& child : m_children) {
        if (child->GetName() == name)
            return child.get();
    }
    return nullptr;
}

std::string CQbxmlElement::GetChildText(const std::string& name) const
{
    const CQbxmlElement* child = FindChild(name);
    return child ? child->GetText() : std::string();
}

void CQbxmlElement::Write(std::string& out, int depth) const
{
    out.append(static_cast<std::size_t>(depth) * 2u, ' ');
    out += '<';
    out += m_name;
    for (const auto& attribute : m_attributes) {
        out += ' ';
        out += attribute.first;
        out += "=\"";
        out += EscapeQbxmlText(attribute.second, true);
        out += '"';
    }
    if (m_children.empty()) {
        out += '>';
        out += EscapeQbxmlText(m_text, false);
        out += "</";
        out += m_name;
        out += ">\n";
        return;
    }
    out += ">\n";
    for (const auto& child : m_children)
        child->Write(out, depth + 1);
    out.append(static_cast<std::size_t>(depth) * 2u, ' ');
    out += "</";
    out += m_name;
    out += ">\n";
}

std::string EscapeQbxmlText(const std::string& text, bool attribute)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        case '\'':
            out += attribute ? "&apos;" : "'";
            break;
        default:
            out += c;
        }
    }
    return out;
}
