#pragma once

#include <cstddef>
#include <string>

// Where two texts part, for a failure message: the byte and the line around
// it in each. The first line that differs says more than two whole files.
inline std::string FirstDifference(const std::string& now, const std::string& kept)
{
    std::size_t at = 0;
    while (at < now.size() && at < kept.size() && now[at] == kept[at])
        ++at;
    const std::size_t line = now.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    auto lineAt = [from](const std::string& text) { return text.substr(from, text.find('\n', from) - from); };
    return std::string("differs at byte ")
        .append(std::to_string(at))
        .append("\n  now:  ")
        .append(lineAt(now))
        .append("\n  kept: ")
        .append(lineAt(kept));
}
