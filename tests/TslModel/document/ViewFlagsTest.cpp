#include "TslModel/document/ViewFlags.h"
#include "core/StringTable.h"
#include "core/SystemSetting.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    const char* label;
    int command;
    int (CViewFlags::*get)();
    void (CViewFlags::*set)(int);
};

class ViewFlagsSwitchTest : public ::testing::TestWithParam<SwitchCase> { };

TEST_P(ViewFlagsSwitchTest, StartsOnAndTogglesBetweenOneAndZero)
{
    const SwitchCase& c = GetParam();
    CViewFlags flags;
    EXPECT_EQ((flags.*c.get)(), 1);
    EXPECT_EQ(flags.ToggleByCommand(c.command), 0);
    EXPECT_EQ((flags.*c.get)(), 0);
    EXPECT_EQ(flags.ToggleByCommand(c.command), 1);
    EXPECT_EQ((flags.*c.get)(), 1);

    // Any non-zero value reads back as set and toggles to 0.
    (flags.*c.set)(5);
    EXPECT_EQ((flags.*c.get)(), 5);
    EXPECT_EQ(flags.GetByCommand(c.command), 5);
    EXPECT_EQ(flags.ToggleByCommand(c.command), 0);
    EXPECT_EQ(flags.GetEstimateState(), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, ViewFlagsSwitchTest,
    ::testing::Values(SwitchCase { "Walls", 32829, &CViewFlags::GetShowWalls, &CViewFlags::SetShowWalls },
        SwitchCase { "Ceilings", 32830, &CViewFlags::GetShowCeilings, &CViewFlags::SetShowCeilings },
        SwitchCase {
            "WallSections", 32835, &CViewFlags::GetShowWallSections, &CViewFlags::SetShowWallSections },
        SwitchCase { "Labels", 32781, &CViewFlags::GetShowLabels, &CViewFlags::SetShowLabels },
        SwitchCase { "Dimensions", 32782, &CViewFlags::GetShowDimensions, &CViewFlags::SetShowDimensions },
        SwitchCase { "CutLinks", 32783, &CViewFlags::GetShowCutLinks, &CViewFlags::SetShowCutLinks }),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.label); });

TEST(ViewFlagsTest, GridAndMeasurementSystemFollowTheSettingsStore)
{
    CViewFlags* flags = GetViewFlags();
    CSystemSetting* settings = GetSystemSetting();
    const int grid = settings->GetDisplayGrid();
    const int system = settings->GetMeasurementSystem();

    settings->SetDisplayGrid(0);
    EXPECT_EQ(flags->GetShowGrid(), 0);
    settings->SetDisplayGrid(1);
    EXPECT_EQ(flags->GetShowGrid(), 1);

    // A loaded project's system is kept but does not override the store.
    settings->SetMeasurementSystem(2);
    flags->SetMeasurementSystem(1);
    EXPECT_EQ(flags->GetMeasurementSystem(), 2);
    EXPECT_EQ(flags->GetStoredMeasurementSystem(), 1);

    settings->SetDisplayGrid(grid);
    settings->SetMeasurementSystem(system);
}

TEST(ViewFlagsTest, FixedSwitchesAndOtherCommands)
{
    CViewFlags flags;
    EXPECT_EQ(flags.GetShowBorders(), 1);
    EXPECT_EQ(flags.GetShowBackgroundImage(), 1);
    EXPECT_EQ(flags.GetShowEstimatesOnDiagram(), 1);
    EXPECT_EQ(flags.ToggleByCommand(32800), -1);
    flags.SetEstimateState(1);
    EXPECT_EQ(flags.GetEstimateState(), 1);
    EXPECT_EQ(GetTslString(32781), "Show or hide labels of all shapes\nShow or hide label");
}

} // namespace
