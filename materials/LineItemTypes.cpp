#include "materials/LineItemTypes.h"

#include "materials/LineItem.h"

#include <iterator>

namespace {

constexpr const char* kLineItemTypes[] = {
    "Padding",
    "Labor",
    "Cove Base",
    "Underlay",
    "Qtr Round",
    "Ceramic",
    "Adhesive",
    "Transit",
    "Thinset",
    "Grout",
    "Seam Kit",
    "Tack Strip",
    "Floor Prep",
    "Removal",
    "Stair Nosing",
    "Other",
};

constexpr const char* kQuantityBases[] = {
    "Material Usage Area",
    "Actual Room Area",
    "Perimeter(Less Openings)",
    "Seam Length",
};

template <size_t N> std::string NameAt(const char* const (&names)[N], int index)
{
    return index >= 0 && index < static_cast<int>(N) ? names[index] : std::string();
}

} // namespace

int GetLineItemTypeCount()
{
    return static_cast<int>(std::size(kLineItemTypes));
}

std::string GetLineItemTypeName(int index)
{
    return NameAt(kLineItemTypes, index);
}

int GetQuantityBasisCount()
{
    return static_cast<int>(std::size(kQuantityBases));
}

std::string GetQuantityBasisName(int index)
{
    return NameAt(kQuantityBases, index);
}

int GetQuantityBasisIndex(const CLineItem* item)
{
    if (!item)
        return 0;
    const std::string method = item->GetCalcMethod();
    for (int i = 0; i < GetQuantityBasisCount(); ++i) {
        if (method == kQuantityBases[i])
            return i;
    }
    return 0;
}
