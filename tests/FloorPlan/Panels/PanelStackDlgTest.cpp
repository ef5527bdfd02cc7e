#include "FloorPlan/Panels/CaptionPanel.h"
#include "FloorPlan/Panels/PanelStackDlg.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A stack of captioned panels, each with an empty content window, shown at
// the given size.
class PanelStackTest : public ::testing::Test {
protected:
    void Make(int panels, int width, int height)
    {
        m_stack.resize(width, height);
        m_stack.show();
        for (int i = 0; i < panels; ++i) {
            CCaptionPanel* panel = m_stack.AddPanel();
            auto* content = new QWidget(panel);
            m_contents.push_back(content);
            ASSERT_TRUE(m_stack.SetPanelContent(QStringLiteral("Group %1").arg(i), content, 30));
        }
    }
    // Top and bottom (exclusive) of every panel, top first.
    std::vector<std::pair<int, int>> Spans() const
    {
        std::vector<std::pair<int, int>> spans;
        for (int i = 0; i < m_stack.GetPanelCount(); ++i) {
            const QRect box = m_stack.GetPanelAt(i)->geometry();
            spans.emplace_back(box.top(), box.top() + box.height());
        }
        return spans;
    }
    using Spans_t = std::vector<std::pair<int, int>>;

    CPanelStackDlg m_stack;
    std::vector<QWidget*> m_contents;
};

TEST_F(PanelStackTest, TheOpenPanelTakesWhatTheClosedCaptionsLeave)
{
    Make(3, 200, 300);
    ASSERT_TRUE(m_stack.SetPanelContent(QStringLiteral("Middle"), m_contents[1], 30));
    EXPECT_EQ(Spans(), (Spans_t { { 0, 30 }, { 30, 270 }, { 270, 300 } }));
    EXPECT_FALSE(m_contents[0]->isVisible()) << "a panel no higher than its caption hides its content";
    EXPECT_TRUE(m_contents[1]->isVisible());
    m_stack.resize(200, 400);
    EXPECT_EQ(Spans(), (Spans_t { { 0, 30 }, { 30, 370 }, { 370, 400 } }));
}

TEST_F(PanelStackTest, OpeningAPanelBelowAnimatesInStepsOfFiftyPixels)
{
    Make(3, 200, 300);
    ASSERT_TRUE(m_stack.SetPanelContent(QStringLiteral("Top"), m_contents[0], 30));
    ASSERT_EQ(Spans(), (Spans_t { { 0, 240 }, { 240, 270 }, { 270, 300 } }));
    ASSERT_TRUE(m_stack.OpenPanel(m_contents[2]));
    EXPECT_EQ(m_stack.GetOpenContent(), m_contents[2]);
    EXPECT_FALSE(m_stack.OpenPanel(m_contents[1])) << "refused while the animation runs";
    ASSERT_TRUE(m_stack.AnimationStep());
    EXPECT_EQ(Spans(), (Spans_t { { 0, 190 }, { 190, 220 }, { 220, 300 } }));
    ASSERT_TRUE(m_stack.AnimationStep());
    EXPECT_EQ(Spans(), (Spans_t { { 0, 140 }, { 140, 170 }, { 170, 300 } }));
    EXPECT_TRUE(m_stack.AnimationStep());
    EXPECT_TRUE(m_stack.AnimationStep());
    EXPECT_FALSE(m_stack.AnimationStep()) << "the fifth step is the last";
    EXPECT_EQ(Spans(), (Spans_t { { 0, 30 }, { 30, 60 }, { 60, 300 } }));
    EXPECT_FALSE(m_stack.IsAnimating());
}

TEST_F(PanelStackTest, TheTimerOpensTheLastOfFourPanelsAndItTakesTheRest)
{
    Make(4, 200, 400);
    ASSERT_TRUE(m_stack.SetPanelContent(QStringLiteral("First"), m_contents[0], 30));
    ASSERT_EQ(Spans(), (Spans_t { { 0, 310 }, { 310, 340 }, { 340, 370 }, { 370, 400 } }));
    QTest::mouseClick(m_stack.GetPanelAt(3)->CaptionButton(), Qt::LeftButton);
    EXPECT_TRUE(m_stack.IsAnimating());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_stack.IsAnimating(); }, 2000));
    EXPECT_EQ(Spans(), (Spans_t { { 0, 30 }, { 30, 60 }, { 60, 90 }, { 90, 400 } }));
    EXPECT_TRUE(m_contents[3]->isVisible());
    EXPECT_FALSE(m_contents[0]->isVisible());

    // And back up: the first panel grows again from below.
    QTest::mouseClick(m_stack.GetPanelAt(0)->CaptionButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_stack.IsAnimating(); }, 2000));
    EXPECT_EQ(Spans(), (Spans_t { { 0, 310 }, { 310, 340 }, { 340, 370 }, { 370, 400 } }));
}

TEST_F(PanelStackTest, ClickingTheOpenCaptionOrAForeignWindowChangesNothing)
{
    Make(3, 200, 300);
    const Spans_t before = Spans();
    QTest::mouseClick(m_stack.GetPanelAt(2)->CaptionButton(), Qt::LeftButton);
    EXPECT_FALSE(m_stack.IsAnimating());
    EXPECT_EQ(Spans(), before);
    QWidget stranger;
    EXPECT_FALSE(m_stack.OpenPanel(&stranger));
    EXPECT_FALSE(m_stack.SetPanelContent(QStringLiteral("x"), &stranger, 30));
    EXPECT_FALSE(m_stack.OpenPanel(nullptr));
}

TEST_F(PanelStackTest, RemovingTheOpenPanelLeavesNoneOpen)
{
    Make(3, 200, 300);
    ASSERT_TRUE(m_stack.RemovePanel(m_contents[2]));
    EXPECT_EQ(m_stack.GetPanelCount(), 2);
    EXPECT_EQ(m_stack.GetOpenContent(), nullptr);
    const Spans_t before = Spans();
    m_stack.resize(200, 500);
    EXPECT_EQ(Spans(), before) << "no open panel: the layout places nothing";
    QWidget stranger;
    EXPECT_FALSE(m_stack.RemovePanel(&stranger));
}

} // namespace
