#include "core/SystemSetting.h"
#include "core/FontDesc.h"
#include "core/ObjectList.h"
#include "support/FakeMaterial.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>

namespace {

class SystemSettingTest : public testing::Test {
protected:
    void SetUp() override { GetSystemSetting()->ResetToDefaults(); }
    void TearDown() override { GetSystemSetting()->ResetToDefaults(); }

    static std::string At(CObjectList* list, int index)
    {
        auto* text = static_cast<std::string*>(list->GetAt(index));
        return text ? *text : "<null>";
    }
};

TEST_F(SystemSettingTest, NewStoreHoldsTheDefaults)
{
    CSystemSetting* s = GetSystemSetting();
    EXPECT_EQ(s->GetMeasurementSystem(), 2);
    EXPECT_EQ(s->GetMeasurementUnit(), 0);
    EXPECT_EQ(s->GetMeasurementFraction(), 0);
    EXPECT_EQ(s->GetGridScale(), 9144);
    EXPECT_FLOAT_EQ(s->GetTaxRate(), 8.25f);
    EXPECT_FLOAT_EQ(s->GetSecondTaxRate(), 0.0f);
    EXPECT_EQ(s->GetProjectNamePrefix(), "New Project");
    EXPECT_EQ(s->GetDefaultRollLength(), "5000'0\"");
    EXPECT_EQ(s->GetDefRoomLength(), 35560);
    EXPECT_EQ(s->GetDefStairwayStairs(), 16);
    EXPECT_EQ(s->GetDefDoorLabel(), "door");
    EXPECT_EQ(s->GetDefWindowLabel(), "window");
    EXPECT_EQ(s->GetPageMarginBottom(), 127);
}

TEST_F(SystemSettingTest, LabelListsHoldTheirNamesInOrder)
{
    CSystemSetting* s = GetSystemSetting();
    const struct {
        CObjectList* list;
        int count;
        const char* first;
        const char* last;
    } lists[] = {
        { s->GetRoomLabelList(), 27, "Master Bdrm", "Room1" },
        { s->GetClosetLabelList(), 8, "Closet1", "Closet #5" },
        { s->GetLandingLabelList(), 6, "Landing1", "Landing #5" },
        { s->GetHallwayLabelList(), 5, "Hallway1", "Hallway5" },
        { s->GetStairwayLabelList(), 9, "Stairway1", "Stairs #5" },
        { s->GetDoorLabelList(), 10, "door", "door9" },
        { s->GetWindowLabelList(), 10, "window", "window9" },
        { s->GetJobStatusList(), 8, "Contacted", "Quited" },
        { s->GetInstallerList(), 5, "Installer-1", "Installer-5" },
    };
    for (const auto& l : lists) {
        ASSERT_NE(l.list, nullptr);
        EXPECT_EQ(l.list->GetCount(), l.count) << l.first;
        EXPECT_EQ(At(l.list, 0), l.first);
        EXPECT_EQ(At(l.list, l.count - 1), l.last);
    }
    EXPECT_EQ(s->GetJobStatusList(), s->GetJobStatusList());
    EXPECT_EQ(s->GetInstallerList(), s->GetInstallerList());
}

TEST_F(SystemSettingTest, ChoosingMetricTurnsFractionsOff)
{
    CSystemSetting* s = GetSystemSetting();
    s->SetMeasurementFraction(1);
    s->SetMeasurementSystem(2);
    EXPECT_EQ(s->GetMeasurementFraction(), 1);
    s->SetMeasurementSystem(1);
    EXPECT_EQ(s->GetMeasurementSystem(), 1);
    EXPECT_EQ(s->GetMeasurementFraction(), 0);
}

struct RollLengthCase {
    const char* name;
    int system;
    int unit;
    const char* text;
    const char* stored;
};

void PrintTo(const RollLengthCase& c, std::ostream* os)
{
    *os << c.name;
}

class DefaultRollLengthTest : public SystemSettingTest,
                              public testing::WithParamInterface<RollLengthCase> { };

TEST_P(DefaultRollLengthTest, KeepsATextUpTo10000FeetElseTheFormattedMaximum)
{
    const RollLengthCase& c = GetParam();
    CSystemSetting* s = GetSystemSetting();
    s->SetMeasurementSystem(c.system);
    s->SetMeasurementUnit(c.unit);
    s->SetDefaultRollLength(c.text);
    EXPECT_EQ(s->GetDefaultRollLength(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, DefaultRollLengthTest,
    testing::Values(RollLengthCase { "Typical", 2, 0, "5000'", "5000'" },
        RollLengthCase { "Maximum", 2, 0, "10000'", "10000'" },
        RollLengthCase { "TooLong", 2, 0, "12000'", "10000'0\"" },
        RollLengthCase { "NotALength", 2, 0, "long", "10000'0\"" },
        RollLengthCase { "TooLongMetric", 1, 11, "3500MR", "3048.00MR" },
        RollLengthCase { "MetricDefaultUnit", 1, 0, "x", "3048000MM" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemSettingTest, TaxRatesReadPercentTextsAndBareNumbers)
{
    CSystemSetting* s = GetSystemSetting();
    s->SetTaxRate("7.5%");
    EXPECT_FLOAT_EQ(s->GetTaxRate(), 7.5f);
    s->SetTaxRate("8.25");
    EXPECT_FLOAT_EQ(s->GetTaxRate(), 8.25f);
    s->SetTaxRate(" 6 ");
    EXPECT_FLOAT_EQ(s->GetTaxRate(), 6.0f);
    for (const char* bad : { "abc", "", "8.25 x", "nan", "%" }) {
        s->SetTaxRate(bad);
        EXPECT_FLOAT_EQ(s->GetTaxRate(), 6.0f) << bad;
    }
    s->SetSecondTaxRate("1.5");
    EXPECT_FLOAT_EQ(s->GetSecondTaxRate(), 1.5f);
}

TEST_F(SystemSettingTest, FindAndAddUniqueStrings)
{
    CObjectList* rooms = GetSystemSetting()->GetRoomLabelList();
    EXPECT_EQ(FindString("bdrm #1", rooms, 0), 1);
    EXPECT_EQ(FindString("bdrm #1", rooms, 1), 0);
    EXPECT_EQ(FindString("Bdrm #1", rooms, 1), 1);
    EXPECT_EQ(FindString("", rooms, 0), 0);
    EXPECT_EQ(FindString("Den", nullptr, 0), 0);

    EXPECT_EQ(AddUniqueString("bdrm #1", rooms), 0);
    EXPECT_EQ(rooms->GetCount(), 27);
    EXPECT_EQ(AddUniqueString("Loft", rooms), 1);
    EXPECT_EQ(rooms->GetCount(), 28);
    EXPECT_EQ(At(rooms, 27), "Loft");
    EXPECT_EQ(AddUniqueString("", rooms), 0);
    EXPECT_EQ(AddUniqueString("Loft", nullptr), 0);
}

TEST_F(SystemSettingTest, DefaultMaterialIsFoundByIdInTheDatabase)
{
    CSystemSetting* s = GetSystemSetting();
    FakeMaterial first;
    first.id = 11;
    FakeMaterial second;
    second.id = 22;
    FakeMaterialDatabase database;
    database.materials = { &first, &second };

    s->SetDefaultMaterial(&second);
    EXPECT_EQ(database.currentIndex, 1);
    EXPECT_EQ(s->GetDefaultMaterial(), &second);

    s->SetUsedDefMaterial(0);
    EXPECT_EQ(s->GetDefaultMaterial(), nullptr);
    s->SetUsedDefMaterial(1);

    // The database frees the material: the store must not hand out what it
    // no longer holds, and must find it again once it is reloaded.
    database.materials = { &first };
    EXPECT_EQ(s->GetDefaultMaterial(), nullptr);
    FakeMaterial reloaded;
    reloaded.id = 22;
    database.materials = { &first, &reloaded };
    EXPECT_EQ(s->GetDefaultMaterial(), &reloaded);

    FakeMaterial stranger;
    stranger.id = 33;
    s->SetDefaultMaterial(&stranger);
    EXPECT_EQ(database.currentIndex, 0);
    EXPECT_EQ(s->GetDefaultMaterial(), nullptr);
}

TEST_F(SystemSettingTest, NoDefaultMaterialWithoutADatabase)
{
    FakeMaterial material;
    GetSystemSetting()->SetDefaultMaterial(&material);
    EXPECT_EQ(GetSystemSetting()->GetDefaultMaterial(), nullptr);
    EXPECT_EQ(GetSystemSetting()->GetDefaultMaterialId(), 1);
}

TEST_F(SystemSettingTest, DefaultFontsAreTimesNewRomanMadeOnce)
{
    CSystemSetting* s = GetSystemSetting();
    CFontDesc* fonts[] = { s->GetLabelFont(), s->GetDimensionFont(), s->GetCutListFont(), s->GetOtherFont(),
        s->GetReportFont(), s->GetWorksheetFont() };
    for (CFontDesc* font : fonts) {
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetFaceName(), "Times New Roman");
        EXPECT_EQ(font->GetPointSize(), 9);
    }
    EXPECT_EQ(s->GetProposalFont()->GetPointSize(), 18);
    EXPECT_EQ(s->GetProposalFont()->GetFaceName(), "Times New Roman");
    EXPECT_EQ(s->GetLabelFont(), fonts[0]);

    EXPECT_EQ(s->GetLabelFont(), fonts[0]);
}

TEST_F(SystemSettingTest, ReplacingAFontNeitherFreesTheGivenNorTheReplacedOne)
{
    // The settings file reader hands the store descriptors that the font list
    // owns; views may still hold the font they read before.
    CSystemSetting* s = GetSystemSetting();
    CFontDesc* before = s->GetLabelFont();
    CFontDesc mine;
    mine.SetPointSize(12);
    s->SetLabelFont(&mine);
    EXPECT_EQ(s->GetLabelFont(), &mine);
    EXPECT_EQ(before->GetFaceName(), "Times New Roman");

    s->SetLabelFont(nullptr);
    CFontDesc* fresh = s->GetLabelFont();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &mine);
    EXPECT_EQ(fresh->GetPointSize(), 9);

    s->SetProposalFont(&mine);
    s->ResetToDefaults(); // must not free the descriptor on the stack
    EXPECT_EQ(mine.GetPointSize(), 12);
}

TEST_F(SystemSettingTest, DefaultProjectFolderIsMadeInTheDocumentsFolder)
{
    CTempHome home;
    CTempHome::SetVariable("XDG_DOCUMENTS_DIR", nullptr);
    const std::string folder = GetSystemSetting()->GetProjectHomeDir();
    EXPECT_EQ(folder, (home.Home() / "Documents" / "My TSL Project").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(GetSystemSetting()->SetProjectHomeDir("/elsewhere"), 1);
    EXPECT_EQ(GetSystemSetting()->GetProjectHomeDir(), "/elsewhere");
}

struct UserDirsCase {
    const char* name;
    const char* file;
    const char* documents; // under the home folder
};

class UserDirsDocuments : public SystemSettingTest, public testing::WithParamInterface<UserDirsCase> { };

// The desktop names the documents folder in user-dirs.dirs, in the user's
// language or wherever the user moved it.
TEST_P(UserDirsDocuments, NameTheDocumentsFolder)
{
    CTempHome home;
    CTempHome::SetVariable("XDG_DOCUMENTS_DIR", nullptr);
    std::string text = GetParam().file;
    for (std::size_t at; (at = text.find("<home>")) != std::string::npos;)
        text.replace(at, 6, home.Home().string());
    CTempHome::WriteFile(home.Root() / "config" / "user-dirs.dirs", text);
    EXPECT_EQ(GetDefaultProjectHomeDir(), (home.Home() / GetParam().documents / "My TSL Project").string());
}

INSTANTIATE_TEST_SUITE_P(Files, UserDirsDocuments,
    testing::Values(UserDirsCase { "UnderHome", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Dokumente" },
        UserDirsCase { "Absolute", "XDG_DOCUMENTS_DIR=\"<home>/work/papers\"\n", "work/papers" },
        UserDirsCase { "CommentedOut", "#XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Documents" },
        UserDirsCase { "Relative", "XDG_DOCUMENTS_DIR=\"Dokumente\"\n", "Documents" },
        UserDirsCase { "NoFile", "", "Documents" }),
    [](const testing::TestParamInfo<UserDirsCase>& info) { return std::string(info.param.name); });

TEST_F(SystemSettingTest, NoProjectFolderWhereItCannotBeMade)
{
    CTempHome home;
    const std::filesystem::path blocker = home.Root() / "not-a-folder";
    CTempHome::WriteFile(blocker, "x");
    CTempHome::SetVariable("XDG_DOCUMENTS_DIR", blocker.c_str());
    EXPECT_EQ(GetDefaultProjectHomeDir(), "");
    EXPECT_EQ(GetSystemSetting()->GetProjectHomeDir(), "");
    // Asked again once the way is clear.
    std::filesystem::remove(blocker);
    EXPECT_EQ(GetSystemSetting()->GetProjectHomeDir(), (blocker / "My TSL Project").string());
    CTempHome::SetVariable("XDG_DOCUMENTS_DIR", nullptr);
}

} // namespace
