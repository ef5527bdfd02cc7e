#include "FloorPlan/TslBaseView.h"
#include "app/MainFrame.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MainFrame, ClosingTheWindowEndsTheEventLoopCleanly)
{
    CMainFrame frame;
    frame.show();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Tessaline"));
    QTimer::singleShot(0, &frame, [&frame] { frame.close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(frame.isVisible());
}

TEST(MainFrame, ThePlanViewFillsTheWindow)
{
    CMainFrame frame;
    EXPECT_EQ(frame.centralWidget(), frame.GetPlanView());
    EXPECT_NE(frame.GetPlanView(), nullptr);
}
