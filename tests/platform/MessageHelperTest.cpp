#include "platform/MessageHelper.h"

#include "platform/MessageBox.h"
#include "support/FakeMessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

constexpr unsigned int kFieldsInvalid = 41452u;
const char* const kFieldsInvalidText = "Please make sure every field is valid before you submit!";

struct StyleCase {
    const char* name;
    std::function<int(CMessageHelper&)> call;
    const char* text;
    const char* caption;
    unsigned int shownType;
};

void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageHelperStyles : public ::testing::TestWithParam<StyleCase> { };

TEST_P(MessageHelperStyles, ShowsTextCaptionAndIcon)
{
    const StyleCase& c = GetParam();
    CFakeMessageBox fake;
    c.call(*GetMessageHelper());
    ASSERT_EQ(fake.GetShown().size(), 1u);
    EXPECT_EQ(fake.Last().text, c.text);
    EXPECT_EQ(fake.Last().caption, c.caption);
    EXPECT_EQ(fake.Last().type, c.shownType);
}

INSTANTIATE_TEST_SUITE_P(MessageHelper, MessageHelperStyles,
    ::testing::Values(StyleCase { "WarningAddsExclamation",
                          [](CMessageHelper& h) { return h.Warning(kFieldsInvalid, MB_OK); },
                          kFieldsInvalidText, "Warning", MB_ICONEXCLAMATION },
        StyleCase { "NotifyAddsExclamation",
            [](CMessageHelper& h) { return h.Notify(kFieldsInvalid, MB_OKCANCEL); }, kFieldsInvalidText,
            "Notify", MB_OKCANCEL | MB_ICONEXCLAMATION },
        StyleCase { "NotifyTextShowsTheTextAsGiven",
            [](CMessageHelper& h) { return h.NotifyText("Saved <b>5</b> rooms", MB_OK); },
            "Saved <b>5</b> rooms", "Notify", MB_ICONEXCLAMATION },
        StyleCase { "ErrorAddsStop", [](CMessageHelper& h) { return h.Error(kFieldsInvalid, MB_YESNO); },
            kFieldsInvalidText, "Error", MB_YESNO | MB_ICONHAND },
        // The caller's own icon bits are combined, not replaced.
        StyleCase { "ErrorCombinesCallerIcon",
            [](CMessageHelper& h) { return h.Error(kFieldsInvalid, MB_ICONQUESTION); }, kFieldsInvalidText,
            "Error", MB_ICONQUESTION | MB_ICONHAND },
        StyleCase { "ShowKeepsTypeUnchanged",
            [](CMessageHelper& h) { return h.Show(kFieldsInvalid, 41472u, MB_YESNOCANCEL | MB_DEFBUTTON2); },
            kFieldsInvalidText, "Error", MB_YESNOCANCEL | MB_DEFBUTTON2 },
        StyleCase { "ShowWithUnknownCaptionIdHasEmptyCaption",
            [](CMessageHelper& h) { return h.Show(kFieldsInvalid, 1u, MB_OK); }, kFieldsInvalidText, "",
            MB_OK },
        StyleCase { "ShowTextWithUnknownMessageId",
            [](CMessageHelper& h) { return h.ShowText("Plain", 41521u, MB_ICONASTERISK); }, "Plain",
            "Warning", MB_ICONASTERISK },
        StyleCase { "UnknownMessageIdShowsEmptyText", [](CMessageHelper& h) { return h.Warning(2u); }, "",
            "Warning", MB_ICONEXCLAMATION },
        // A server's or a file's text within a message: shown as valid
        // UTF-8, without control characters.
        StyleCase { "ShowTextOfOutsideBytes",
            [](CMessageHelper& h) { return h.ShowText("M\xFCller\x1B[2J\r\nnext", 41521u, MB_OK); },
            "M\xEF\xBF\xBDller[2J\nnext", "Warning", MB_OK }),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

TEST(MessageHelper, ReturnsThePressedButton)
{
    CFakeMessageBox fake;
    EXPECT_EQ(GetMessageHelper()->Warning(kFieldsInvalid, MB_OK), IDOK);
    fake.QueueAnswer(IDNO);
    fake.QueueAnswer(IDYES);
    EXPECT_EQ(GetMessageHelper()->Error(kFieldsInvalid, MB_YESNO), IDNO);
    EXPECT_EQ(GetMessageHelper()->Error(kFieldsInvalid, MB_YESNO), IDYES);
    // With nothing queued the fake confirms the default button.
    EXPECT_EQ(GetMessageHelper()->Error(kFieldsInvalid, MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(fake.GetShown().size(), 4u);
}

TEST(MessageHelper, AnswersZeroWithoutAPlatform)
{
    ASSERT_EQ(GetMessageBoxPlatform(), nullptr);
    EXPECT_EQ(GetMessageHelper()->Warning(kFieldsInvalid), 0);
    EXPECT_FALSE(IsValidWindow(nullptr));
}

TEST(MessageHelper, OwnerIsTheGivenLiveWindowThenFocusThenMain)
{
    CFakeMessageBox fake;
    TslWindow* dialog = fake.MakeWindow();
    TslWindow* focus = fake.MakeWindow();
    TslWindow* main = fake.MakeWindow();
    fake.SetFocusWindow(focus);
    fake.SetMainWindow(main);

    GetMessageHelper()->Warning(kFieldsInvalid, MB_OK, dialog);
    EXPECT_EQ(fake.Last().owner, dialog);
    EXPECT_TRUE(IsValidWindow(dialog));

    fake.DestroyWindow(dialog);
    EXPECT_FALSE(IsValidWindow(dialog));
    GetMessageHelper()->Warning(kFieldsInvalid, MB_OK, dialog);
    EXPECT_EQ(fake.Last().owner, focus);

    GetMessageHelper()->Notify(kFieldsInvalid);
    EXPECT_EQ(fake.Last().owner, focus);

    fake.DestroyWindow(focus);
    GetMessageHelper()->Error(kFieldsInvalid, MB_OK, dialog);
    EXPECT_EQ(fake.Last().owner, main);

    fake.DestroyWindow(main);
    GetMessageHelper()->Show(kFieldsInvalid, 41521u);
    EXPECT_EQ(fake.Last().owner, nullptr);
}

TEST(MessageHelper, FakePutsBackThePreviousPlatform)
{
    CFakeMessageBox outer;
    {
        CFakeMessageBox inner;
        GetMessageHelper()->Warning(kFieldsInvalid);
        EXPECT_EQ(inner.GetShown().size(), 1u);
    }
    EXPECT_EQ(GetMessageBoxPlatform(), &outer);
    GetMessageHelper()->Warning(kFieldsInvalid);
    EXPECT_EQ(outer.GetShown().size(), 1u);
}

struct ButtonCase {
    const char* name;
    unsigned int type;
    std::vector<int> buttons;
    int defaultButton;
};

void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageBoxStyleWord : public ::testing::TestWithParam<ButtonCase> { };

TEST_P(MessageBoxStyleWord, ButtonsAndDefault)
{
    EXPECT_EQ(MessageBoxButtons(GetParam().type), GetParam().buttons);
    EXPECT_EQ(MessageBoxDefaultButton(GetParam().type), GetParam().defaultButton);
}

INSTANTIATE_TEST_SUITE_P(MessageBox, MessageBoxStyleWord,
    ::testing::Values(ButtonCase { "Ok", MB_OK | MB_ICONHAND, { IDOK }, IDOK },
        ButtonCase { "OkCancelSecond", MB_OKCANCEL | MB_DEFBUTTON2, { IDOK, IDCANCEL }, IDCANCEL },
        ButtonCase { "AbortRetryIgnoreThird", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3,
            { IDABORT, IDRETRY, IDIGNORE }, IDIGNORE },
        ButtonCase { "YesNoCancel", MB_YESNOCANCEL, { IDYES, IDNO, IDCANCEL }, IDYES },
        ButtonCase { "YesNoThirdFallsBackToFirst", MB_YESNO | MB_DEFBUTTON3, { IDYES, IDNO }, IDYES },
        ButtonCase { "RetryCancel", MB_RETRYCANCEL | MB_ICONQUESTION, { IDRETRY, IDCANCEL }, IDRETRY },
        ButtonCase { "UnknownCodeShowsOk", 0x9u, { IDOK }, IDOK }),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

} // namespace
