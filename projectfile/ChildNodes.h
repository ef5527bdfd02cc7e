#pragma once

#include "projectfile/xml/AttrString.h"

#include <cstddef>
#include <string_view>
#include <vector>

class CTagList;

// The children of a node that have the name, in document order (all of them
// for an empty name); empty for a null node. One pass over the child list, so
// that a file with very many elements is read in linear time.
std::vector<const CTagList*> ChildrenNamed(const CTagList* node, const CAttrString& name);
// The same for a name written in the program: the readers ask for a node's
// children by literal names some ten thousand times while a plan opens, and a
// text made of each name only to compare its bytes cost a third of the walk.
std::vector<const CTagList*> ChildrenNamedText(const CTagList* node, std::string_view name);
template <std::size_t N>
std::vector<const CTagList*> ChildrenNamed(const CTagList* node, const char (&name)[N])
{
    return ChildrenNamedText(node, std::string_view(name));
}
