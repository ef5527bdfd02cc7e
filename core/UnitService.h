#pragma once

#include "core/ColorRef.h"

#include <memory>
#include <string>

class CFeetInchFormatter;
class CFractionFormatter;
class CImageCanvas;
class CImperialFormatter;
class CMaterialBase;

// Turns lengths and areas of the plan into text for the user and typed
// lengths back into values, by the measurement settings of the settings store
// (system 1 metric, 2 US; unit 1 inch, 11 metre, 12 centimetre, 13 millimetre,
// 0 the store's choice, which in metric means millimetres). Lengths are tenths
// of a millimetre, areas hundredths of a square millimetre. Every call reads
// the store afresh.
class CUnitService {
public:
    CUnitService();
    CUnitService(const CUnitService&) = delete;
    CUnitService& operator=(const CUnitService&) = delete;

    // Metric "%.2fMR", "%.1fCM", "%dMM"; imperial "F'I\"" or with a 64th
    // ("5'3-1/4\""). With keep 0 a system or unit of 0 is the store's; plain
    // non-zero forces whole inches rounded to the nearest. out is empty when
    // the length cannot be written (a negative one in feet and inches, a
    // metric unit the service does not know).
    virtual std::string& FormatLength(
        std::string& out, int length, int system = 0, int unit = 0, int keep = 0, int plain = 0);
    // A length in device pixels of the floor-plan view, formatted as a world
    // length; empty while no view mapper is installed.
    virtual std::string& FormatDeviceLength(std::string& out, int deviceLength, int system = 0);
    // "%.2f %s": square metres "SM" in metric, otherwise square yards "SY" for
    // unit 3 and square feet "SF" for any other unit.
    virtual std::string& FormatArea(std::string& out, double area, int system = 0, int unit = 0);
    // Detects the system from the text (an apostrophe or a double quote means
    // feet and inches; "MM", "CM" or "MR" a metric unit; otherwise the store's
    // settings) and reads it. out is 0 on failure.
    virtual bool ParseLength(const std::string& text, int& out);
    // Reads the text in the given system with the store's unit.
    virtual bool ParseLengthInSystem(const std::string& text, int system, int& out);
    // The parser proper. Metric: a number starting with a digit, in the unit
    // given. Imperial: read, shown and read again, so that the value is
    // exactly what the user will see. out is 0 on failure.
    virtual bool ParseLengthText(const std::string& text, int system, int unit, int& out);
    // Reads a length and converts it to device pixels of the floor-plan view;
    // out is written only on success.
    virtual bool ParseDeviceLength(const std::string& text, int system, int& out);
    // True when the text reads as a length in US or in metric measure.
    virtual bool IsLengthText(const std::string& text);
    // An area in a material's sales unit: "M"/"MR", "CM", "MM" metres,
    // centimetres and millimetres of roll; "SM", "SY", "SF" square measures;
    // "LF", "LY", "IN", "FT" length of roll; "EA" pieces and "CT"/"BOX"
    // cartons of tiles and planks. Anything else is square feet.
    virtual double AreaToSalesQuantity(
        double area, const std::string& unitName, const CMaterialBase* material);
    // A percentage text such as "8.25%"; the number itself is stored (not
    // divided by 100). out is unchanged on failure.
    virtual bool ParsePercent(const std::string& text, float& out);
    // A width x height icon of the given colour with a transparent one-pixel
    // frame and two lines each way in the line colour at the thirds. Null
    // when the desktop cannot make the image.
    virtual std::unique_ptr<CImageCanvas> CreateGridIcon(
        TslColorRef color, int width, int height, TslColorRef lineColor);
    // A feet-and-inches text (0 when it does not read) formatted as a metric
    // area; always true.
    virtual bool ImperialTextToMetricArea(const std::string& text, int unit, std::string& out);
    // A metric text in the given unit (0 when it does not read) formatted as
    // square feet; always true.
    virtual bool MetricTextToImperialArea(const std::string& text, int unit, std::string& out);
    virtual ~CUnitService() = default;

    // The formatter that matches the store's fraction setting; sets the
    // rounding flag handed to its Format (0 for the fraction formatter).
    CImperialFormatter* SelectImperialFormatter();

private:
    CFractionFormatter* m_fractionFormatter = nullptr;
    CFeetInchFormatter* m_feetInchFormatter = nullptr;
    int m_rounding = 1;
};

// The one unit service, made on first use and kept until exit.
CUnitService* GetUnitService();
