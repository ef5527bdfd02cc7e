#include "projectfile/xml/XMLFormatList.h"

#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TagPool.h"

#include <vector>

namespace {

bool Matches(const CTagList* node, const CAttrString& tagName, const CAttrString& attributeName,
    const CAttrString& attributeValue)
{
    return node->GetName() == tagName && node->GetAttribute(attributeName) == attributeValue;
}

} // namespace

void* CXMLFormatList::operator new(std::size_t size)
{
    return CTagPool::New(size);
}

void CXMLFormatList::operator delete(void* list, std::size_t size) noexcept
{
    CTagPool::Delete(list, size);
}

CXMLFormatList::~CXMLFormatList()
{
    POSITION position = GetHeadPosition();
    while (position)
        delete GetNext(position);
}

CTagList* CXMLFormatList::FindByName(const CAttrString& name, int n) const
{
    int matches = -1;
    POSITION position = GetHeadPosition();
    while (position) {
        CTagList* node = GetNext(position);
        if (node->GetName() == name && ++matches == n)
            return node;
    }
    return nullptr;
}

int CXMLFormatList::CountByName(const CAttrString& name) const
{
    if (name.IsEmpty())
        return GetCount();
    int count = 0;
    POSITION position = GetHeadPosition();
    while (position) {
        if (GetNext(position)->GetName() == name)
            ++count;
    }
    return count;
}

POSITION CXMLFormatList::FindByAttribute(
    const CAttrString& tagName, const CAttrString& attributeName, const CAttrString& attributeValue) const
{
    POSITION position = GetHeadPosition();
    while (position) {
        const POSITION here = position;
        if (Matches(GetNext(position), tagName, attributeName, attributeValue))
            return here;
    }
    return nullptr;
}

CTagList* CXMLFormatList::FindNextByAttribute(POSITION& position, const CAttrString& tagName,
    const CAttrString& attributeName, const CAttrString& attributeValue) const
{
    if (!position)
        return nullptr;
    CTagList* found = GetNext(position);
    while (position && !Matches(GetAt(position), tagName, attributeName, attributeValue))
        GetNext(position);
    return found;
}

int CXMLFormatList::CountAll() const
{
    // A walk with its own stack: a deep tree must not exhaust the call stack.
    int count = 0;
    std::vector<const CXMLFormatList*> pending { this };
    while (!pending.empty()) {
        const CXMLFormatList* list = pending.back();
        pending.pop_back();
        count += list->GetCount();
        POSITION position = list->GetHeadPosition();
        while (position) {
            if (const CXMLFormatList* children = list->GetNext(position)->GetChildList())
                pending.push_back(children);
        }
    }
    return count;
}
