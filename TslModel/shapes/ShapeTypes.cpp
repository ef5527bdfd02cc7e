#include "TslModel/shapes/ShapeTypes.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 36> kTypeNames = {
    "TSLSTINVALID", // 0
    "TSLSTPOINT", // 1
    "TSLSTLINE", // 2
    "TSLSTPOLYGON", // 3
    "TSLSTTEXT", // 4
    "TSLSTPOLYINE", // 5: the file format has always spelt it so
    "", // 6 wall section
    "TSLSTBORDER", // 7
    "TSLSTREGION", // 8
    "TSLSTPLANREGION", // 9
    "TSLSTPLANREGIONCUT", // 10
    "TSLSTWINDOW", // 11
    "TSLSTDOOR", // 12
    "TSLSTHOLE", // 13
    "TSLSTWALL", // 14
    "TSLSTFLOOR", // 15
    "TSLSTROOMGROUP", // 16
    "TSLSTCEILING", // 17
    "TSLSTSEAM", // 18
    "", // 19 point handle
    "", // 20 unused
    "", // 21 arc-side handle
    "", // 22 hole handle
    "", // 23 circle handle
    "", // 24 direction marker
    "TSLRULE", // 25
    "TSLSTROOM", // 26
    "TSLSTHALLWAY", // 27
    "TSLSTCLOSET", // 28
    "TSLSTSTAIRWAY", // 29
    "TSLSTLANDING", // 30
    "TSLSTFREEDRAWROOM", // 31
    "TSLSTCOMMENT", // 32
    "", // 33 unused
    "TSLSTBACKGROUNDIMAGE", // 34
    "TSLSTWALLLAYER", // 35
};

} // namespace

std::string_view GetShapeTypeName(int type)
{
    if (type < 0 || type >= static_cast<int>(kTypeNames.size()))
        return {};
    return kTypeNames[static_cast<size_t>(type)];
}

int GetShapeTypeFromName(std::string_view name)
{
    if (name.empty())
        return -1;
    for (size_t i = 0; i < kTypeNames.size(); ++i) {
        if (kTypeNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}
