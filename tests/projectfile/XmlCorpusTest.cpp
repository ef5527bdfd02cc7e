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

// Damaged files that once opened but could not be saved, or saved what the
// reader then refused.
class DamagedXmlFixture : public testing::TestWithParam<const char*> { };

TEST_P(DamagedXmlFixture, IsRefusedOrSurvivesARoundTrip)
{
    std::string problem;
    EXPECT_TRUE(CheckXmlReaderInput(ReadBytes(std::string(TSL_DAMAGED_DIR "/") + GetParam()), problem))
        << problem;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedXmlFixture,
    testing::Values("xml-long-element-name.xml", "xml-reference-in-attribute-name.xml", "xml-byte-zero.xml"),
    [](const testing::TestParamInfo<const char*>& info) {
        std::string name;
        for (const char* c = info.param; *c && *c != '.'; ++c)
            name += (*c == '-') ? '_' : *c;
        return name;
    });

} // namespace
