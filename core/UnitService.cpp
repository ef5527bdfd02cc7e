#include "core/UnitService.h"

#include "core/FeetInchFormatter.h"
#include "core/FractionFormatter.h"
#include "core/ImageCanvas.h"
#include "core/LocaleNumbers.h"
#include "core/MaterialBase.h"
#include "core/SystemSetting.h"
#include "core/ViewMapperBase.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kSystemMetric = 1;
constexpr int kUnitMetre = 11;
constexpr int kUnitCentimetre = 12;
constexpr int kUnitMillimetre = 13;
constexpr int kUnitDefault = 0;
constexpr int kUnitSquareYards = 3;

constexpr double kSquareMetresPerArea = 1e-8;
constexpr double kSquareYardsPerArea = 1.1959900463010803e-08;
constexpr double kSquareFeetPerArea = 1.0763910416709723e-07;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string Trim(const std::string& text)
{
    size_t start = 0;
    size_t stop = text.size();
    while (start < stop && IsBlank(text[start]))
        ++start;
    while (stop > start && IsBlank(text[stop - 1]))
        --stop;
    return text.substr(start, stop - start);
}

std::string ToLower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The store keeps the metric unit 0 until the user picks one; in metric it
// stands for millimetres, the unit of the smallest step a length has.
int MetricUnit(int unit)
{
    return unit == kUnitDefault ? kUnitMillimetre : unit;
}

int TruncateToLength(double value)
{
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

CUnitService::CUnitService()
    : m_fractionFormatter(GetFractionFormatter())
    , m_feetInchFormatter(GetFeetInchFormatter())
{
}

CImperialFormatter* CUnitService::SelectImperialFormatter()
{
    m_rounding = 1;
    if (GetSystemSetting()->GetMeasurementFraction() == 1) {
        m_rounding = 0;
        return m_fractionFormatter;
    }
    return m_feetInchFormatter;
}

std::string& CUnitService::FormatLength(
    std::string& out, int length, int system, int unit, int keep, int plain)
{
    CSystemSetting* settings = GetSystemSetting();
    if (!keep) {
        if (system == 0)
            system = settings->GetMeasurementSystem();
        if (unit == 0)
            unit = settings->GetMeasurementUnit();
    }
    out.clear();
    if (system == kSystemMetric) {
        // The factors are the single-precision values of 0.0001 and 0.01, so
        // that a length on a rounding edge shows as it always has ("0.00MR"
        // for 5 mm, not "0.01MR").
        switch (MetricUnit(unit)) {
        case kUnitMetre:
            out = TslFormatFixed(static_cast<double>(length) * static_cast<double>(0.0001f), 2) + "MR";
            break;
        case kUnitCentimetre:
            out = TslFormatFixed(static_cast<double>(length) * static_cast<double>(0.01f), 1) + "CM";
            break;
        case kUnitMillimetre:
            out = std::to_string(length / 10) + "MM";
            break;
        default:
            break;
        }
        return out;
    }
    std::string text;
    bool formatted = false;
    if (plain) {
        formatted = m_feetInchFormatter->Format(length, text, 1);
    } else {
        CImperialFormatter* formatter = SelectImperialFormatter();
        formatted = formatter->Format(length, text, m_rounding);
    }
    if (formatted)
        out = text;
    return out;
}

std::string& CUnitService::FormatDeviceLength(std::string& out, int deviceLength, int system)
{
    CViewMapperBase* mapper = GetInstalledViewMapper();
    if (!mapper) {
        out.clear();
        return out;
    }
    return FormatLength(out, mapper->DeviceToWorldLength(deviceLength), system, 0, 0, 0);
}

std::string& CUnitService::FormatArea(std::string& out, double area, int system, int unit)
{
    CSystemSetting* settings = GetSystemSetting();
    if (system == 0)
        system = settings->GetMeasurementSystem();
    if (unit == 0)
        unit = settings->GetMeasurementUnit();
    if (system == kSystemMetric)
        out = TslFormatFixed(area * kSquareMetresPerArea, 2) + " SM";
    else if (unit == kUnitSquareYards)
        out = TslFormatFixed(area * kSquareYardsPerArea, 2) + " SY";
    else
        out = TslFormatFixed(area * kSquareFeetPerArea, 2) + " SF";
    return out;
}

bool CUnitService::ParseLength(const std::string& text, int& out)
{
    int system = 0;
    int unit = 0;
    // Matched before any trimming or lower-casing: "25MM" is metric, "25mm"
    // is not.
    if (text.find_first_of("'\"") != std::string::npos) {
        system = 2;
        unit = 1;
    } else if (text.find("MM") != std::string::npos) {
        system = kSystemMetric;
        unit = kUnitMillimetre;
    } else if (text.find("CM") != std::string::npos) {
        system = kSystemMetric;
        unit = kUnitCentimetre;
    } else if (text.find("MR") != std::string::npos) {
        system = kSystemMetric;
        unit = kUnitMetre;
    } else {
        CSystemSetting* settings = GetSystemSetting();
        system = settings->GetMeasurementSystem();
        unit = settings->GetMeasurementUnit();
    }
    return GetUnitService()->ParseLengthText(text, system, unit, out);
}

bool CUnitService::ParseLengthInSystem(const std::string& text, int system, int& out)
{
    return ParseLengthText(text, system, GetSystemSetting()->GetMeasurementUnit(), out);
}

bool CUnitService::ParseLengthText(const std::string& input, int system, int unit, int& out)
{
    out = 0;
    const std::string text = ToLower(Trim(input));
    if (text.empty())
        return false;

    if (system == kSystemMetric) {
        if (text[0] < '0' || text[0] > '9')
            return false;
        const double number = TslAtoF(text.c_str());
        double factor = 0.0;
        switch (MetricUnit(unit)) {
        case kUnitMetre:
            factor = 10000.0;
            break;
        case kUnitCentimetre:
            factor = 100.0;
            break;
        case kUnitMillimetre:
            factor = 10.0;
            break;
        default:
            return false;
        }
        out = TruncateToLength(number * factor);
        return true;
    }

    int length = 0;
    if (!m_fractionFormatter->Parse(text, length))
        return false;
    // Read back what the user will see, so that the stored value is exactly
    // the displayed one ("5'6-1/2\"" becomes 5'7" when fractions are off).
    CImperialFormatter* formatter = SelectImperialFormatter();
    std::string shown;
    if (!formatter->Format(length, shown, 1)) {
        out = length;
        return true;
    }
    int reread = 0;
    if (!formatter->Parse(shown, reread))
        return false;
    out = reread;
    return true;
}

bool CUnitService::ParseDeviceLength(const std::string& text, int system, int& out)
{
    int length = 0;
    if (!ParseLengthInSystem(text, system, length))
        return false;
    CViewMapperBase* mapper = GetInstalledViewMapper();
    if (!mapper)
        return false;
    out = mapper->WorldToDeviceLength(length);
    return true;
}

bool CUnitService::IsLengthText(const std::string& text)
{
    int length = 0;
    if (ParseLengthInSystem(text, 2, length))
        return true;
    return ParseLengthInSystem(text, kSystemMetric, length);
}

double CUnitService::AreaToSalesQuantity(
    double area, const std::string& unitName, const CMaterialBase* material)
{
    if (unitName == "SM")
        return area * kSquareMetresPerArea;
    if (unitName == "SY")
        return area * kSquareYardsPerArea;
    if (unitName == "SF")
        return area * kSquareFeetPerArea;

    // Per unit of roll length, the area of that length of roll.
    struct RollUnit {
        const char* name;
        double length;
    };
    static const RollUnit kRollUnits[] = {
        { "M", 10000.0 },
        { "MR", 10000.0 },
        { "CM", 100.0 },
        { "MM", 10.0 },
        { "LF", 3048.0 },
        { "LY", 9144.0 },
        { "IN", 254.0 },
        { "FT", 3048.0 },
    };
    for (const RollUnit& rollUnit : kRollUnits) {
        if (unitName != rollUnit.name)
            continue;
        // Without a roll width there is no length of roll to give; fall back
        // to square feet as for goods of unknown size.
        if (!material || material->GetWidth() <= 0)
            return area * kSquareFeetPerArea;
        return area / (material->GetWidth() * rollUnit.length);
    }

    if (material) {
        const int type = material->GetType();
        if (type == 2 || type == 3 || type == 4) {
            const long long length = material->GetLength();
            const long long width = material->GetWidth();
            if (length * width != 0) {
                long long pieceArea = length * width;
                if (type == 2) {
                    const long long grout = material->GetGroutWidth();
                    pieceArea = (length + grout) * (width + grout);
                }
                const long long pieces = pieceArea == 0 ? 0 : static_cast<long long>(area) / pieceArea;
                if (unitName == "EA")
                    return static_cast<double>(pieces);
                if (unitName == "CT" || unitName == "BOX") {
                    const long long perCarton = static_cast<long long>(material->GetCartonCount());
                    // A carton count below one cannot divide; the pieces
                    // themselves are the nearest honest count.
                    if (perCarton < 1)
                        return static_cast<double>(pieces);
                    return static_cast<double>((pieces + perCarton - 1) / perCarton);
                }
            }
        }
    }
    return area * kSquareFeetPerArea;
}

bool CUnitService::ParsePercent(const std::string& input, float& out)
{
    const std::string text = Trim(input);
    if (text.empty())
        return false;
    const char* end = text.c_str();
    const float value = static_cast<float>(TslStrToD(text.c_str(), &end));
    if (value == 0.0f && text[0] != '0')
        return false;
    if (!std::isfinite(value))
        return false;
    if (Trim(end) != "%")
        return false;
    out = value;
    return true;
}

std::unique_ptr<CImageCanvas> CUnitService::CreateGridIcon(
    TslColorRef color, int width, int height, TslColorRef lineColor)
{
    CImageFactory* factory = ImageFactorySlot::Get();
    if (!factory || width <= 0 || height <= 0)
        return nullptr;
    std::unique_ptr<CImageCanvas> icon = factory->CreateImage(width, height);
    if (!icon)
        return nullptr;

    // Drawn as the colour bitmap first; every pixel left in the frame colour
    // RGB(1,1,1) becomes transparent afterwards, as the icon's mask would.
    const TslColorRef frame = TslRgb(1, 1, 1);
    std::vector<TslColorRef> pixels(static_cast<size_t>(width) * height, frame);
    auto at = [&](int x, int y) -> TslColorRef& { return pixels[static_cast<size_t>(y) * width + x]; };
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x)
            at(x, y) = color;
    }
    for (const int x : { width / 3, 2 * width / 3 }) {
        for (int y = 0; y < height; ++y)
            at(x, y) = lineColor;
    }
    for (const int y : { height / 3, 2 * height / 3 }) {
        for (int x = 0; x < width; ++x)
            at(x, y) = lineColor;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const TslColorRef pixel = at(x, y);
            std::uint32_t argb = 0;
            if (pixel != frame) {
                argb = 0xFF000000u | (static_cast<std::uint32_t>(TslRedOf(pixel)) << 16)
                    | (static_cast<std::uint32_t>(TslGreenOf(pixel)) << 8)
                    | static_cast<std::uint32_t>(TslBlueOf(pixel));
            }
            icon->SetPixel(x, y, argb);
        }
    }
    return icon;
}

bool CUnitService::ImperialTextToMetricArea(const std::string& text, int unit, std::string& out)
{
    int length = 0;
    if (!ParseLengthText(text, 2, 1, length))
        length = 0;
    FormatArea(out, length, kSystemMetric, unit);
    return true;
}

bool CUnitService::MetricTextToImperialArea(const std::string& text, int unit, std::string& out)
{
    int length = 0;
    if (!ParseLengthText(text, kSystemMetric, unit, length))
        length = 0;
    FormatArea(out, length, 2, 1);
    return true;
}

CUnitService* GetUnitService()
{
    static CUnitService service;
    return &service;
}
