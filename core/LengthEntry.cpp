#include "core/LengthEntry.h"

#include "core/LocaleNumbers.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr size_t kMaxLength = 11;

const char* const kMetrePatterns[]
    = { "N", "SN", "NS", "SNS", "NDN", "SNDN", "NDNS", "SNDNS", "NM", "SNM", "NSM", "SNSM", "NDNM", "SNDNM",
          "NDNSM", "SNDNSM", "NMS", "SNMS", "NSMS", "SNSMS", "NDNMS", "SNDNMS", "NDNSMS", "SNDNSMS" };
const char* const kFeetPatterns[]
    = { "N", "SN", "NS", "SNS", "NDN", "SNDN", "NDNS", "SNDNS", "NF", "SNF", "NFS", "NSF", "SNSF", "NSFS" };

// Turns the text into its class string (one letter per run of blanks or
// digits, one per point or mark) and collects the number's characters.
bool Classify(const std::string& text, bool metric, std::string& classes, std::string& number)
{
    if (text.empty() || text.size() > kMaxLength)
        return false;
    for (const char c : text) {
        char letter = 0;
        if (c == ' ') {
            letter = 'S';
        } else if (c >= '0' && c <= '9') {
            letter = 'N';
            number += c;
        } else if (c == '.') {
            number += c;
            classes += 'D';
            continue;
        } else if (metric && (c == 'm' || c == 'M')) {
            classes += 'M';
            continue;
        } else if (!metric && c == '\'') {
            classes += 'F';
            continue;
        } else if (!metric && c == '"') {
            classes += 'I';
            continue;
        } else {
            return false;
        }
        if (classes.empty() || classes.back() != letter)
            classes += letter;
    }
    return true;
}

template <size_t N>
bool Read(const std::string& text, bool metric, const char* const (&patterns)[N], double& out)
{
    std::string classes;
    std::string number;
    if (!Classify(text, metric, classes, number))
        return false;
    const bool accepted
        = std::any_of(std::begin(patterns), std::end(patterns), [&](const char* p) { return classes == p; });
    if (!accepted)
        return false;
    out = TslAtoF(number.c_str());
    return true;
}

} // namespace

bool ReadLengthEntryMetres(const std::string& text, double& out)
{
    return Read(text, true, kMetrePatterns, out);
}

bool ReadLengthEntryFeet(const std::string& text, double& out)
{
    return Read(text, false, kFeetPatterns, out);
}
