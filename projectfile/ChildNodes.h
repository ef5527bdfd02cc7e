#pragma once

#include "projectfile/xml/AttrString.h"

#include <vector>

class CTagList;

// The children of a node that have the name, in document order (all of them
// for an empty name); empty for a null node. One pass over the child list, so
// that a file with very many elements is read in linear time.
std::vector<const CTagList*> ChildrenNamed(const CTagList* node, const CAttrString& name);
