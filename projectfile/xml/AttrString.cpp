#include "projectfile/xml/AttrString.h"

#include "projectfile/xml/TextException.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr unsigned int kParseError = 41446u;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading "-digits" of a text that must be all digits and "-",
// saturated at the range of T, as the C library's text-to-integer
// conversion reads it. One pass: the sections check and read every id, flag
// and length of a plan this way.
template <typename T> bool CheckedLeadingInteger(std::string_view text, T* result)
{
    constexpr long long kMax = static_cast<long long>(std::numeric_limits<T>::max());
    const std::size_t size = text.size();
    const bool negative = size > 0 && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    long long value = 0;
    bool overflow = false;
    // The leading digits give the value; once it is past the range, the rest
    // only saturates it.
    for (; i < size && IsDigit(text[i]); ++i) {
        if (overflow)
            continue;
        const int digit = text[i] - '0';
        if constexpr (kMax <= (std::numeric_limits<long long>::max() - 9) / 10) {
            // No step from a value within the range overflows the
            // accumulator, so the range is checked after it, without the
            // division.
            value = value * 10 + digit;
            overflow = value > kMax;
        } else if (value > (kMax - digit) / 10) {
            overflow = true;
        } else {
            value = value * 10 + digit;
        }
    }
    // From a "-" past the sign on, digits and "-" are allowed but not read.
    for (; i < size; ++i) {
        if (!IsDigit(text[i]) && text[i] != '-')
            return false;
    }
    if (overflow)
        *result = negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    else
        *result = static_cast<T>(negative ? -value : value);
    return true;
}

// A text that is all a plain decimal, "-ddd.ddd" (a sign, at least one digit
// on each side of a point), of at most 19 bytes, whose digits taken as one
// whole number are at most 2^53: that number and the power of ten of its
// fraction digits are both doubles exactly, so their quotient, rounded once,
// is the nearest double to the text, the one from_chars gives. The files'
// lengths, turns and arc heights are all such texts, and from_chars took
// four times as long. False, with nothing read, for any other text.
bool ReadExactDecimal(const char* first, const char* last, double& value)
{
    // At most 19 digits, which the accumulator holds without wrapping; every
    // power of ten up to 1e22 is a double exactly.
    constexpr std::ptrdiff_t kMaxBytes = 19;
    static constexpr double kPowersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19 };
    static_assert(sizeof(kPowersOfTen) / sizeof(kPowersOfTen[0]) == kMaxBytes + 1);
    if (last - first > kMaxBytes)
        return false;
    const bool negative = first != last && *first == '-';
    const char* at = negative ? first + 1 : first;
    std::uint64_t whole = 0;
    const auto readDigits = [&at, last, &whole]() {
        const char* const start = at;
        for (; at != last && IsDigit(*at); ++at)
            whole = whole * 10 + static_cast<std::uint64_t>(*at - '0');
        return at - start;
    };
    if (readDigits() == 0)
        return false;
    std::ptrdiff_t fraction = 0;
    if (at != last && *at == '.') {
        ++at;
        fraction = readDigits();
        if (fraction == 0)
            return false;
    }
    if (at != last || whole > (std::uint64_t { 1 } << 53))
        return false;
    const double magnitude = static_cast<double>(whole) / kPowersOfTen[fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}

double LeadingDouble(const char* first, const char* last)
{
    double value = 0.0;
    if (ReadExactDecimal(first, last, value))
        return value;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc())
        return 0.0;
    return value;
}

// Rounds the shortest fixed-point form of a number to `digits` fraction
// digits, half up, with the carry passing into the integer part.
std::string RoundDecimal(std::string shortest, int digits)
{
    bool negative = false;
    if (!shortest.empty() && shortest[0] == '-') {
        negative = true;
        shortest.erase(0, 1);
    }
    const std::size_t dot = shortest.find('.');
    std::string whole = dot == std::string::npos ? shortest : shortest.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : shortest.substr(dot + 1);
    if (digits < 0)
        digits = 0;
    const std::size_t wanted = static_cast<std::size_t>(digits);
    bool roundUp = false;
    if (fraction.size() > wanted) {
        roundUp = fraction[wanted] >= '5';
        fraction.resize(wanted);
    } else {
        fraction.append(wanted - fraction.size(), '0');
    }
    if (roundUp) {
        std::string all = whole + fraction;
        std::size_t i = all.size();
        while (i > 0) {
            --i;
            if (all[i] == '9') {
                all[i] = '0';
                continue;
            }
            ++all[i];
            roundUp = false;
            break;
        }
        if (roundUp)
            all.insert(all.begin(), '1');
        whole = all.substr(0, all.size() - wanted);
        fraction = all.substr(all.size() - wanted);
    }
    const bool zero = whole.find_first_not_of('0') == std::string::npos
        && fraction.find_first_not_of('0') == std::string::npos;
    std::string result = negative && !zero ? "-" : "";
    result += whole;
    if (wanted > 0) {
        result += '.';
        result += fraction;
    }
    return result;
}

template <typename T> std::string ShortestFixed(T value)
{
    if (!std::isfinite(value))
        value = 0;
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

bool ParseComponent(const std::string& text, std::size_t& pos, char terminator, unsigned& value)
{
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && IsDigit(text[pos]) && pos - start < 3) {
        value = value * 10 + static_cast<unsigned>(text[pos] - '0');
        ++pos;
    }
    if (pos == start || value > 255 || pos >= text.size() || text[pos] != terminator)
        return false;
    ++pos;
    return true;
}

bool ParseColor(const std::string& text, TslColorRef& colour)
{
    if (text.compare(0, 4, "RGB(") != 0)
        return false;
    std::size_t pos = 4;
    unsigned r = 0, g = 0, b = 0;
    if (!ParseComponent(text, pos, ',', r) || !ParseComponent(text, pos, ',', g)
        || !ParseComponent(text, pos, ')', b) || pos != text.size())
        return false;
    colour = TslRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
    return true;
}

} // namespace

CAttrString::CAttrString(const char* text)
    : m_text(text ? text : "")
{
}

CAttrString::CAttrString(std::int32_t value)
    : m_text(std::to_string(value))
{
}

CAttrString::CAttrString(long value)
    : m_text(std::to_string(value))
{
}

CAttrString CAttrString::FromColor(TslColorRef colour)
{
    return CAttrString("RGB(" + std::to_string(TslRedOf(colour)) + "," + std::to_string(TslGreenOf(colour))
        + "," + std::to_string(TslBlueOf(colour)) + ")");
}

CAttrString CAttrString::FromDouble(double value, int digits)
{
    // A whole number (a ceiling's area in the file's units, most angles and
    // heights) below 2^53, where every whole number is a double of its own:
    // its shortest text is its digits, which have nothing to round, then
    // the decimals' zeros; a negative zero has no sign.
    constexpr double kWholeSteps = 9007199254740992.0;
    if (std::fabs(value) < kWholeSteps && value == std::trunc(value)) {
        char whole[24];
        const char* end = std::to_chars(whole, whole + sizeof whole, static_cast<std::int64_t>(value)).ptr;
        const auto wholeSize = static_cast<std::size_t>(end - whole);
        const std::size_t decimals = digits > 0 ? static_cast<std::size_t>(digits) : 0;
        std::string text(wholeSize + (decimals > 0 ? decimals + 1 : 0), '0');
        std::memcpy(text.data(), whole, wholeSize);
        if (decimals > 0)
            text[wholeSize] = '.';
        return CAttrString(std::move(text));
    }
    return CAttrString(RoundDecimal(ShortestFixed(value), digits));
}

CAttrString CAttrString::FromFloat(float value, int digits)
{
    return CAttrString(RoundDecimal(ShortestFixed(value), digits));
}

CAttrString& CAttrString::operator+=(const CAttrString& other)
{
    m_text += other.m_text;
    return *this;
}

CAttrString& CAttrString::Append(const std::string& text)
{
    m_text += text;
    return *this;
}

CAttrString& CAttrString::Trim(const char* set)
{
    const std::size_t first = m_text.find_first_not_of(set);
    if (first == std::string::npos) {
        m_text.clear();
        return *this;
    }
    const std::size_t last = m_text.find_last_not_of(set);
    m_text = m_text.substr(first, last - first + 1);
    return *this;
}

bool CAttrString::IsInteger(std::string_view text)
{
    for (char c : text) {
        if (!IsDigit(c) && c != '-')
            return false;
    }
    return true;
}

bool CAttrString::IsNumber(std::string_view text)
{
    for (char c : text) {
        if (!IsDigit(c) && c != '-' && c != '.')
            return false;
    }
    return true;
}

bool CAttrString::IsColor() const
{
    TslColorRef colour = 0;
    return ParseColor(m_text, colour);
}

std::int32_t CAttrString::ToInt(std::string_view text)
{
    std::int32_t value = 0;
    if (!CheckedLeadingInteger(text, &value))
        ThrowTextException(kParseError);
    return value;
}

long CAttrString::ToLong() const
{
    long value = 0;
    if (!CheckedLeadingInteger(m_text, &value))
        ThrowTextException(kParseError);
    return value;
}

bool CAttrString::ReadInteger(std::string_view text, std::int32_t* value)
{
    return CheckedLeadingInteger(text, value);
}

bool CAttrString::ReadNumber(std::string_view text, double* value)
{
    // A plain decimal passes the number test as it is read.
    if (ReadExactDecimal(text.data(), text.data() + text.size(), *value))
        return true;
    if (!IsNumber(text))
        return false;
    *value = LeadingDouble(text.data(), text.data() + text.size());
    return true;
}

double CAttrString::ToDouble(std::string_view text)
{
    if (!IsNumber(text))
        ThrowTextException(kParseError);
    return LeadingDouble(text.data(), text.data() + text.size());
}

TslColorRef CAttrString::ToColor() const
{
    TslColorRef colour = 0;
    if (!ParseColor(m_text, colour))
        ThrowTextException(kParseError);
    return colour;
}

double CAttrString::ToDoubleUnchecked() const
{
    const char* first = m_text.data();
    const char* last = first + m_text.size();
    while (first != last && (*first == ' ' || (*first >= '\t' && *first <= '\r')))
        ++first;
    if (first != last && *first == '+')
        ++first;
    return LeadingDouble(first, last);
}

bool CAttrString::IsValidName() const
{
    return IsValidName(m_text);
}

bool CAttrString::IsValidName(std::string_view name)
{
    const std::size_t first = name.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return false;
    return IsStrictName(name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1), name.size());
}

CAttrString CAttrString::Escape() const
{
    std::string out;
    out.reserve(m_text.size());
    for (char c : m_text) {
        const Entity* escape = nullptr;
        for (std::size_t i = 0; i < kEscapeCount; ++i) {
            if (kEntities[i].character == c) {
                escape = &kEntities[i];
                break;
            }
        }
        if (escape)
            out += escape->sequence;
        else
            out += c;
    }
    return CAttrString(std::move(out));
}

CAttrString CAttrString::Unescape() const
{
    return FromEscaped(m_text);
}

CAttrString CAttrString::FromEscaped(std::string_view text)
{
    std::size_t at = text.find('&');
    if (at == std::string_view::npos)
        return CAttrString(std::string(text));
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    while (at != std::string_view::npos) {
        out.append(text.data() + done, at - done);
        char decoded = 0;
        const std::size_t length = MatchEscape(text.substr(at), decoded);
        if (length > 0) {
            out += decoded;
            done = at + length;
        } else {
            out += '&';
            done = at + 1;
        }
        at = text.find('&', done);
    }
    out.append(text.data() + done, text.size() - done);
    return CAttrString(std::move(out));
}

bool CAttrString::HasNoEntity() const
{
    for (std::size_t i = 0; i < kEscapeCount; ++i) {
        if (m_text.find(kEntities[i].sequence) != std::string::npos)
            return false;
    }
    return true;
}
