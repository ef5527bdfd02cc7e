#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One element of a qbXML document: a name, attributes in the order they were
// set, a text and child elements in order. Requests are built from these and
// answers are read into them. An element owns its children.
class CQbxmlElement {
public:
    explicit CQbxmlElement(std::string name = std::string())
        : m_name(std::move(name))
    {
    }
    CQbxmlElement(const CQbxmlElement&) = delete;
    CQbxmlElement& operator=(const CQbxmlElement&) = delete;

    const std::string& GetName() const { return m_name; }
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    void AppendText(const std::string& text) { m_text += text; }

    // Sets or replaces the attribute.
    void SetAttribute(const std::string& name, std::string value);
    // Empty when the element has no such attribute.
    std::string GetAttribute(const std::string& name) const;
    bool HasAttribute(const std::string& name) const;

    // Appends an empty child and returns it.
    CQbxmlElement& AddChild(std::string name);
    // Appends a child holding the text.
    CQbxmlElement& AddText(std::string name, std::string text);
    // Appends a child holding the text, unless the text is empty: qbXML
    // optional fields are left out rather than sent empty.
    void AddTextIfAny(std::string name, std::string text);
    // Appends <name><FullName>fullName</FullName></name>, the reference to a
    // list record by its name.
    void AddReference(std::string name, std::string fullName);

    const std::vector<std::unique_ptr<CQbxmlElement>>& GetChildren() const { return m_children; }
    // The first child with the name, or null.
    const CQbxmlElement* FindChild(const std::string& name) const;
    // The text of the first child with the name; empty when there is none.
    std::string GetChildText(const std::string& name) const;

    // The element as indented XML: two spaces a level, one element a line,
    // a text element on one line; texts and attribute values escaped.
    void Write(std::string& out, int depth) const;

private:
    std::string m_name;
    std::string m_text;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::vector<std::unique_ptr<CQbxmlElement>> m_children;
};

// The text with "&", "<" and ">" escaped, and in attribute form also both
// quotes; carriage returns as a character reference so they survive parsing.
std::string EscapeQbxmlText(const std::string& text, bool attribute);
