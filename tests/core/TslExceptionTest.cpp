#include "core/TslException.h"

#include "core/ActivityLogBase.h"
#include "core/ErrorRecord.h"
#include "core/ObjectList.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <stdexcept>
#include <vector>

namespace {

class CRecordingLog : public CActivityLogBase {
public:
    struct Entry {
        unsigned int id;
        std::string argument;
    };
    void WriteEntry(unsigned int id, const std::string& argument) override
    {
        entries.push_back({ id, argument });
    }
    std::string GetLogFilePath(std::time_t) override { return std::string(); }
    std::vector<Entry> entries;
};

class CThrowingLog : public CActivityLogBase {
public:
    void WriteEntry(unsigned int, const std::string&) override { throw std::runtime_error("log broke"); }
    std::string GetLogFilePath(std::time_t) override { return std::string(); }
};

struct SeverityCase {
    const char* name;
    int kind;
    int severity;
    int resolved;
    const char* kindText;
    const char* severityText;
};

void PrintTo(const SeverityCase& c, std::ostream* os)
{
    *os << c.name;
}

class ErrorRecordSeverity : public ::testing::TestWithParam<SeverityCase> { };

TEST_P(ErrorRecordSeverity, IsResolvedFromTheKind)
{
    const SeverityCase& c = GetParam();
    CTslException record;
    record.Fill(c.kind, "Shape.cpp", 1, nullptr, kNoErrorMessageId, c.severity);
    EXPECT_EQ(record.GetKind(), c.kind);
    EXPECT_EQ(record.GetSeverity(), c.resolved);
    EXPECT_EQ(record.GetKindText(), c.kindText);
    EXPECT_EQ(record.GetSeverityText(), c.severityText);
}

INSTANTIATE_TEST_SUITE_P(ErrorRecord, ErrorRecordSeverity,
    ::testing::Values(SeverityCase { "EstimateNullIsHigh", 0, 3, 0, "Estimate", "High" },
        SeverityCase { "ModelNullIsMid", 1, 3, 1, "Model", "Mid" },
        SeverityCase { "DrawNullIsLow", 2, 3, 2, "Draw", "Low" },
        SeverityCase { "NoClassStaysNull", 3, 3, 3, "No class", "Null" },
        SeverityCase { "UnknownKindHasNoText", 5, 3, 3, "", "Null" },
        SeverityCase { "NegativeKindHasNoText", -1, 3, 3, "", "Null" },
        SeverityCase { "GivenSeverityIsKept", 2, 0, 0, "Draw", "High" },
        SeverityCase { "UnknownSeverityHasNoText", 1, 7, 7, "Model", "" }),
    [](const ::testing::TestParamInfo<SeverityCase>& info) { return std::string(info.param.name); });

TEST(ErrorRecord, OneRecordPerCatchSiteWhateverTheFolderOrCase)
{
    CTslException record;
    record.Fill(1, "C:\\src\\TslModel\\Shape.cpp", 12, nullptr, kNoErrorMessageId, 3);
    CErrorRecord* first = record.GetCurrentRecord();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPath(), "C:\\src\\TslModel\\Shape.cpp");

    record.Fill(2, "d:\\build\\SHAPE.CPP", 12, nullptr, kNoErrorMessageId, 3);
    EXPECT_EQ(record.GetCurrentRecord(), first);
    record.Fill(2, "/home/dev/tessaline/TslModel/shape.cpp", 12, nullptr, kNoErrorMessageId, 3);
    EXPECT_EQ(record.GetCurrentRecord(), first);
    EXPECT_EQ(record.GetRecordList()->GetCount(), 1);

    record.Fill(1, "Shape.cpp", 13, nullptr, kNoErrorMessageId, 3);
    record.Fill(1, "Room.cpp", 12, nullptr, kNoErrorMessageId, 3);
    record.Fill(1, "shape.cpp", 13, nullptr, kNoErrorMessageId, 3);
    ASSERT_EQ(record.GetRecordList()->GetCount(), 3);
    EXPECT_EQ(record.GetRecordList()->GetAt(0), first);
    EXPECT_EQ(static_cast<CErrorRecord*>(record.GetRecordList()->GetAt(1))->GetLineText(), "13");
    EXPECT_EQ(static_cast<CErrorRecord*>(record.GetRecordList()->GetAt(2))->GetFileName(), "Room.cpp");
    EXPECT_EQ(record.GetCurrentRecord(), record.GetRecordList()->GetAt(1));
}

TEST(ErrorRecord, FileNameIsCutAfterTheLastSeparator)
{
    EXPECT_EQ(CErrorRecord::FileNameFromPath("C:\\src\\core\\Units.cpp"), "Units.cpp");
    EXPECT_EQ(CErrorRecord::FileNameFromPath("/work/core/Units.cpp"), "Units.cpp");
    EXPECT_EQ(CErrorRecord::FileNameFromPath("mixed/dir\\Units.cpp"), "Units.cpp");
    EXPECT_EQ(CErrorRecord::FileNameFromPath("Units.cpp"), "Units.cpp");
    EXPECT_EQ(CErrorRecord::FileNameFromPath("folder/"), "");
    const CErrorRecord site("Units.cpp", -4);
    EXPECT_EQ(site.GetLineText(), "-4");
    EXPECT_FALSE(site.IsSamePlace(nullptr));
}

struct ReportCase {
    const char* name;
    int kind;
    const char* path;
    int line;
    const std::exception* caught;
    unsigned int messageId;
    const char* report;
};

void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::runtime_error kDiskFull("The disk is full.");
const std::runtime_error kSilent("");

class ErrorRecordReport : public ::testing::TestWithParam<ReportCase> { };

TEST_P(ErrorRecordReport, JoinsKindFileLineAndMessage)
{
    const ReportCase& c = GetParam();
    CTslException record;
    record.Fill(c.kind, c.path, c.line, c.caught, c.messageId, 3);
    EXPECT_EQ(record.GetReportText(), c.report);
}

INSTANTIATE_TEST_SUITE_P(ErrorRecord, ErrorRecordReport,
    ::testing::Values(ReportCase { "NoCaughtException", 1, "C:\\tsl\\TslModel\\ModelManager.cpp", 214,
                          nullptr, kNoErrorMessageId, "Model ModelManager.cpp 214 No error message!" },
        ReportCase { "CaughtMessage", 2, "FloorPlan/State/RoomState.cpp", 88, &kDiskFull, kNoErrorMessageId,
            "Draw RoomState.cpp 88 The disk is full." },
        ReportCase { "CaughtWithoutMessage", 0, "Estimator.cpp", 7, &kSilent, 41452u,
            "Estimate Estimator.cpp 7 No error message!" },
        ReportCase { "MessageIdWithoutCaught", 3, "Dialog.cpp", 3, nullptr, 41452u,
            "No class Dialog.cpp 3 Please make sure every field is valid before you submit!" },
        // The blanks stay where a part is empty.
        ReportCase { "UnknownKindAndId", 9, "Dialog.cpp", 3, nullptr, 1u, " Dialog.cpp 3 " }),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST(ErrorRecord, FreshRecordReportsWithoutASite)
{
    CTslException record;
    EXPECT_EQ(record.GetCurrentRecord(), nullptr);
    EXPECT_EQ(record.GetReportText(), "   No error message!");
    EXPECT_EQ(record.GetSourceFileName(), "");
    EXPECT_EQ(record.GetRecordList()->GetCount(), 0);
}

TEST(ErrorRecord, FillStampsTheTimeAndReturnsItself)
{
    CTslException record;
    EXPECT_EQ(record.Fill(1, "A.cpp", 1, nullptr, kNoErrorMessageId, 3), &record);
    EXPECT_TRUE(std::regex_match(record.GetTimeStamp(), std::regex("[0-9]{12}"))) << record.GetTimeStamp();
    EXPECT_FALSE(record.HasCaughtException());
}

TEST(ErrorRecord, CaughtMessageOutlivesTheHandler)
{
    CTslException record;
    try {
        throw std::runtime_error(std::string("Cannot open ") + "plan.tsl");
    } catch (const std::exception& error) {
        record.Fill(1, "Open.cpp", 5, &error, kNoErrorMessageId, 3);
    }
    EXPECT_TRUE(record.HasCaughtException());
    EXPECT_EQ(record.GetMessageText(), "Cannot open plan.tsl");
}

TEST(ErrorRecord, CaughtMessageIsCutToTheClassicBuffer)
{
    const std::runtime_error longError(std::string(600, 'x'));
    CTslException record;
    record.Fill(1, "A.cpp", 1, &longError, kNoErrorMessageId, 3);
    EXPECT_EQ(record.GetMessageText(), std::string(511, 'x'));
}

TEST(ErrorRecord, GetErrorMessageCutsAndTerminates)
{
    CTslException record;
    record.Fill(1, "A.cpp", 1, nullptr, kNoErrorMessageId, 3);
    unsigned int help = 77u;
    EXPECT_EQ(record.GetErrorMessage(nullptr, 5, &help), 0);
    char none[1] = { 'z' };
    EXPECT_EQ(record.GetErrorMessage(none, 0, &help), 0);
    EXPECT_EQ(none[0], 'z');

    char small[5] = { 'z', 'z', 'z', 'z', 'z' };
    EXPECT_EQ(record.GetErrorMessage(small, sizeof(small), &help), 1);
    EXPECT_STREQ(small, "No e");
    char whole[64];
    EXPECT_EQ(record.GetErrorMessage(whole, sizeof(whole), nullptr), 1);
    EXPECT_STREQ(whole, "No error message!");
    EXPECT_EQ(help, 77u);

    // A character of two bytes that does not fit is left out whole.
    const std::runtime_error area("Fl\xC3\xA4"
                                  "che");
    record.Fill(1, "A.cpp", 1, &area, kNoErrorMessageId, 3);
    char cut[4];
    EXPECT_EQ(record.GetErrorMessage(cut, sizeof(cut), nullptr), 1);
    EXPECT_STREQ(cut, "Fl");
}

TEST(ErrorRecord, WritesTheReportUnderException)
{
    CTslException record;
    CRecordingLog log;
    record.Fill(1, "C:\\tsl\\Shape.cpp", 40, nullptr, kNoErrorMessageId, 3)->WriteToLog(log);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].id, 41819u);
    EXPECT_EQ(log.entries[0].argument, "Model Shape.cpp 40 No error message!");

    CThrowingLog broken;
    EXPECT_NO_THROW(record.WriteToLog(broken));
}

TEST(ErrorRecord, ProcessWideRecordIsOne)
{
    EXPECT_EQ(GetTslException(), GetTslException());
    EXPECT_NE(GetTslException(), nullptr);
}

} // namespace
