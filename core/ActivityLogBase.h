#pragma once

#include <ctime>
#include <string>

// What the program asks of its activity log, so that code writing entries
// can be handed another log (a test's) in place of the process-wide one.
class CActivityLogBase {
public:
    // Appends one entry: the text of the string-table id and the argument.
    // Never fails towards the caller.
    virtual void WriteEntry(unsigned int id, const std::string& argument) = 0;
    // The path of the log file of the local day of the given time.
    virtual std::string GetLogFilePath(std::time_t time) = 0;

protected:
    ~CActivityLogBase() = default;
};
