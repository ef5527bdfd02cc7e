#include "fuzz/XmlReaderCheck.h"

#include "projectfile/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Replays the fuzzer's saved corpus, so that every input it once found
// interesting keeps being checked without the fuzzer.
TEST(XmlCorpus, EveryInputIsRefusedOrSurvivesARoundTrip)
{
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TSL_XML_CORPUS_DIR)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::string problem;
        EXPECT_TRUE(CheckXmlReaderInput(ReadBytes(entry.path().string()), problem)) << problem;
        ++replayed;
    }
    EXPECT_GT(replayed, 10) << "the corpus is missing";
}

} // namespace
