#include "app/online/VersionCompare.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase {
    const char* name;
    const char* candidate;
    const char* current;
    bool newer;
};

constexpr VersionCase kCases[] = {
    { "OlderBuild", "5.0.9", "5.0.14.72", false },
    { "NewerMinor", "5.1.0", "5.0.14.72", true },
    { "SameBuildWithoutFourthPart", "5.0.14", "5.0.14.72", false },
    { "NewerBuild", "5.0.15", "5.0.14.72", true },
    { "FourthPartNotCompared", "5.0.14.99", "5.0.14.72", false },
    { "TwoDigitMajor", "10.0.0", "9.9.9", true },
    { "OlderMajor", "4.9.99", "5.0.0", false },
    { "FewerThanThreeParts", "5.1", "5.0.14", false },
    { "NoDots", "6", "5.0.14", false },
    { "TextCountsAsZero", "5.x.1", "5.0.0", true },
    { "LongDigitRunDoesNotOverflow", "5.0.99999999999999999999", "5.0.14", true },
};

class VersionCompareTest : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionCompareTest, ComparesMajorMinorBuild)
{
    const VersionCase& c = GetParam();
    EXPECT_EQ(IsNewerVersion(c.candidate, c.current), c.newer);
}

// Newer is strict: a version is never newer than itself, and of two versions
// differing in the first three parts exactly one is newer.
TEST_P(VersionCompareTest, IsAntisymmetric)
{
    const VersionCase& c = GetParam();
    EXPECT_FALSE(IsNewerVersion(c.current, c.current));
    if (c.newer) {
        EXPECT_FALSE(IsNewerVersion(c.current, c.candidate));
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionCompareTest, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

} // namespace
