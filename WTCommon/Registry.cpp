#include "WTCommon/Registry.h"

#include "WTCommon/DebugTrace.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kSettingsRelative = "/Arvendel/Stylomark.ini";

std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return (value != nullptr && *value != '\0') ? std::string(value) : fallback;
}

std::string Trim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return {};
    }
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return true;
}

bool IsSection(const std::string& line, std::string& name)
{
    std::string trimmed = Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') {
        return false;
    }
    name = Trim(trimmed.substr(1, trimmed.size() - 2));
    return true;
}

bool IsEntry(const std::string& line, std::string& name, std::string& value)
{
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') {
        return false;
    }
    size_t eq = trimmed.find('=');
    if (eq == std::string::npos) {
        return false;
    }
    name = Trim(trimmed.substr(0, eq));
    value = Trim(trimmed.substr(eq + 1));
    return !name.empty();
}

bool FindValue(
    const std::string& path, const std::string& section, const std::string& name, std::string& value)
{
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        return false;
    }
    bool inSection = false;
    for (const std::string& line : lines) {
        std::string current;
        std::string key;
        std::string text;
        if (IsSection(line, current)) {
            inSection = SameName(current, section);
        } else if (inSection && IsEntry(line, key, text) && SameName(key, name)) {
            value = text;
            return true;
        }
    }
    return false;
}

bool ParseDword(const std::string& text, uint32_t& value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        first += 2;
        base = 16;
    }
    uint32_t parsed = 0;
    auto [end, ec] = std::from_chars(first, last, parsed, base);
    if (ec != std::errc() || end != last || first == last) {
        return false;
    }
    value = parsed;
    return true;
}

bool MakeFolders(const std::string& path)
{
    // Creates every missing folder above the file. The settings hold no
    // secrets, and the system-wide file must be readable by every user.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return true;
}

bool WriteValueTo(
    const std::string& path, const std::string& section, const std::string& name, const std::string& text)
{
    if (!MakeFolders(path)) {
        return false;
    }
    std::vector<std::string> lines;
    ReadLines(path, lines);

    // Replace the value in its section, or add it at the section's end, or
    // add the section at the end of the file.
    bool inSection = false;
    bool written = false;
    size_t sectionEnd = std::string::npos;
    for (size_t i = 0; i < lines.size() && !written; ++i) {
        std::string current;
        std::string key;
        std::string value;
        if (IsSection(lines[i], current)) {
            if (inSection) {
                break;
            }
            inSection = SameName(current, section);
            if (inSection) {
                sectionEnd = i + 1;
            }
        } else if (inSection) {
            if (IsEntry(lines[i], key, value) && SameName(key, name)) {
                lines[i] = key + "=" + text;
                written = true;
            } else if (!Trim(lines[i]).empty()) {
                sectionEnd = i + 1;
            }
        }
    }
    if (!written) {
        if (sectionEnd == std::string::npos) {
            if (!lines.empty() && !Trim(lines.back()).empty()) {
                lines.emplace_back();
            }
            lines.push_back("[" + section + "]");
            lines.push_back(name + "=" + text);
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), name + "=" + text);
        }
    }

    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += '\n';
    }

    // Written aside and renamed over, so a reader never sees half a file.
    std::string temp = path + ".XXXXXX";
    std::vector<char> pattern(temp.begin(), temp.end());
    pattern.push_back('\0');
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return false;
    }
    ::fchmod(fd, 0644);
    const char* data = content.data();
    size_t left = content.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    ok = (::fsync(fd) == 0) && ok;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(pattern.data(), path.c_str()) != 0) {
        ::unlink(pattern.data());
        return false;
    }
    return true;
}

std::mutex& WriteMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

std::string RegKeyPath(const std::string& subkey)
{
    return std::string(kProductKey) + "\\" + subkey;
}

std::string UserSettingsFile()
{
    std::string home = EnvOr("HOME", "");
    std::string root = EnvOr("XDG_CONFIG_HOME", home.empty() ? std::string() : home + "/.config");
    return root.empty() ? std::string() : root + kSettingsRelative;
}

std::string SystemSettingsFile()
{
    std::string dirs = EnvOr("XDG_CONFIG_DIRS", "/etc/xdg");
    std::string first = dirs.substr(0, dirs.find(':'));
    return (first.empty() ? std::string("/etc/xdg") : first) + kSettingsRelative;
}

bool RegReadValue(const std::string& subkey, const std::string& name, std::string& text)
{
    for (const std::string& path : { UserSettingsFile(), SystemSettingsFile() }) {
        if (!path.empty() && FindValue(path, subkey, name, text)) {
            return true;
        }
    }
    return false;
}

bool RegReadDword(const std::string& subkey, const std::string& name, uint32_t& value)
{
    // A per-user entry that is not a number must not hide a good
    // system-wide one, as a value of the wrong type would not in the registry.
    for (const std::string& path : { UserSettingsFile(), SystemSettingsFile() }) {
        std::string text;
        if (!path.empty() && FindValue(path, subkey, name, text) && ParseDword(text, value)) {
            return true;
        }
    }
    return false;
}

bool RegReadString(const std::string& subkey, const std::string& name, std::string& value)
{
    std::string text;
    if (!RegReadValue(subkey, name, text) || text.size() > kMaxRegString) {
        return false;
    }
    value = text;
    return true;
}

namespace Utils {

bool RegWriteValue(const std::string& subkey, const std::string& name, const std::string& text)
{
    // A line break would end the entry and let the rest of the text pose as
    // further entries.
    if (text.find_first_of("\r\n") != std::string::npos
        || name.find_first_of("=[]\r\n") != std::string::npos) {
        DebugTrace("Utils::RegWriteValue:  Couldn't write registry value %s to %s\n", name.c_str(),
            RegKeyPath(subkey).c_str());
        return false;
    }
    std::lock_guard lock(WriteMutex());
    for (const std::string& path : { SystemSettingsFile(), UserSettingsFile() }) {
        if (!path.empty() && WriteValueTo(path, subkey, name, text)) {
            return true;
        }
    }
    DebugTrace("Utils::RegWriteValue:  Couldn't write registry value %s to %s\n", name.c_str(),
        RegKeyPath(subkey).c_str());
    return false;
}

bool RegWriteDword(const std::string& subkey, const std::string& name, uint32_t value)
{
    return RegWriteValue(subkey, name, std::to_string(value));
}

} // namespace Utils
