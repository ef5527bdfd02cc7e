#include "FloorPlan/TslBaseView.h"
#include "widgets/HintLabel.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/PlanTestSupport.h"
#include "FloorPlan/State/RecordingState.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "core/TslException.h"
#include "projectfile/AppUtil.h"
#include "projectfile/ModelPlanSource.h"
#include "support/ActivityLogCount.h"
#include "support/FakeProgress.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QDialog>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>

namespace {

const QRgb kGrid = qRgb(222, 222, 222);
const QRgb kArrow = qRgb(33, 66, 99);
constexpr int kFoot = 3048;

class TslBaseViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallModelPlanSource();
        GetModelManager()->ClearModel();
        GetModelManager()->AddLayer("Main Floor", 1, 1);
        GetModelManager()->SetCurrentLayer(0);
        GetViewFlags()->SetEstimateState(0);
        GetSystemSetting()->SetDisplayGrid(1);
        GetSystemSetting()->SetGridScale(9144);
        GetViewTransform()->SetZoom(1.0);
        GetViewTransform()->SetOrigin(0, 0);
        m_view.resize(400, 300);
        m_view.show();
        m_view.UpdateScrollSizes();
    }
    void TearDown() override
    {
        GetModelManager()->ClearModel();
        GetViewFlags()->SetEstimateState(0);
        GetSystemSetting()->SetGridScale(9144);
    }

    QImage Picture() { return m_view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    int Width() { return m_view.viewport()->width(); }
    int Height() { return m_view.viewport()->height(); }

    static CRoomShape* AddRoom(int x, int y, int width, int height)
    {
        return AddRectangleRoom(x, y, width, height);
    }

    CTslBaseView m_view;
};

TEST_F(TslBaseViewTest, GridLinesCrossTheWholeBoxWhenItBeginsBetweenLines)
{
    // The window's top-left lies 3000 and 4000 units past a grid line.
    GetViewTransform()->SetOrigin(2 * 9144 + 3000, 9144 + 4000);
    m_view.UpdateScrollSizes();
    const QImage picture = Picture();
    const TslPoint line = GetViewTransform()->WorldToDevice(3 * 9144, 2 * 9144);
    ASSERT_GT(line.x, 0);
    ASSERT_GT(line.y, 0);
    EXPECT_EQ(picture.pixel(0, line.y), kGrid);
    EXPECT_EQ(picture.pixel(Width() / 2, line.y), kGrid);
    EXPECT_EQ(picture.pixel(line.x, 0), kGrid);
    EXPECT_EQ(picture.pixel(line.x, Height() / 2), kGrid);
    EXPECT_TRUE(IsWhite(picture, line.x / 2, line.y / 2)) << "between the lines";
    EXPECT_EQ(m_view.GetGridSpacing(), 9144);
}

struct NoGridCase {
    const char* name;
    int estimate;
    int display;
    int spacing;
};

const NoGridCase kNoGrid[] = {
    { "WhileTheEstimateIsValid", 1, 1, 9144 },
    { "WithTheGridSettingOff", 0, 0, 9144 },
    { "WithASpacingOfZero", 0, 1, 0 },
    { "WithANegativeSpacing", 0, 1, -9144 },
};

class NoGrid : public TslBaseViewTest, public ::testing::WithParamInterface<NoGridCase> { };

TEST_P(NoGrid, NothingButTheNorthArrow)
{
    const NoGridCase& c = GetParam();
    GetViewFlags()->SetEstimateState(c.estimate);
    GetSystemSetting()->SetDisplayGrid(c.display);
    GetSystemSetting()->SetGridScale(c.spacing);
    const QImage picture = Picture();
    for (int y = 0; y < Height() - 80; y += 3) {
        for (int x = 0; x < Width(); x += 3) {
            ASSERT_TRUE(IsWhite(picture, x, y)) << x << ", " << y;
        }
    }
    if (c.display == 0) {
        EXPECT_EQ(m_view.GetGridSpacing(), 10000) << "the spacing keeps its last value";
    }
    EXPECT_EQ(picture.pixel(Width() - 30, Height() - 30), kArrow);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoGrid, ::testing::ValuesIn(kNoGrid),
    [](const ::testing::TestParamInfo<NoGridCase>& info) { return info.param.name; });

TEST_F(TslBaseViewTest, NorthArrowKeepsItsCornerAtEveryZoom)
{
    GetSystemSetting()->SetDisplayGrid(0);
    for (float zoom : { 1.0f, 3.0f }) {
        m_view.SetZoom(zoom);
        const QImage picture = Picture();
        const int w = Width();
        const int h = Height();
        EXPECT_EQ(picture.pixel(w - 30, h - 30), kArrow) << "shaft at zoom " << zoom;
        EXPECT_EQ(picture.pixel(w - 35, h - 48), kArrow) << "tip at zoom " << zoom;
        EXPECT_EQ(picture.pixel(w - 46, h - 66), kArrow) << "letter N at zoom " << zoom;
        EXPECT_TRUE(IsWhite(picture, w - 35, h - 30)) << "inside the arrow at zoom " << zoom;
    }
}

TEST_F(TslBaseViewTest, ZoomStepsFromTheCommands)
{
    QSignalSpy zoomed(&m_view, &CTslBaseView::ZoomChanged);
    m_view.SetZoom(0.37f);
    EXPECT_TRUE(m_view.RunCommand(kCmdZoomIn));
    EXPECT_DOUBLE_EQ(m_view.GetZoom(), 0.5);
    m_view.SetZoom(0.37f);
    EXPECT_TRUE(m_view.RunCommand(kCmdZoomOut));
    EXPECT_DOUBLE_EQ(m_view.GetZoom(), 0.1);
    EXPECT_FALSE(m_view.IsCommandEnabled(kCmdZoomOut));
    ASSERT_EQ(zoomed.count(), 2);
    EXPECT_EQ(zoomed.at(1).at(0).toInt(), 10);
    EXPECT_FALSE(m_view.IsCommandEnabled(kCmdZoomToFit)) << "an empty plan";
}

TEST_F(TslBaseViewTest, ZoomToFitMovesAPlanLeftOfTheOriginIntoView)
{
    CRoomShape* room = AddRoom(-10 * kFoot, -5 * kFoot, 20 * kFoot, 10 * kFoot);
    ASSERT_TRUE(m_view.IsCommandEnabled(kCmdZoomToFit));
    EXPECT_TRUE(m_view.RunCommand(kCmdZoomToFit));
    const TslRect bounds = room->GetBoundingRect();
    EXPECT_GE(bounds.left, 0);
    EXPECT_GE(bounds.top, 0);
    EXPECT_EQ(GetViewTransform()->GetOrigin(), (TslPoint { 0, 0 }));
    // The plan's width fills the window, and its outline is drawn.
    TslRect extent;
    ASSERT_EQ(GetAppUtil()->GetPlanExtent(extent), 1);
    EXPECT_NEAR(GetViewTransform()->WorldToDevice(extent.right, extent.bottom).x, Width(), 2);
    EXPECT_LE(GetViewTransform()->WorldToDevice(extent.right, extent.bottom).y, Height());
    const QImage picture = Picture();
    bool outline = false;
    for (int y = 0; y < Height() / 2; ++y) {
        outline = outline || picture.pixel(Width() / 2, y) == qRgb(0, 0, 0);
    }
    EXPECT_TRUE(outline);
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(TslBaseViewTest, AnEditOfThePlanRepaintsTheView)
{
    QCoreApplication::processEvents();
    PaintCounter counter;
    m_view.viewport()->installEventFilter(&counter);
    AddRoom(0, 0, 10 * kFoot, 10 * kFoot);
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    m_view.viewport()->removeEventFilter(&counter);
}

TEST_F(TslBaseViewTest, PaintsLetThroughForTheProgressBarLeaveThePlanForLater)
{
    struct CCountingTool : CRecordingState {
        void Draw(CMemDC*) override { ++draws; }
        int draws = 0;
    } tool;
    CActiveStateScope active(&tool);
    QCoreApplication::processEvents();
    CFakeProgress progress;
    progress.pumping = true;
    const int before = tool.draws;
    m_view.viewport()->repaint();
    EXPECT_EQ(tool.draws, before);
    progress.pumping = false;
    m_view.viewport()->repaint();
    EXPECT_EQ(tool.draws, before + 1) << "outside the pump the view paints as ever";
    progress.pumping = true;
    m_view.viewport()->repaint();
    progress.pumping = false;
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(tool.draws, before + 2) << "the skipped paint comes once the event loop runs";
}

TEST_F(TslBaseViewTest, DrawingAtADeviceOffsetPutsTheScrollPositionBack)
{
    AddRoom(0, 0, 10 * kFoot, 10 * kFoot);
    GetViewTransform()->SetOrigin(2000, 4000); // device (10, 20)
    QImage page = WhiteImage(200, 200);
    TslPoint remembered;
    {
        CMemDC dc(&page);
        remembered = m_view.DrawModelAt(&dc, { -40, -60 });
    }
    EXPECT_EQ(remembered, (TslPoint { 10, 20 }));
    EXPECT_EQ(GetViewTransform()->GetOrigin(), (TslPoint { 2000, 4000 }));
    // The room's top-left corner at world (0, 0) lands 40 and 60 pixels
    // further right and down than on the screen.
    EXPECT_EQ(page.pixel(30, 45), qRgb(0, 0, 0));
}

TEST_F(TslBaseViewTest, APlanNarrowerThanTheWindowHasNoScrollBar)
{
    GetViewTransform()->SetOrigin(5000, 5000);
    m_view.SetZoom(0.00001f);
    EXPECT_EQ(m_view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(GetViewTransform()->GetOrigin(), (TslPoint { 0, 0 }));
    m_view.SetZoom(1.0f);
    EXPECT_GT(m_view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(m_view.horizontalScrollBar()->pageStep(), Width());
}

TEST_F(TslBaseViewTest, MouseAndKeysReachTheActiveToolInWorldUnits)
{
    CRecordingState tool;
    CActiveStateScope active(&tool);
    GetViewTransform()->SetOrigin(1000, 2000);
    QSignalSpy position(&m_view, &CTslBaseView::CursorPositionChanged);
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::mouseMove(m_view.viewport(), QPoint(30, 40));
    QTest::keyClick(&m_view, Qt::Key_Escape);
    ASSERT_EQ(tool.events.size(), 3u);
    EXPECT_STREQ(tool.events[0].kind, "down");
    EXPECT_EQ(tool.events[0].a, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(tool.events[0].x, 1000 + 2000);
    EXPECT_EQ(tool.events[0].y, 2000 + 4000);
    EXPECT_STREQ(tool.events[1].kind, "up");
    EXPECT_STREQ(tool.events[2].kind, "key");
    EXPECT_EQ(tool.events[2].a, 27u);
    ASSERT_FALSE(position.isEmpty());
    EXPECT_TRUE(position.last().at(0).toString().startsWith(QStringLiteral("X: ")));
    EXPECT_TRUE(position.last().at(1).toString().startsWith(QStringLiteral("Y: ")));
}

QWheelEvent Wheel(int delta, Qt::KeyboardModifiers modifiers)
{
    return QWheelEvent(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
        Qt::NoScrollPhase, false);
}

TEST_F(TslBaseViewTest, WheelScrollsAndWithControlAsksTheFrameToZoom)
{
    QSignalSpy zoom(&m_view, &CTslBaseView::WheelZoomRequested);
    QScrollBar* vertical = m_view.verticalScrollBar();
    QScrollBar* horizontal = m_view.horizontalScrollBar();
    vertical->setValue(100);
    QWheelEvent down = Wheel(-240, Qt::NoModifier);
    QApplication::sendEvent(m_view.viewport(), &down);
    EXPECT_EQ(vertical->value(), 180);
    QWheelEvent up = Wheel(360, Qt::NoModifier);
    QApplication::sendEvent(m_view.viewport(), &up);
    QApplication::sendEvent(m_view.viewport(), &up);
    EXPECT_EQ(vertical->value(), 0) << "never above the top";
    QWheelEvent sideways = Wheel(-120, Qt::ShiftModifier);
    QApplication::sendEvent(m_view.viewport(), &sideways);
    EXPECT_EQ(horizontal->value(), 40);
    QWheelEvent both = Wheel(-120, Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::sendEvent(m_view.viewport(), &both);
    EXPECT_EQ(vertical->value(), 40) << "Control and Shift together scroll vertically";
    QWheelEvent zoomIn = Wheel(240, Qt::ControlModifier);
    QApplication::sendEvent(m_view.viewport(), &zoomIn);
    ASSERT_EQ(zoom.count(), 1);
    EXPECT_EQ(zoom.at(0).at(0).toInt(), 2);
    EXPECT_EQ(GetViewTransform()->GetDeviceOrigin(), (TslPoint { 40, 40 })) << "the plan follows the bars";
}

TEST_F(TslBaseViewTest, AFailingPainterKeepsWhatWasDrawnAndIsLoggedOnce)
{
    CRecordingState tool;
    tool.failOnDraw = true;
    CActiveStateScope active(&tool);
    const int before = CountLogEntries("EXCEPTION");
    const QImage picture = Picture();
    EXPECT_EQ(CountLogEntries("EXCEPTION"), before + 1);
    EXPECT_EQ(GetTslException()->GetLineText(), "276");
    EXPECT_EQ(GetTslException()->GetSourceFileName(), "TslBaseView");
    EXPECT_EQ(picture.pixel(0, GetViewTransform()->WorldToDevice(0, 9144).y), kGrid);
    EXPECT_EQ(picture.pixel(Width() - 30, Height() - 30), kArrow);
}

TEST_F(TslBaseViewTest, PointerRestingAtTheRightEdgeKeepsScrollingRight)
{
    m_view.activateWindow();
    m_view.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_view));
    QScrollBar* horizontal = m_view.horizontalScrollBar();
    const int end = horizontal->maximum();
    horizontal->setValue(end);
    QTest::mouseMove(m_view.viewport(), QPoint(Width() - 5, Height() / 2));
    QTest::qWait(600);
    QCoreApplication::processEvents();
    EXPECT_GT(horizontal->value(), end) << "past the end of the plan";
    EXPECT_GT(m_view.GetExtent().cx, kDrawingExtent) << "the plan's extent grows";
    const int vertical = m_view.verticalScrollBar()->value();
    QTest::mouseMove(m_view.viewport(), QPoint(Width() / 2, Height() / 2));
    const int stopped = horizontal->value();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(horizontal->value(), stopped) << "no scrolling away from the edge";
    EXPECT_EQ(m_view.verticalScrollBar()->value(), vertical);
}

TEST_F(TslBaseViewTest, TheLeftEdgeNeverScrolls)
{
    m_view.activateWindow();
    m_view.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_view));
    m_view.horizontalScrollBar()->setValue(100);
    QTest::mouseMove(m_view.viewport(), QPoint(3, Height() / 2));
    QTest::qWait(600);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_view.horizontalScrollBar()->value(), 100);
}

} // namespace

namespace {

TEST_F(TslBaseViewTest, RestingOverARoomShowsItsNameAndArea)
{
    CRoomShape* room = AddRoom(0, 0, 10 * kFoot, 12 * kFoot);
    room->SetName("Den");
    const TslPoint at = m_view.GetTransform()->WorldToDevice(5 * kFoot, 6 * kFoot);
    const QPoint inside(at.x, at.y);
    const QString text = m_view.HoverHintText(inside);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Den\r\nArea: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("120.00 SF"))) << text.toStdString();
    const TslPoint far = m_view.GetTransform()->WorldToDevice(20 * kFoot, 20 * kFoot);
    const QPoint outside(far.x, far.y);
    EXPECT_TRUE(m_view.HoverHintText(outside).isEmpty());
}

// On a screen of two device pixels a pixel the plan is drawn at the
// screen's pixels, not drawn at one and doubled: text and slanted edges
// then have 2 x 2 blocks of mixed pixels.
TEST_F(TslBaseViewTest, AtTwiceThePixelsThePlanIsDrawnAtTheScreensPixels)
{
    CRoomShape* room = AddRoom(kFoot, kFoot, 10 * kFoot, 8 * kFoot);
    room->SetName("Den");
    const QImage plain = Picture();
    QImage sharp(m_view.viewport()->size() * 2, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2.0);
    sharp.fill(Qt::white);
    m_view.viewport()->render(&sharp);
    int mixed = 0;
    for (int y = 0; y + 1 < sharp.height(); y += 2) {
        for (int x = 0; x + 1 < sharp.width(); x += 2) {
            const QRgb corner = sharp.pixel(x, y);
            if (sharp.pixel(x + 1, y) != corner || sharp.pixel(x, y + 1) != corner || sharp.pixel(x + 1, y + 1) != corner)
                ++mixed;
        }
    }
    EXPECT_GT(mixed, 20);
    // The same places are drawn: a wall's pixel at 1x is a wall's at 2x.
    const TslPoint corner = m_view.GetTransform()->WorldToDevice(kFoot, kFoot);
    EXPECT_EQ(sharp.pixel(corner.x * 2, corner.y * 2), plain.pixel(corner.x, corner.y));
}

// The hint names the one room under the pointer, of a plan of several and
// also where one room lies inside another (the last drawn is the one seen).
TEST_F(TslBaseViewTest, TheHintNamesOnlyTheRoomUnderThePointer)
{
    AddRoom(0, 0, 10 * kFoot, 12 * kFoot)->SetName("Den");
    AddRoom(10 * kFoot, 0, 10 * kFoot, 12 * kFoot)->SetName("Kitchen");
    AddRoom(0, 12 * kFoot, 20 * kFoot, 8 * kFoot)->SetName("Hall");
    AddRoom(2 * kFoot, 2 * kFoot, 4 * kFoot, 4 * kFoot)->SetName("Closet");
    const auto hint = [this](int x, int y) {
        const TslPoint at = m_view.GetTransform()->WorldToDevice(x, y);
        return m_view.HoverHintText(QPoint(at.x, at.y)).split(QStringLiteral("\r\n"));
    };
    const QStringList kitchen = hint(15 * kFoot, 6 * kFoot);
    ASSERT_EQ(kitchen.size(), 2) << kitchen.join('|').toStdString();
    EXPECT_EQ(kitchen[0], QStringLiteral("Kitchen"));
    const QStringList closet = hint(4 * kFoot, 4 * kFoot);
    ASSERT_EQ(closet.size(), 2) << closet.join('|').toStdString();
    EXPECT_EQ(closet[0], QStringLiteral("Closet"));
}

// The hint goes when the pointer leaves the plan or another window (a
// dialog, the file chooser) takes over, and stays gone until the next rest.
TEST_F(TslBaseViewTest, TheHintGoesWhenThePointerLeavesOrAWindowComesOver)
{
    AddRoom(0, 0, 10 * kFoot, 12 * kFoot)->SetName("Den");
    m_view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_view));
    const TslPoint at = m_view.GetTransform()->WorldToDevice(5 * kFoot, 6 * kFoot);
    const auto rest = [&](int dx) {
        QTest::mouseMove(m_view.viewport(), QPoint(at.x + dx, at.y));
        CHintLabel* hint = m_view.HoverHint();
        for (int i = 0; i < 100 && (hint == nullptr || !hint->isVisible()); ++i) {
            QTest::qWait(10);
            hint = m_view.HoverHint();
        }
        return hint;
    };
    CHintLabel* hint = rest(0);
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_view.viewport(), &leave);
    EXPECT_FALSE(hint->isVisible());

    ASSERT_TRUE(rest(3)->isVisible());
    QDialog dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_FALSE(hint->isVisible());
}

} // namespace
