#include "platform/qt/QtProgressBar.h"

#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

TEST(QtProgressBarTest, DrivesTheBarAndWrapsPastTheTop)
{
    QProgressBar bar;
    CQtProgressBar progress(&bar);
    progress.Enable(true);
    EXPECT_TRUE(bar.isEnabled());
    progress.SetRange(0, 3);
    progress.SetText("Saving project");
    EXPECT_TRUE(bar.format().startsWith("Saving project"));
    progress.SetText("");
    EXPECT_TRUE(bar.format().startsWith("Saving project"));

    progress.SetStep(2);
    progress.StepIt();
    EXPECT_EQ(bar.value(), 2);
    progress.StepIt();
    EXPECT_EQ(bar.value(), 0);
    progress.SetPos(3);
    EXPECT_EQ(bar.value(), 3);

    progress.End();
    EXPECT_EQ(bar.value(), 0);
    EXPECT_FALSE(bar.isEnabled());
}

} // namespace
