#pragma once

#include <string>
#include <string_view>

// The text without blanks (space, tab, CR, LF, VT, FF) at either end.
std::string TrimBlanks(std::string_view text);

