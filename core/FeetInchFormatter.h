#pragma once

#include "core/ImperialFormatter.h"

// Feet and whole inches: "5'3\"".
class CFeetInchFormatter : public CImperialFormatter {
public:
    // A number followed by '"' (inches), by '\'' (feet), or by '\'' and a
    // number of inches that needs no mark ("5'6"). Lengths of 2147483647 or
    // more are stored as 2147483647.
    bool Parse(const std::string& text, int& out) override;
    // "%d'%d\"", the inches truncated, or rounded to the nearest inch when
    // nearest is non-zero. A negative length fails and leaves out unchanged.
    bool Format(int length, std::string& out, int nearest) override;
};

// The one plain formatter, made on first use and kept until exit.
CFeetInchFormatter* GetFeetInchFormatter();
