#include "tests/job/JobFixture.h"

#include "TslModel/document/ViewFlags.h"
#include "core/SystemSetting.h"

namespace {


class ReopenedProject : public JobTest, public ::testing::WithParamInterface<bool> { };

// What a contractor saved is what the next morning's open shows: the same
// legend, roll diagram and lanes, and the estimate commands still work.
TEST_P(ReopenedProject, ComesBackWithItsEstimateAndTheEstimateCommandsWork)
{
    SetAutomaticEstimating(GetParam());
    ASSERT_EQ(GetSystemSetting()->GetAutomaticEstimate(), GetParam() ? 1 : 0);
    PickMaterial("Berber Loop");
    ASSERT_NE(InsertRoom("15'", "20'", QStringLiteral("Great Room"), { 100000, 60000 }), nullptr);
    Run(TslCmd::kCmdEstimateAutomatic);
    // An open shows the whole plan; so does the plan compared with it.
    Run(TslCmd::kCmdZoomToFit);
    const QStringList painted = PaintedTexts();
    ASSERT_NE(Record("Berber Loop"), nullptr);
    const int32_t length = Record("Berber Loop")->m_usedRollLength;
    const int lanes = Record("Berber Loop")->GetLaneRecordCount();

    SaveAs(ProjectPath("Smith.tsl"));
    Run(TslCmd::kCmdFileNew);
    ASSERT_EQ(ShapeCount(), 0);
    Open(ProjectPath("Smith.tsl"));
    ASSERT_EQ(ShapeCount(), 1);

    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 1);
    ASSERT_NE(Record("Berber Loop"), nullptr);
    EXPECT_EQ(Record("Berber Loop")->m_usedRollLength, length);
    EXPECT_EQ(Record("Berber Loop")->GetLaneRecordCount(), lanes);
    EXPECT_EQ(PaintedTexts(), painted);

    // Both estimate commands lay the plan out again.
    for (int command : { TslCmd::kCmdEstimateHorizontal, TslCmd::kCmdEstimateAutomatic }) {
        Run(command);
        ASSERT_NE(Record("Berber Loop"), nullptr) << command;
        EXPECT_GT(Record("Berber Loop")->m_usedRollLength, 0) << command;
    }
}

INSTANTIATE_TEST_SUITE_P(AutomaticEstimating, ReopenedProject, ::testing::Bool(),
    [](const auto& info) { return info.param ? "On" : "Off"; });

} // namespace
