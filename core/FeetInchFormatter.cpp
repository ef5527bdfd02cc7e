#include "core/FeetInchFormatter.h"

#include "core/LocaleNumbers.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string TrimLeft(const std::string& text)
{
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    return text.substr(start);
}

} // namespace

bool CFeetInchFormatter::Parse(const std::string& text, int& out)
{
    const char* start = text.c_str();
    const char* end = start;
    const double number = TslStrToD(start, &end);
    // A sign or a non-numeric start reads as 0 and fails, but "0'6\"" is fine.
    if (number < 0.0001 && text[0] != '0')
        return false;
    // "nan" would pass the test above and then make the conversion undefined.
    if (!std::isfinite(number))
        return false;

    const std::string rest = TrimLeft(end);
    double length = 0.0;
    if (rest == "\"") {
        length = number * 254.0;
    } else if (rest == "'") {
        length = number * 3048.0;
    } else if (rest.size() > 1 && rest[0] == '\'') {
        std::string inchText = rest;
        for (char& c : inchText) {
            if (c == '\'')
                c = ' ';
        }
        inchText = TrimLeft(inchText);
        const double inches = TslAtoF(inchText.c_str());
        if (inches < 0.001 && inchText[0] != '0')
            return false;
        if (!std::isfinite(inches))
            return false;
        length = inches * 254.0 + number * 3048.0;
    } else {
        return false;
    }

    if (length >= static_cast<double>(INT_MAX))
        out = INT_MAX;
    else
        out = static_cast<int>(length);
    return true;
}

bool CFeetInchFormatter::Format(int length, std::string& out, int nearest)
{
    if (length < 0)
        return false;
    double inches = length * (1.0 / 254.0);
    if (nearest)
        inches += 0.5;
    const int total = static_cast<int>(inches);
    out = std::to_string(total / 12) + "'" + std::to_string(total % 12) + "\"";
    return true;
}

CFeetInchFormatter* GetFeetInchFormatter()
{
    static CFeetInchFormatter formatter;
    return &formatter;
}
