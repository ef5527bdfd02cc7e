#pragma once

#include "core/Utf8Text.h"

#include <string>
#include <string_view>

// Whether a text read from outside may reach a dialog: valid UTF-8 with no
// control character but tab and line feed. Otherwise false, with the text
// named in problem.
inline bool IsDialogText(std::string_view text, const char* what, std::string& problem)
{
    if (IsValidUtf8(text) && ToDialogText(text) == text)
        return true;
    problem = std::string(what) + " is not a dialog's text: " + std::string(text);
    return false;
}
