#include "widgets/MeasureText.h"

#include <cctype>

namespace {

const char kFeetMark[] = "'";
const char kInchMark[] = "\"";

bool EndsWithNoCase(const std::string& text, const std::string& suffix)
{
    if (suffix.size() > text.size())
        return false;
    const size_t start = text.size() - suffix.size();
    for (size_t i = 0; i < suffix.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[start + i]);
        const auto b = static_cast<unsigned char>(suffix[i]);
        if (std::toupper(a) != std::toupper(b))
            return false;
    }
    return true;
}

// The empty text passes; otherwise the text must end in the suffix with a
// number before it.
bool PassesSuffix(const std::string& text, const std::string& suffix)
{
    if (text.empty())
        return true;
    if (suffix.empty() || !EndsWithNoCase(text, suffix))
        return false;
    return IsMeasureNumber(text.substr(0, text.size() - suffix.size()));
}

void RemoveAll(std::string& text, const std::string& mark)
{
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
        text.erase(at, mark.size());
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool IsMeasureNumber(const std::string& text)
{
    bool dot = false;
    for (const char c : text) {
        if (c == '.') {
            if (dot)
                return false;
            dot = true;
        } else if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

bool IsFeetInchText(const std::string& text)
{
    const size_t feet = text.find(kFeetMark);
    std::string left;
    std::string right = text;
    if (feet != std::string::npos) {
        left = text.substr(0, feet + 1);
        right = text.substr(feet + 1);
    }
    if (!PassesSuffix(left, kFeetMark))
        return false;
    return IsMeasureNumber(right) || PassesSuffix(right, kInchMark);
}

bool IsFractionText(const std::string& text)
{
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return IsMeasureNumber(text);
    if (!IsMeasureNumber(text.substr(0, slash)))
        return false;
    std::string denominator = text.substr(slash + 1);
    for (const char* mark : { "MR", "CM", "MM", kInchMark, kFeetMark })
        RemoveAll(denominator, mark);
    return IsMeasureNumber(denominator);
}

bool IsFeetInchFractionText(const std::string& text)
{
    const size_t dash = text.find('-');
    if (dash != std::string::npos)
        return IsFeetInchText(text.substr(0, dash)) && IsFractionText(text.substr(dash + 1));
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return IsFeetInchText(text);
    // The whole inches end at the last non-digit before the "/" (usually a
    // blank), which belongs to neither part.
    for (size_t i = slash; i > 0; --i) {
        if (!IsDigit(text[i - 1]))
            return IsFeetInchText(text.substr(0, i - 1)) && IsFractionText(text.substr(i));
    }
    return IsFractionText(text);
}

bool IsMetricText(const std::string& text)
{
    for (const char* unit : { "MR", "m", "CM", "c", "MM" }) {
        if (PassesSuffix(text, unit))
            return true;
    }
    return false;
}

bool AcceptsMeasureText(const std::string& text, bool backspace, bool imperialAllowed, bool metricAllowed)
{
    if (IsMeasureNumber(text) || backspace)
        return true;
    if (imperialAllowed && (IsFeetInchText(text) || IsFeetInchFractionText(text)))
        return true;
    return metricAllowed && IsMetricText(text);
}
