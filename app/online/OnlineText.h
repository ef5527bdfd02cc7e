#pragma once

#include <string>
#include <string_view>

// The text without blanks (space, tab, CR, LF, VT, FF) at either end.
std::string TrimBlanks(std::string_view text);

// The folder with a "/" at its end; an empty folder stays empty (it names
// no place, and "/" would be the root).
std::string WithTrailingSlash(std::string folder);

// The name a project goes by in the account and in the Save As dialog: the
// part of the path after its last "/" or "\", without the project extension
// ".tsl" in any case.
std::string ProjectTitleOf(std::string_view path);
