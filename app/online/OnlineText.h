#pragma once

#include <string>
#include <string_view>

// The text without blanks (space, tab, CR, LF, VT, FF) at either end.
std::string TrimBlanks(std::string_view text);

// The string-table text of the id with its "%1" and "%2" places filled in
// one pass, so a filled-in path holding "%2" stays as it is.
std::string FillOnlineMessage(unsigned int id, const std::string& first, const std::string& second = std::string());
