#include "FloorPlan/SizeEntryEdit.h"
#include "FloorPlan/State/RecordingState.h"
#include "core/SystemSetting.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct CompletionCase {
    const char* name;
    const char* typed;
    int accepted;
    const char* completed;
};

const CompletionCase kCompletions[] = {
    { "FeetOnly", "12", 1, "12'0\"" },
    { "InchesOnly", "6\"", 1, "0'6\"" },
    { "FeetAndInches", "12'6", 1, "12'6\"" },
    { "FeetAndInchesWithMark", "12'6\"", 1, "12'6\"" },
    { "FeetMarkOnly", "12'", 1, "12'0\"" },
    { "CommaForFeet", "12,", 1, "12'0\"" },
    { "FullStopLast", "12.", 1, "12.'00\"" },
    { "Letter", "1a", 0, "1a" },
    { "Empty", "", 0, "" },
};

class CompleteFeetInch : public ::testing::TestWithParam<CompletionCase> { };

TEST_P(CompleteFeetInch, Imperial)
{
    const CompletionCase& c = GetParam();
    GetSystemSetting()->SetMeasurementSystem(2);
    std::string text = c.typed;
    EXPECT_EQ(CompleteFeetInchText(text), c.accepted);
    EXPECT_EQ(text, c.completed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompleteFeetInch, ::testing::ValuesIn(kCompletions),
    [](const ::testing::TestParamInfo<CompletionCase>& info) { return info.param.name; });

TEST(CompleteFeetInchText, MetricTextIsAcceptedUnchanged)
{
    GetSystemSetting()->SetMeasurementSystem(1);
    std::string text = "1a";
    EXPECT_EQ(CompleteFeetInchText(text), 1);
    EXPECT_EQ(text, "1a");
    GetSystemSetting()->SetMeasurementSystem(2);
}

class SizeEntryEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetSystemSetting()->SetMeasurementSystem(2);
        m_edit.SetFreeDrawStates(&m_floor, &m_hole);
    }

    CRecordingState m_floor;
    CRecordingState m_hole;
    CSizeEntryEdit m_edit;
};

TEST_F(SizeEntryEditTest, TypingRHasNoEffect)
{
    QTest::keyClicks(&m_edit, QStringLiteral("1r2'"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("12'"));
}

TEST_F(SizeEntryEditTest, EnterPlacesTheCornerAtTheTypedLengthTowardsTheMouse)
{
    CActiveStateScope active(&m_floor);
    m_edit.SetSegment(1000, 2000, 1000, 9000); // the mouse points down
    QTest::keyClicks(&m_edit, QStringLiteral("10'"));
    QTest::keyClick(&m_edit, Qt::Key_Return);
    ASSERT_EQ(m_floor.events.size(), 1u);
    EXPECT_STREQ(m_floor.events[0].kind, "down");
    EXPECT_EQ(m_floor.events[0].a, 0u);
    EXPECT_EQ(m_floor.events[0].x, 1000);
    EXPECT_EQ(m_floor.events[0].y, 2000 + 10 * 3048);
    EXPECT_EQ(m_floor.events[0].typed, 1);
    EXPECT_EQ(TypedEntryFlag(), 0);
    EXPECT_TRUE(m_edit.text().isEmpty());
}

struct TypedDirection {
    const char* name;
    int mouseX, mouseY;
    int cornerX, cornerY;
};

class TypedLengthDirection : public SizeEntryEditTest, public ::testing::WithParamInterface<TypedDirection> { };

// A typed length lands exactly, whichever way the side runs.
TEST_P(TypedLengthDirection, TenFeetEndExactlyTenFeetAway)
{
    const TypedDirection& direction = GetParam();
    CActiveStateScope active(&m_floor);
    m_edit.SetSegment(0, 0, direction.mouseX, direction.mouseY);
    QTest::keyClicks(&m_edit, QStringLiteral("10'"));
    QTest::keyClick(&m_edit, Qt::Key_Return);
    ASSERT_EQ(m_floor.events.size(), 1u);
    EXPECT_EQ(m_floor.events[0].x, direction.cornerX);
    EXPECT_EQ(m_floor.events[0].y, direction.cornerY);
}

constexpr TypedDirection kTypedDirections[] = {
    { "PlusX", 9000, 0, 30480, 0 },
    { "MinusX", -9000, 0, -30480, 0 },
    { "PlusY", 0, 9000, 0, 30480 },
    { "MinusY", 0, -9000, 0, -30480 },
    { "MinusDiagonal", -9000, -9000, -21553, -21553 },
};
INSTANTIATE_TEST_SUITE_P(Directions, TypedLengthDirection, ::testing::ValuesIn(kTypedDirections),
    [](const ::testing::TestParamInfo<TypedDirection>& info) { return std::string(info.param.name); });

TEST_F(SizeEntryEditTest, NoDirectionOrNoLengthPlacesNothing)
{
    CActiveStateScope active(&m_floor);
    m_edit.SetSegment(0, 0, 500, -500); // within 50 mm on both axes
    EXPECT_FALSE(m_edit.HasDirection());
    QTest::keyClicks(&m_edit, QStringLiteral("10'"));
    QTest::keyClick(&m_edit, Qt::Key_Return);
    EXPECT_TRUE(m_edit.text().isEmpty());
    m_edit.SetSegment(0, 0, 501, 0);
    EXPECT_TRUE(m_edit.HasDirection());
    m_edit.setText(QStringLiteral("0'"));
    EXPECT_EQ(m_edit.ApplyTypedLength(), 0);
    EXPECT_TRUE(m_edit.text().isEmpty()) << "a length of 0 clears the box";
    m_edit.setText(QStringLiteral("abc"));
    EXPECT_EQ(m_edit.ApplyTypedLength(), 0);
    EXPECT_TRUE(m_floor.events.empty());
}

TEST_F(SizeEntryEditTest, EscapeReachesBothFreeDrawingToolsSpaceClosesTheOutline)
{
    CActiveStateScope active(&m_hole);
    QTest::keyClick(&m_edit, Qt::Key_Escape);
    ASSERT_EQ(m_floor.events.size(), 1u);
    ASSERT_EQ(m_hole.events.size(), 1u);
    EXPECT_EQ(m_floor.events[0].a, 27u);
    QTest::keyClick(&m_edit, Qt::Key_Space);
    ASSERT_EQ(m_hole.events.size(), 2u);
    EXPECT_STREQ(m_hole.events[1].kind, "double");
    EXPECT_EQ(m_floor.events.size(), 1u) << "only the active tool closes its outline";
}

TEST(SizeEntryEditPane, SitsInTheStatusBarBehindItsLabel)
{
    QMainWindow frame;
    frame.statusBar();
    frame.show();
    auto* edit = new CSizeEntryEdit(frame.statusBar());
    edit->Reposition();
    ASSERT_NE(edit->GetLabel(), nullptr);
    EXPECT_EQ(edit->GetLabel()->text(), QStringLiteral("Enter Size:"));
    const QFontMetrics metrics(edit->font());
    EXPECT_EQ(edit->width() + edit->GetLabel()->width(),
        metrics.horizontalAdvance(QStringLiteral("Enter Size: 400'12-63/64\"")));
    EXPECT_TRUE(edit->isVisible());
    CSizeEntryEdit hidden;
    hidden.Reposition(); // no status bar: nothing happens
    EXPECT_EQ(hidden.GetLabel(), nullptr);
}

} // namespace
