#pragma once

#include <string>
#include <vector>

// A Windows-style INI file ("[Section]" lines, "Key=Value" lines), read whole
// and written whole. Section and key names compare without regard to case,
// values are trimmed of blanks at both ends, and every line the program does
// not touch (other sections, other keys, comments) is written back as read.
class CIniFile {
public:
    // False when the file cannot be read; the file is then taken as empty.
    bool Load(const std::string& path);
    // Writes the file with the given mode through a file beside it that
    // replaces it once complete, so a failed write keeps the old file.
    bool Save(const std::string& path, unsigned int mode) const;

    // Empty when the section or the key is missing.
    std::string GetValue(const std::string& section, const std::string& key) const;
    // Replaces the key's value in place, or adds the key at the end of its
    // section (the section at the end of the file when it is new).
    void SetValue(const std::string& section, const std::string& key, const std::string& value);
    void RemoveKey(const std::string& section, const std::string& key);

private:
    // The index of the key's line, or -1; the section's last line in end.
    long Find(const std::string& section, const std::string& key, long* sectionEnd) const;

    std::vector<std::string> m_lines;
};
