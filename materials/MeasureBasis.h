#pragma once

#include <cstdint>
#include <string>

// How materials and line items meet the measurement settings.
//
// Records keep their unit, prices and container size in the basis the user
// entered them in (normally US units), so that the CSV files and project files
// mean the same whatever the current measurement system. When the system is
// metric the records present square feet and square yards as square metres
// (roll goods as metres of roll, linear feet as metres), with the prices and
// the container size converted to match; the setters convert back.

// True when the settings store's measurement system is metric (1).
bool IsMetricMeasurement();

// Parses a length text in the current units (the unit service's rules:
// feet-and-inch marks or metric unit letters choose the system). False and 0
// when the text is not a length or one beyond 10 km either way.
bool ParseMaterialLength(const std::string& text, int32_t& length);

// Keeps text and length together: the empty text gives 0 and succeeds, any
// other text is kept as typed with its parsed length (0 when it does not
// parse, answering false).
bool SetLengthText(const std::string& text, std::string& keptText, int32_t& keptLength);

// The unit as presented and how many presented units one stored unit makes.
struct UnitPresentation {
    std::string unit;
    double perStoredUnit = 1.0;
};

// Presentation of a material's stored unit; roll goods (carpet, vinyl) need
// their roll width to turn an area unit into metres of roll.
UnitPresentation PresentMaterialUnit(const std::string& storedUnit, int type, int32_t rollWidth, bool metric);

// Presentation of a line item's stored unit.
UnitPresentation PresentLineItemUnit(const std::string& storedUnit, bool metric);
