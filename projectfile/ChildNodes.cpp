#include "projectfile/ChildNodes.h"

#include "projectfile/xml/SameBytes.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"

std::vector<const CTagList*> ChildrenNamed(const CTagList* node, const CAttrString& name)
{
    return ChildrenNamedText(node, name.str());
}

std::vector<const CTagList*> ChildrenNamedText(const CTagList* node, std::string_view name)
{
    std::vector<const CTagList*> children;
    const CXMLFormatList* list = node ? node->GetChildList() : nullptr;
    if (!list)
        return children;
    // One block for every child rather than a growth step for each match: a
    // room's walls, a polygon's sides and a region's cuts are all asked for
    // so while a plan opens.
    children.reserve(static_cast<std::size_t>(list->GetCount()));
    for (POSITION position = list->GetHeadPosition(); position;) {
        const CTagList* child = list->GetNext(position);
        if (!child)
            continue;
        // Names are a few bytes: their lengths, then the bytes in place.
        const std::string& childName = child->Name().str();
        if (name.empty()
            || (childName.size() == name.size() && SameBytes(childName.data(), name.data(), name.size())))
            children.push_back(child);
    }
    return children;
}
