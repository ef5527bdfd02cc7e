#pragma once

#include <string>

// True when the candidate is a higher version than the current one. Both are
// dotted numbers; major, minor and build are compared in that order, a fourth
// part is ignored, and a part that is not a number counts as 0. A candidate
// with fewer than three parts is never newer.
bool IsNewerVersion(const std::string& candidate, const std::string& current);
