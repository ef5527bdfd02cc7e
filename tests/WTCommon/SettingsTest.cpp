#include "WTCommon/Settings.h"
#include "WTCommon/OsVersion.h"
#include "WTCommon/Registry.h"
#include "support/WtTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    CWtTestEnvironment m_env;

    void WriteUser(const std::string& entries)
    {
        m_env.WriteFile(m_env.UserFile(), "[Preferences]\n" + entries);
    }
    void WriteSystem(const std::string& entries)
    {
        m_env.WriteFile(m_env.SystemFile(), "[Preferences]\n" + entries);
    }
    // Makes the system-wide folder impossible to create (its parent is a
    // plain file), which holds even for a test run as root.
    void MakeSystemUnwritable()
    {
        m_env.WriteFile(m_env.Root() / "blocked", "");
        ::setenv("XDG_CONFIG_DIRS", (m_env.Root() / "blocked/etc").c_str(), 1);
    }
};

TEST_F(SettingsTest, FirstRunWritesTheDefaultPortSystemWideWhenThatIsWritable)
{
    EXPECT_EQ(GetTcpPort(), 14560u);
    EXPECT_EQ(m_env.ReadFile(m_env.SystemFile()), "[Preferences]\nWintabPortTCP=14560\n");
    EXPECT_FALSE(std::filesystem::exists(m_env.UserFile()));
}

TEST_F(SettingsTest, FirstRunWritesTheDefaultsPerUserWhenTheSystemFileCannotBeWritten)
{
    MakeSystemUnwritable();
    EXPECT_EQ(GetTcpPort(), 14560u);
    EXPECT_FALSE(IsCitrixSupportEnabled());
    EXPECT_EQ(
        m_env.ReadFile(m_env.UserFile()), "[Preferences]\nWintabPortTCP=14560\nWintabCitrixSupport=0\n");
}

TEST_F(SettingsTest, NeitherFileWritableStillGivesTheDefaultPort)
{
    MakeSystemUnwritable();
    ::setenv("XDG_CONFIG_HOME", (m_env.Root() / "blocked/config").c_str(), 1);
    EXPECT_EQ(GetTcpPort(), 14560u);
    EXPECT_FALSE(Utils::RegWriteDword(kPreferencesSubkey, "WintabPortTCP", 1));
}

TEST_F(SettingsTest, PerUserValueOverridesTheSystemWideOne)
{
    WriteSystem("WintabPortTCP=15000\nWintabCitrixSupport=1\n");
    WriteUser("wintabporttcp=15001\n");
    EXPECT_EQ(GetTcpPort(), 15001u);
    // Not set per user: the system-wide value is read, and nothing is written.
    EXPECT_TRUE(IsCitrixSupportEnabled());
    EXPECT_EQ(m_env.ReadFile(m_env.UserFile()), "[Preferences]\nwintabporttcp=15001\n");
}

TEST_F(SettingsTest, ValuesOfOtherSectionsAreNotRead)
{
    m_env.WriteFile(m_env.UserFile(), "[Other]\nWintabPortTCP=1\n[Preferences]\n; WintabPortTCP=2\n");
    EXPECT_EQ(GetTcpPort(), 14560u);
}

TEST_F(SettingsTest, WritingKeepsEveryOtherLineAndReplacesTheValueInPlace)
{
    MakeSystemUnwritable();
    m_env.WriteFile(m_env.UserFile(),
        "; "
        "tablet\n[Other]\nA=1\n\n[Preferences]\nWorkingDirectory=/opt/v/\nWintabPortTCP=x\n\n[Last]\nB=2\n");
    EXPECT_EQ(GetTcpPort(), 14560u);
    EXPECT_EQ(m_env.ReadFile(m_env.UserFile()),
        "; "
        "tablet\n[Other]\nA=1\n\n[Preferences]\nWorkingDirectory=/opt/v/"
        "\nWintabPortTCP=14560\n\n[Last]\nB=2\n");
    EXPECT_TRUE(IsCitrixSupportEnabled() == false);
    EXPECT_EQ(m_env.ReadFile(m_env.UserFile()),
        "; tablet\n[Other]\nA=1\n\n[Preferences]\nWorkingDirectory=/opt/v/\nWintabPortTCP=14560\n"
        "WintabCitrixSupport=0\n\n[Last]\nB=2\n");
}

TEST_F(SettingsTest, TextThatWouldBreakTheFileIsRefused)
{
    EXPECT_FALSE(Utils::RegWriteValue(kPreferencesSubkey, "WorkingDirectory", "/opt\n[Preferences]\nX=1"));
    EXPECT_FALSE(Utils::RegWriteValue(kPreferencesSubkey, "A=B", "1"));
    EXPECT_FALSE(std::filesystem::exists(m_env.SystemFile()));
}

TEST_F(SettingsTest, StringsLongerThanTheReaderBufferAreNotRead)
{
    WriteUser(
        "WorkingDirectory=" + std::string(4095, 'a') + "\nVelmarch.exe=" + std::string(4096, 'b') + "\n");
    std::string text;
    EXPECT_TRUE(RegReadString(kPreferencesSubkey, "WorkingDirectory", text));
    EXPECT_EQ(text.size(), 4095u);
    EXPECT_FALSE(RegReadString(kPreferencesSubkey, "Velmarch.exe", text));
}

struct DwordCase {
    const char* name;
    const char* userText;
    bool readable;
    uint32_t value;
};

class DwordTextTest : public SettingsTest, public ::testing::WithParamInterface<DwordCase> { };

TEST_P(DwordTextTest, PerUserTextIsReadOrFallsThroughToTheSystemWideValue)
{
    WriteSystem("WintabPortTCP=777\n");
    WriteUser(std::string("WintabPortTCP=") + GetParam().userText + "\n");
    uint32_t value = 0;
    ASSERT_TRUE(RegReadDword(kPreferencesSubkey, "WintabPortTCP", value));
    EXPECT_EQ(value, GetParam().readable ? GetParam().value : 777u);
}

INSTANTIATE_TEST_SUITE_P(Texts, DwordTextTest,
    ::testing::Values(DwordCase { "Decimal", "14561", true, 14561 },
        DwordCase { "Hex", "0x38E1", true, 14561 }, DwordCase { "Spaces", "  42  ", true, 42 },
        DwordCase { "Largest", "4294967295", true, 4294967295u },
        DwordCase { "TooLarge", "4294967296", false, 0 }, DwordCase { "Negative", "-1", false, 0 },
        DwordCase { "Word", "abc", false, 0 }, DwordCase { "TrailingText", "12ab", false, 0 },
        DwordCase { "Empty", "", false, 0 }, DwordCase { "BareHexPrefix", "0x", false, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, APortOutsideTheTcpRangeFallsBackToTheDefault)
{
    WriteUser("WintabPortTCP=70000\n");
    EXPECT_EQ(GetTcpPort(), 14560u);
}

TEST_F(SettingsTest, PipeSupportNeedsANonZeroValue)
{
    EXPECT_FALSE(IsPipeSupportEnabled());
    WriteUser("WintabPipeSupport=0\n");
    EXPECT_FALSE(IsPipeSupportEnabled());
    WriteUser("WintabPipeSupport=1\n");
    EXPECT_TRUE(IsPipeSupportEnabled());
    // Reading never writes a missing pipe setting back.
    EXPECT_FALSE(std::filesystem::exists(m_env.SystemFile()));
}

TEST_F(SettingsTest, PipePathComesFromTheSettingThenTheRuntimeFolder)
{
    EXPECT_EQ(GetPipePath(), (m_env.Root() / "run/AVWTClientPipe").string());
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(GetPipePath(), "/tmp/AVWTClientPipe-" + std::to_string(::getuid()));
    WriteUser("WintabPipePath=/srv/tablet.sock\n");
    EXPECT_EQ(GetPipePath(), "/srv/tablet.sock");
}

TEST(OsVersionTest, LinuxIsOfTheNtFamilyWithADescription)
{
    std::string description = "stale";
    int osClass = -1;
    GetOsVersionClass(description, osClass);
    EXPECT_EQ(osClass, kOsClassWindowsXP);
    EXPECT_TRUE(IsNtFamily(osClass));
    EXPECT_FALSE(IsNtFamily(kOsClassWindowsNT4));
    EXPECT_EQ(description.rfind("Linux version ", 0), 0u) << description;
    EXPECT_NE(description.find(" (Build "), std::string::npos) << description;
}

} // namespace
