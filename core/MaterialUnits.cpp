#include "core/MaterialUnits.h"

#include "core/MaterialBase.h"
#include "core/SystemSetting.h"

#include <cctype>
#include <string>

namespace {

bool IsRollGoods(int type)
{
    return type == 0 || type == 1;
}

bool IsPieceGoods(int type)
{
    return type == 2 || type == 3 || type == 4;
}

bool IsRollLengthCode(int code)
{
    return code == CMaterialUnits::kMetreOfRoll || code == CMaterialUnits::kCentimetreOfRoll
        || code == CMaterialUnits::kMillimetreOfRoll;
}

// The area one unit stands for; 0 when it has none for this material.
double AreaOfUnit(int code, int rollWidth)
{
    switch (code) {
    case CMaterialUnits::kMetreOfRoll:
        return rollWidth * 10000.0;
    case CMaterialUnits::kCentimetreOfRoll:
        return rollWidth * 100.0;
    case CMaterialUnits::kMillimetreOfRoll:
        return rollWidth * 10.0;
    case CMaterialUnits::kSquareMetre:
        return kSquareMetreArea;
    case CMaterialUnits::kSquareFoot:
        return kSquareFootArea;
    case CMaterialUnits::kSquareYard:
        return kSquareYardArea;
    default:
        return 0.0;
    }
}

} // namespace

int CMaterialUnits::GetUnitCode(const CMaterialBase* material) const
{
    if (!material)
        return kOtherUnit;
    std::string name;
    material->GetUnitName(name);
    static const struct {
        const char* name;
        int code;
    } kCodes[] = { { "MR", kMetreOfRoll }, { "CM", kCentimetreOfRoll }, { "MM", kMillimetreOfRoll },
        { "SM", kSquareMetre }, { "SF", kSquareFoot }, { "SY", kSquareYard } };
    for (const auto& entry : kCodes) {
        if (name == entry.name)
            return entry.code;
    }
    return kOtherUnit;
}

double CMaterialUnits::GetUnitPriceIn(const CMaterialBase* material, int target) const
{
    if (!material)
        return 0.0;
    const int type = material->GetType();
    if (!IsRollGoods(type) && !IsPieceGoods(type))
        return 0.0;
    const double price = material->GetUnitPrice();
    const int source = GetUnitCode(material);
    const bool roll = IsRollGoods(type);

    if (target == kUsualUnit) {
        if (GetSystemSetting()->GetMeasurementSystem() == 1) {
            const bool metricSource = IsRollLengthCode(source) || source == kSquareMetre;
            target = metricSource ? source : (roll ? kMetreOfRoll : kSquareMetre);
        } else {
            const bool usualSource = source == kSquareFoot || (roll && source == kSquareYard);
            target = usualSource ? source : kSquareFoot;
        }
    }

    // Lengths of roll only mean something for roll goods of a known width.
    const int rollWidth = roll ? material->GetWidth() : 0;
    const double sourceArea = AreaOfUnit(source, rollWidth);
    const double targetArea = AreaOfUnit(target, rollWidth);
    if (sourceArea <= 0.0 || targetArea <= 0.0)
        return price;
    return price * targetArea / sourceArea;
}

double CMaterialUnits::AreaToQuantity(double area, const CMaterialBase* material) const
{
    if (!material)
        return area;
    const int type = material->GetType();
    const int code = GetUnitCode(material);
    if (code == kSquareFoot && (IsRollGoods(type) || IsPieceGoods(type)))
        return area * 1.0763910416709723e-07;
    if (code == kSquareYard && (IsRollGoods(type) || IsPieceGoods(type)))
        return area * 1.1959900463010803e-08;
    if (IsRollGoods(type) && IsRollLengthCode(code)) {
        const int rollWidth = material->GetWidth();
        // Without a roll width there is no length of roll to give.
        if (rollWidth <= 0)
            return 0.0;
        const double metres = area * 1e-8 / (rollWidth * 0.0001);
        if (code == kCentimetreOfRoll)
            return metres * 100.0;
        if (code == kMillimetreOfRoll)
            return metres * 1000.0;
        return metres;
    }
    if (IsPieceGoods(type) && code == kSquareMetre)
        return area * 1e-8;
    return area;
}

double CMaterialUnits::QuantityToArea(double quantity, const CMaterialBase* material) const
{
    switch (GetUnitCode(material)) {
    case kSquareMetre:
        return quantity * kSquareMetreArea;
    case kSquareFoot:
        return quantity * kSquareFootArea;
    case kSquareYard:
        return quantity * kSquareYardArea;
    default:
        return quantity;
    }
}

double CMaterialUnits::LengthToQuantity(double length, const CMaterialBase* material) const
{
    if (!material)
        return 0.0;
    std::string unit;
    material->GetLengthUnit(unit);
    for (char& c : unit)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (unit == "MR")
        return length * 0.0001;
    if (unit == "LF")
        return length * 0.00032808398950131233;
    return 0.0;
}
