#include "fuzz/FileRoundTripCheck.h"

#include "TempFolder.h"

#include "support/FakeMessageBox.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct CorpusCase {
    const char* name;
    const CRoundTripFile* file;
    const char* folder;
};

void PrintTo(const CorpusCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileCorpusTest : public testing::TestWithParam<CorpusCase> {
protected:
    CTempHome m_home;
    CFakeMessageBox m_boxes;
    TempFolder m_folder;
};

// Replays each file fuzzer's saved corpus: whatever the program reads of
// such a file, it writes, reads back and writes again the same.
TEST_P(FileCorpusTest, EveryInputReadsBackAsItWasWritten)
{
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GetParam().folder)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::string problem;
        EXPECT_TRUE(CheckRoundTripFile(*GetParam().file, ReadBytes(entry.path().string()),
            m_folder.Path().string(), problem))
            << problem;
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "the corpus is missing";
}

INSTANTIATE_TEST_SUITE_P(Files, FileCorpusTest,
    testing::Values(CorpusCase { "MaterialCsv", &kMaterialCsvFile, TSL_TEST_DATA_DIR "/materials/material-csv-corpus" },
        CorpusCase { "LineItemCsv", &kLineItemCsvFile, TSL_TEST_DATA_DIR "/materials/line-item-csv-corpus" },
        CorpusCase { "Settings", &kSettingsFile, TSL_TEST_DATA_DIR "/projectfile/settings-corpus" },
        CorpusCase { "CustomerDatabase", &kCustomerFile, TSL_TEST_DATA_DIR "/projectfile/customer-corpus" }),
    [](const testing::TestParamInfo<CorpusCase>& info) { return std::string(info.param.name); });

} // namespace
