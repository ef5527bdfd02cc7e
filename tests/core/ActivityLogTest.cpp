#include "core/ActivityLog.h"

#include "core/TslException.h"
#include "support/FreshProcess.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <regex>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::tm MakeTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm parts {};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return parts;
}

std::string TodayFileName()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts {};
    ::localtime_r(&now, &parts);
    char name[32];
    std::strftime(name, sizeof(name), "DX%y%m%d.log", &parts);
    return name;
}

struct EntryCase {
    const char* name;
    std::tm when;
    const char* text;
    const char* argument;
    const char* bytes;
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class ActivityLogEntry : public ::testing::TestWithParam<EntryCase> { };

TEST_P(ActivityLogEntry, HasTheExactBytes)
{
    const EntryCase& c = GetParam();
    EXPECT_EQ(CActivityLog::FormatEntry(c.text, c.argument, c.when), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(ActivityLog, ActivityLogEntry,
    ::testing::Values(EntryCase { "WithArgument", MakeTime(2027, 2, 1, 9, 5, 3), "PROGSTART", "TSL5",
                          "270201090503 PROGSTART TSL5\r\n" },
        // No blank is left before the line end without an argument.
        EntryCase {
            "EmptyArgument", MakeTime(2027, 2, 1, 9, 5, 3), "PROGEND", "", "270201090503 PROGEND\r\n" },
        EntryCase { "YearIsTakenModuloHundred", MakeTime(2100, 12, 31, 23, 59, 58), "UPDATE", "5.0.2",
            "001231235958 UPDATE 5.0.2\r\n" },
        EntryCase { "ArgumentKeepsItsBlanks", MakeTime(2026, 12, 9, 0, 0, 0), "EXCEPTION",
            "Model Shape.cpp 12 No error message!",
            "261209000000 EXCEPTION Model Shape.cpp 12 No error message!\r\n" }),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

class ActivityLogFile : public ::testing::Test {
protected:
    fs::path LogFile() const { return m_home.DataHome() / "TSL" / TodayFileName(); }
    CTempHome m_home;
};

TEST_F(ActivityLogFile, AppendsWholeEntriesToTheFileOfTheDay)
{
    {
        CActivityLog log(m_home.DataHome().string() + "/");
        ASSERT_TRUE(log.IsOpen());
        EXPECT_EQ(log.GetLogFolder(), (m_home.DataHome() / "TSL").string() + "/");
        log.WriteEntry(kLogProgramStart, "TSL5");
        log.WriteEntry(kLogProgramEnd, "");
    }
    const std::string bytes = CTempHome::ReadFile(LogFile());
    EXPECT_TRUE(std::regex_match(bytes, std::regex("[0-9]{12} PROGSTART TSL5\r\n[0-9]{12} PROGEND\r\n")))
        << bytes;
    // The stamp's date is the day of the file.
    EXPECT_EQ(bytes.substr(0, 6), TodayFileName().substr(2, 6));
}

TEST_F(ActivityLogFile, TwoWritersAppendAndEarlierLinesStay)
{
    CTempHome::WriteFile(LogFile(), "earlier run\r\n");
    {
        CActivityLog first(m_home.DataHome().string());
        first.WriteEntry(kLogProgramStart, "first");
        CActivityLog second(m_home.DataHome().string());
        second.WriteEntry(kLogProgramStart, "second");
        first.WriteEntry(kLogProgramEnd, "");
        second.WriteEntry(kLogProgramEnd, "");
    }
    CActivityLog later(m_home.DataHome().string());
    later.WriteEntry(kLogUpdate, "again");
    const std::string bytes = CTempHome::ReadFile(LogFile());
    EXPECT_TRUE(std::regex_match(bytes,
        std::regex("earlier run\r\n"
                   "[0-9]{12} PROGSTART first\r\n"
                   "[0-9]{12} PROGSTART second\r\n"
                   "[0-9]{12} PROGEND\r\n"
                   "[0-9]{12} PROGEND\r\n"
                   "[0-9]{12} UPDATE again\r\n")))
        << bytes;
}

TEST_F(ActivityLogFile, PathOfAnotherDayNamesThatDayWithoutMakingIt)
{
    CActivityLog log(m_home.DataHome().string());
    std::tm noon = MakeTime(2026, 12, 9, 12, 0, 0);
    const std::time_t yesterday = std::mktime(&noon);
    EXPECT_EQ(log.GetLogFilePath(yesterday), (m_home.DataHome() / "TSL" / "DX261209.log").string());
    EXPECT_FALSE(fs::exists(m_home.DataHome() / "TSL" / "DX261209.log"));
}

TEST_F(ActivityLogFile, WithoutAFolderEveryEntryIsDroppedQuietly)
{
    // A file where the folder should be.
    CTempHome::WriteFile(m_home.DataHome() / "TSL", "not a folder");
    CActivityLog blocked(m_home.DataHome().string());
    EXPECT_FALSE(blocked.IsOpen());
    blocked.WriteEntry(kLogProgramStart, "TSL5");
    EXPECT_EQ(CTempHome::ReadFile(m_home.DataHome() / "TSL"), "not a folder");

    CActivityLog nowhere("");
    EXPECT_FALSE(nowhere.IsOpen());
    nowhere.WriteEntry(kLogProgramStart, "TSL5");
}

TEST_F(ActivityLogFile, MissingDataHomeIsMade)
{
    const fs::path base = m_home.Root() / "fresh" / "share";
    CActivityLog log(base.string());
    EXPECT_TRUE(log.IsOpen());
    log.WriteEntry(kLogProgramEnd, "");
    EXPECT_TRUE(fs::exists(base / "TSL" / TodayFileName()));
}

// The process-wide log is made on first use with the home of that moment.
TEST(ActivityLogProcess, ProgramLogLivesInTheDataHomeAndTakesErrorReports)
{
    ExpectInFreshProcess([] {
        CTempHome home;
        GetActivityLog()->WriteEntry(kLogProgramStart, "TSL5");
        try {
            throw std::runtime_error("disk full");
        } catch (const std::exception& error) {
            RecordTslException(kTslKindModel, &error);
        }
        const std::string bytes = CTempHome::ReadFile(home.DataHome() / "TSL" / TodayFileName());
        const std::regex expected("[0-9]{12} PROGSTART TSL5\r\n"
                                  "[0-9]{12} EXCEPTION Model ActivityLogTest.cpp [0-9]+ disk full\r\n");
        if (std::regex_match(bytes, expected))
            return 0;
        std::fprintf(stderr, "log holds: %s\n", bytes.c_str());
        return 1;
    });
}

} // namespace
