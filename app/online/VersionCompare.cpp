#include "app/online/VersionCompare.h"

#include <array>
#include <climits>

namespace {

// atoi's reading (blanks, a sign, digits), kept within int instead of
// overflowing on a long run of digits.
long long PartValue(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value < INT_MAX)
            value = value * 10 + (text[i] - '0');
    }
    if (value > INT_MAX)
        value = INT_MAX;
    return negative ? -value : value;
}

struct VersionParts {
    bool hasThree = false;
    std::array<long long, 3> values {};
};

VersionParts Split(const std::string& version)
{
    VersionParts parts;
    const std::size_t first = version.find('.');
    const std::size_t second = first == std::string::npos ? std::string::npos : version.find('.', first + 1);
    parts.hasThree = second != std::string::npos;
    if (first == std::string::npos) {
        parts.values[0] = PartValue(version);
        return parts;
    }
    parts.values[0] = PartValue(version.substr(0, first));
    if (second == std::string::npos) {
        parts.values[1] = PartValue(version.substr(first + 1));
        return parts;
    }
    parts.values[1] = PartValue(version.substr(first + 1, second - first - 1));
    const std::size_t third = version.find('.', second + 1);
    parts.values[2] = PartValue(third == std::string::npos ? version.substr(second + 1)
                                                           : version.substr(second + 1, third - second - 1));
    return parts;
}

} // namespace

bool IsNewerVersion(const std::string& candidate, const std::string& current)
{
    const VersionParts offered = Split(candidate);
    if (!offered.hasThree)
        return false;
    const VersionParts running = Split(current);
    for (std::size_t i = 0; i < offered.values.size(); ++i) {
        if (offered.values[i] != running.values[i])
            return offered.values[i] > running.values[i];
    }
    return false;
}
