#include "projectfile/FlrLine.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// A decimal stored into an integer field keeps its whole part; values beyond
// the integer range are held at its ends rather than wrapping.
std::int32_t Truncated(double value)
{
    value = std::trunc(value);
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace

CAttrString CFlrLine::GetKeyword() const
{
    const std::size_t end = str().find_first_of(" \t\r");
    return end == std::string::npos ? CAttrString(str()) : CAttrString(str().substr(0, end));
}

CAttrString CFlrLine::GetRest() const
{
    const std::size_t space = str().find(' ');
    return space == std::string::npos ? CAttrString() : CAttrString(str().substr(space + 1));
}

bool CFlrLine::SplitWords(int count, CAttrString* words, CAttrString& rest) const
{
    const std::string& text = str();
    std::size_t start = 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t space = text.find(' ', start);
        if (space == std::string::npos) {
            words[i] = CAttrString(text.substr(start));
            for (int k = i + 1; k < count; ++k)
                words[k] = CAttrString();
            rest = CAttrString();
            return false;
        }
        words[i] = CAttrString(text.substr(start, space - start));
        start = space + 1;
    }
    rest = CAttrString(text.substr(start));
    return true;
}

std::pair<std::int32_t, std::int32_t> CFlrLine::GetPoint() const
{
    CAttrString words[2];
    CAttrString rest;
    SplitWords(2, words, rest);
    return { words[1].ToInt(), rest.ToInt() };
}

std::pair<std::int32_t, std::int32_t> CFlrLine::GetPointRounded() const
{
    CAttrString words[2];
    CAttrString rest;
    SplitWords(2, words, rest);
    return { Truncated(words[1].ToDouble()), Truncated(rest.ToDouble()) };
}

CAttrString CFlrLine::GetQuoted() const
{
    const std::size_t open = str().find('"');
    if (open == std::string::npos)
        return CAttrString();
    const std::size_t close = str().find('"', open + 1);
    if (close == std::string::npos)
        return CAttrString();
    return CAttrString(str().substr(open + 1, close - open - 1));
}

CAttrString CFlrLine::StripEnds() const
{
    return GetLength() < 2 ? CAttrString() : CAttrString(str().substr(1, str().size() - 2));
}

bool CFlrLine::IsQuoted() const
{
    return !IsEmpty() && (str().front() == '"' || str().back() == '"');
}

std::int32_t CFlrLine::GetLastInt() const
{
    const std::size_t space = str().rfind(' ');
    const CAttrString last(space == std::string::npos ? str() : str().substr(space + 1));
    return last.IsInteger() ? last.ToInt() : 0;
}

bool CFlrLine::ParseValues4(std::int32_t& a, std::int32_t& b, std::int32_t& c, std::int32_t& d) const
{
    CAttrString words[3];
    CAttrString rest;
    if (!SplitWords(3, words, rest))
        return false;
    if (!words[0].IsNumber() || !words[1].IsNumber() || !words[2].IsInteger() || !rest.IsInteger())
        return false;
    a = Truncated(words[0].ToDouble());
    b = Truncated(words[1].ToDouble());
    c = words[2].ToInt();
    d = rest.ToInt();
    return true;
}

bool CFlrLine::ParseValues5(
    std::int32_t& a, std::int32_t& b, std::int32_t& c, std::int32_t& d, std::int32_t& e) const
{
    CAttrString words[4];
    CAttrString rest;
    if (!SplitWords(4, words, rest))
        return false;
    if (!words[0].IsNumber() || !words[1].IsNumber() || !words[2].IsInteger() || !words[3].IsInteger()
        || !rest.IsInteger())
        return false;
    a = Truncated(words[0].ToDouble());
    b = Truncated(words[1].ToDouble());
    c = words[2].ToInt();
    d = words[3].ToInt();
    e = rest.ToInt();
    return true;
}

bool CFlrLine::ParseMaterial(FlrMaterialRecord& record) const
{
    const std::string& text = str();
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return false;

    // q: a double-quoted text; w: a bare word between single spaces.
    static constexpr char kLayout[] = "qqqqwwwwwwqqqwwqwqwwww";
    static_assert(sizeof(kLayout) - 1 == FlrMaterialRecord::kFieldCount);

    // The line's closing double quote ends the last field, not the value.
    const std::size_t end = text.size() - 1;
    std::size_t position = 0;
    for (int field = 0; field < FlrMaterialRecord::kFieldCount; ++field) {
        CAttrString& value = record.fields[static_cast<std::size_t>(field)];
        if (position >= end) {
            value = CAttrString();
            continue;
        }
        if (kLayout[field] == 'q' && text[position] == '"') {
            std::size_t close = text.find('"', position + 1);
            if (close == std::string::npos || close > end)
                close = end;
            value = CAttrString(text.substr(position + 1, close - position - 1));
            position = close + 1;
            if (position < end && text[position] == ' ')
                ++position;
            continue;
        }
        std::size_t space = text.find(' ', position);
        if (space == std::string::npos || space > end)
            space = end;
        value = CAttrString(text.substr(position, space - position));
        position = space + 1;
    }

    if (!(record.fields[FlrMaterialRecord::kWasteKeyword] == "WASTE"))
        return false;
    for (int i = 0; i < FlrMaterialRecord::kNumberCount; ++i) {
        const auto index = static_cast<std::size_t>(FlrMaterialRecord::kFirstNumber + i);
        if (!record.fields[index].IsNumber())
            return false;
    }
    return true;
}
