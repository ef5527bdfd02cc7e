#pragma once

#include <string>

// Every text the user sees lives in one table, looked up by its numeric id.
// An id that is not in the table gives an empty text.
std::string GetTslString(unsigned int id);

// True when the id has an entry (even an empty one).
bool HasTslString(unsigned int id);

// The text of the id with its "%1" and "%2" places filled in one pass, so that
// a filled-in text holding "%2" (a path) stays as it is; the texts never go
// through a printf format.
std::string FillTslString(unsigned int id, const std::string& first, const std::string& second = std::string());
