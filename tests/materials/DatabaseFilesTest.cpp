#include "materials/DatabaseFiles.h"
#include "core/AppFolders.h"
#include "core/SystemSetting.h"
#include "materials/CsvDatabaseFile.h"
#include "materials/LineItemDatabase.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "support/FakeMessageBox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Each test gets its own data folder and empty databases; HOME and the XDG
// folders point into it so that nothing reaches the user's own files.
class DatabaseFiles : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path()
            / ("tsl-materials-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR" })
            ::setenv(name, m_folder.c_str(), 1);
        GetMaterialDatabase()->RemoveAll();
        GetLineItemDatabase()->RemoveAll();
    }

    void TearDown() override
    {
        GetMaterialDatabase()->RemoveAll();
        GetLineItemDatabase()->RemoveAll();
        fs::remove_all(m_folder);
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const CFakeMessageBox::Shown& shown : m_boxes.GetShown()) {
            EXPECT_EQ(shown.caption, "Error");
            texts.push_back(shown.text);
        }
        return texts;
    }

    CFakeMessageBox m_boxes;
    fs::path m_folder;
};

TEST_F(DatabaseFiles, MissingFilesGiveTheBuiltInDefaultsQuietly)
{
    LoadLineItemDatabaseFile((m_folder / "LineitemDatabase.csv").string());
    LoadMaterialDatabaseFile((m_folder / "MaterialDatabase.csv").string());
    EXPECT_GT(GetLineItemDatabase()->GetCount(), 0);
    EXPECT_EQ(GetMaterialDatabase()->GetCount(), 5);
    EXPECT_NE(GetMaterialDatabase()->GetCurrentMaterial(), nullptr);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DatabaseFiles, SavedMaterialsComeBackWithTheirIds)
{
    const std::string path = (m_folder / "MaterialDatabase.csv").string();
    CMaterial* mine = GetMaterialFactory()->Create();
    mine->SetStyleCode("MY-1, special");
    mine->SetStyleName("two\nlines");
    ASSERT_TRUE(GetMaterialDatabase()->Add(mine));
    const int32_t id = mine->GetId();
    CMaterial kept;
    kept.CopyFrom(*mine);
    ASSERT_TRUE(SaveMaterialDatabaseFile(path));

    GetMaterialDatabase()->RemoveAll();
    LoadMaterialDatabaseFile(path);
    ASSERT_EQ(GetMaterialDatabase()->GetCount(), 1) << "a readable file replaces the defaults";
    CMaterial* back = GetMaterialDatabase()->FindById(id);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsEqual(&kept));
    EXPECT_EQ(GetMaterialDatabase()->GetCurrentMaterial(), back);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DatabaseFiles, ADamagedFileIsReportedKeptAndNeverOverwritten)
{
    const fs::path path = m_folder / "MaterialDatabase.csv";
    const std::string damaged = "Id,Type,Style Code,Unit Price\r\n"
                                "1,Carpet,MINE-1,12\r\n"
                                "2,Carpet,MINE-2,twelve\r\n";
    WriteAll(path, damaged);

    LoadMaterialDatabaseFile(path.string());
    EXPECT_EQ(GetMaterialDatabase()->GetCount(), 5) << "the built-in materials, none of the file's";
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(path.string()), std::string::npos) << Messages()[0];
    EXPECT_NE(Messages()[0].find("line 3"), std::string::npos) << Messages()[0];
    EXPECT_EQ(ReadAll(path), damaged) << "loading leaves the file alone";

    ASSERT_TRUE(SaveMaterialDatabaseFile(path.string()));
    EXPECT_EQ(ReadAll(m_folder / "MaterialDatabase.csv.damaged"), damaged);
    std::vector<CMaterial*> saved;
    std::string error;
    ASSERT_TRUE(ReadMaterialsCsv(ReadAll(path), saved, error)) << error;
    EXPECT_EQ(saved.size(), 5u);
    for (CMaterial* m : saved)
        GetMaterialFactory()->Release(m);

    // Once saved, the file is ours again: the next save simply replaces it.
    ASSERT_TRUE(SaveMaterialDatabaseFile(path.string()));
    EXPECT_FALSE(fs::exists(m_folder / "MaterialDatabase.csv.damaged-2"));
}

TEST_F(DatabaseFiles, ADamagedLineItemFileKeepsTheDefaults)
{
    const fs::path path = m_folder / "LineitemDatabase.csv";
    WriteAll(path, "Type,Unit Cost\r\nLabor,\"5\r\n");
    LoadLineItemDatabaseFile(path.string());
    EXPECT_GT(GetLineItemDatabase()->GetCount(), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("line-item"), std::string::npos);
}

TEST_F(DatabaseFiles, ThePlainFormsUseTheDataFolder)
{
    InitAppFolders();
    GetMaterialDatabase()->LoadDefaults();
    GetLineItemDatabase()->LoadDefaults();
    ASSERT_TRUE(SaveMaterialDatabaseFile());
    ASSERT_TRUE(SaveLineItemDatabaseFile());
    EXPECT_TRUE(fs::exists(m_folder / "TSL" / "MaterialDatabase.csv"));
    EXPECT_TRUE(fs::exists(m_folder / "TSL" / "LineitemDatabase.csv"));

    GetMaterialDatabase()->RemoveAll();
    GetLineItemDatabase()->RemoveAll();
    LoadLineItemDatabaseFile();
    LoadMaterialDatabaseFile();
    EXPECT_EQ(GetMaterialDatabase()->GetCount(), 5);
    EXPECT_GT(GetLineItemDatabase()->GetCount(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DatabaseFiles, TheSettingsStoreFindsTheDefaultMaterialInTheDatabase)
{
    GetMaterialDatabase()->LoadDefaults();
    CSystemSetting* settings = GetSystemSetting();
    CMaterial* vinyl = GetMaterialDatabase()->GetAt(1);
    settings->SetDefaultMaterial(vinyl);
    EXPECT_EQ(GetMaterialDatabase()->GetCurrentMaterial(), vinyl);
    EXPECT_EQ(settings->GetDefaultMaterial(), vinyl);
    ASSERT_TRUE(GetMaterialDatabase()->Remove(vinyl));
    EXPECT_EQ(settings->GetDefaultMaterial(), nullptr);
    settings->SetDefaultMaterial(nullptr);
}

TEST_F(DatabaseFiles, AFailedSaveReportsAndLeavesNoHalfFile)
{
    GetMaterialDatabase()->LoadDefaults();
    const fs::path path = m_folder / "missing-folder" / "MaterialDatabase.csv";
    EXPECT_FALSE(SaveMaterialDatabaseFile(path.string()));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path.string() + ".writing"));
}

} // namespace
