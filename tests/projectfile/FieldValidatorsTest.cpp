#include "projectfile/FieldValidators.h"
#include "core/ObjectList.h"
#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "platform/DialogControls.h"
#include "support/FakeMessageBox.h"
#include "support/FakePlanSource.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class FakeDialogControls : public CDialogControlPlatform {
public:
    std::vector<std::pair<TslWindow*, int>> focused;
    FakeDialogControls() { DialogControlPlatformSlot::Install(this); }
    ~FakeDialogControls() { DialogControlPlatformSlot::Install(nullptr); }
    void FocusControl(TslWindow* dialog, int controlId) override { focused.emplace_back(dialog, controlId); }
};

class ValidatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetSystemSetting()->ResetToDefaults();
        m_dialog = m_boxes.MakeWindow();
    }
    void TearDown() override { GetSystemSetting()->ResetToDefaults(); }

    // The one warning shown, by its text.
    void ExpectOneWarning(unsigned int messageId)
    {
        ASSERT_EQ(m_boxes.GetShown().size(), 1u);
        EXPECT_EQ(m_boxes.GetShown()[0].text, GetTslString(messageId));
        EXPECT_EQ(m_boxes.GetShown()[0].caption, "Warning");
        EXPECT_EQ(m_boxes.GetShown()[0].owner, m_dialog);
    }

    CTempHome m_home;
    CFakeMessageBox m_boxes;
    FakeDialogControls m_controls;
    CFakePlanSource m_plan;
    TslWindow* m_dialog = nullptr;
};

// Every failing check shows exactly one warning with its own text and puts the
// focus on its control.
struct FailureCase {
    const char* name;
    std::function<int(TslWindow*)> run;
    unsigned int messageId;
};

class ValidatorFailureTest : public ValidatorTest, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(ValidatorFailureTest, ShowsOneWarningAndFocusesTheField)
{
    m_plan.labels = { "Kitchen" };
    EXPECT_EQ(GetParam().run(m_dialog), 0);
    ExpectOneWarning(GetParam().messageId);
    ASSERT_EQ(m_controls.focused.size(), 1u);
    EXPECT_EQ(m_controls.focused[0], std::make_pair(m_dialog, 7));
}

std::string g_text;
int g_width = 0;
int g_length = 0;

INSTANTIATE_TEST_SUITE_P(FieldValidators, ValidatorFailureTest,
    ::testing::Values(
        FailureCase { "EmptyText",
            [](TslWindow* d) { return ValidateTextField(g_text = "   ", 0, 7, d, 41452u, 1, 0); }, 41452u },
        FailureCase { "NotALength",
            [](TslWindow* d) { return ValidateTextField(g_text = "abc", 1, 7, d, 41452u, 1, 1); }, 41452u },
        FailureCase { "IntegerWithSign",
            [](TslWindow* d) { return ValidateIntegerField(g_text = "-5", 7, d, 41453u, 1, 0, 0); }, 41453u },
        FailureCase { "IntegerZero",
            [](TslWindow* d) { return ValidateIntegerField(g_text = "000", 7, d, 41453u, 1, 0, 0); },
            41453u },
        FailureCase { "EmptyIntegerStillFailsTheZeroTest",
            [](TslWindow* d) { return ValidateIntegerField(g_text = "", 7, d, 41453u, 1, 1, 0); }, 41453u },
        FailureCase { "IntegerEmpty",
            [](TslWindow* d) { return ValidateIntegerField(g_text = "", 7, d, 41453u, 1, 0, 1); }, 41452u },
        FailureCase { "RangeAbove",
            [](TslWindow* d) {
                const int value = 4000001;
                return ValidateRangeField(&value, 0, 4000000, 7, d, 41453u, 1);
            },
            41453u },
        FailureCase { "LengthUnreadable",
            [](TslWindow* d) {
                return ValidateLengthField(g_text = "ten", 7, d, 0, 4000000, 41452u, 41453u, 1);
            },
            41452u },
        FailureCase { "LengthOutOfRange",
            [](TslWindow* d) {
                return ValidateLengthField(g_text = "0'", 7, d, 0, 4000000, 41452u, 41453u, 1);
            },
            41453u },
        FailureCase { "DecimalTwoPoints",
            [](TslWindow* d) { return ValidateDecimalField(g_text = "1.2.3", 7, d, 41453u, 1, 0); }, 41453u },
        FailureCase { "FolderRelative",
            [](TslWindow* d) { return ValidateFolderPathField(g_text = "jobs/2024", 7, d, 41452u, 1, 0, 0); },
            41824u },
        FailureCase { "FolderWindowsDrive",
            [](TslWindow* d) { return ValidateFolderPathField(g_text = "C:", 7, d, 41452u, 1, 0, 0); },
            41824u },
        FailureCase { "FolderMissing",
            [](TslWindow* d) {
                return ValidateFolderPathField(g_text = "/no/such/folder/here", 7, d, 41453u, 1, 0, 0);
            },
            41453u },
        FailureCase { "EmptyFolderReportsEvenWhenSilent",
            [](TslWindow* d) { return ValidateFolderPathField(g_text = " ", 7, d, 41453u, 0, 0, 0); },
            41452u },
        FailureCase { "ShapeWidthNotALength",
            [](TslWindow* d) {
                std::string label = "Den";
                std::string width = "wide";
                std::string length = "10'";
                return ValidateShapeFields(
                    label, width, length, g_width, g_length, 5, 7, 9, nullptr, nullptr, d);
            },
            41452u },
        FailureCase { "ShapeLengthTooLong",
            [](TslWindow* d) {
                std::string label = "Den";
                std::string width = "10'";
                std::string length = "1313'";
                return ValidateShapeFields(
                    label, width, length, g_width, g_length, 5, 9, 7, nullptr, nullptr, d);
            },
            41453u },
        FailureCase { "ShapeLabelInUse",
            [](TslWindow* d) {
                std::string label = "Kitchen";
                std::string width = "10'";
                std::string length = "12'";
                return ValidateShapeFields(
                    label, width, length, g_width, g_length, 7, 5, 9, nullptr, nullptr, d);
            },
            41454u }),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(ValidatorTest, SilentChecksShowNothing)
{
    std::string text = "5a";
    EXPECT_EQ(ValidateIntegerField(text, 7, m_dialog, 41452u, 0, 0, 0), 0);
    int value = 0;
    EXPECT_EQ(ValidateRangeField(&value, 0, 4000000, 7, m_dialog, 41453u, 0), 0);
    EXPECT_EQ(ValidateRangeField(nullptr, 0, 4000000, 7, m_dialog, 41453u, 0), 0);
    EXPECT_TRUE(m_boxes.GetShown().empty());
    EXPECT_TRUE(m_controls.focused.empty());
}

TEST_F(ValidatorTest, AcceptedTextsAreTrimmed)
{
    std::string blanks = "   ";
    EXPECT_EQ(ValidateTextField(blanks, 0, 7, m_dialog, 41452u, 1, 1), 1);
    EXPECT_EQ(blanks, "");
    std::string digits = " 007 ";
    EXPECT_EQ(ValidateIntegerField(digits, 7, m_dialog, 41452u, 1, 0, 0), 1);
    EXPECT_EQ(digits, "007");
    std::string zero = "0";
    EXPECT_EQ(ValidateIntegerField(zero, 7, m_dialog, 41452u, 1, 0, 1), 1);
    // Far beyond any integer: still digits, still not zero.
    std::string huge(60, '9');
    EXPECT_EQ(ValidateIntegerField(huge, 7, m_dialog, 41452u, 1, 0, 0), 1);
    const int top = 4000000;
    EXPECT_EQ(ValidateRangeField(&top, 0, 4000000, 7, m_dialog, 41453u, 1), 1);
    std::string length = " 12'6\" ";
    EXPECT_EQ(ValidateLengthField(length, 7, m_dialog, 0, 4000000, 41452u, 41453u, 1), 1);
    EXPECT_EQ(length, "12'6\"");
    EXPECT_TRUE(m_boxes.GetShown().empty());
}

struct DecimalCase {
    const char* name;
    const char* text;
    int valid;
    const char* after;
};

class DecimalTest : public ValidatorTest, public ::testing::WithParamInterface<DecimalCase> { };

TEST_P(DecimalTest, DigitsAroundOneFullStop)
{
    std::string text = GetParam().text;
    EXPECT_EQ(ValidateDecimalField(text, 7, m_dialog, 41452u, 0, 0), GetParam().valid);
    EXPECT_EQ(text, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(FieldValidators, DecimalTest,
    ::testing::Values(DecimalCase { "Whole", "12", 1, "12" }, DecimalCase { "PointFirst", ".5", 1, ".5" },
        DecimalCase { "PointLast", "5.", 1, "5." }, DecimalCase { "Fraction", "3.25", 1, "3.25" },
        DecimalCase { "BlanksAroundThePoint", " 3 . 5 ", 1, "3.5" }, DecimalCase { "LonePoint", ".", 0, "." },
        DecimalCase { "TwoPoints", "1.2.3", 0, "1.2.3" }, DecimalCase { "Comma", "1,5", 0, "1,5" },
        DecimalCase { "Sign", "-1.5", 0, "-1.5" }),
    [](const ::testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

TEST_F(ValidatorTest, ExistingFoldersPassAndKeepTheirText)
{
    const std::string folder = m_home.Root().string() + "/";
    std::string text = folder;
    EXPECT_EQ(ValidateFolderPathField(text, 7, m_dialog, 41453u, 1, 0, 1), 1);
    EXPECT_EQ(text, folder);
    std::string root = "/";
    EXPECT_EQ(ValidateFolderPathField(root, 7, m_dialog, 41453u, 1, 0, 0), 1);
    std::string empty;
    EXPECT_EQ(ValidateFolderPathField(empty, 7, m_dialog, 41453u, 1, 1, 0), 1);
    EXPECT_TRUE(m_boxes.GetShown().empty());

    // A file is no folder.
    CTempHome::WriteFile(m_home.Root() / "notes.txt", "x");
    std::string file = (m_home.Root() / "notes.txt").string();
    EXPECT_EQ(ValidateFolderPathField(file, 7, m_dialog, 41453u, 1, 0, 0), 0);
    ExpectOneWarning(41453u);
}

TEST_F(ValidatorTest, BareNumbersInFeetGetAnApostrophe)
{
    const char* unchanged[] = { "12'", "12\"", "1.5", "3'6\"" };
    for (int unit : { 0, 2 }) {
        GetSystemSetting()->SetMeasurementUnit(unit);
        std::string text = " 12 ";
        EXPECT_EQ(NormalizeLengthText(text), "12'") << unit;
        for (const char* kept : unchanged) {
            std::string same = kept;
            EXPECT_EQ(NormalizeLengthText(same), kept);
        }
    }
    GetSystemSetting()->SetMeasurementUnit(1);
    std::string inches = "12";
    EXPECT_EQ(NormalizeLengthText(inches), "12");
}

TEST_F(ValidatorTest, LabelsInUseAreFoundExactly)
{
    m_plan.labels = { "Bedroom", "Kitchen" };
    EXPECT_EQ(CheckLabelInUse("Kitchen", 7, m_dialog, 0u, 1), 1);
    ExpectOneWarning(41454u);
    m_boxes.Clear();
    EXPECT_EQ(CheckLabelInUse("kitchen", 7, m_dialog, 0u, 1), 0);
    GetSystemSetting()->SetAllowDuplicateRoomLabel(1);
    EXPECT_EQ(CheckLabelInUse("Kitchen", 7, m_dialog, 0u, 1), 0);
    EXPECT_TRUE(m_boxes.GetShown().empty());
}

struct PickCase {
    const char* name;
    std::vector<std::string> inUse;
    const char* label;
    int expected;
};

class UnusedLabelTest : public ValidatorTest, public ::testing::WithParamInterface<PickCase> { };

TEST_P(UnusedLabelTest, StepsBackToAFreeEntry)
{
    const std::vector<std::string> combo = { "Bedroom", "Kitchen", "Living" };
    m_plan.labels = GetParam().inUse;
    int index = -5;
    FindUnusedLabelIndex(&combo, GetParam().label, index);
    EXPECT_EQ(index, GetParam().expected);
    EXPECT_TRUE(m_boxes.GetShown().empty());
}

INSTANTIATE_TEST_SUITE_P(FieldValidators, UnusedLabelTest,
    ::testing::Values(PickCase { "OwnEntryFree", {}, "Kitchen", 1 },
        PickCase { "StepsBack", { "Living", "Kitchen" }, "Living", 0 },
        PickCase { "WrapsToTheLast", { "Bedroom" }, "Bedroom", 2 },
        PickCase { "AllInUse", { "Bedroom", "Kitchen", "Living" }, "Kitchen", 0 },
        PickCase { "AbsentAndFree", {}, "Den", 0 }, PickCase { "AbsentAndInUse", { "Den" }, "Den", 2 }),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

TEST_F(ValidatorTest, ValidShapeFieldsGiveTheSizesAndListANewLabel)
{
    std::string label = " Den ";
    std::string width = "10'";
    std::string length = "12'";
    const std::vector<std::string> combo = { "Bedroom" };
    CObjectList* labels = CreateObjectList();
    int w = 0;
    int l = 0;
    EXPECT_EQ(ValidateShapeFields(label, width, length, w, l, 5, 6, 7, &combo, labels, m_dialog), 1);
    EXPECT_EQ(w, 30480);
    EXPECT_EQ(l, 36576);
    ASSERT_EQ(labels->GetCount(), 1);
    EXPECT_EQ(*static_cast<std::string*>(labels->GetAt(0)), "Den");
    EXPECT_TRUE(m_boxes.GetShown().empty());

    // A label the combo already offers is not listed again.
    label = "Bedroom";
    EXPECT_EQ(ValidateShapeFields(label, width, length, w, l, 5, 6, 7, &combo, labels, m_dialog), 1);
    EXPECT_EQ(labels->GetCount(), 1);
    delete static_cast<std::string*>(labels->GetAt(0));
    DestroyObjectList(labels);
}

} // namespace
