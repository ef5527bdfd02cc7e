#include "projectfile/TakeoffImageFiles.h"

#include "TempFolder.h"

#include "core/AppFolders.h"
#include "projectfile/ProjectState.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

// The application's temporary folder below a folder of the test's own.
class TakeoffImageFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environment.emplace();
        m_environment->Set("XDG_RUNTIME_DIR", m_runtime.Path().c_str());
        InitAppFolders();
    }
    void TearDown() override
    {
        m_environment.reset();
        InitAppFolders();
    }

    TempFolder m_runtime;
    TempFolder m_scans;
    std::optional<CScopedEnvironment> m_environment;
};

// A sibling whose name only starts the same is not the takeoff folder.
TEST_F(TakeoffImageFilesTest, TheFolderIsFoundByItsExactName)
{
    fs::create_directories(fs::path(GetAppTempFolder()) / "TEMP10");
    const std::string folder = GetTakeoffTempFolder();
    EXPECT_EQ(folder, (fs::path(GetAppTempFolder()) / "TEMP1").string());
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(TakeoffImageFilesTest, NamesComeFromTheLastSlash)
{
    EXPECT_EQ(GetFileNameFromPath("/home/ann/scans/den.png"), "den.png");
    EXPECT_EQ(GetFileNameFromPath("den.png"), "den.png");
    EXPECT_EQ(GetFileNameFromPath("/home/ann/a\\b.png"), "a\\b.png");
    EXPECT_EQ(UniqueTakeoffFileName("den.png", { "den.png", "den(2).png" }), "den(3).png");
    EXPECT_EQ(UniqueTakeoffFileName("README", { "README" }), "README(2)");
}

// The pictures go into the project's diagram folder only while that lies in
// a folder of its own: never below the working directory.
TEST_F(TakeoffImageFilesTest, TheProjectFolderOfPicturesNeedsAnAbsoluteProjectFolder)
{
    SetProjectPath("/srv/plans/House.v2.tsl");
    EXPECT_EQ(GetProjectTakeoffFolder(), "/srv/plans/Diagram/House.v2/takeoff/");
    SetProjectPath("plans/House.tsl");
    EXPECT_EQ(GetProjectTakeoffFolder(), "");
    ResetProjectPath();
}

// Two pictures of one name from two folders keep both copies.
TEST_F(TakeoffImageFilesTest, TwoPicturesOfOneNameKeepBothCopies)
{
    fs::create_directories(m_scans.Path() / "first");
    fs::create_directories(m_scans.Path() / "second");
    WriteBytes(m_scans.File("first/plan.jpg"), "first");
    WriteBytes(m_scans.File("second/plan.jpg"), "second");
    const std::string one = CopyToTakeoffTempFolder(m_scans.File("first/plan.jpg"));
    const std::string two = CopyToTakeoffTempFolder(m_scans.File("second/plan.jpg"));
    ASSERT_FALSE(one.empty());
    ASSERT_FALSE(two.empty());
    EXPECT_NE(one, two);
    EXPECT_EQ(ReadBytes(one), "first");
    EXPECT_EQ(ReadBytes(two), "second");
    EXPECT_EQ(fs::path(two).filename(), "plan(2).jpg");
    EXPECT_TRUE(CopyToTakeoffTempFolder(m_scans.File("missing.jpg")).empty());
}

} // namespace
