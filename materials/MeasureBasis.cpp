#include "materials/MeasureBasis.h"

#include "core/MaterialUnits.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "core/WorldTypes.h"

namespace {

bool IsRollGoods(int type)
{
    return type == 0 || type == 1;
}

} // namespace

bool IsMetricMeasurement()
{
    return GetSystemSetting()->GetMeasurementSystem() == 1;
}

bool ParseMaterialLength(const std::string& text, int32_t& length)
{
    length = 0;
    int32_t parsed = 0;
    if (!GetUnitService()->ParseLength(text, parsed) || parsed > kPlanLengthLimit
        || parsed < -kPlanLengthLimit)
        return false;
    length = parsed;
    return true;
}

bool SetLengthText(const std::string& text, std::string& keptText, int32_t& keptLength)
{
    keptText = text;
    if (text.empty()) {
        keptLength = 0;
        return true;
    }
    return ParseMaterialLength(text, keptLength);
}

UnitPresentation PresentMaterialUnit(const std::string& storedUnit, int type, int32_t rollWidth, bool metric)
{
    if (!metric || (storedUnit != "SF" && storedUnit != "SY"))
        return { storedUnit, 1.0 };
    const double area = storedUnit == "SF" ? kSquareFootArea : kSquareYardArea;
    if (IsRollGoods(type)) {
        // Roll goods are sold by the metre of roll in metric; without a roll
        // width there is no such metre, so the unit stays as it is.
        if (rollWidth <= 0)
            return { storedUnit, 1.0 };
        return { "MR", area / (static_cast<double>(rollWidth) * 10000.0) };
    }
    return { "SM", area / kSquareMetreArea };
}

UnitPresentation PresentLineItemUnit(const std::string& storedUnit, bool metric)
{
    if (metric) {
        if (storedUnit == "SF")
            return { "SM", kSquareFootArea / kSquareMetreArea };
        if (storedUnit == "SY")
            return { "SM", kSquareYardArea / kSquareMetreArea };
        if (storedUnit == "LF")
            return { "MR", 0.3048 };
    }
    return { storedUnit, 1.0 };
}
