#include "tests/job/JobFixture.h"

#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/document/ViewFlags.h"

#include <algorithm>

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


namespace {

class SampleHouseJob : public JobTest {
protected:
    void SetUp() override
    {
        const std::filesystem::path copy = ProjectPath("SampleHouse.tsl");
        std::filesystem::copy_file(TSL_EXAMPLES_DIR "/SampleHouse.tsl", copy);
        Open(copy);
        ASSERT_GT(RoomCount(), 2);
    }
    // The rooms and stairs of the floor in view.
    static std::vector<CRoomShape*> Rooms()
    {
        CModelManager* model = GetModelManager();
        std::vector<CRoomShape*> rooms;
        for (int type : { TSL_SHAPE_ROOM, TSL_SHAPE_STAIRWAY }) {
            for (int i = 0; i < model->GetShapeCountOfType(type, model->GetCurrentLayer()); ++i) {
                if (auto* room = dynamic_cast<CRoomShape*>(model->GetShapeOfType(type, i, model->GetCurrentLayer())))
                    rooms.push_back(room);
            }
        }
        return rooms;
    }
    // The floor area of every material's estimate together.
    static int64_t EstimatedArea()
    {
        int64_t area = 0;
        for (int i = 0; i < LayoutCount(); ++i) {
            if (auto* record = static_cast<CEstimateRecord*>(GetLayoutCache()->GetLayoutAt(i)->GetAt(0)))
                area += record->m_roomArea;
        }
        return area;
    }
    static int RoomCount() { return static_cast<int>(Rooms().size()); }
    static CRoomShape* Room(const std::string& name)
    {
        for (CRoomShape* room : Rooms()) {
            if (room->GetName() == name)
                return room;
        }
        ADD_FAILURE() << "no room " << name;
        return nullptr;
    }
};

// Select All selects the rooms of a group, not the group; a press on a
// grouped room (here on its label, hidden under the cut labels) is a press on
// the selection, and the whole selection goes along, the estimate with it.
TEST_F(SampleHouseJob, ASelectionDraggedByAHiddenLabelMovesTogether)
{
    if (GetViewFlags()->GetEstimateState() != 1)
        Run(TslCmd::kCmdEstimateAutomatic);
    ASSERT_EQ(GetViewFlags()->GetEstimateState(), 1);
    CRoomShape* living = Room("Living Room");
    ASSERT_NE(living, nullptr);
    const TslRect label = living->GetLabel()->GetBoundingRect();
    const TslPoint from { (label.left + label.right) / 2, (label.top + label.bottom) / 2 };
    ASSERT_EQ(GetModelManager()->HitTest(nullptr, from.x, from.y)->GetType(), TSL_SHAPE_ROOMGROUP)
        << "the press lands on the Living Room's group";
    const TslPoint pressed = GetViewTransform()->WorldToDevice(from);
    const TslPoint to = GetViewTransform()->DeviceToWorld(pressed.x + 120, pressed.y);
    const std::vector<CRoomShape*> rooms = Rooms();
    const int64_t area = EstimatedArea();
    ASSERT_GT(area, 0);

    for (int pass = 0; pass < 2; ++pass) {
        std::vector<TslRect> before;
        for (CRoomShape* room : rooms)
            before.push_back(room->GetBoundingRect());
        Run(TslCmd::kCmdSelectAll);
        Drag(from, to);
        const size_t at = static_cast<size_t>(std::find(rooms.begin(), rooms.end(), living) - rooms.begin());
        const int dx = living->GetBoundingRect().left - before[at].left;
        ASSERT_GT(dx, 0) << "pass " << pass;
        for (size_t i = 0; i < rooms.size(); ++i) {
            const TslRect now = rooms[i]->GetBoundingRect();
            EXPECT_EQ(now.left - before[i].left, dx) << rooms[i]->GetName() << ", pass " << pass;
            EXPECT_EQ(now.top, before[i].top) << rooms[i]->GetName() << ", pass " << pass;
        }
        // The estimate was made again for the moved plan, not dropped.
        EXPECT_EQ(EstimatedArea(), area) << "pass " << pass;
        Run(TslCmd::kCmdUndo);
        for (size_t i = 0; i < rooms.size(); ++i)
            EXPECT_EQ(rooms[i]->GetBoundingRect().left, before[i].left) << rooms[i]->GetName() << " after undo";
    }
}

} // namespace
