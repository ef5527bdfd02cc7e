#include "app/online/OnlineText.h"

#include "app/online/OnlineStrings.h"
#include "core/StringTable.h"
#include "core/TextCase.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

std::string TrimBlanks(std::string_view text)
{
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && IsBlank(text[from]))
        ++from;
    while (to > from && IsBlank(text[to - 1]))
        --to;
    return std::string(text.substr(from, to - from));
}

std::string WithTrailingSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string ProjectTitleOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    const std::string extension = GetTslString(kProjectExtensionId);
    if (path.size() >= extension.size() && EqualIgnoringCase(path.substr(path.size() - extension.size()), extension))
        path.remove_suffix(extension.size());
    return std::string(path);
}
