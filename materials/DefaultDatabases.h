#pragma once

#include <string_view>
#include <vector>

class CLineItem;
class CMaterial;

// The built-in databases, kept as CSV text in the same layout as the files,
// so that a new user can estimate at once. The caller owns what the makers
// return.
std::string_view GetDefaultMaterialsCsv();
std::string_view GetDefaultLineItemsCsv();
std::vector<CMaterial*> MakeDefaultMaterials();
std::vector<CLineItem*> MakeDefaultLineItems();
