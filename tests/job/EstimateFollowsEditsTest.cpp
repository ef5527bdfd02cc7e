#include "tests/job/JobFixture.h"

#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"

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

namespace {

class BorderedRoom : public JobTest {
protected:
    // A 12 ft x 15 ft carpet room, estimated, then given a 1 ft tile border
    // (the room stays clear of the roll diagram in the top left corner).
    void SetUp() override
    {
        PickMaterial("Berber Loop");
        ASSERT_NE(InsertRoom("12'", "15'", QStringLiteral("Living Room"), { 100000, 60000 }), nullptr);
        Run(TslCmd::kCmdEstimateAutomatic);
        AddBorder({ 110000, 70000 }, "Ceramic 12x12", "1'");
    }
};

TEST_F(BorderedRoom, EachMaterialCountsTheFloorItCovers)
{
    const CEstimateRecord* carpet = Record("Berber Loop");
    const CEstimateRecord* tile = Record("Ceramic 12x12");
    ASSERT_NE(carpet, nullptr);
    ASSERT_NE(tile, nullptr);
    constexpr int64_t kSquareFoot = 3048LL * 3048; // hundredths of a square millimetre
    EXPECT_EQ(carpet->m_roomArea, 130 * kSquareFoot);
    EXPECT_EQ(tile->m_roomArea, 50 * kSquareFoot);

    // The carpet's legend is the one shown after the edit.
    EXPECT_EQ(PaintedLines(QStringLiteral("Floor Area = ")), QStringList { QStringLiteral("Floor Area = 130.00 SF (= 14.44 SY)") });
    EXPECT_EQ(PaintedLines(QStringLiteral("Material Usage = ")), QStringList { QStringLiteral("Material Usage = 156.00 SF (= 17.33 SY)") });
    EXPECT_EQ(PaintedLines(QStringLiteral("Waste Ratio = ")), QStringList { QStringLiteral("Waste Ratio = 16.67% ") });
}

} // namespace
