#pragma once

#include <string>

// The forms a measurement box lets the user type, checked after every key so
// that the text is always a length in the making. None of them converts the
// text: dialogs read it through the unit service when they take it.
//
// A number is digits with at most one "."; the empty text counts as one.
bool IsMeasureNumber(const std::string& text);
// Feet and inches: 12', 12'6, 12'6.5 or 6, each with an optional inch mark.
bool IsFeetInchText(const std::string& text);
// A fraction of an inch: 1/2, 3/ (its denominator still to come).
bool IsFractionText(const std::string& text);
// Feet and inches with a fraction after a "-" or a blank: 12'6-1/2, 12'6 1/2.
bool IsFeetInchFractionText(const std::string& text);
// A metric number with its unit, or with the unit's first letter while the
// second is being typed: 12.5MR, 12M, 30CM, 30C, 250MM.
bool IsMetricText(const std::string& text);

// Whether a box accepts the text that a key just produced. Backspace is
// always accepted, so the user can shorten any text.
bool AcceptsMeasureText(const std::string& text, bool backspace, bool imperialAllowed, bool metricAllowed);
