#include "projectfile/ProjectState.h"

#include "core/SystemSetting.h"
#include "projectfile/ProjectInfo.h"

#include <gtest/gtest.h>

namespace {

class ProjectStateTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_prefix = GetSystemSetting()->GetProjectNamePrefix();
        GetSystemSetting()->SetProjectHomeDir("/data/projects");
        Reset();
    }
    void TearDown() override
    {
        Reset();
        GetSystemSetting()->SetProjectNamePrefix(m_prefix);
        // Empty: the default folder is found again when next asked for.
        GetSystemSetting()->SetProjectHomeDir("");
    }
    void Reset()
    {
        GetProjectInfo()->SetName("");
        ResetProjectPath();
        ClearImportedProjectName();
        SetProjectModified(0);
    }

    std::string m_prefix;
};

TEST_F(ProjectStateTest, ANewProjectIsNamedFromThePrefixAndTheProjectName)
{
    EXPECT_EQ(GetProjectFileName(), "New Project.tsl");
    EXPECT_FALSE(HasSavedProjectName());
    EXPECT_EQ(GetSavedProjectName(), kSavedNameSentinel);

    GetSystemSetting()->SetProjectNamePrefix("Job ");
    GetProjectInfo()->SetName("Smith");
    EXPECT_EQ(GetProjectFileName(), "Job Smith.tsl");
    GetSystemSetting()->SetProjectNamePrefix("");
    GetProjectInfo()->SetName("");
    EXPECT_EQ(GetDefaultProjectName(), "Untitled");
    EXPECT_EQ(GetProjectFileName(), "Untitled.tsl");
}

TEST_F(ProjectStateTest, PathAndFolder)
{
    SetProjectPath("/home/ann/jobs/kitchen.tsl");
    EXPECT_EQ(GetProjectPath(), "/home/ann/jobs/kitchen.tsl");
    EXPECT_EQ(GetProjectFolder(), "/home/ann/jobs/");
    EXPECT_EQ(GetProjectFileName(), "/home/ann/jobs/kitchen.tsl");
    EXPECT_EQ(ResolveProjectPath("Diagram"), "/home/ann/jobs/Diagram");
    EXPECT_EQ(ResolveProjectPath("/elsewhere/x.tsl"), "/elsewhere/x.tsl");

    ResetProjectPath();
    EXPECT_TRUE(GetProjectPath().empty());
    EXPECT_TRUE(GetProjectFolder().empty());
    EXPECT_EQ(GetProjectFileName(), "New Project.tsl");
}

TEST_F(ProjectStateTest, ABareNameNeverResolvesAgainstTheWorkingDirectory)
{
    // A new project has no folder: its file goes to the folder for projects.
    EXPECT_EQ(ResolveProjectPath(GetProjectFileName()), "/data/projects/New Project.tsl");

    // A bare file name (an imported title, a failed load) keeps a real folder.
    SetProjectPath("kitchen");
    EXPECT_EQ(GetProjectPath(), "kitchen");
    EXPECT_EQ(GetProjectFolder(), "/data/projects/");
    EXPECT_EQ(ResolveProjectPath(GetProjectFileName()), "/data/projects/kitchen");

    // A relative folder is taken inside the folder for projects as well.
    SetProjectPath("jobs/kitchen.tsl");
    EXPECT_EQ(ResolveProjectPath("Diagram"), "/data/projects/jobs/Diagram");
}

TEST_F(ProjectStateTest, FileNameFromPath)
{
    EXPECT_EQ(GetFileNameFromPath("/home/ann/jobs/kitchen.tsl"), "kitchen.tsl");
    EXPECT_EQ(GetFileNameFromPath("kitchen.tsl"), "kitchen.tsl");
    EXPECT_EQ(GetFileNameFromPath("/home/ann/"), "");
}

TEST_F(ProjectStateTest, FlagsAndNames)
{
    EXPECT_EQ(IsProjectModified(), 0);
    EXPECT_EQ(SetProjectModified(1), 1);
    EXPECT_EQ(IsProjectModified(), 1);

    EXPECT_FALSE(HasImportedProjectName());
    SetImportedProjectName("Old house");
    EXPECT_TRUE(HasImportedProjectName());
    EXPECT_EQ(GetImportedProjectName(), "Old house");
    ClearImportedProjectName();
    EXPECT_FALSE(HasImportedProjectName());
    EXPECT_TRUE(GetImportedProjectName().empty());

    SetSavedProjectName("kitchen");
    EXPECT_TRUE(HasSavedProjectName());
    SetProjectId("0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(GetProjectId(), "0123456789ABCDEF0123456789ABCDEF");
}

} // namespace
