#pragma once

#include "core/Utf8Text.h"

#include <string>
#include <string_view>

// Texts are UTF-8 throughout the program; files written by the Windows program
// are in its ANSI code page, Windows-1252. This converts the old form
// (core/Utf8Text.h tells the two apart).

// Converts Windows-1252 bytes to UTF-8. The five bytes the code page leaves
// undefined map to the control characters of the same number, as Windows
// itself converts them.
std::string Windows1252ToUtf8(std::string_view text);
