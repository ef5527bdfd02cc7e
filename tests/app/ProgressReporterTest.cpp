#include "app/ProgStatusBar.h"
#include "app/ProgressReporter.h"

#include <QApplication>
#include <QProgressBar>

#include <gtest/gtest.h>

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

TEST_F(ProgressReporter, TheTopPositionEndsInAnEmptyVisibleBar)
{
    m_reporter.Begin();
    m_reporter.SetRange(0, 10);
    m_reporter.SetPos(10);
    EXPECT_EQ(Shown(m_bar), "0");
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
