#pragma once

#include <string>

// Every text the user sees lives in one table, looked up by its numeric id.
// An id that is not in the table gives an empty text.
std::string GetTslString(unsigned int id);

// True when the id has an entry (even an empty one).
bool HasTslString(unsigned int id);
