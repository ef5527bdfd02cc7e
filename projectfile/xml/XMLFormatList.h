#pragma once

#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/XMLBaseList.h"

#include <cstddef>

// An ordered list of tag nodes that owns them: a document, or the children of
// one node. Nodes are only appended; the list deletes them, in list order, when
// it is destroyed. Name and attribute comparisons are exact byte comparisons.
class CXMLFormatList : public CXMLBaseList {
public:
    CXMLFormatList() = default;
    ~CXMLFormatList();
    // Child lists come from the tag pool, as their nodes do.
    static void* operator new(std::size_t size);
    static void operator delete(void* list, std::size_t size) noexcept;

    // Appends the node and takes ownership; a null node is refused with false.
    bool AddTail(CTagList* node) { return CXMLBaseList::AddTail(node); }
    // The n-th node (from 0) with the name; null when there are fewer.
    CTagList* FindByName(const CAttrString& name, int n = 0) const;
    // The number of nodes with the name; all nodes for an empty name.
    int CountByName(const CAttrString& name) const;
    // The first position whose node has the tag name and whose attribute of
    // that name has exactly that value; null when none.
    POSITION FindByAttribute(const CAttrString& tagName, const CAttrString& attributeName,
        const CAttrString& attributeValue) const;
    // The node at the position (null, and nothing else, for a null position);
    // the position moves on to the next node matching the same three texts.
    CTagList* FindNextByAttribute(POSITION& position, const CAttrString& tagName,
        const CAttrString& attributeName, const CAttrString& attributeValue) const;
    // The nodes of this list plus all their descendants, at every level.
    int CountAll() const;

private:
    // An owning list gives nothing back: its nodes stay until it dies.
    using CXMLBaseList::RemoveAll;
    using CXMLBaseList::RemoveTail;
};
