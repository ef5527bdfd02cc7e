#pragma once

#include "core/ImperialFormatter.h"

class CFeetInchFormatter;
class CLengthTextConverter;

// Feet and inches with a reduced 1/64-inch fraction: "5'3-1/4\"", "5'15/64\"".
// Its parser reads every imperial text the user types.
class CFractionFormatter : public CImperialFormatter {
public:
    CFractionFormatter();

    // Accepts feet alone ("12"), inches alone ("6\""), feet and inches with or
    // without the inch mark, decimal parts, fractions "a/b" and "N-a/b" (an
    // improper fraction is split into whole units and a proper rest). Commas
    // read as decimal points. A blank inside the inch part ends it. out is
    // unchanged on failure.
    bool Parse(const std::string& text, int& out) override;
    // Out is emptied first; a negative length fails and leaves it empty. The
    // third argument plays no part: the remainder below the whole inch always
    // shows as the nearest 64th.
    bool Format(int length, std::string& out, int nearest) override;

private:
    CFeetInchFormatter* m_plain = nullptr;
    CLengthTextConverter* m_converter = nullptr;

    bool ParsePart(const std::string& part, char mark, long long& length);
};

// The one fraction formatter, made on first use and kept until exit.
CFractionFormatter* GetFractionFormatter();
