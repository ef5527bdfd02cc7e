#pragma once

#include "core/ColorRef.h"

#include <string>

// The 23 standard material colours that the user picks by name, and a longer
// naming table that puts a name to any colour. All lookups are linear and the
// first match wins.

// 23.
int GetStdColorCount();
// White for an index outside 0..22 (negative ones included).
TslColorRef GetStdColor(int index);
// "Unknown Color" for an index outside 0..22.
std::string GetStdColorName(int index);
// The index of the first standard entry of exactly that colour, else -1.
int FindStdColorIndex(TslColorRef color);
// The colour of the first standard name equal to the text without regard to
// case, else white.
TslColorRef GetColorByName(const std::string& name);
// The first standard name of exactly that colour, else "Unknown Color".
std::string GetColorText(TslColorRef color);
// The first name in the naming table of exactly that colour, else
// "User-defined".
std::string LookupColorName(TslColorRef color);
