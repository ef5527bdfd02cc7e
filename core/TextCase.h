#pragma once

#include <string_view>

// True when the texts are the same but for the case of ASCII letters. Only
// ASCII letters fold, whatever the user's locale; the bytes of multi-byte
// characters compare as they are, so a UTF-8 name is never mangled.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
