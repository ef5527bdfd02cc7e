#include "core/LengthTextConverter.h"

#include <charconv>
#include <cstring>

namespace {

// A run of decimal digits whose first digit is 1-9, as an unsigned number.
bool ReadPositiveDigits(const std::string& text, unsigned long long& value)
{
    if (text.empty() || text[0] < '1' || text[0] > '9')
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

CLengthTextConverter::CLengthTextConverter()
    : m_table(std::make_unique<CFractionTable>())
{
}

CLengthTextConverter::~CLengthTextConverter() = default;

bool CLengthTextConverter::GetFractionText(int remainder, std::string& out)
{
    if (remainder < 0 || remainder >= CFractionTable::kRemainderCount) {
        out.clear();
        return false;
    }
    out = m_table->GetTextAt(remainder);
    return true;
}

bool CLengthTextConverter::ParseFraction(const char* text, double& out)
{
    if (!text) {
        out = -1.0;
        return false;
    }
    const std::string fraction(text);
    if (fraction == "0") {
        out = 0.0;
        return true;
    }
    const auto slash = fraction.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == fraction.size()
        || fraction.find('/', slash + 1) != std::string::npos)
        return false;
    unsigned long long numerator = 0;
    unsigned long long denominator = 0;
    if (!ReadPositiveDigits(fraction.substr(0, slash), numerator)
        || !ReadPositiveDigits(fraction.substr(slash + 1), denominator) || numerator >= denominator)
        return false;
    out = static_cast<double>(numerator) / static_cast<double>(denominator);
    return true;
}

CLengthTextConverter* GetLengthTextConverter()
{
    static CLengthTextConverter converter;
    return &converter;
}
