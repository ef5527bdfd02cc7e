#pragma once

#include <string>

// The file side of the room templates. A template is the file named after it
// with the extension ".rmt" in its group's folder, and no template name may
// ever reach a file outside that folder.

constexpr const char* kTemplateExtension = ".rmt";

// The text without blanks (spaces, tabs, carriage returns) at either end.
std::string TrimBlanks(const std::string& text);

// Whether the name can name a template file: not empty, no "/" or "\",
// not "..", and not starting with a dot (no hidden files, no "." or "..").
bool IsSafeTemplateName(const std::string& name);

// The template file of the name in the folder; empty when the name is not
// safe or the file would not lie directly in the folder.
std::string TemplateFilePath(const std::string& folder, const std::string& name);

// Whether the path is an existing folder that the user can write to.
bool IsWritableFolder(const std::string& path);

// Creates what is missing of the path: every folder on the way, then the last
// part, as an empty file when it holds a dot and as a folder otherwise.
// Nothing happens when something exists at the path.
void EnsurePathExists(const std::string& path);
