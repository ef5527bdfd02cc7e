#include "FloorPlan/Dialogs/CircleRoomSettingsDlg.h"
#include "FloorPlan/Dialogs/ClosetSettingsDlg.h"
#include "FloorPlan/Dialogs/CommentSettingsDlg.h"
#include "FloorPlan/Dialogs/DoorSettingsDlg.h"
#include "FloorPlan/Dialogs/HallwaySettingsDlg.h"
#include "FloorPlan/Dialogs/LandingSettingsDlg.h"
#include "FloorPlan/Dialogs/RoomSettingsDlg.h"
#include "FloorPlan/Dialogs/StairwaySettingsDlg.h"
#include "FloorPlan/Dialogs/WindowSettingsDlg.h"
#include "FloorPlan/Dialogs/DialogTestSupport.h"
#include "core/FontDesc.h"
#include "core/ObjectList.h"
#include "core/UnitService.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

constexpr unsigned int kInvalidField = 41452u;
constexpr unsigned int kOutOfRange = 41453u;
constexpr unsigned int kLabelInUse = 41454u;
constexpr unsigned int kThinDepth = 41456u;
constexpr unsigned int kWindowField = 41475u;
constexpr unsigned int kSteps = 41832u;
constexpr unsigned int kRun = 41846u;

std::string Formatted(int length)
{
    std::string text;
    GetUnitService()->FormatLength(text, length, 0, 0, 0, 0);
    return text;
}

// Metric tenths of a millimetre typed exactly: 4,000,001 is "400000.1MM".
QString Tenths(int tenths)
{
    return QString::number(tenths / 10) + "." + QString::number(tenths % 10) + "MM";
}

struct RoomKind {
    const char* name;
    std::function<std::unique_ptr<CTwoLengthSettingsDlg>()> make;
    const char* title;
    int width;
    int length;
};

const RoomKind kRoomKinds[] = {
    { "Room", [] { return std::make_unique<CRoomSettingsDlg>(); }, "Room Settings", 36576, 35560 },
    { "Hallway", [] { return std::make_unique<CHallwaySettingsDlg>(); }, "Hallway Settings", 8128, 20320 },
    { "Closet", [] { return std::make_unique<CClosetSettingsDlg>(); }, "Closet Settings", 30480, 10160 },
    { "Landing", [] { return std::make_unique<CLandingSettingsDlg>(); }, "Landing Settings", 10160, 15240 },
};

class RoomKindDialogTest : public DialogTest, public ::testing::WithParamInterface<RoomKind> {};

TEST_P(RoomKindDialogTest, OpensWithTheKindsDefaultsAndAcceptsThem)
{
    auto dialog = GetParam().make();
    std::string width;
    std::string length;
    m_runner.Then([&](QDialog& d) {
        width = Field<QLineEdit>(d, "widthEdit")->text().toStdString();
        length = Field<QLineEdit>(d, "lengthEdit")->text().toStdString();
        ClickOk(d);
    });
    ASSERT_EQ(RunDialog(*dialog), QDialog::Accepted);
    EXPECT_EQ(dialog->windowTitle().toStdString(), GetParam().title);
    EXPECT_EQ(width, Formatted(GetParam().width));
    EXPECT_EQ(length, Formatted(GetParam().length));
    EXPECT_EQ(dialog->GetWidth(), GetParam().width);
    EXPECT_EQ(dialog->GetLength(), GetParam().length);
    EXPECT_TRUE(m_boxes.GetShown().empty());
}

TEST_P(RoomKindDialogTest, RefusesZeroAndMoreThanFourHundredMetres)
{
    for (const int width : { 0, 4000001 }) {
        auto dialog = GetParam().make();
        m_runner.Then([&](QDialog& d) {
            SetText(d, "widthEdit", Tenths(width));
            ClickOk(d);
        });
        EXPECT_EQ(RunDialog(*dialog), QDialog::Rejected) << width;
        EXPECT_EQ(LastMessage(), Text(kOutOfRange)) << width;
    }
    auto dialog = GetParam().make();
    m_runner.Then([&](QDialog& d) {
        SetText(d, "widthEdit", Tenths(4000000));
        ClickOk(d);
    });
    EXPECT_EQ(RunDialog(*dialog), QDialog::Accepted);
    EXPECT_EQ(dialog->GetWidth(), 4000000);
}

// Three letters of a listed label and one Return: the dialog closes with
// the three letters, never with the listed label they begin.
TEST_P(RoomKindDialogTest, TheTypedLabelIsKeptAsTyped)
{
    auto dialog = GetParam().make();
    QString typed;
    m_runner.Then([&](QDialog& d) {
        auto* combo = Field<QComboBox>(d, "labelCombo");
        ASSERT_GT(combo->count(), 0);
        typed = combo->itemText(0).left(3);
        combo->lineEdit()->clear();
        // Completion follows the keyboard focus.
        d.activateWindow();
        combo->lineEdit()->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClicks(combo->lineEdit(), typed);
        EXPECT_EQ(combo->currentText(), typed);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    });
    ASSERT_EQ(RunDialog(*dialog), QDialog::Accepted);
    EXPECT_EQ(dialog->GetLabel(), typed.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoomKindDialogTest, ::testing::ValuesIn(kRoomKinds),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, RoomRefusesAnEmptyLabelBeforeTheRangeAndALabelInUse)
{
    CRoomSettingsDlg room;
    m_runner.Then([](QDialog& d) {
        SetText(d, "widthEdit", "0MM");
        SetLabel(d, "  ");
        ClickOk(d);
        EXPECT_EQ(d.result(), QDialog::Rejected);
    });
    RunDialog(room);
    EXPECT_EQ(LastMessage(), Text(kInvalidField));

    m_plan.labels = { "Kitchen" };
    CRoomSettingsDlg again;
    m_runner.Then([](QDialog& d) {
        SetLabel(d, "Kitchen");
        ClickOk(d);
    });
    EXPECT_EQ(RunDialog(again), QDialog::Rejected);
    EXPECT_EQ(LastMessage(), Text(kLabelInUse));
}

TEST_F(DialogTest, ANewLabelJoinsOnlyItsOwnKindsList)
{
    const int rooms = GetSystemSetting()->GetRoomLabelList()->GetCount();
    const int closets = GetSystemSetting()->GetClosetLabelList()->GetCount();
    CClosetSettingsDlg closet;
    m_runner.Then([](QDialog& d) {
        SetLabel(d, "Linen");
        ClickOk(d);
    });
    ASSERT_EQ(RunDialog(closet), QDialog::Accepted);
    EXPECT_EQ(GetSystemSetting()->GetClosetLabelList()->GetCount(), closets + 1);
    EXPECT_EQ(GetSystemSetting()->GetRoomLabelList()->GetCount(), rooms);

    CClosetSettingsDlg next;
    EXPECT_NE(Field<QComboBox>(next, "labelCombo")->findText("Linen"), -1);
}

TEST_F(DialogTest, CircleRoomRefusesARadiusBeyondTwoHundredMetres)
{
    CCircleRoomSettingsDlg circle;
    m_runner.Then([](QDialog& d) {
        SetText(d, "radiusEdit", Tenths(2000001));
        ClickOk(d);
    });
    EXPECT_EQ(RunDialog(circle), QDialog::Rejected);
    EXPECT_EQ(LastMessage(), Text(41799u));
}

struct StairCase {
    const char* name;
    const char* steps;
    unsigned int message; // 0: accepted
};

const StairCase kStairCases[] = {
    { "Zero", "0", kSteps },
    { "Negative", "-3", kSteps },
    { "Fraction", "2.5", kSteps },
    { "Empty", "", kInvalidField },
    // 900 x (11" + 6 1/2") is 4,000,500: each value is fine, the run is not.
    { "RunTooLong", "900", kRun },
    { "RunJustFits", "899", 0 },
    // Far beyond an int: refused by the run check, not wrapped into a
    // small count that would pass.
    { "LongRunOfDigits", "42949672970000000001", kRun },
};

// Inch fractions shown, so that the riser reads back as the 6 1/2" it is.
class StairwayStepsTest : public DialogTest, public ::testing::WithParamInterface<StairCase> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        GetSystemSetting()->SetMeasurementFraction(1);
    }
};

TEST_P(StairwayStepsTest, ChecksTheStepsAndTheWholeRun)
{
    CStairwaySettingsDlg stairway;
    m_runner.Then([](QDialog& d) {
        SetText(d, "stepsEdit", QString::fromLatin1(GetParam().steps));
        ClickOk(d);
    });
    const int result = RunDialog(stairway);
    if (GetParam().message == 0) {
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(stairway.GetSteps(), 899);
        EXPECT_EQ(stairway.GetTread(), 2794);
        EXPECT_EQ(stairway.GetRiser(), 1651);
    } else {
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(LastMessage(), Text(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, StairwayStepsTest, ::testing::ValuesIn(kStairCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, StairwayWithoutPrefillOpensEmptyAndRefusesTheWidthFirst)
{
    GetSystemSetting()->SetPrefillOpeningSizes(0);
    CStairwaySettingsDlg stairway;
    m_runner.Then([](QDialog& d) {
        EXPECT_TRUE(Field<QLineEdit>(d, "stepsEdit")->text().isEmpty());
        ClickOk(d);
    });
    EXPECT_EQ(RunDialog(stairway), QDialog::Rejected);
    EXPECT_EQ(LastMessage(), Text(kInvalidField));
}

TEST_F(DialogTest, WindowChecksSizesAndTheWallThickness)
{
    struct Case {
        const char* field;
        QString text;
        unsigned int message;
    };
    const int wall = GetSystemSetting()->GetDefWallThick();
    const Case cases[] = {
        { "widthEdit", Tenths(0), kOutOfRange },
        { "widthEdit", Tenths(4000001), kOutOfRange },
        { "widthEdit", "", kWindowField },
        { "depthEdit", Tenths(wall - 1), kThinDepth },
    };
    for (const Case& c : cases) {
        CWindowSettingsDlg window;
        m_runner.Then([&](QDialog& d) {
            SetText(d, c.field, c.text);
            ClickOk(d);
        });
        EXPECT_EQ(RunDialog(window), QDialog::Rejected) << c.field << " " << c.text.toStdString();
        EXPECT_EQ(LastMessage(), Text(c.message)) << c.field << " " << c.text.toStdString();
    }
    CWindowSettingsDlg window;
    m_runner.Then([&](QDialog& d) {
        SetText(d, "widthEdit", Tenths(4000000));
        SetText(d, "depthEdit", Tenths(wall));
        ClickOk(d);
    });
    ASSERT_EQ(RunDialog(window), QDialog::Accepted);
    EXPECT_EQ(window.GetWidth(), 4000000);
    EXPECT_EQ(window.GetDepth(), wall);
}

TEST_F(DialogTest, WindowStyleSetsTheDistanceFromTheFloor)
{
    CWindowSettingsDlg window;
    window.SetNewWindow(0);
    window.SetStyle(1);
    window.SetDistanceFromFloor(0);
    m_runner.Then([](QDialog& d) {
        auto* style = Field<QComboBox>(d, "styleList");
        EXPECT_TRUE(Field<QLineEdit>(d, "distanceEdit")->isReadOnly());
        style->setCurrentIndex(0);
        EXPECT_FALSE(Field<QLineEdit>(d, "distanceEdit")->isReadOnly());
        EXPECT_EQ(Field<QLineEdit>(d, "distanceEdit")->text().toStdString(), Formatted(10700));
        ClickOk(d);
    });
    ASSERT_EQ(RunDialog(window), QDialog::Accepted);
    EXPECT_EQ(window.GetStyle(), 0);
    EXPECT_GT(window.GetDistanceFromFloor(), 0);

    CWindowSettingsDlg french;
    m_runner.Then([](QDialog& d) {
        SetText(d, "distanceEdit", "2'");
        Field<QComboBox>(d, "styleList")->setCurrentIndex(1);
        ClickOk(d);
    });
    ASSERT_EQ(RunDialog(french), QDialog::Accepted);
    EXPECT_EQ(french.GetStyle(), 1);
    EXPECT_EQ(french.GetDistanceFromFloor(), 0);
}

TEST_F(DialogTest, DoorStyleGatesTheLeafSwitchAndAnEmptyWidthIsAnInvalidField)
{
    CDoorSettingsDlg door;
    m_runner.Then([](QDialog& d) {
        auto* style = Field<QComboBox>(d, "styleList");
        auto* leaf = Field<QCheckBox>(d, "switchLeafCheck");
        EXPECT_TRUE(leaf->isEnabled());
        style->setCurrentIndex(1);
        EXPECT_FALSE(leaf->isEnabled());
        style->setCurrentIndex(2);
        EXPECT_FALSE(leaf->isEnabled());
        style->setCurrentIndex(0);
        EXPECT_TRUE(leaf->isEnabled());
        SetText(d, "widthEdit", "");
        ClickOk(d);
    });
    EXPECT_EQ(RunDialog(door), QDialog::Rejected);
    EXPECT_EQ(LastMessage(), Text(kInvalidField));
}

TEST_F(DialogTest, CommentOpensInTheLabelFontAndTakesThePickedSize)
{
    CFontDesc* labelFont = GetSystemSetting()->GetLabelFont();
    CCommentSettingsDlg comment;
    comment.SetText("Seam here");
    m_runner.Then([&](QDialog& d) {
        EXPECT_EQ(Field<QComboBox>(d, "sizeCombo")->currentText(), "9");
        EXPECT_TRUE(Field<QCheckBox>(d, "arrowCheck")->isChecked());
        Field<QComboBox>(d, "sizeCombo")->setCurrentText("72");
        QTextCursor cursor(Field<QTextEdit>(d, "textEdit")->document());
        cursor.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(cursor.charFormat().fontPointSize(), 72.0);
        ClickOk(d);
    });
    ASSERT_EQ(RunDialog(comment), QDialog::Accepted);
    EXPECT_EQ(comment.GetPointSize(), 72);
    EXPECT_EQ(comment.GetText(), "Seam here");
    EXPECT_EQ(comment.GetShowArrow(), 1);
    EXPECT_EQ(comment.GetColor(), labelFont->GetColor());
}

} // namespace
