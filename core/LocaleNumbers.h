#pragma once

#include <string>

// Numbers in stored texts and on screen are always read and written in the C
// locale, so that a desktop set to a decimal comma still reads "3.5" as three
// and a half and writes a point.

// strtod in the C locale: skips leading white space, reads an optional sign
// and a number, and sets *end (when given) behind the last character used
// (to the start when nothing was read).
double TslStrToD(const char* text, const char** end);

// atof in the C locale: the value of the longest number at the start of the
// text after white space, 0 when there is none.
double TslAtoF(const char* text);

// printf's "%.Nf" in the C locale.
std::string TslFormatFixed(double value, int decimals);
