#include "tests/job/JobFixture.h"

#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/SeamShape.h"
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

namespace {

constexpr int64_t kSquareFoot = 3048LL * 3048;

TEST_F(BorderedRoom, UndoAndRedoOfTheBorderReestimate)
{
    Run(TslCmd::kCmdUndo);
    ASSERT_NE(Record("Berber Loop"), nullptr);
    EXPECT_EQ(Record("Berber Loop")->m_roomArea, 180 * kSquareFoot);
    EXPECT_EQ(Record("Berber Loop")->m_usedRollLength, 45720);
    EXPECT_EQ(Record("Ceramic 12x12"), nullptr);
    EXPECT_EQ(PaintedLines(QStringLiteral("Floor Area = ")), QStringList { QStringLiteral("Floor Area = 180.00 SF (= 20.00 SY)") });

    Run(TslCmd::kCmdRedo);
    ASSERT_NE(Record("Berber Loop"), nullptr);
    EXPECT_EQ(Record("Berber Loop")->m_roomArea, 130 * kSquareFoot);
    EXPECT_EQ(Record("Berber Loop")->m_usedRollLength, 39624);
    EXPECT_NE(Record("Ceramic 12x12"), nullptr);
}

class TwoCarpetRooms : public JobTest {
protected:
    void SetUp() override
    {
        PickMaterial("Berber Loop");
        ASSERT_NE(InsertRoom("12'", "15'", QStringLiteral("Living Room"), { 100000, 60000 }), nullptr);
        ASSERT_NE(InsertRoom("10'", "10'", QStringLiteral("Den"), { 150000, 60000 }), nullptr);
        Run(TslCmd::kCmdEstimateAutomatic);
        ASSERT_NE(Record("Berber Loop"), nullptr);
        ASSERT_EQ(Record("Berber Loop")->m_roomArea, 280 * kSquareFoot);
    }
};

TEST_F(TwoCarpetRooms, DeletingARoomTakesItOutOfTheEstimate)
{
    Click({ 155000, 65000 });
    Key(Qt::Key_Delete);
    ASSERT_EQ(ShapeCount(), 1);
    ASSERT_NE(Record("Berber Loop"), nullptr);
    EXPECT_EQ(Record("Berber Loop")->m_roomArea, 180 * kSquareFoot);
    EXPECT_EQ(PaintedLines(QStringLiteral("Floor Area = ")), QStringList { QStringLiteral("Floor Area = 180.00 SF (= 20.00 SY)") });
}

TEST_F(TwoCarpetRooms, AnotherMaterialFromTheToolbarGetsItsOwnEstimate)
{
    Click({ 155000, 65000 });
    PickMaterial("Sheet Vinyl");
    Run(TslCmd::kCmdEstimateAutomatic);
    ASSERT_NE(Record("Berber Loop"), nullptr);
    EXPECT_EQ(Record("Berber Loop")->m_roomArea, 180 * kSquareFoot);
    ASSERT_NE(Record("Sheet Vinyl"), nullptr);
    EXPECT_EQ(Record("Sheet Vinyl")->m_roomArea, 100 * kSquareFoot);

    // The last carpet room turns to vinyl: the carpet leaves the estimate
    // and the legend shows the vinyl.
    Click({ 105000, 65000 });
    PickMaterial("Sheet Vinyl");
    Run(TslCmd::kCmdEstimateAutomatic);
    EXPECT_EQ(Record("Berber Loop"), nullptr);
    ASSERT_NE(Record("Sheet Vinyl"), nullptr);
    EXPECT_EQ(Record("Sheet Vinyl")->m_roomArea, 280 * kSquareFoot);
    EXPECT_TRUE(PaintedTexts().contains(QStringLiteral(" Sheet Vinyl")));
    EXPECT_FALSE(PaintedTexts().contains(QStringLiteral(" Berber Loop")));
}

// A room wider than the roll has a seam; the seam is part of the plan.
TEST_F(EstimateFollowsEdits, MovingThePlanTakesItsSeamsAlong)
{
    PickMaterial("Berber Loop");
    auto* room = dynamic_cast<CRoomShape*>(InsertRoom("15'", "20'", QStringLiteral("Great Room"), { 100000, 60000 }));
    ASSERT_NE(room, nullptr);
    Run(TslCmd::kCmdEstimateAutomatic);
    CPlanRegionShape* region = room->GetFloor()->GetPlanRegion();
    ASSERT_GT(region->GetSeamCount(), 0);
    const TslPoint before = region->GetSeamAt(0)->GetHead();
    const int64_t usage = Record("Berber Loop")->m_usedRollLength;

    Run(TslCmd::kCmdSelectAll);
    Drag({ 110000, 70000 }, { 120000, 80000 });
    ASSERT_EQ(room->GetBoundingRect().left, 110000);
    ASSERT_GT(region->GetSeamCount(), 0);
    EXPECT_EQ(region->GetSeamAt(0)->GetHead(), (TslPoint { before.x + 10000, before.y + 10000 }));
    EXPECT_EQ(Record("Berber Loop")->m_usedRollLength, usage);
}

} // namespace

