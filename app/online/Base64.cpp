#include "app/online/Base64.h"

#include <string>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of an alphabet character; -1 for "=" and -2 for anything else.
int DigitOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return c == '=' ? -1 : -2;
}

} // namespace

std::size_t Base64EncodedLength(std::size_t n)
{
    return (n + 2) / 3 * 4;
}

std::size_t Base64DecodedLength(std::size_t n)
{
    return n % 4 == 0 ? n / 4 * 3 : 0;
}

bool Base64Encode(const std::uint8_t* bytes, std::size_t n, char* text, std::size_t* length)
{
    if (n == 0 || !bytes || !text || !length || *length < Base64EncodedLength(n))
        return false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < n; i += 3) {
        const std::size_t left = n - i;
        const std::uint32_t group = (std::uint32_t(bytes[i]) << 16) | (left > 1 ? std::uint32_t(bytes[i + 1]) << 8 : 0u)
            | (left > 2 ? std::uint32_t(bytes[i + 2]) : 0u);
        text[out++] = kAlphabet[(group >> 18) & 63u];
        text[out++] = kAlphabet[(group >> 12) & 63u];
        text[out++] = left > 1 ? kAlphabet[(group >> 6) & 63u] : '=';
        text[out++] = left > 2 ? kAlphabet[group & 63u] : '=';
    }
    *length = out;
    return true;
}

bool Base64Decode(const char* text, std::size_t n, std::uint8_t* bytes, std::size_t* capacity)
{
    if (!text || !bytes || !capacity)
        return false;
    std::string digits;
    digits.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (DigitOf(text[i]) != -2)
            digits.push_back(text[i]);
    }
    // The room is measured against what is decoded, not against the raw text:
    // line breaks make the raw length no multiple of 4, whose decoded length
    // would be 0 and let any buffer pass.
    if (digits.empty() || digits.size() % 4 != 0 || *capacity < Base64DecodedLength(digits.size()))
        return false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < digits.size(); i += 4) {
        int v[4];
        for (int k = 0; k < 4; ++k) {
            const int d = DigitOf(digits[i + static_cast<std::size_t>(k)]);
            v[k] = d < 0 ? 0 : d;
        }
        const std::uint32_t group = (std::uint32_t(v[0]) << 18) | (std::uint32_t(v[1]) << 12)
            | (std::uint32_t(v[2]) << 6) | std::uint32_t(v[3]);
        bytes[out++] = static_cast<std::uint8_t>(group >> 16);
        if (digits[i + 2] != '=')
            bytes[out++] = static_cast<std::uint8_t>(group >> 8);
        if (digits[i + 3] != '=')
            bytes[out++] = static_cast<std::uint8_t>(group);
    }
    *capacity = out;
    return true;
}
