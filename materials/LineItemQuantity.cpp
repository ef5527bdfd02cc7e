#include "materials/LineItemQuantity.h"

#include "materials/LineItem.h"
#include "materials/LineItemTypes.h"

#include <cmath>

namespace {

TslLineItemBasisSource g_basisSource = nullptr;

std::string Upper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

double AreaInUnit(double area, const std::string& unit)
{
    if (unit == "SF")
        return area * 1.0763910416709723e-07;
    if (unit == "SY")
        return area * 1.1959900463010803e-08;
    if (unit == "SM")
        return area * 1e-8;
    return 0.0;
}

double LengthInUnit(double length, const std::string& unit)
{
    if (unit == "LF" || unit == "FT")
        return length * 0.00032808398950131233;
    if (unit == "MR" || unit == "M")
        return length * 0.0001;
    return 0.0;
}

} // namespace

void SetLineItemBasisSource(TslLineItemBasisSource source)
{
    g_basisSource = source;
}

double CalcLineItemQuantity(const CLineItem* item)
{
    TslLineItemBasis basis;
    if (!item || !g_basisSource || !g_basisSource(basis))
        return 0.0;
    return CalcLineItemQuantity(item, basis);
}

double CalcLineItemQuantity(const CLineItem* item, const TslLineItemBasis& basis)
{
    if (!item || item->GetAutoCalc() == 0)
        return 0.0;
    const std::string unit = Upper(item->GetUnit());
    double quantity = 0.0;
    switch (GetQuantityBasisIndex(item)) {
    case 1:
        quantity = AreaInUnit(basis.actualRoomArea, unit);
        break;
    case 2:
        quantity = LengthInUnit(basis.perimeterLessOpenings, unit);
        break;
    case 3:
        quantity = LengthInUnit(basis.seamLength, unit);
        break;
    default:
        quantity = AreaInUnit(basis.materialUsageArea, unit);
        break;
    }
    quantity *= 1.0 + item->GetWasteMargin() * 0.01;
    const double perBox = item->GetSfBox();
    if (perBox > 0.0 && quantity > 0.0) {
        // The small allowance keeps a quantity that fills its boxes exactly
        // (up to rounding of the unit factors) from taking one box more.
        quantity = std::ceil(quantity / perBox - 1e-9) * perBox;
    }
    return quantity;
}
