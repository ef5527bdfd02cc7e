#include "FloorPlan/SizeEntryEdit.h"
#include "FloorPlan/State/FreeDrawState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "FloorPlan/State/StateCursor.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {


class FreeDrawStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_system = GetSystemSetting()->GetMeasurementSystem();
        GetSystemSetting()->SetMeasurementSystem(2);
        GetFreeDrawState()->SetSizeEntry(&m_entry);
    }
    void TearDown() override
    {
        GetFreeDrawState()->SetSizeEntry(nullptr);
        GetSystemSetting()->SetMeasurementSystem(m_system);
    }
    static CObjectList* Shapes() { return GetModelManager()->GetCurrentLayer()->GetShapesPart(); }
    static std::vector<TslPoint> Outline(CShape* shape)
    {
        TslPoint points[64];
        int count = 0;
        shape->GetOutlinePoints(points, 64, &count);
        return { points, points + count };
    }
    void TypeSide(const TslPoint& towards)
    {
        m_plan.Hover(towards);
        QTest::keyClicks(&m_entry, QStringLiteral("10'"));
        QTest::keyClick(&m_entry, Qt::Key_Return);
    }

    CPlanSimulation m_plan;
    CSizeEntryEdit m_entry;
    int m_system = 0;
};

TEST_F(FreeDrawStateTest, FourTypedSidesCloseTheOutlineIntoOneRoom)
{
    m_plan.Command(kCmdInsertFreeDraw);
    ASSERT_EQ(CPlanSimulation::ActiveState(), GetFreeDrawState());
    m_plan.Click({ 8000, 8000 });
    TypeSide({ 60000, 8000 });
    EXPECT_EQ(GetFreeDrawState()->GetAnchor(), (TslPoint { 8000 + 30480, 8000 }));
    TypeSide({ 38480, 60000 });
    TypeSide({ 1000, 38480 });
    TypeSide({ 8000, 1000 });

    ASSERT_EQ(Shapes()->GetCount(), 1);
    auto* room = static_cast<CRoomShape*>(Shapes()->GetAt(0));
    const std::vector<TslPoint> outline = Outline(room);
    ASSERT_EQ(outline.size(), 4u);
    for (const TslPoint& corner : outline) {
        EXPECT_TRUE(corner.x == 8000 || corner.x == 38480) << corner.x;
        EXPECT_TRUE(corner.y == 8000 || corner.y == 38480) << corner.y;
    }
    EXPECT_EQ(room->GetName().rfind("Rm", 0), 0u);
    EXPECT_EQ(CPlanSimulation::UndoGroup(0).size(), 1u);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
}

TEST_F(FreeDrawStateTest, UndoInsideTheToolTakesBackTheLastSide)
{
    m_plan.Command(kCmdInsertFreeDraw);
    m_plan.Click({ 8000, 8000 });
    m_plan.Click({ 48000, 8000 });
    ASSERT_EQ(GetFreeDrawState()->GetSideCount(), 2);
    m_plan.Command(kCmdUndo);
    EXPECT_EQ(GetFreeDrawState()->GetSideCount(), 1);
    EXPECT_EQ(GetFreeDrawState()->GetAnchor(), (TslPoint { 8000, 8000 }));
    EXPECT_EQ(GetFreeDrawState()->CanRedoInState(), 1);
    m_plan.Key(Qt::Key_Escape);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
    EXPECT_EQ(Shapes()->GetCount(), 0);
    EXPECT_EQ(CPlanSimulation::UndoCount(), 0);
}


int DisplayedLength(int length)
{
    std::string text;
    CSystemSetting* settings = GetSystemSetting();
    GetUnitService()->FormatLength(text, length, settings->GetMeasurementSystem(), settings->GetMeasurementUnit());
    int parsed = 0;
    GetUnitService()->ParseLength(text, parsed);
    return parsed;
}

TEST_F(FreeDrawStateTest, ACtrlDragDrawsARectangleRoomWithDisplayedSideLengths)
{
    m_plan.Command(kCmdInsertFreeDraw);
    const TslPoint from { 8000, 8000 };
    const TslPoint to { 8000 + 30008, 8000 + 40008 };
    m_plan.Press(from, Qt::ControlModifier);
    EXPECT_EQ(GetFreeDrawState()->IsRectangleMode(), 1);
    m_plan.Hover({ 20000, 20000 }, Qt::LeftButton, Qt::ControlModifier);
    m_plan.Hover(to, Qt::LeftButton, Qt::ControlModifier);
    m_plan.Release(to, Qt::ControlModifier);

    ASSERT_EQ(Shapes()->GetCount(), 1);
    const TslRect box = static_cast<CShape*>(Shapes()->GetAt(0))->GetBoundingRect();
    EXPECT_EQ(box.left, 8000);
    EXPECT_EQ(box.top, 8000);
    EXPECT_EQ(box.right - box.left, DisplayedLength(30008));
    EXPECT_EQ(box.bottom - box.top, DisplayedLength(40008));
    EXPECT_EQ(Outline(static_cast<CShape*>(Shapes()->GetAt(0))).size(), 4u);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
}

TEST_F(FreeDrawStateTest, HoldingRBendsTheLastSideAndUndoStraightensItAgain)
{
    m_plan.Command(kCmdInsertFreeDraw);
    m_plan.Click({ 8000, 8000 });
    m_plan.Click({ 48000, 8000 });
    m_plan.Click({ 48000, 48000 });
    ASSERT_EQ(GetFreeDrawState()->GetSideCount(), 3);
    // The corners lie where the displayed lengths put them.
    const TslPoint corner = GetFreeDrawState()->GetAnchor();

    QTest::keyPress(&m_entry, Qt::Key_R);
    m_plan.Hover({ 30000, 30000 });
    EXPECT_EQ(GetFreeDrawState()->GetArcPreviewCount(), 2) << "sharper than a right angle: two arcs";
    m_plan.Hover({ 8000, 56000 });
    ASSERT_EQ(GetFreeDrawState()->GetArcPreviewCount(), 1);
    m_plan.Click({ 8000, 56000 });
    QTest::keyRelease(&m_entry, Qt::Key_R);

    ASSERT_EQ(GetFreeDrawState()->GetSideCount(), 3);
    EXPECT_EQ(GetFreeDrawState()->GetAnchor(), (TslPoint { 8000, 56000 }));
    m_plan.Hover({ 8000, 30000 });
    EXPECT_EQ(GetFreeDrawState()->GetArcPreviewCount(), 0) << "the previews go with the key";

    m_plan.Command(kCmdUndo);
    EXPECT_EQ(GetFreeDrawState()->GetSideCount(), 3) << "the straight side is back";
    EXPECT_EQ(GetFreeDrawState()->GetAnchor(), corner);
    m_plan.Command(kCmdRedo);
    EXPECT_EQ(GetFreeDrawState()->GetAnchor(), (TslPoint { 8000, 56000 }));

    // The arc, from the end of the first side round through the corner,
    // becomes the room's outline side.
    m_plan.Click({ 8000, 8000 });
    ASSERT_EQ(Shapes()->GetCount(), 1);
    auto* room = static_cast<CRoomShape*>(Shapes()->GetAt(0));
    CPolygonShape* outline = room->GetFloor()->GetFloorRegion();
    int arcs = 0;
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        arcs += std::fabs(outline->GetSideAt(i)->GetArcHeight()) > 10000.0 ? 1 : 0;
    }
    EXPECT_EQ(arcs, 1);
    EXPECT_GT(room->GetBoundingRect().right, corner.x + 5000) << "the arc bulges out past the corner";
}

TEST_F(FreeDrawStateTest, TheReadoutGivesTheLengthAndNinetyDegreesAlongX)
{
    m_plan.Command(kCmdInsertFreeDraw);
    m_plan.Click({ 8000, 8000 });
    m_plan.Hover({ 38480, 8000 });
    const std::string readout = GetFreeDrawState()->GetReadout();
    EXPECT_EQ(readout.rfind("Length:", 0), 0u) << readout;
    EXPECT_NE(readout.find("(Degree: 90)"), std::string::npos) << readout;
    m_plan.Hover({ 8000, 38480 });
    EXPECT_NE(GetFreeDrawState()->GetReadout().find("(Degree: 180)"), std::string::npos);
}

// A typed corner with the mouse at rest: the readout and the next typed
// length start from the new corner at once, towards the resting pointer.
TEST_F(FreeDrawStateTest, TheReadoutFollowsATypedCornerBeforeTheMouseMoves)
{
    m_plan.Command(kCmdInsertFreeDraw);
    m_plan.Click({ 8000, 8000 });
    TypeSide({ 60000, 8000 });
    const TslPoint corner { 8000 + 30480, 8000 };
    ASSERT_EQ(GetFreeDrawState()->GetAnchor(), corner);
    EXPECT_EQ(GetFreeDrawState()->GetCursorPoint(), (TslPoint { 60000, 8000 }));
    EXPECT_NE(GetFreeDrawState()->GetReadout().find("(Degree: 90)"), std::string::npos);

    QTest::keyClicks(&m_entry, QStringLiteral("5'"));
    QTest::keyClick(&m_entry, Qt::Key_Return);
    EXPECT_EQ(GetFreeDrawState()->GetAnchor(), (TslPoint { corner.x + 15240, 8000 }));
}

TEST_F(FreeDrawStateTest, AGreenGuideLinesThePointerUpWithTheFirstCorner)
{
    m_plan.Command(kCmdInsertFreeDraw);
    m_plan.Click({ 1600, 1600 });
    m_plan.Click({ 6400, 1600 });
    m_plan.Click({ 6400, 6400 });
    const TslPoint corner = GetFreeDrawState()->GetAnchor();
    // 80 cm right of the first corner: the guide runs up to it.
    m_plan.Hover({ 2400, corner.y });
    const QImage image = m_plan.View().viewport()->grab().toImage();
    const QPoint from = m_plan.Pixel({ 2400, corner.y });
    const QPoint to = m_plan.Pixel({ 1600, 1600 });
    int green = 0;
    for (int y = to.y() + 10; y < from.y() - 10; ++y) {
        for (int x = to.x(); x <= from.x(); ++x) {
            green += image.pixelColor(x, y) == QColor(0, 128, 0) ? 1 : 0;
        }
    }
    const int rows = from.y() - to.y() - 20;
    EXPECT_GT(green, rows / 4) << "a dotted line along the whole way";
    EXPECT_LT(green, rows * 3 / 4) << "dotted, not solid";
}

TEST_F(FreeDrawStateTest, TheToolHandsItsSizeEntryToTheFrameWhileItRuns)
{
    std::vector<CSizeEntryEdit*> handed;
    SetSizeEntryHost([&handed](CSizeEntryEdit* entry) { handed.push_back(entry); });
    m_plan.Command(kCmdInsertFreeDraw);
    m_plan.Key(Qt::Key_Escape);
    SetSizeEntryHost(nullptr);
    EXPECT_EQ(handed, (std::vector<CSizeEntryEdit*> { &m_entry, nullptr }));
    EXPECT_FALSE(m_entry.isVisible());
}

// The pencil while drawing, the arc pointer while R bends a side, and the
// user's own pointer back when the tool ends.
TEST_F(FreeDrawStateTest, ThePointerShowsThePencilAndTheArcAndComesBack)
{
    auto shows = [](TslStateCursor shape) {
        return CStateCursor::GetViewCursor().pixmap().cacheKey() == CStateCursor::Make(shape).pixmap().cacheKey();
    };
    const Qt::CursorShape before = CStateCursor::GetViewCursor().shape();
    m_plan.Command(kCmdInsertFreeDraw);
    m_plan.Hover({ 8000, 8000 });
    EXPECT_TRUE(shows(TslStateCursor::FreeDraw));
    m_plan.Click({ 8000, 8000 });
    m_plan.Click({ 48000, 8000 });
    m_plan.Click({ 48000, 48000 });
    QTest::keyPress(&m_entry, Qt::Key_R);
    m_plan.Hover({ 8000, 56000 });
    EXPECT_TRUE(shows(TslStateCursor::ArcWall));
    QTest::keyRelease(&m_entry, Qt::Key_R);
    m_plan.Hover({ 8000, 30000 });
    EXPECT_TRUE(shows(TslStateCursor::FreeDraw));
    QTest::keyClick(&m_entry, Qt::Key_Escape);
    EXPECT_FALSE(shows(TslStateCursor::FreeDraw));
    EXPECT_EQ(CStateCursor::GetViewCursor().shape(), before);
}

} // namespace
