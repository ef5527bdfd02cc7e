#include "core/DefaultLists.h"

#include "core/ObjectList.h"
#include "core/StringList.h"
#include "core/SystemSetting.h"

#include <string>

CObjectList* CDefaultLists::Cached(CObjectList*& slot, std::initializer_list<const char*> texts)
{
    if (!slot)
        slot = MakeStringList(texts);
    return slot;
}

CDefaultLists::~CDefaultLists()
{
    for (CObjectList*& list : m_lists)
        FreeStringList(list);
}

CObjectList* CDefaultLists::GetUSStates()
{
    return Cached(m_lists[kUSStates],
        { "Alabama", "Alaska", "American Samoa", "Arizona", "Arkansas", "California", "Colorado",
            "Connecticut", "Delaware", "District of Columbia", "Florida", "Georgia", "Guam", "Hawaii",
            "Idaho", "Illinois", "Indiana", "Iowa", "Kansas", "Kentucky", "Louisiana", "Maine", "Maryland",
            "Massachusetts", "Michigan", "Midway", "Minnesota", "Mississippi", "Missouri", "Montana",
            "Nebraska", "Nevada", "New Hampshire", "New Jersey", "New Mexico", "New York", "North Carolina",
            "North Dakota", "Northern Mariana Islands", "Ohio", "Oklahoma", "Oregon", "Pennsylvania",
            "Puerto Rico", "Rhode Island", "South Carolina", "South Dakota", "Tennessee", "Texas", "Utah",
            "Virgin Islands", "Virginia", "Vermont", "Washington", "West Virginia", "Wisconsin", "Wyoming" });
}

CObjectList* CDefaultLists::GetCountries()
{
    return Cached(m_lists[kCountries],
        { "United States of America", "Afghanistan", "Albania", "Algeria", "American Samoa", "Andorra",
            "Angola", "Anguilla", "Antarctica", "Antigua and Barbuda", "Argentina", "Armenia", "Aruba",
            "Australia", "Austria", "Azerbaijan", "Bahamas", "Bahrain", "Bangladesh", "Barbados", "Belarus",
            "Belgium", "Belize", "Benin", "Bermuda", "Bhutan", "Bolivia", "Bosnia and Herzegovina",
            "Botswana", "Brazil", "Bulgaria", "Burkina Faso", "Burundi", "Cambodia", "Cameroon", "Canada",
            "Cape Verde", "Cayman Islands", "Central African Republic", "Chad", "Chile", "China",
            "Christmas Island", "Cocos (Keeling) Islands", "Colombia", "Comoros",
            "Democratic Republic of the Congo", "Republic of the Congo", "Cook Islands", "Costa Rica",
            "Cote d Ivoire", "Croatia", "Cyprus", "Czech Republic", "Denmark", "Djibouti", "Dominica",
            "Dominican Republic", "East Timor", "Ecuador", "Egypt", "El Salvador", "Equatorial Guinea",
            "Eritrea", "Estonia", "Ethiopia", "Falkland Islands", "Faroe Islands", "Fiji", "Finland",
            "France", "French Guiana", "French Polynesia", "Gabon", "Gambia", "Georgia", "Germany", "Ghana",
            "Gibraltar", "Greece", "Greenland", "Grenada", "Guadeloupe", "Guam", "Guatemala", "Guernsey",
            "Guinea", "Guinea-Bissau", "Guyana", "Haiti", "Honduras", "Hong Kong", "Hungary", "Iceland",
            "India", "Indonesia", "Ireland", "Isle of Man", "Israel", "Italy", "Jamaica", "Japan", "Jersey",
            "Jordan", "Kazakhstan", "Kenya", "Kiribati", "Korea, North", "Korea, South", "Kuwait",
            "Kyrgyzstan", "Laos", "Latvia", "Lebanon", "Lesotho", "Liberia", "Liechtenstein", "Lithuania",
            "Luxembourg", "Macau", "Macedonia", "Madagascar", "Malawi", "Malaysia", "Maldives", "Mali",
            "Malta", "Marshall Islands", "Martinique", "Mauritania", "Mauritius", "Mayotte", "Mexico",
            "Micronesia", "Moldova", "Monaco", "Mongolia", "Montserrat", "Morocco", "Mozambique", "Namibia",
            "Nauru", "Nepal", "Netherlands", "Netherlands Antilles", "New Caledonia", "New Zealand",
            "Nicaragua", "Niger", "Nigeria", "Niue", "Norfolk Island", "Northern Mariana Islands", "Norway",
            "Oman", "Pakistan", "Palau", "Panama", "Papua New Guinea", "Paraguay", "Peru", "Philippines",
            "Pitcairn Islands", "Poland", "Portugal", "Puerto Rico", "Qatar", "Reunion", "Romania", "Russia",
            "Rwanda", "Saint Kitts and Nevis", "Saint Lucia", "Saint Vincent and the Grenadines",
            "San Marino", "Sao Tome and Principe", "Saudi Arabia", "Senegal", "Seychelles", "Sierra Leone",
            "Singapore", "Slovakia", "Slovenia", "Solomon Islands", "Somalia", "South Africa", "Spain",
            "Sri Lanka", "Saint Pierre and Miquelon", "Saint Helena", "Suriname", "Svalbard", "Swaziland",
            "Sweden", "Switzerland", "Tajikistan", "Tanzania", "Thailand", "Togo", "Tokelau", "Tonga",
            "Trinidad and Tobago", "Tunisia", "Turkey", "Turkmenistan", "Turks and Caicos Islands", "Tuvalu",
            "Uganda", "Ukraine", "United Arab Emirates", "United Kingdom", "Uruguay", "Uzbekistan", "Vanuatu",
            "Venezuela", "Vietnam", "Virgin Islands", "Virgin Islands", "Wallis and Futuna", "Western Sahara",
            "Yemen", "Zambia", "Zimbabwe" });
}

CObjectList* CDefaultLists::GetImperialUnits()
{
    return Cached(m_lists[kImperialUnits], { "Feet", "Inch" });
}

CObjectList* CDefaultLists::GetMetricUnits()
{
    return Cached(m_lists[kMetricUnits], { "Meter", "Centimeter", "Millimeter" });
}

CObjectList* CDefaultLists::GetMeasurementSystems()
{
    return Cached(m_lists[kMeasurementSystems], { "IMPERIAL", "METRIC" });
}

CObjectList* CDefaultLists::GetItemValueHeadings()
{
    return Cached(m_lists[kItemValueHeadings], { "Item", "Value" });
}

CObjectList* CDefaultLists::GetMaterialReportHeadings()
{
    return Cached(m_lists[kMaterialReportHeadings],
        { "Material", "Color", "Length", "Unit", "Price", "Net Qty", "Gross Qty", "Waste Rate",
            "Sub-total" });
}

CObjectList* CDefaultLists::GetRoomCostHeadings()
{
    return Cached(m_lists[kRoomCostHeadings], { "Room", "Qty Used", "Cost", "Room Note" });
}

CObjectList* CDefaultLists::GetRoomTotalHeadings()
{
    return Cached(m_lists[kRoomTotalHeadings], { "Room", "Total", "Room Note" });
}

CObjectList* CDefaultLists::GetMaterialGrossHeadings()
{
    return Cached(m_lists[kMaterialGrossHeadings],
        { "Material", "Color", "Length", "Unit", "Price", "Gross Qty", "Waste Rate", "Sub-total" });
}

CObjectList* CDefaultLists::GetGridSizes()
{
    return Cached(m_lists[kGridSizes], { "3'", "2'", "1'", "1", "0.5", "0.1" });
}

CObjectList* CDefaultLists::GetPercentSteps()
{
    return Cached(m_lists[kPercentSteps], { "100", "50", "10" });
}

CObjectList* CDefaultLists::GetCountSteps()
{
    return Cached(m_lists[kCountSteps], { "1000", "500", "200" });
}

CObjectList* CDefaultLists::GetStairNames()
{
    return Cached(m_lists[kStairNames],
        { "Stairs", "Class A Stairs", "Class B Stairs", "Custom Stairs", "Stairs #1", "Stairs #2",
            "Stairs #3", "Stairs #4", "Stairs #5" });
}

CObjectList* CDefaultLists::GetActionNames()
{
    return Cached(m_lists[kActionNames],
        { "Add L-Seam", "Add T-Seam", "Edit Material", "Estimation", "Reporting", "Proposing", "Printing",
            "Open Project", "Save Project", "Project Statistics" });
}

CObjectList* CDefaultLists::GetZoomSteps()
{
    return Cached(m_lists[kZoomSteps], { "200%", "175%", "150%", "100%", "75%", "50%", "25%", "10%" });
}

CObjectList* CDefaultLists::GetMaterialTypeKeys()
{
    return Cached(m_lists[kMaterialTypeKeys],
        { "tslMTCarpet", "tslMTVinyl", "tslMTTile", "tslMTLaminate", "tslMTHardwood" });
}

CObjectList* CDefaultLists::GetLineItemTypes()
{
    return Cached(m_lists[kLineItemTypes],
        { "Padding", "Labor", "Covebase", "Underlay", "Qtr Round", "Ceramic", "Adhesive", "Transit",
            "Thinset", "Grout", "Seam Kit", "Other" });
}

CObjectList* CDefaultLists::GetQuantityBases()
{
    return Cached(m_lists[kQuantityBases],
        { "Area Include Holes(Square Yard)", "Area Exclude Holes(Square Yard)",
            "Area Include Holes(Square Foot)", "Area Exclude Holes(Square Foot)",
            "Area Include Holes(Square Meter)", "Area Exclude Holes(Square Meter)", "Perimeter(Yard)",
            "Perimeter(Foot)", "Perimeter(Meter)", "Seam Length(Yard)", "Seam Length(Foot)",
            "Seam Length(Meter)" });
}

CObjectList* CDefaultLists::GetTaxRates()
{
    return Cached(m_lists[kTaxRates], { "8.25%" });
}

CObjectList* CDefaultLists::GetPercentages()
{
    return Cached(m_lists[kPercentages], { "98%", "95%", "90%", "85%", "80%", "75%", "50%" });
}

CObjectList* CDefaultLists::GetTileSizes()
{
    return Cached(m_lists[kTileSizes],
        { "6\"x6\"", "12\"x12\"", "13\"x13\"", "16\"x16\"", "18\"x18\"", "20\"x2\"", "24\"x24\"" });
}

CObjectList* CDefaultLists::GetRollWidths()
{
    return Cached(m_lists[kRollWidths], { "12'0\"", "13'6\"", "15'0\"" });
}

CObjectList* CDefaultLists::GetRollWidthFeet()
{
    return Cached(m_lists[kRollWidthFeet], { "6'", "12'", "15'" });
}

CObjectList* CDefaultLists::GetTileSizeNames()
{
    return Cached(m_lists[kTileSizeNames], { "6x6", "12x12", "13X13", "16x16", "18x18", "20x20", "24x24" });
}

CObjectList* CDefaultLists::GetRollWidthNumbers()
{
    return Cached(m_lists[kRollWidthNumbers], { "12", "13.6", "15" });
}

CObjectList* CDefaultLists::GetRollWidthFeetNumbers()
{
    return Cached(m_lists[kRollWidthFeetNumbers], { "6", "12", "15" });
}

CObjectList* CDefaultLists::GetPlankWidths()
{
    return Cached(m_lists[kPlankWidths], { "5\"", "5.5\"", "7.5\"", "12\"" });
}

CObjectList* CDefaultLists::GetPlankWidthNumbers()
{
    return Cached(m_lists[kPlankWidthNumbers], { "5", "5.5", "7.5", "12" });
}

CObjectList* CDefaultLists::GetMetricUnitCodes()
{
    return Cached(m_lists[kMetricUnitCodes], { "M", "CM", "MM" });
}

CObjectList* CDefaultLists::GetQuantityUnits()
{
    return Cached(m_lists[kQuantityUnits], { "SF", "SY", "LF", "LY", "IN", "FT", "EA", "CT", "BOX" });
}

CObjectList* CDefaultLists::GetGroutSizes()
{
    return Cached(m_lists[kGroutSizes], { "1/2\"", "1/4\"", "1/8\"" });
}

CObjectList* CDefaultLists::GetRoomNames()
{
    return Cached(m_lists[kRoomNames],
        { "Master Bdrm", "Bdrm #1", "Bdrm #2", "Bdrm #3", "Bdrm #4", "Bdrm #5", "Bath #1", "Bath #2",
            "Bath #3", "Bath #4", "Bath #5", "Powder Rm", "Master Bath", "Living Rm", "Dining Rm", "Den",
            "Family Rm", "Great Rm", "Office", "Study Rm", "Foyer", "Entry", "Kitchen", "Breakfast Rm",
            "Utility Rm", "Bonus Rm", "Room1" });
}

CObjectList* CDefaultLists::GetClosetNames()
{
    return Cached(m_lists[kClosetNames],
        { "Closet1", "Master Closet", "Entry Closet", "Closet #1", "Closet #2", "Closet #3", "Closet #4",
            "Closet #5" });
}

CObjectList* CDefaultLists::GetLandingNames()
{
    return Cached(m_lists[kLandingNames], { "Landing1" });
}

CObjectList* CDefaultLists::GetHallwayNames()
{
    return Cached(m_lists[kHallwayNames], { "Hallway1" });
}

CObjectList* CDefaultLists::GetStairwayNames()
{
    return Cached(m_lists[kStairwayNames],
        { "Stairway1", "Class A Stairs", "Class B Stairs", "Custom Stairs", "Stairs #1", "Stairs #2",
            "Stairs #3", "Stairs #4", "Stairs #5" });
}

CObjectList* CDefaultLists::GetScales()
{
    if (GetSystemSetting()->GetMeasurementSystem() == 1) {
        return MakeStringList({ "1/10", "1/20", "1/30", "1/50", "1/100", "1/200", "1/300", "1/500", "1/1000",
            "1/2000", "1/3000" });
    }
    return MakeStringList(
        { "1/64", "1/32", "1/16", "3/32", "1/8", "3/16", "1/4", "3/8", "1/2", "5/8", "3/4", "7/8" });
}

CDefaultLists* GetDefaultLists()
{
    static CDefaultLists lists;
    return &lists;
}
