#include "FloorPlan/State/SegmentLabel.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/Painter/TextStyleScope.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"

#include <cmath>

std::string FormatSegmentLength(const TslPoint& a, const TslPoint& b)
{
    const double length = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    CSystemSetting* settings = GetSystemSetting();
    std::string text;
    GetUnitService()->FormatLength(
        text, RoundHalfAway(length), settings->GetMeasurementSystem(), settings->GetMeasurementUnit());
    return text;
}

void DrawSegmentLength(CMemDC* dc, const TslPoint& a, const TslPoint& b, bool inDimensionFont)
{
    if (dc == nullptr || a == b) {
        return;
    }
    const int x = static_cast<int>((static_cast<long long>(a.x) + b.x) / 2);
    const int y = static_cast<int>((static_cast<long long>(a.y) + b.y) / 2);
    if (inDimensionFont) {
        CTextStyleScope style(dc, PainterFont(GetSystemSetting()->GetDimensionFont()), TslRgb(0, 0, 0), TRANSPARENT);
        dc->DrawWorldText(x, y, FormatSegmentLength(a, b));
        return;
    }
    const int mode = dc->SetBkMode(TRANSPARENT);
    dc->DrawWorldText(x, y, FormatSegmentLength(a, b));
    dc->SetBkMode(mode);
}
