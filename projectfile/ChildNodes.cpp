#include "projectfile/ChildNodes.h"

#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"

std::vector<const CTagList*> ChildrenNamed(const CTagList* node, const CAttrString& name)
{
    std::vector<const CTagList*> children;
    const CXMLFormatList* list = node ? node->GetChildList() : nullptr;
    if (!list)
        return children;
    for (POSITION position = list->GetHeadPosition(); position;) {
        const CTagList* child = list->GetNext(position);
        if (child && (name.IsEmpty() || child->Name() == name))
            children.push_back(child);
    }
    return children;
}
