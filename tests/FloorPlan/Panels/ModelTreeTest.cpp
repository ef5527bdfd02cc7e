#include "FloorPlan/Panels/ModelTreeController.h"
#include "FloorPlan/Panels/ModelTreePanel.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "materials/Material.h"
#include "materials/MaterialFactory.h"
#include "materials/TilePattern.h"

#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The model tree panel over a plan of two rooms in a shown view.
class ModelTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_room = m_plan.AddRoom(2000, 4000, 3000, 3000);
        m_other = m_plan.AddRoom(10000, 4000, 3000, 3000);
        m_panel.resize(240, 400);
        m_panel.show();
        Flush();
    }

    static void Flush() { GetModelTreeController()->Flush(); }
    QStandardItem* Root() const { return m_panel.Items()->item(0); }
    // The captions of the item's children.
    static std::vector<std::string> Captions(const QStandardItem* item)
    {
        std::vector<std::string> captions;
        for (int row = 0; item != nullptr && row < item->rowCount(); ++row)
            captions.push_back(item->child(row)->text().toStdString());
        return captions;
    }
    static TslPoint Centre(CShape* shape)
    {
        const TslRect box = shape->GetBoundingRect();
        return { (box.left + box.right) / 2, (box.top + box.bottom) / 2 };
    }
    static CWallShape* Wall(CRoomShape* room, int index) { return room->GetWallAt(index); }

    CPlanSimulation m_plan;
    CModelTreePanel m_panel;
    CRoomShape* m_room = nullptr;
    CRoomShape* m_other = nullptr;
};

TEST_F(ModelTreeTest, TheRootListsTheRoomsWithTheirPartsAndAnEmptyPlanShowsTheRootAlone)
{
    ASSERT_EQ(m_panel.Items()->rowCount(), 1);
    EXPECT_EQ(Root()->text(), QStringLiteral("Model Tree"));
    ASSERT_EQ(Root()->rowCount(), 2);
    EXPECT_EQ(CModelTreePanel::ShapeOf(Root()->child(0)), m_room);
    EXPECT_EQ(Captions(Root()->child(0)).front(), "Floor");
    EXPECT_EQ(Captions(m_panel.ItemOf(m_room->GetFloor())).back(), "No Material")
        << "the floor's plan region comes after its borders";

    GetModelManager()->RemoveRoom(m_other);
    EXPECT_FALSE(m_panel.HasItem(m_other)) << "a removal reaches the tree at once";
    EXPECT_EQ(Root()->rowCount(), 1);
    m_other->Destroy();
    GetModelManager()->RemoveRoom(m_room);
    m_room->Destroy();
    EXPECT_EQ(Root()->rowCount(), 0);
    EXPECT_EQ(m_panel.Items()->rowCount(), 1);
}

TEST_F(ModelTreeTest, AWallShowsWhileItIsUsedAndVisibleAndComesBackLast)
{
    CWallShape* wall = Wall(m_room, 1);
    ASSERT_NE(wall, nullptr);
    wall->SetUsed(1);
    wall->SetVisible(0);
    Flush();
    EXPECT_FALSE(m_panel.HasItem(wall));
    wall->SetVisible(1);
    Flush();
    ASSERT_TRUE(m_panel.HasItem(wall));
    QStandardItem* room = m_panel.ItemOf(m_room);
    EXPECT_EQ(m_panel.ItemOf(wall)->parent(), room);
    EXPECT_EQ(Captions(room).back(), "Wall");
    wall->SetVisible(0);
    Flush();
    EXPECT_FALSE(m_panel.HasItem(wall));
    EXPECT_EQ(room->rowCount(), static_cast<int>(Captions(room).size()));
    EXPECT_EQ(m_panel.ItemOf(m_room), room) << "the room keeps its place";
}

TEST_F(ModelTreeTest, AChangeBelowARoomShowsInPlaceAndTheUsersCollapseStays)
{
    QStandardItem* floor = m_panel.ItemOf(m_room->GetFloor());
    ASSERT_NE(floor, nullptr);
    QStandardItem* region = floor->child(floor->rowCount() - 1);
    m_panel.findChild<QTreeView*>()->collapse(floor->index());
    CMaterial* material = GetMaterialFactory()->Create();
    material->SetType(CMaterial::kCarpet);
    material->SetStyleName("Meadow");
    m_room->GetFloor()->SetMaterial(material);
    m_room->GetFloor()->NotifyChanged();
    Flush();
    EXPECT_NE(Captions(m_panel.ItemOf(m_room->GetFloor())).back(), "No Material");
    EXPECT_EQ(m_panel.ItemOf(m_room->GetFloor()), floor);
    EXPECT_EQ(floor->child(floor->rowCount() - 1), region);
    EXPECT_FALSE(m_panel.findChild<QTreeView*>()->isExpanded(floor->index()));
    m_room->GetFloor()->SetMaterial(nullptr);
    m_room->GetFloor()->NotifyChanged();
    Flush();
    EXPECT_EQ(Captions(floor).back(), "No Material");
    delete material;
}

TEST_F(ModelTreeTest, SelectingARoomInTheTreeSelectsItInTheViewAndTheReverse)
{
    m_plan.Click(Centre(m_other));
    ASSERT_EQ(m_plan.Selection(), std::vector<CShape*> { m_other });
    Flush();
    EXPECT_EQ(CModelTreePanel::ShapeOf(m_panel.Items()->itemFromIndex(m_panel.Tree()->currentIndex())), m_other);

    const QModelIndex floor = m_panel.ItemOf(m_room->GetFloor())->index();
    m_panel.Tree()->scrollTo(floor);
    QTest::mouseClick(
        m_panel.Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, m_panel.Tree()->visualRect(floor).center());
    EXPECT_EQ(m_plan.Selection(), std::vector<CShape*> { m_room }) << "a part selects its room";
    Flush();
    EXPECT_EQ(m_panel.Tree()->currentIndex(), floor) << "the tree keeps the user's item";

    m_plan.Click({ 30000, 30000 });
    Flush();
    EXPECT_FALSE(m_panel.Tree()->currentIndex().isValid()) << "an empty selection selects nothing";
}

TEST_F(ModelTreeTest, ARegionLaidWithATilePatternShowsItsPiecesInItsPlace)
{
    CMaterialFactory* factory = GetMaterialFactory();
    CMaterial* tiles[2] = { factory->Create(), factory->Create() };
    const char* codes[2] = { "W12", "B12" };
    for (int i = 0; i < 2; ++i) {
        tiles[i]->SetType(CMaterial::kTile);
        tiles[i]->SetWidthText("1'0\"");
        tiles[i]->SetLengthText("1'0\"");
        tiles[i]->SetStyleCode(codes[i]);
    }
    CTilePattern pattern;
    ASSERT_TRUE(pattern.Build(4, { tiles[0], tiles[1] }));
    CTilePattern empty;
    CMaterial* patterned = factory->Create();
    CMaterial* bare = factory->Create();
    patterned->SetTilePattern(&pattern);
    bare->SetTilePattern(&empty);
    CFloorShape* floor = m_room->GetFloor();
    CShape* region = floor->GetPlanRegion();

    floor->SetMaterial(patterned);
    Flush();
    std::vector<std::string> captions = Captions(m_panel.ItemOf(floor));
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(captions.end() - 2, captions.end()),
        (std::vector<std::string> { "Piece(1'0\" W12)", "Piece(1'0\" B12)" }));
    ASSERT_TRUE(m_panel.HasItem(region));
    EXPECT_EQ(m_panel.ItemOf(region)->text(), QStringLiteral("Piece(1'0\" B12)")) << "the last piece stands for it";

    floor->SetMaterial(bare);
    Flush();
    EXPECT_FALSE(m_panel.HasItem(region)) << "a pattern without pieces adds nothing";
    EXPECT_EQ(Captions(m_panel.ItemOf(floor)).size(), captions.size() - 2);

    floor->SetMaterial(nullptr);
    Flush();
    EXPECT_EQ(m_panel.ItemOf(region)->text(), QStringLiteral("No Material"));
    for (CMaterial* material : { patterned, bare, tiles[0], tiles[1] })
        factory->Release(material);
}

TEST(ModelTreeImages, MaterialsOfOneColourShareOneSwatch)
{
    CMaterial first;
    CMaterial second;
    CMaterial third;
    first.SetDisplayColor(TslRgb(10, 20, 30));
    second.SetDisplayColor(TslRgb(10, 20, 30));
    third.SetDisplayColor(TslRgb(200, 20, 30));
    CModelTreeController* tree = GetModelTreeController();
    const int count = tree->GetImageCount();
    EXPECT_EQ(tree->GetPieceImage(&first), tree->GetPieceImage(&second));
    EXPECT_NE(tree->GetPieceImage(&first), tree->GetPieceImage(&third));
    EXPECT_LE(tree->GetImageCount(), count + 2);
    EXPECT_EQ(tree->GetPieceImage(nullptr), CModelTreeController::kImagePlanRegion);
    EXPECT_EQ(tree->GetPieceText(nullptr), QStringLiteral("No Material"));
}

} // namespace
