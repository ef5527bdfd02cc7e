#pragma once

#include <string>

class CLineItem;

// The sixteen line-item types offered in the item-type lists. "Labor" is
// spelt so on purpose: a proposal line of that type is not taxed.
int GetLineItemTypeCount();
// Empty outside 0 .. count - 1.
std::string GetLineItemTypeName(int index);

// The four quantity bases of a line item: 0 "Material Usage Area",
// 1 "Actual Room Area", 2 "Perimeter(Less Openings)", 3 "Seam Length".
int GetQuantityBasisCount();
// Empty outside 0 .. count - 1.
std::string GetQuantityBasisName(int index);
// The basis of the item's calculation method, compared exactly; 0 when none
// matches and for null.
int GetQuantityBasisIndex(const CLineItem* item);
