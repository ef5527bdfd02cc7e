#include "WTCommon/ServiceLaunch.h"
#include "WTCommon/DebugTrace.h"
#include "support/WtTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

// A stand-in for the tablet service: a script that notes each start in a file.
class ServiceLaunchTest : public ::testing::Test {
protected:
    CWtTestEnvironment m_env;
    std::filesystem::path m_folder = m_env.Root() / "service";
    std::filesystem::path m_starts = m_env.Root() / "starts.txt";
    std::vector<std::string> m_trace;

    void SetUp() override
    {
        std::filesystem::create_directories(m_folder);
        CWtTestEnvironment::WriteFile(
            m_folder / "velmarch", "#!/bin/sh\necho started >> \"" + m_starts.string() + "\"\n");
        std::filesystem::permissions(m_folder / "velmarch", std::filesystem::perms::owner_all);
        SetDebugTraceSink([this](std::string_view line) { m_trace.emplace_back(line); });
    }
    void TearDown() override { SetDebugTraceSink({}); }

    void Configure(const std::string& directory)
    {
        CWtTestEnvironment::WriteFile(
            m_env.UserFile(), "[Preferences]\nWorkingDirectory=" + directory + "\nVelmarch.exe=velmarch\n");
    }

    // Waits (bounded) until the started scripts have written their lines.
    size_t CountStarts(size_t atLeast)
    {
        for (int i = 0; i < 200; ++i) {
            std::string text = CWtTestEnvironment::ReadFile(m_starts);
            size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
            if (lines >= atLeast) {
                return lines;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string text = CWtTestEnvironment::ReadFile(m_starts);
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    }
};

TEST_F(ServiceLaunchTest, DirectoryWithTrailingSeparatorStartsTheService)
{
    Configure(m_folder.string() + "/");
    EXPECT_TRUE(StartTabletService());
    EXPECT_EQ(CountStarts(1), 1u);
    ASSERT_FALSE(m_trace.empty());
    EXPECT_EQ(m_trace.back().rfind("LaunchApp() Success(" + m_folder.string() + "/velmarch) at:  ", 0), 0u);
}

TEST_F(ServiceLaunchTest, DirectoryWithoutSeparatorRunsTheNamesTogetherAndFails)
{
    Configure(m_folder.string());
    EXPECT_FALSE(StartTabletService());
    EXPECT_EQ(m_trace.back().rfind("LaunchApp() Failed(" + m_folder.string() + "velmarch) at:  ", 0), 0u);
}

TEST_F(ServiceLaunchTest, MissingSettingsOrEmptyNamesLaunchNothing)
{
    EXPECT_FALSE(StartTabletService());
    CWtTestEnvironment::WriteFile(
        m_env.UserFile(), "[Preferences]\nWorkingDirectory=" + m_folder.string() + "/\n");
    EXPECT_FALSE(StartTabletService());
    EXPECT_FALSE(LaunchApp("", ""));
    EXPECT_EQ(CountStarts(0), 0u);
}

TEST_F(ServiceLaunchTest, FileNameIsRunAsAProgramNeverThroughAShell)
{
    std::filesystem::path marker = m_env.Root() / "injected";
    EXPECT_FALSE(LaunchApp(m_folder.string() + "/", "velmarch; touch " + marker.string()));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(ServiceLaunchTest, AServiceThatNeverAnswersIsLaunchedOncePerAttempt)
{
    Configure(m_folder.string() + "/");
    int asked = 0;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(StartTabletServiceAndWait([&] { return ++asked, false; }, 500, 50));
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(500));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1500));
    EXPECT_GE(asked, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(CountStarts(1), 1u);
}

TEST_F(ServiceLaunchTest, TheAttemptEndsAsSoonAsTheServiceAnswers)
{
    int asked = 0;
    EXPECT_TRUE(StartTabletServiceAndWait([&] { return ++asked == 3; }, 3000, 10));
    EXPECT_EQ(asked, 3);
}

} // namespace
