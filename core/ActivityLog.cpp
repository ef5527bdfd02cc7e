#include "core/ActivityLog.h"

#include "core/AppFolders.h"
#include "core/StringTable.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::tm LocalTime(std::time_t time)
{
    std::tm parts {};
    ::localtime_r(&time, &parts);
    return parts;
}

std::string DayText(const std::tm& day)
{
    char text[64];
    std::snprintf(
        text, sizeof(text), "%02d%02d%02d", (day.tm_year + 1900) % 100, day.tm_mon + 1, day.tm_mday);
    return text;
}

} // namespace

CActivityLog::CActivityLog()
    : CActivityLog(GetUserDataHome())
{
}

CActivityLog::CActivityLog(const std::string& baseFolder)
{
    std::string base = baseFolder;
    if (!base.empty() && base.back() == '/')
        base.pop_back();
    m_folder = base + "/TSL";
    // Without a base folder (no home could be found) there is nowhere private
    // to write; the log stays closed rather than writing at the root.
    if (baseFolder.empty()) {
        m_folder += '/';
        return;
    }
    Open();
}

CActivityLog::~CActivityLog()
{
    if (m_open != 0 && m_file >= 0)
        ::close(m_file);
}

void CActivityLog::Open()
{
    m_open = 1;
    // On a fresh account even the data home may be missing. The folders may
    // exist already or be impossible to make; the open below tells which.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(m_folder).parent_path(), ignored);
    ::mkdir(m_folder.c_str(), 0700);
    if (m_folder.empty() || m_folder.back() != '/')
        m_folder += '/';
    const std::string path = GetLogFilePath(std::time(nullptr));
    m_file = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (m_file < 0)
        m_open = 0;
}

std::string CActivityLog::GetLogFilePath(std::time_t time)
{
    return m_folder + "DX" + DayText(LocalTime(time)) + ".log";
}

std::string CActivityLog::FormatEntry(
    const std::string& text, const std::string& argument, const std::tm& when)
{
    char stamp[96];
    std::snprintf(stamp, sizeof(stamp), "%02d%02d%02d%02d%02d%02d ", (when.tm_year + 1900) % 100,
        when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    std::string line = stamp + text;
    if (!argument.empty()) {
        line += ' ';
        line += argument;
    }
    line += "\r\n";
    return line;
}

void CActivityLog::WriteEntry(unsigned int id, const std::string& argument)
{
    if (m_open == 0)
        return;
    const std::string line = FormatEntry(GetTslString(id), argument, LocalTime(std::time(nullptr)));
    // One append for the whole line; only an interrupted or short write (a
    // full disk) needs a second, and a line that cannot be finished is lost.
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t result = ::write(m_file, line.data() + written, line.size() - written);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return;
        written += static_cast<size_t>(result);
    }
}

CActivityLog* GetActivityLog()
{
    static CActivityLog log;
    return &log;
}
