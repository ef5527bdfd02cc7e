#include "materials/DefaultDatabases.h"

#include "materials/CsvDatabaseFile.h"

#include <string>

namespace {

// One material of each type, with the line items a carpet is usually sold
// with. Prices are plain starting points for the user to change.
constexpr std::string_view kDefaultMaterials
    = "Type,Style Code,Style Name,Manufacturer,Color Code,Unit,Unit Cost,Unit Price,Display "
      "Color,Width,Length,"
      "Cut Margin,Grout Width,Waste Margin,Auto Compute WasteMarg,Pieces Per Carton,Sf/Box,Max T-Seam Count,"
      "Line Items\r\n"
      "Carpet,CP-100,Berber Loop,Generic,Beige,SY,12,18.5,\"RGB(205,183,158)\",12'0\",,,,0,0,0,0,2,"
      "\"Padding,PD-716,7/16 in. 6 lb Rebond,,SY,3,4.5,Material Usage Area,1,0,0\r\n"
      "Labor,LB-100,Carpet Installation,,SY,5,7,Material Usage Area,1,0,0\r\n\"\r\n"
      "Vinyl,VN-200,Sheet Vinyl,Generic,Gray,SY,8,14,\"RGB(169,169,169)\",12'0\",,,,0,0,0,0,2,\r\n"
      "Tile,TL-300,Ceramic "
      "12x12,Generic,White,SF,2.5,4.25,\"RGB(240,240,230)\",1'0\",1'0\",,,10,0,10,10,2,\r\n"
      "Laminate,LM-400,Oak Plank,Generic,Natural "
      "Oak,SF,2,3.5,\"RGB(210,170,110)\",0'8\",4'0\",,,10,0,9,24,2,\r\n"
      "Hardwood,HW-500,Red Oak Strip,Generic,Red "
      "Oak,SF,4,6.75,\"RGB(165,90,50)\",0'3\",6'0\",,,8,0,20,30,2,\r\n";

constexpr std::string_view kDefaultLineItems
    = "Type,Style Code,Style Name,Color Code,Unit,Unit Cost,Unit Price,Calc Method,Auto Calc,Sf/Box,Waste "
      "Margin\r\n"
      "Padding,PD-716,7/16 in. 6 lb Rebond,,SY,3,4.5,Material Usage Area,1,0,0\r\n"
      "Labor,LB-100,Carpet Installation,,SY,5,7,Material Usage Area,1,0,0\r\n"
      "Labor,LB-200,Hard Surface Installation,,SF,2,3,Actual Room Area,1,0,0\r\n"
      "Cove Base,CB-400,4 in. Vinyl Cove Base,Black,LF,0.8,1.5,Perimeter(Less Openings),1,0,0\r\n"
      "Transit,TR-100,Metal Transition Strip,Silver,EA,6,12,Material Usage Area,0,0,0\r\n";

template <typename Record>
std::vector<Record*> MakeFrom(
    std::string_view text, bool (*read)(std::string_view, std::vector<Record*>&, std::string&))
{
    std::vector<Record*> records;
    std::string error;
    // The built-in text is part of the program; a test keeps it readable.
    read(text, records, error);
    return records;
}

} // namespace

std::string_view GetDefaultMaterialsCsv()
{
    return kDefaultMaterials;
}

std::string_view GetDefaultLineItemsCsv()
{
    return kDefaultLineItems;
}

std::vector<CMaterial*> MakeDefaultMaterials()
{
    return MakeFrom<CMaterial>(kDefaultMaterials, &ReadMaterialsCsv);
}

std::vector<CLineItem*> MakeDefaultLineItems()
{
    return MakeFrom<CLineItem>(kDefaultLineItems, &ReadLineItemsCsv);
}
