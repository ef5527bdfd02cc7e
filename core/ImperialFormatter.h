#pragma once

#include <string>

// What the unit service asks of a feet-and-inches formatter. Lengths are in
// tenths of a millimetre (254 per inch, 3048 per foot).
class CImperialFormatter {
public:
    // Reads a length text; false (out unchanged) when it is not one.
    virtual bool Parse(const std::string& text, int& out) = 0;
    // Writes the length as feet and inches; false for a length that cannot be
    // written (a negative one). nearest rounds to the nearest whole inch where
    // the formatter honours it.
    virtual bool Format(int length, std::string& out, int nearest) = 0;
    virtual ~CImperialFormatter() = default;
};
