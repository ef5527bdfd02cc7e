#include "core/LocaleNumbers.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Runs the tests under a German locale (decimal comma), compiled into a
// private folder so that the machine need not have it installed.
class DecimalCommaLocale : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::filesystem::temp_directory_path() / ("tsl-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s_folder);
        const std::string command
            = "localedef -i de_DE -f UTF-8 '" + (s_folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0)
            setenv("LOCPATH", s_folder.c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::filesystem::remove_all(s_folder);
    }
    void SetUp() override
    {
        GetSystemSetting()->ResetToDefaults();
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "no de_DE locale could be made (is the locales package installed?)";
        char printed[16];
        std::snprintf(printed, sizeof(printed), "%.1f", 3.5);
        ASSERT_STREQ(printed, "3,5") << "the locale has no decimal comma";
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        GetSystemSetting()->ResetToDefaults();
    }

    static inline std::filesystem::path s_folder;
};

TEST_F(DecimalCommaLocale, NumbersAreReadAndWrittenWithAPoint)
{
    EXPECT_DOUBLE_EQ(TslAtoF("3.5"), 3.5);
    EXPECT_EQ(TslFormatFixed(3.25, 1), "3.2");

    CUnitService* units = GetUnitService();
    int length = 0;
    EXPECT_TRUE(units->ParseLengthText("3.5", 1, 11, length));
    EXPECT_EQ(length, 35000);
    EXPECT_TRUE(units->ParseLength("3.5'", length));
    EXPECT_EQ(length, 10668);
    EXPECT_TRUE(units->ParseLength("3.5", length)); // feet in the store's US measure
    EXPECT_EQ(length, 10668);

    std::string out;
    EXPECT_EQ(units->FormatLength(out, 30480, 1, 11), "3.05MR");
    EXPECT_EQ(units->FormatLength(out, 30480, 1, 12), "304.8CM");
    EXPECT_EQ(units->FormatArea(out, 92903040.0, 2, 1), "10.00 SF");

    float rate = 0.0f;
    EXPECT_TRUE(units->ParsePercent("8.25%", rate));
    EXPECT_FLOAT_EQ(rate, 8.25f);
    GetSystemSetting()->SetTaxRate("7.5");
    EXPECT_FLOAT_EQ(GetSystemSetting()->GetTaxRate(), 7.5f);
}

} // namespace
