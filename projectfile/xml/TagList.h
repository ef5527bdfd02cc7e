#pragma once

#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/AttributeMap.h"
#include "projectfile/xml/NameTable.h"
#include "projectfile/xml/TagPool.h"
#include "projectfile/xml/XMLAttribute.h"
#include "projectfile/xml/XMLBaseList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class CXMLFormatList;

// One XML node: a name, a text value, attributes and, once a child has been
// added, its own child list, which it owns (and which owns the children).
// Lookups never throw; a missing child, attribute or value gives null or an
// empty text. SetName and AddChild throw CTextException 41447 for an invalid
// tag name.
class CTagList {
public:
    CTagList() = default;
    // The name is taken as it is, not checked.
    explicit CTagList(const CAttrString& name);
    explicit CTagList(CAttrString&& name);
    // A name the program gives as a literal (a save names every node it
    // makes): checked, and keyed for the name table (see CNameTable), when
    // the program is built; a name a file could not hold does not build.
    class LiteralName {
    public:
        template <std::size_t N>
        consteval LiteralName(const char (&literal)[N])
            : m_key(CNameTable::KeyOf(std::string_view(literal, std::char_traits<char>::length(literal))))
        {
            if (!CAttrString::IsStrictName(m_key.text))
                throw "a node name a file cannot hold";
        }
        std::string_view Text() const { return m_key.text; }

    private:
        friend class CTagList;
        CNameTable::Key m_key;
    };
    explicit CTagList(const LiteralName& name);
    CTagList(const CTagList&) = delete;
    CTagList& operator=(const CTagList&) = delete;
    virtual ~CTagList();
    // Nodes come from the tag pool: a file brings millions of them. Inline,
    // as the pool's own fast paths are.
    static void* operator new(std::size_t size) { return CTagPool::New(size); }
    static void operator delete(void* node, std::size_t size) noexcept { CTagPool::Delete(node, size); }

    CAttrString GetName() const { return Name(); }
    const CAttrString& Name() const { return m_name ? *m_name : EmptyText(); }
    // Checks the name (see CAttrString::IsValidName), then stores it; an
    // invalid name throws 41447 and leaves the old name.
    void SetName(CAttrString name);
    bool HasNoName() const { return !m_name || m_name->IsEmpty(); }
    // Whether the name passes CAttrString::IsStrictName (found once, when
    // it was given), and so whether a file can hold it.
    bool HasStrictName() const { return m_strictName; }

    CAttrString GetValue() const { return Value(); }
    const CAttrString& Value() const { return m_value ? *m_value : EmptyText(); }
    void AppendValue(const CAttrString& text);
    void AppendValue(CAttrString&& text);

    // The value under the name; empty when there is none.
    CAttrString GetAttribute(const CAttrString& name) const;
    // The same for a name written in the program: the sections read a node's
    // attributes one by one, some hundred thousand times while a plan opens,
    // and a text made of each name only to look it up cost as much as the
    // look-up.
    template <std::size_t N> CAttrString GetAttribute(const char (&name)[N]) const
    {
        return AttributeNamed(std::string_view(name));
    }
    // The value under the name as it lies in the node, without a copy; empty
    // when there is none. Valid until the node's attributes change. The
    // sections read most values only to convert them.
    template <std::size_t N> std::string_view AttributeText(const char (&name)[N]) const
    {
        std::string_view value;
        m_attributes.Find(std::string_view(name), value);
        return value;
    }
    // Stores or replaces the attribute; the name is not checked.
    void SetAttribute(const CAttrString& name, const CAttrString& value);
    void SetAttribute(const CXMLAttribute& attribute);
    // The same from plain bytes, as the reader has them.
    void SetAttributeText(std::string_view name, std::string_view value) { m_attributes.Set(name, value); }
    // All attributes of a tag at once, in the tag's order (see
    // CAttributeMap::SetAll); the names are not checked.
    void SetAttributesText(const std::pair<std::string_view, std::string_view>* attributes, int count)
    {
        m_attributes.SetAll(attributes, count);
    }
    // The same for names already found strict, with their buckets (see
    // CAttributeMap::SetChecked).
    void SetCheckedAttributesText(const CAttributeMap::Scanned* attributes, int count)
    {
        m_attributes.SetChecked(attributes, count);
    }
    int GetAttributeCount() const { return m_attributes.GetCount(); }
    // Whether every attribute name passes CAttrString::IsStrictName.
    bool HasStrictAttributeNames() const { return m_attributes.NamesAreStrict(); }
    // The names and values in place (see CAttributeMap::GetAll).
    int GetAttributeEntries(std::pair<std::string_view, std::string_view>* entries, int capacity) const
    {
        return m_attributes.GetAll(entries, capacity);
    }
    // Room for that many attributes of that many bytes of names and values
    // together, so that setting them allocates once.
    void ReserveAttributes(int count, std::size_t bytes) { m_attributes.Reserve(count, bytes); }
    // Attributes come in the map's order (see CAttributeMap), not the order
    // in which they were set.
    POSITION GetFirstAttributePosition() const { return m_attributes.GetFirstPosition(); }
    CXMLAttribute GetNextAttribute(POSITION& position) const;
    // The same name and value in place, without copies (valid until the
    // attribute changes).
    std::pair<std::string_view, std::string_view> GetNextAttributeEntry(POSITION& position) const
    {
        return m_attributes.GetNext(position);
    }

    // Null when the node never had a child.
    CXMLFormatList* GetChildList() const { return m_children; }
    // Replaces the pointer without destroying the previous list; a lent list
    // must be taken back (set to null) before this node is destroyed.
    void SetChildList(CXMLFormatList* children) { m_children = children; }
    // Appends the node (taking ownership), creating the child list if needed;
    // false for a null node.
    bool AddChildNode(CTagList* node);
    // Makes, names (checked) and appends a child with the value; null and no
    // change for an empty name. An invalid name throws and nothing is appended.
    CTagList* AddChild(const CAttrString& name, const CAttrString& value = CAttrString());
    // The n-th child (from 0) with the name.
    CTagList* FindChild(const CAttrString& name, int n = 0) const;
    CAttrString GetChildValue(const CAttrString& name, int n = 0) const;
    // Children with the name; all children for an empty name.
    int CountChildren(const CAttrString& name) const;
    // Every node below this one, at all levels.
    int CountDescendants() const;

    // The declaration node that a document starts with ("<?xml ...?>").
    std::int32_t MarkAsDeclaration();
    bool IsDeclaration() const { return m_kind == 1; }
    // A node that stands for an element already written (see CWrittenTag).
    bool IsWritten() const { return m_kind == 2; }

protected:
    void MarkAsWritten() { m_kind = 2; }

private:
    CAttrString AttributeNamed(std::string_view name) const;
    // The reader names a node and sets its attributes with names it has
    // already found strict.
    friend class CXMLReader;
    struct CheckedName { };
    CTagList(std::string_view name, CheckedName);
    void SetScannedAttributes(
        std::string_view span, const CAttributeMap::Scanned* attributes, int count, std::size_t bytes)
    {
        m_attributes.SetScanned(span, attributes, count, bytes);
    }

    // Points the node at its name: the name table's copy (see CNameTable)
    // when it has one, a copy of the node's own otherwise; and finds whether
    // it is strict.
    void TakeName(CAttrString&& name);
    void TakeName(std::string_view name);
    void ReleaseName() noexcept
    {
        if (m_ownsName)
            ReleaseOwnName();
        m_name = nullptr;
    }
    void ReleaseOwnName() noexcept;

    // A local static rather than a class one: clang will not constant-
    // initialise a std::string, and a tag read by another static's
    // initialiser must still find it made.
    static const CAttrString& EmptyText()
    {
        static const CAttrString empty;
        return empty;
    }

    std::int32_t m_kind = 0;
    bool m_strictName = false;
    bool m_ownsName = false;
    // Null for the empty name.
    const CAttrString* m_name = nullptr;
    // Most nodes of a file hold no text, only attributes and children: the
    // text is kept apart, and only when there is one.
    CAttrString* m_value = nullptr;
    CXMLFormatList* m_children = nullptr;
    CAttributeMap m_attributes;
};
