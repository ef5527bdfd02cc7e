#pragma once

#include "core/ActivityLogBase.h"

#include <ctime>
#include <string>

// String-table ids of the entries the program writes.
constexpr unsigned int kLogProgramStart = 41647u; // "PROGSTART", argument: the profile name
constexpr unsigned int kLogProgramEnd = 41648u; // "PROGEND"
constexpr unsigned int kLogException = 41819u; // "EXCEPTION", argument: the error report
constexpr unsigned int kLogFunctionCheck = 41827u; // "FUNCCHECK", argument: the failed call
constexpr unsigned int kLogUpdate = 41642u; // "UPDATE", argument: a text of the update check

// The daily activity log: one file per local day, "DX" + "%y%m%d" + ".log",
// in the folder "TSL" below a per-user base folder (the user's data home for
// the process-wide log). Each entry is the local time "%02d%02d%02d%02d%02d%02d "
// (two-digit year first), the string-table text of the id, a blank and the
// argument when there is one, and "\r\n".
//
// The file is opened once, when the log is made, and only ever appended to:
// an existing file is never truncated, and a run that passes midnight keeps
// writing to the file of the day it started. Every entry is written with one
// append, so two logs (two runs, or two threads) writing the same file keep
// whole lines. Nothing reaches the caller: when the folder or the file cannot
// be made every entry is dropped quietly.
class CActivityLog : public CActivityLogBase {
public:
    // The log below the user's data home.
    CActivityLog();
    // The log below the given base folder (one trailing slash is dropped).
    explicit CActivityLog(const std::string& baseFolder);
    CActivityLog(const CActivityLog&) = delete;
    CActivityLog& operator=(const CActivityLog&) = delete;
    virtual ~CActivityLog();

    void WriteEntry(unsigned int id, const std::string& argument) override;
    // Does not open or create the file.
    std::string GetLogFilePath(std::time_t time) override;

    bool IsOpen() const { return m_open != 0; }
    // The log folder, always ending in a slash.
    const std::string& GetLogFolder() const { return m_folder; }

    // One entry's bytes for the text, argument and local time.
    static std::string FormatEntry(const std::string& text, const std::string& argument, const std::tm& when);

private:
    void Open();

    std::string m_folder;
    int m_file = -1;
    int m_open = 0;
};

// The process-wide log, opened on first use and closed at exit.
CActivityLog* GetActivityLog();
