#include "app/ProgStatusBar.h"
#include "app/ProgressReporter.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the pane shows after one call: hidden, or the position.
std::string Shown(const CProgStatusBar& bar)
{
    const QProgressBar* control = bar.ProgressControl();
    return control->isVisibleTo(&bar) ? std::to_string(control->value()) : "hidden";
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class ProgressReporter : public ::testing::Test {
protected:
    ProgressReporter()
    {
        m_bar.resize(500, 24);
        m_bar.show();
        m_reporter.AttachStatusBar(&m_bar);
    }
    ~ProgressReporter() override
    {
        m_reporter.End();
        // The shared reporter goes back to the bar it had.
        GetProgressReporter()->AttachStatusBar(nullptr);
    }

    CProgStatusBar m_bar;
    CProgressReporter m_reporter;
};

TEST_F(ProgressReporter, StepsWrapAtTheTopOfTheRange)
{
    m_reporter.SetRange(0, 3);
    m_reporter.SetStep(1);
    m_reporter.Begin();
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        m_reporter.StepIt();
        shown.push_back(Shown(m_bar));
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "1", "2", "hidden", "1" }));
}

TEST_F(ProgressReporter, ReportsFromAWorkerThreadChangeNothing)
{
    m_reporter.SetRange(0, 100);
    m_reporter.Begin();
    m_reporter.SetPos(10);
    std::thread worker([this] {
        m_reporter.SetRange(0, 7);
        m_reporter.SetPos(50);
        m_reporter.SetText("Preparing for loading project");
        m_reporter.StepIt();
        m_reporter.End();
    });
    worker.join();
    EXPECT_EQ(Shown(m_bar), "10");
    EXPECT_EQ(m_bar.ProgressControl()->maximum(), 100);
    EXPECT_TRUE(m_reporter.IsActive());
}

TEST_F(ProgressReporter, PositionBelowOneHidesAndRestoresThePrompt)
{
    m_reporter.Begin();
    m_reporter.SetText("Loading materials");
    EXPECT_EQ(m_bar.MessageText(), QStringLiteral("Loading materials"));
    m_reporter.SetPos(40);
    EXPECT_EQ(Shown(m_bar), "40");
    m_reporter.SetPos(-3);
    EXPECT_EQ(Shown(m_bar), "hidden");
    EXPECT_EQ(m_bar.MessageText(), QStringLiteral("For Help, press F1"));
}

TEST_F(ProgressReporter, TheTopPositionEndsInAnEmptyVisibleBarWithoutHoldingTheCaller)
{
    m_reporter.Begin();
    m_reporter.SetRange(0, 10);
    m_reporter.SetPos(10);
    EXPECT_EQ(Shown(m_bar), "10");
    // Only the event loop empties it.
    QTest::qWait(5);
    EXPECT_EQ(Shown(m_bar), "10");
    QTRY_COMPARE_WITH_TIMEOUT(m_bar.ProgressControl()->value(), 0, 2000);
    EXPECT_EQ(Shown(m_bar), "0");
    // A position that comes first keeps its bar.
    m_reporter.SetPos(10);
    m_reporter.SetPos(4);
    QTest::qWait(40);
    EXPECT_EQ(Shown(m_bar), "4");
}

TEST_F(ProgressReporter, TextOnlyShowsWhileARunIsActiveAndNotEmpty)
{
    m_reporter.SetText("Estimating...");
    EXPECT_EQ(m_bar.MessageText(), QStringLiteral("For Help, press F1"));
    m_reporter.Enable(true);
    m_reporter.SetText("");
    EXPECT_EQ(m_bar.MessageText(), QStringLiteral("For Help, press F1"));
    m_reporter.SetText("Estimating...");
    EXPECT_EQ(m_bar.MessageText(), QStringLiteral("Estimating..."));
    m_reporter.Enable(false);
    EXPECT_FALSE(m_reporter.IsActive());
    EXPECT_EQ(Shown(m_bar), "hidden");
    EXPECT_EQ(m_bar.MessageText(), QStringLiteral("For Help, press F1"));
}

TEST_F(ProgressReporter, RangeWorksBeforeTheRunAndResetsThePosition)
{
    m_reporter.Begin();
    m_reporter.SetPos(50);
    m_reporter.End();
    m_reporter.SetRange(0, 500);
    EXPECT_EQ(m_bar.ProgressControl()->maximum(), 500);
    EXPECT_EQ(m_bar.ProgressControl()->value(), 0);
}

TEST_F(ProgressReporter, TheBusyCursorLastsOneRun)
{
    m_reporter.Begin();
    m_reporter.SetPos(1);
    m_reporter.StepIt();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    m_reporter.End();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ProgressReporter, TheControlFillsTheRightFifthOfTheMessagePane)
{
    m_bar.PositionProgressCtrl(kPaneXPosition, 120);
    QCoreApplication::processEvents();
    const QWidget* pane = m_bar.ProgressControl()->parentWidget();
    const QRect control = m_bar.ProgressControl()->geometry();
    EXPECT_EQ(control.right(), pane->rect().right());
    EXPECT_EQ(control.left(), pane->rect().right() - pane->rect().right() / 5);
    EXPECT_EQ(control.height(), pane->height());
}

// A reader's run: one position per tag over a 100,000-character file.
class ProgressThrottling : public ::testing::Test {
protected:
    ProgressThrottling()
        : m_reporter([this] { return m_now; })
    {
        m_bar.resize(500, 24);
        m_bar.show();
        m_reporter.AttachStatusBar(&m_bar);
        QCoreApplication::processEvents();
    }
    ~ProgressThrottling() override
    {
        m_reporter.End();
        GetProgressReporter()->AttachStatusBar(nullptr);
    }

    std::chrono::milliseconds m_now { 1000 };
    CProgStatusBar m_bar;
    CProgressReporter m_reporter;
};

TEST_F(ProgressThrottling, TheBarTakesOnlyChangedPercentagesAndPaintsAtMostThirtyTimesASecond)
{
    m_reporter.SetRange(0, 100000);
    m_reporter.Begin();
    m_reporter.SetText("Preparing for loading project");
    PaintCounter counter(m_bar.ProgressControl());
    int values = 0;
    QObject::connect(m_bar.ProgressControl(), &QProgressBar::valueChanged, [&values] { ++values; });
    // Two seconds of reading: 30 tags to the millisecond.
    for (int offset = 1; offset < 60000; ++offset) {
        if (offset % 30 == 0)
            m_now += std::chrono::milliseconds(1);
        m_reporter.SetPos(offset);
    }
    EXPECT_EQ(values, 60);
    // The bar's first appearance, then one paint per 33 ms.
    EXPECT_GE(counter.paints, 50);
    EXPECT_LE(counter.paints, 62);
    EXPECT_EQ(m_bar.ProgressControl()->value(), 59000);

    // The clock standing still (a fast reader): the bar takes the new
    // percentages but nothing paints until the run's time allows it.
    m_now += std::chrono::milliseconds(40);
    m_reporter.SetPos(60000);
    const int paintsBefore = counter.paints;
    for (int offset = 60001; offset < 100000; ++offset)
        m_reporter.SetPos(offset);
    EXPECT_EQ(counter.paints, paintsBefore);
    EXPECT_EQ(m_bar.ProgressControl()->value(), 99000);
    EXPECT_EQ(m_bar.MessageText(), QStringLiteral("Preparing for loading project"));
    m_now += std::chrono::milliseconds(40);
    m_reporter.SetPos(100000);
    EXPECT_GT(counter.paints, paintsBefore);
    EXPECT_EQ(Shown(m_bar), "100000");
    m_reporter.End();
    EXPECT_EQ(Shown(m_bar), "hidden");
}

TEST_F(ProgressThrottling, AppearingAndDisappearingPaintAtOnceAndStepsKeepTheirCount)
{
    m_reporter.SetRange(0, 1000);
    m_reporter.SetStep(1);
    m_reporter.Begin();
    PaintCounter counter(m_bar.ProgressControl());
    m_reporter.StepIt();
    EXPECT_EQ(Shown(m_bar), "1");
    EXPECT_GE(counter.paints, 1);
    // Steps within one percent leave the bar as it was, but they count.
    for (int i = 0; i < 8; ++i)
        m_reporter.StepIt();
    EXPECT_EQ(Shown(m_bar), "1");
    m_reporter.StepIt();
    EXPECT_EQ(Shown(m_bar), "10");
    m_reporter.SetPos(0);
    EXPECT_EQ(Shown(m_bar), "hidden");
    m_reporter.StepIt();
    EXPECT_EQ(Shown(m_bar), "1");
}

TEST_F(ProgressThrottling, ShowingAPositionPostsThePaintInsteadOfPaintingInside)
{
    m_bar.ShowProgress(10);
    QCoreApplication::processEvents();
    PaintCounter counter(m_bar.ProgressControl());
    m_bar.ShowProgress(60);
    EXPECT_EQ(counter.paints, 0);
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    m_bar.ShowProgress(0);
}

TEST(ProgressReporterAlone, CallsAfterTheBarWentDoNothing)
{
    CProgressReporter reporter;
    auto bar = std::make_unique<CProgStatusBar>();
    reporter.AttachStatusBar(bar.get());
    reporter.Begin();
    bar.reset();
    GetProgressReporter()->AttachStatusBar(nullptr);
    reporter.SetRange(0, 5);
    reporter.SetPos(3);
    reporter.StepIt();
    reporter.SetText("Saving project");
    reporter.End();
    // The run stays open as it was: there was no control left to end it on.
    EXPECT_TRUE(reporter.IsActive());
    reporter.AttachStatusBar(nullptr);
    reporter.End();
    EXPECT_FALSE(reporter.IsActive());
}

} // namespace
