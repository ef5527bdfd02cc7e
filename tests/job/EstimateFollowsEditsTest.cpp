#include "tests/job/JobFixture.h"

namespace {

class EstimateFollowsEdits : public JobTest { };

// The ground every other job stands on: a drawn carpet room, its estimate,
// the legend on the plan, and the plan on paper.
TEST_F(EstimateFollowsEdits, ACarpetRoomIsEstimatedPaintedAndPrinted)
{
    PickMaterial("Berber Loop");
    ASSERT_NE(InsertRoom("12'", "15'", QStringLiteral("Living Room"), { 20000, 20000 }), nullptr);
    Run(TslCmd::kCmdEstimateAutomatic);

    const CEstimateRecord* carpet = Record("Berber Loop");
    ASSERT_NE(carpet, nullptr);
    EXPECT_EQ(carpet->m_usedRollLength, 45720);
    EXPECT_EQ(PaintedLines(QStringLiteral("Floor Area = ")), QStringList { QStringLiteral("Floor Area = 180.00 SF (= 20.00 SY)") });
    EXPECT_EQ(PaintedLines(QStringLiteral("Waste Ratio = ")), QStringList { QStringLiteral("Waste Ratio = 0.00% ") });

    // The plan goes to paper as one page under the printing footer.
    const QStringList pages = PrintToPdf(TslCmd::kCmdFilePrint);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Printed with Tessaline"))) << pages[0].toStdString();
}

} // namespace
