#include "core/FractionFormatter.h"

#include "core/FeetInchFormatter.h"
#include "core/LengthTextConverter.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNumberChar(char c)
{
    return IsDigit(c) || c == '-' || c == '/' || c == '.' || c == ',';
}

bool IsDigitString(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

} // namespace

CFractionFormatter::CFractionFormatter()
    : m_plain(GetFeetInchFormatter())
    , m_converter(GetLengthTextConverter())
{
}

bool CFractionFormatter::Format(int length, std::string& out, int)
{
    out.clear();
    std::string whole;
    if (!m_plain->Format(length, whole, 0))
        return false;
    int wholeLength = 0;
    if (!m_plain->Parse(whole, wholeLength))
        return false;

    std::string fraction;
    if (!m_converter->GetFractionText(length - wholeLength, fraction))
        return false;
    if (fraction.empty()) {
        out = whole;
        return true;
    }
    if (fraction.find('/') == std::string::npos) {
        // "1.000": the remainder is nearer the next inch; the plain formatter
        // carries 12 inches into the next foot.
        return m_plain->Format(wholeLength + 254, out, 0);
    }

    const auto apostrophe = whole.find('\'');
    const std::string inches = whole.substr(apostrophe + 1, whole.size() - apostrophe - 2);
    if (inches == "0")
        out = whole.substr(0, apostrophe + 1) + fraction + "\"";
    else
        out = whole.substr(0, whole.size() - 1) + "-" + fraction + "\"";
    return true;
}

bool CFractionFormatter::Parse(const std::string& input, int& out)
{
    if (input.empty() || !IsDigit(input[0]))
        return false;

    // Normalise to "feet'inches\"".
    std::string text = input;
    const auto apostrophe = text.find('\'');
    const auto quote = text.find('"');
    std::replace(text.begin(), text.end(), ',', '.');
    const bool endsWithQuote = text.back() == '"';
    if (apostrophe == std::string::npos && quote == std::string::npos) {
        text += "'0\"";
    } else if (quote == std::string::npos) {
        text += (apostrophe + 1 == text.size()) ? "0\"" : "\"";
    } else if (apostrophe == std::string::npos) {
        text = "0'" + text.substr(0, quote + 1);
    } else if (quote < apostrophe) {
        if (!endsWithQuote)
            text.erase(quote + 1);
        text = "0'" + text;
    } else if (!endsWithQuote) {
        text.erase(quote + 1);
    }

    // Split behind every mark and keep the first feet piece and the first
    // inch piece, each cut at its first character that cannot be part of a
    // number (so "6 1/2\"" keeps only "6\"").
    std::string feetPiece;
    std::string inchPiece;
    size_t start = 0;
    while (start < text.size()) {
        size_t stop = text.find_first_of("'\"", start);
        const bool marked = stop != std::string::npos;
        if (!marked)
            stop = text.size() - 1;
        std::string piece = text.substr(start, stop - start + 1);
        start = stop + 1;
        if (!IsDigit(piece[0]))
            continue;
        const char mark = piece.back();
        if (!marked || (mark != '\'' && mark != '"'))
            return false;
        std::string body = piece.substr(0, piece.size() - 1);
        const auto bad = std::find_if_not(body.begin(), body.end(), IsNumberChar);
        body.erase(bad, body.end());
        if (mark == '\'' && feetPiece.empty())
            feetPiece = body + mark;
        else if (mark == '"' && inchPiece.empty())
            inchPiece = body + mark;
    }
    if (feetPiece.empty() || inchPiece.empty())
        return false;

    long long feet = 0;
    long long inches = 0;
    if (!ParsePart(feetPiece.substr(0, feetPiece.size() - 1), '\'', feet)
        || !ParsePart(inchPiece.substr(0, inchPiece.size() - 1), '"', inches))
        return false;
    out = static_cast<int>(std::min<long long>(feet + inches, INT_MAX));
    return true;
}

bool CFractionFormatter::ParsePart(const std::string& part, char mark, long long& length)
{
    if (std::count(part.begin(), part.end(), '/') > 1 || std::count(part.begin(), part.end(), '-') > 1)
        return false;
    const int unit = mark == '\'' ? 3048 : 254;

    std::string whole = part;
    std::string fraction;
    const auto hyphen = part.find('-');
    if (hyphen != std::string::npos) {
        whole = part.substr(0, hyphen);
        fraction = part.substr(hyphen + 1);
    } else if (part.find('/') != std::string::npos) {
        whole.clear();
        fraction = part;
    }

    long long units = 0;
    double fractionValue = 0.0;
    if (hyphen != std::string::npos || !fraction.empty()) {
        const auto slash = fraction.find('/');
        if (slash != std::string::npos) {
            const std::string numerator = fraction.substr(0, slash);
            const std::string denominator = fraction.substr(slash + 1);
            // An improper fraction: its whole units join the whole number and
            // only the proper rest goes through the fraction reader.
            if (IsDigitString(numerator) && IsDigitString(denominator) && numerator.size() < 10
                && denominator.size() < 10 && denominator[0] != '0') {
                const long long a = std::stoll(numerator);
                const long long b = std::stoll(denominator);
                if (a >= b) {
                    units = a / b;
                    fraction = a % b == 0 ? "0" : std::to_string(a % b) + "/" + denominator;
                }
            }
        }
        if (!m_converter->ParseFraction(fraction.c_str(), fractionValue))
            return false;
    }

    long long wholeLength = 0;
    if (!whole.empty()) {
        int parsed = 0;
        if (!m_plain->Parse(whole + mark, parsed))
            return false;
        wholeLength = parsed;
    }
    length = wholeLength + units * unit + static_cast<long long>(fractionValue * unit + 0.5);
    return true;
}

CFractionFormatter* GetFractionFormatter()
{
    static CFractionFormatter formatter;
    return &formatter;
}
