#include "app/online/IniFile.h"

#include "app/online/OnlineText.h"

#include "core/TextCase.h"

#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name of a "[Section]" line; false for any other line.
bool SectionName(const std::string& line, std::string& name)
{
    const std::string trimmed = TrimBlanks(line);
    if (trimmed.size() < 2 || trimmed.front() != '[')
        return false;
    const std::size_t close = trimmed.find(']');
    if (close == std::string::npos)
        return false;
    name = TrimBlanks(trimmed.substr(1, close - 1));
    return true;
}

bool KeyOf(const std::string& line, std::string& key, std::string& value)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    key = TrimBlanks(line.substr(0, equals));
    value = TrimBlanks(line.substr(equals + 1));
    return !key.empty() && key.front() != ';';
}

} // namespace

bool CIniFile::Load(const std::string& path)
{
    m_lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_lines.push_back(line);
    }
    return true;
}

bool CIniFile::Save(const std::string& path, unsigned int mode) const
{
    std::string text;
    for (const std::string& line : m_lines)
        text += line + "\r\n";
    const std::string part = path + ".part";
    const int file = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (file < 0)
        return false;
    // The mode is set outright: the umask may not widen it and a file left
    // from an earlier run may have had another.
    bool written = ::fchmod(file, static_cast<mode_t>(mode)) == 0;
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(file, text.data() + done, text.size() - done);
        written = n > 0;
        if (written)
            done += static_cast<std::size_t>(n);
    }
    written = ::close(file) == 0 && written;
    if (!written || std::rename(part.c_str(), path.c_str()) != 0) {
        ::unlink(part.c_str());
        return false;
    }
    return true;
}

long CIniFile::Find(const std::string& section, const std::string& key, long* sectionEnd) const
{
    bool inSection = false;
    if (sectionEnd)
        *sectionEnd = -1;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        std::string name;
        if (SectionName(m_lines[i], name)) {
            inSection = EqualIgnoringCase(name, section);
            if (inSection && sectionEnd)
                *sectionEnd = static_cast<long>(i);
            continue;
        }
        if (!inSection)
            continue;
        if (sectionEnd && !TrimBlanks(m_lines[i]).empty())
            *sectionEnd = static_cast<long>(i);
        std::string lineKey;
        std::string value;
        if (KeyOf(m_lines[i], lineKey, value) && EqualIgnoringCase(lineKey, key))
            return static_cast<long>(i);
    }
    return -1;
}

std::string CIniFile::GetValue(const std::string& section, const std::string& key) const
{
    const long at = Find(section, key, nullptr);
    if (at < 0)
        return std::string();
    std::string lineKey;
    std::string value;
    KeyOf(m_lines[static_cast<std::size_t>(at)], lineKey, value);
    return value;
}

void CIniFile::SetValue(const std::string& section, const std::string& key, const std::string& value)
{
    long sectionEnd = -1;
    const long at = Find(section, key, &sectionEnd);
    const std::string line = key + "=" + value;
    if (at >= 0) {
        m_lines[static_cast<std::size_t>(at)] = line;
        return;
    }
    if (sectionEnd < 0) {
        m_lines.push_back("[" + section + "]");
        m_lines.push_back(line);
        return;
    }
    m_lines.insert(m_lines.begin() + sectionEnd + 1, line);
}

void CIniFile::RemoveKey(const std::string& section, const std::string& key)
{
    const long at = Find(section, key, nullptr);
    if (at >= 0)
        m_lines.erase(m_lines.begin() + at);
}
