#pragma once

#include "core/ActivityLog.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

// How often the text stands in today's activity log.
inline int CountLogEntries(const std::string& text)
{
    std::ifstream file(GetActivityLog()->GetLogFilePath(std::time(nullptr)), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string all = bytes.str();
    int count = 0;
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) {
        ++count;
    }
    return count;
}
