#pragma once

#include <initializer_list>
#include <string>

// Texts bound for QuickBooks. QuickBooks limits its fields in characters, so
// a text is cut after whole UTF-8 characters, never inside one. Bytes that are
// no UTF-8 become U+FFFD and control characters that XML cannot carry are
// dropped (tab, line feed and carriage return stay), so that every text sent
// makes a well-formed request.

// The first maxCharacters characters of the cleaned text; 0 keeps it whole.
std::string CutSdkText(const std::string& text, int maxCharacters);

// The pattern with each "%s" replaced by the next argument, left to right;
// "%s" beyond the arguments become empty.
std::string FillText(const std::string& pattern, std::initializer_list<std::string> arguments);
