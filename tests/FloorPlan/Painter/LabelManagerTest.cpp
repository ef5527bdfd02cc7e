#include "FloorPlan/Painter/LabelManager.h"

#include "FloorPlan/Painter/PainterTestSupport.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"

namespace {

class LabelManagerTest : public PainterTest {
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        m_system = GetSystemSetting()->GetMeasurementSystem();
        m_unit = GetSystemSetting()->GetMeasurementUnit();
        GetSystemSetting()->SetMeasurementSystem(1);
        GetSystemSetting()->SetMeasurementUnit(0);
        GetLabelManager()->SetCutListMode(1);
    }
    void TearDown() override
    {
        GetSystemSetting()->SetMeasurementSystem(m_system);
        GetSystemSetting()->SetMeasurementUnit(m_unit);
        GetLabelManager()->SetCutListMode(1);
        PainterTest::TearDown();
    }

    // A layout of the material with the lanes and pieces spanning the x
    // ranges given; the cache owns it and makes it current.
    CEstimateRecord* AddLayout(CMaterial* material, const std::vector<std::vector<int32_t>>& lanes,
        const std::vector<std::pair<int32_t, int32_t>>& pieces = {})
    {
        auto* layout = new CObjectList;
        auto* record = new CEstimateRecord;
        record->m_material = material;
        auto* laneList = new CObjectList;
        for (const auto& positions : lanes) {
            laneList->Add(new CLaneRecord { positions });
        }
        record->SetLanes(laneList);
        layout->Add(record);
        int number = 0;
        for (const auto& [left, right] : pieces) {
            std::vector<TslPoint> corners = { { left, 0 }, { right, 0 }, { right, 10000 }, { left, 10000 } };
            CObjectList list;
            for (TslPoint& corner : corners) {
                list.Add(&corner);
            }
            CPolygonShape* outline = GetShapeFactory()->CreatePolygon(0, 0, &list, nullptr, nullptr, 0);
            CRegionShape* region = GetShapeFactory()->CreateRegion(outline, nullptr, nullptr);
            CPlanRegionCutShape* cut = GetShapeFactory()->CreatePlanRegionCut(region, nullptr, nullptr);
            cut->SetLabel(std::string("P").append(std::to_string(++number)));
            layout->Add(cut);
            region->Destroy();
            outline->Destroy();
        }
        GetLayoutCache()->AddLayout(layout);
        return record;
    }

    int m_system = 0;
    int m_unit = 0;
};

// Drops are numbered through every lane in order and read roll width by
// drop length in the store's units.
TEST_F(LabelManagerTest, DropsAreNumberedThroughTheLanes)
{
    CMaterial* carpet = MakeMaterial(CMaterial::kCarpet, 0xCBC0FFu);
    ASSERT_TRUE(carpet->SetWidthText("3660MM"));
    ASSERT_EQ(carpet->GetWidth(), 36600);
    AddLayout(carpet, { { 0, 30000, 50000 }, { 0, 20000 } });
    CLabelManager* labels = GetLabelManager();
    labels->ArrangeLabels();
    ASSERT_EQ(labels->GetDropLabelCount(), 3);
    EXPECT_EQ(labels->GetDropLabel(0)->GetText(), "(1)  3660MM x 3000MM  ");
    EXPECT_EQ(labels->GetDropLabel(1)->GetText(), "(2)  3660MM x 2000MM  ");
    EXPECT_EQ(labels->GetDropLabel(2)->GetText(), "(3)  3660MM x 2000MM  ");
    EXPECT_EQ(labels->m_cutCount, 3);
    EXPECT_EQ(labels->m_material, carpet);
}

// A piece is claimed by a drop when its ends lie within 3 units of the
// drop's; a piece inside two drops' extents goes to the first only.
TEST_F(LabelManagerTest, PiecesGoToTheFirstDropThatHoldsThem)
{
    CMaterial* carpet = MakeMaterial(CMaterial::kCarpet, 0xCBC0FFu);
    carpet->SetWidthText("3660MM");
    AddLayout(carpet, { { 0, 30000, 60000 } }, { { -3, 30003 }, { 29996, 60000 }, { 30000, 60004 }, { 30000, 30000 + 10 } });
    CLabelManager* labels = GetLabelManager();
    labels->ArrangeLabels();
    ASSERT_EQ(labels->GetDropLabelCount(), 2);
    const CDropLabel* first = labels->GetDropLabel(0);
    const CDropLabel* second = labels->GetDropLabel(1);
    ASSERT_EQ(first->GetPieceLabelCount(), 1);
    EXPECT_EQ(first->GetPieceLabel(0), "P1");
    ASSERT_EQ(second->GetPieceLabelCount(), 1);
    EXPECT_EQ(second->GetPieceLabel(0), "P4");
    EXPECT_EQ(first->GetPieceLabel(5), "");
    ASSERT_EQ(labels->GetPieceLines().size(), 4u);
    EXPECT_EQ(labels->GetPieceLines()[0], "(1)  1000MM x 3000MM  P1");
}

// A drop lists its pieces in the layout's order, wherever they lie along it,
// and a piece too long for every drop stays unlisted.
TEST_F(LabelManagerTest, ADropListsItsPiecesInTheLayoutsOrder)
{
    CMaterial* carpet = MakeMaterial(CMaterial::kCarpet, 0xCBC0FFu);
    carpet->SetWidthText("3660MM");
    AddLayout(carpet, { { 0, 60000, 70000 } },
        { { 40000, 50000 }, { -10, 65000 }, { 0, 10000 }, { 61000, 69000 }, { 20000, 30000 } });
    CLabelManager* labels = GetLabelManager();
    labels->ArrangeLabels();
    ASSERT_EQ(labels->GetDropLabelCount(), 2);
    const CDropLabel* first = labels->GetDropLabel(0);
    ASSERT_EQ(first->GetPieceLabelCount(), 3);
    EXPECT_EQ(first->GetPieceLabel(0), "P1");
    EXPECT_EQ(first->GetPieceLabel(1), "P3");
    EXPECT_EQ(first->GetPieceLabel(2), "P5");
    ASSERT_EQ(labels->GetDropLabel(1)->GetPieceLabelCount(), 1);
    EXPECT_EQ(labels->GetDropLabel(1)->GetPieceLabel(0), "P4");
}

// Goods that are not roll goods get no drops; the cut count is the pieces
// or the drops by the cut-list mode; Reset keeps the figures and the flags.
TEST_F(LabelManagerTest, TilesCountPiecesOrDrops)
{
    CMaterial* tile = MakeMaterial(CMaterial::kTile, 0x808080u);
    CEstimateRecord* record = AddLayout(tile, {}, { { 0, 3000 }, { 3000, 6000 } });
    record->m_printItems = 0x6;
    CLabelManager* labels = GetLabelManager();
    labels->SetCutListMode(0);
    labels->ArrangeLabels();
    EXPECT_EQ(labels->GetDropLabelCount(), 0);
    EXPECT_EQ(labels->m_cutCount, 2);
    labels->SetCutListMode(1);
    labels->CountCuts();
    EXPECT_EQ(labels->m_cutCount, 0);

    labels->Reset();
    EXPECT_EQ(labels->m_material, nullptr);
    EXPECT_TRUE(labels->GetPieceLines().empty());
    EXPECT_EQ(labels->m_displayFlags, 0x6);
}

} // namespace
