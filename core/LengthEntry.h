#pragma once

#include <string>

// The small grammar of the length box used while drawing: a text of 1 to 11
// characters holding one number, read either as metres or as feet.
//
// Metres: optional blanks, a whole or decimal number (digits on both sides of
// the point), optional blanks, an optional single m or M, optional blanks.
// Feet: optional blanks, a whole or decimal number, or a whole number and an
// apostrophe, with blanks around. Signs, inches and a bare point are refused.
// out is unchanged on failure.
bool ReadLengthEntryMetres(const std::string& text, double& out);
bool ReadLengthEntryFeet(const std::string& text, double& out);
