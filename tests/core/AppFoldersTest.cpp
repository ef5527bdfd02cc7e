#include "core/AppFolders.h"

#include "support/FreshProcess.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <set>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

unsigned int ModeOf(const fs::path& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return 0xFFFFu;
    return info.st_mode & 07777u;
}

class AppFoldersTest : public ::testing::Test {
protected:
    void SetUp() override { InitAppFolders(); }
    CTempHome m_home;
};

struct PathCase {
    const char* name;
    unsigned int index;
    const char* file;
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.name;
}

class AppDataPathByIndex : public AppFoldersTest, public ::testing::WithParamInterface<PathCase> { };

TEST_P(AppDataPathByIndex, IsTheDataFolderAndTheName)
{
    EXPECT_EQ(GetAppDataPath(GetParam().index), (m_home.DataHome() / "TSL").string() + "/" + GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(AppFolders, AppDataPathByIndex,
    ::testing::Values(PathCase { "ConfigIni", 0u, "config.ini" },
        PathCase { "AccountIni", 1u, "account.ini" }, PathCase { "TemplateIni", 3u, "template.ini" },
        PathCase { "LineItemCsv", 4u, "LineItem.csv" },
        PathCase { "MaterialDatabase", 5u, "MaterialDatabase.csv" },
        PathCase { "ProjectMaterials", 6u, "ProjectMaterials.csv" },
        PathCase { "SystemSetting", 7u, "SystemSetting.xml" },
        PathCase { "CustomerDatabase", 8u, "CustomerDatabase.xml" },
        PathCase { "LineitemDatabase", 9u, "LineitemDatabase.csv" },
        PathCase { "TilePattern", 10u, "TilePattern.xml" }, PathCase { "PdfImage", 11u, "pdf.jpg" },
        // Past the table only the folder remains, with its slash.
        PathCase { "FirstPastTheTable", 12u, "" }, PathCase { "FarPastTheTable", 0xFFFFFFFFu, "" }),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(AppFoldersTest, DataFolderIsMadePrivateAndFilesAreNotCreated)
{
    const fs::path folder = m_home.DataHome() / "TSL";
    EXPECT_EQ(GetAppDataFolder(), folder.string());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(ModeOf(folder), 0700u);
    GetAppDataPath(kAppDataSystemSetting);
    EXPECT_FALSE(fs::exists(folder / "SystemSetting.xml"));
}

TEST_F(AppFoldersTest, TemplateIndexCreatesTheFolder)
{
    const fs::path folder = m_home.DataHome() / "TSL" / "Template";
    ASSERT_FALSE(fs::exists(folder));
    EXPECT_EQ(GetAppDataPath(kAppDataTemplateFolder), folder.string());
    EXPECT_TRUE(fs::is_directory(folder));
    // Asking again finds the folder in place.
    EXPECT_EQ(GetAppDataPath(kAppDataTemplateFolder), folder.string());
}

TEST_F(AppFoldersTest, DataHomeFallsBackToLocalShareWhenUnsetOrRelative)
{
    const std::string expected = (m_home.Home() / ".local/share").string();
    CTempHome::SetVariable("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(GetUserDataHome(), expected);
    CTempHome::SetVariable("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(GetUserDataHome(), expected);
    CTempHome::SetVariable("XDG_DATA_HOME", (m_home.DataHome().string() + "//").c_str());
    EXPECT_EQ(GetUserDataHome(), m_home.DataHome().string());
}

TEST_F(AppFoldersTest, TempFolderIsPrivateToTheUser)
{
    const fs::path folder = m_home.RuntimeDir() / "TSL";
    EXPECT_EQ(GetAppTempFolder(), folder.string());
    EXPECT_EQ(ModeOf(folder), 0700u);

    // A folder left open to others by an earlier run is narrowed again.
    fs::permissions(folder, fs::perms::all);
    InitAppFolders();
    EXPECT_EQ(ModeOf(folder), 0700u);

    // Without a runtime folder the user's cache folder holds it, never /tmp.
    CTempHome::SetVariable("XDG_RUNTIME_DIR", nullptr);
    InitAppFolders();
    EXPECT_EQ(GetAppTempFolder(), (m_home.CacheHome() / "TSL").string());
    EXPECT_EQ(ModeOf(m_home.CacheHome() / "TSL"), 0700u);
    CTempHome::SetVariable("XDG_CACHE_HOME", nullptr);
    InitAppFolders();
    EXPECT_EQ(GetAppTempFolder(), (m_home.Home() / ".cache/TSL").string());
    EXPECT_EQ(ModeOf(m_home.Home() / ".cache/TSL"), 0700u);
}

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST_F(AppFoldersTest, DeleteTempImagesRemovesOnlyJpegFiles)
{
    const fs::path temp = GetAppTempFolder();
    for (const char* name : { "plan.jpg", "page1.jpg.bak", "photo.JPG", "notes.txt", "shot.jpeg",
             "Cover.JpEg", "jpg", "plan.jpgx" })
        CTempHome::WriteFile(temp / name, "x");
    fs::create_directory(temp / "album.jpg");
    CTempHome::WriteFile(temp / "sub" / "inner.jpg", "x");
    // A link named like an image goes; the file it points to stays.
    const fs::path outside = m_home.Root() / "keep.jpg";
    CTempHome::WriteFile(outside, "x");
    fs::create_symlink(outside, temp / "link.jpg");

    DeleteTempImages();

    EXPECT_EQ(Names(temp),
        (std::set<std::string> { "page1.jpg.bak", "notes.txt", "jpg", "plan.jpgx", "album.jpg", "sub" }));
    EXPECT_TRUE(fs::exists(temp / "sub" / "inner.jpg"));
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(AppFoldersTest, DeleteTempImagesWithoutTheFolderDoesNothing)
{
    fs::remove_all(GetAppTempFolder());
    DeleteTempImages();
    EXPECT_FALSE(fs::exists(GetAppTempFolder()));
}

// A path asked for before the folders were set up still lies in the user's
// folders, never at the root of the file system.
TEST(AppFoldersFirstUse, PathsBeforeSetUpLieInTheUsersFolders)
{
    ExpectInFreshProcess([] {
        CTempHome home;
        const std::string settings = GetAppDataPath(kAppDataSystemSetting);
        const std::string temp = GetAppTempFolder();
        if (settings == (home.DataHome() / "TSL" / "SystemSetting.xml").string()
            && temp == (home.RuntimeDir() / "TSL").string() && fs::is_directory(temp))
            return 0;
        std::fprintf(stderr, "settings %s, temporary folder %s\n", settings.c_str(), temp.c_str());
        return 1;
    });
}

} // namespace
