#include "projectfile/ModelPlanSource.h"

#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "materials/Material.h"
#include "projectfile/AppUtil.h"
#include "projectfile/FieldValidators.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A small plan on two floor layers: a kitchen upstairs, a hall and a
// stairway on the main floor, and two rules, one on each floor.
class ModelPlanSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetSystemSetting()->ResetToDefaults();
        m_previous = PlanSourceSlot::Get();
        PlanSourceSlot::Install(&m_source);
        m_main = m_model.AddLayer("Main Floor", 1, 1);
        m_upper = m_model.AddLayer("Upper", 1, 1);

        m_model.SetCurrentLayer(0);
        m_hall = AddRoom(1000, 2000, 30000, 10000, "Hall");
        m_stairway = GetShapeFactory()->CreateStairway(50000, 0, 2794, 9144, 1778, 3);
        m_stairway->SetName("Stairs");
        m_model.AddStairway(m_stairway);
        m_model.AddRule(GetShapeFactory()->CreateRule(-500, 40000, 20000, 40000, nullptr, nullptr));

        m_model.SetCurrentLayer(1);
        m_kitchen = AddRoom(0, 0, 20000, 15000, "Kitchen");
        // A rule drawn right to left still counts from its lower end.
        m_model.AddRule(GetShapeFactory()->CreateRule(90000, -3000, 60000, -3000, nullptr, nullptr));
    }
    void TearDown() override
    {
        PlanSourceSlot::Install(m_previous);
        GetSystemSetting()->ResetToDefaults();
    }

    CRoomShape* AddRoom(int x, int y, int w, int h, const std::string& name)
    {
        std::vector<TslPoint> points { { 0, 0 }, { w, 0 }, { w, h }, { 0, h } };
        CObjectList corners;
        for (TslPoint& p : points)
            corners.Add(&p);
        CRoomShape* room = GetShapeFactory()->CreateRoom(x, y, &corners);
        room->SetName(name);
        m_model.AddRoom(room);
        return room;
    }

    CTempHome m_home;
    CModelManager m_model;
    CLayoutCache m_cache;
    CModelPlanSource m_source { &m_model, &m_cache };
    CPlanSource* m_previous = nullptr;
    CModelingLayer* m_main = nullptr;
    CModelingLayer* m_upper = nullptr;
    CRoomShape* m_hall = nullptr;
    CRoomShape* m_kitchen = nullptr;
    CStairwayShape* m_stairway = nullptr;
};

TEST_F(ModelPlanSourceTest, LabelsOfEveryFloorAreInUseExactly)
{
    std::vector<std::string> labels;
    m_source.GetLabelsInUse(labels);
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string> { "Hall", "Kitchen", "Stairs" }));

    // The kitchen lies on the other floor than the current one.
    m_model.SetCurrentLayer(0);
    EXPECT_EQ(CheckLabelInUse("Kitchen", 7, nullptr, 0u, 0), 1);
    EXPECT_EQ(CheckLabelInUse("kitchen", 7, nullptr, 0u, 0), 0);
    EXPECT_EQ(CheckLabelInUse("Stairs", 7, nullptr, 0u, 0), 1);
}

TEST_F(ModelPlanSourceTest, RoomAndRuleExtentsMakeThePrintedPlan)
{
    CAppUtil* util = GetAppUtil();
    TslRect room;
    // The walls stand outside the floor by their thickness (1524).
    util->GetRoomExtent(room, m_hall);
    EXPECT_EQ(room, (TslRect { -524, 476, 32524, 13524 }));
    util->GetRoomExtent(room, nullptr);
    EXPECT_EQ(room, TslRect {});

    TslRect rules;
    util->GetRulesExtent(rules);
    EXPECT_EQ(rules.left, -500);
    EXPECT_EQ(rules.right, 90000);
    EXPECT_LE(rules.top, -3000);
    EXPECT_GE(rules.bottom, 40000);

    TslPlanKindExtents kinds;
    m_source.GetKindExtents(kinds);
    EXPECT_EQ(kinds.rooms.count, 2);
    EXPECT_EQ(kinds.rooms.rect, (TslRect { -1524, -1524, 32524, 16524 }));
    EXPECT_EQ(kinds.stairways.count, 1);
    EXPECT_EQ(kinds.rules.count, 2);
    EXPECT_EQ(kinds.rules.rect, rules);
    EXPECT_EQ(kinds.comments.count, 0);

    TslRect plan {};
    ASSERT_EQ(util->GetPlanExtent(plan), 1);
    EXPECT_EQ(plan.left, -1524);
    EXPECT_EQ(plan.right, 90000);
    EXPECT_LE(plan.top, -3000);
    EXPECT_GE(plan.bottom, 40000);
}

TEST_F(ModelPlanSourceTest, WallsNotInUseAddNothing)
{
    for (int i = 0; i < m_hall->GetWallCount(); ++i)
        m_hall->GetWallAt(i)->SetUsed(0);
    TslRect room;
    GetAppUtil()->GetRoomExtent(room, m_hall);
    EXPECT_EQ(room, m_hall->GetFloor()->GetBoundingRect());
    EXPECT_EQ(room, (TslRect { 1000, 2000, 31000, 12000 }));
}

// Whether every corner of the part lies in the rectangle.
bool Holds(const TslRect& r, CPolygonShape* part)
{
    for (int i = 0; i < part->GetPointCount(); ++i) {
        const TslPoint p = part->GetPointAt(i);
        if (p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom)
            return false;
    }
    return true;
}

TEST_F(ModelPlanSourceTest, OpeningsGrowTheRectangleByTheirJambsLeavesAndFrames)
{
    CWallShape* wall = m_hall->GetWallAt(0);
    ASSERT_NE(wall, nullptr);
    TslRect rect { 0, 0, 10, 10 };
    GetAppUtil()->AddOpeningExtents(wall, rect);
    EXPECT_EQ(rect, (TslRect { 0, 0, 10, 10 }));

    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, m_hall, wall);
    wall->AddDoor(door, nullptr);
    CWindowShape* window
        = GetShapeFactory()->CreateWindow(18000, 0, 1524, 3048, 9144, 9144, 0, 0, wall, m_hall);
    wall->AddWindow(window);
    ASSERT_GT(door->GetJambCount() + door->GetLeafCount(), 0);
    ASSERT_GT(window->GetFramePartCount(), 0);

    rect = TslRect {};
    GetAppUtil()->AddOpeningExtents(wall, rect);
    EXPECT_FALSE(rect == TslRect {});
    for (int i = 0; i < door->GetJambCount(); ++i)
        EXPECT_TRUE(Holds(rect, door->GetJamb(i))) << "jamb " << i;
    for (int i = 0; i < door->GetLeafCount(); ++i)
        EXPECT_TRUE(Holds(rect, door->GetLeaf(i))) << "leaf " << i;
    for (int i = 0; i < window->GetFramePartCount(); ++i)
        EXPECT_TRUE(Holds(rect, window->GetFramePart(i))) << "frame part " << i;

    // The room's extent takes its openings in as well.
    TslRect room;
    GetAppUtil()->GetRoomExtent(room, m_hall);
    EXPECT_TRUE(Holds(room, window->GetFramePart(0)));
}

TEST_F(ModelPlanSourceTest, ARoomGroupSpansItsRoomsAndKeepsTheirLabels)
{
    m_model.SetCurrentLayer(1);
    CRoomShape* pantry = AddRoom(60000, 20000, 5000, 5000, "Pantry");
    CRoomGroupShape* group = m_kitchen->GroupWith(pantry);
    ASSERT_NE(group, nullptr);
    m_model.AddRoomGroup(group);

    TslPlanKindExtents kinds;
    m_source.GetKindExtents(kinds);
    EXPECT_GT(kinds.roomGroups.count, 0);
    TslRect kitchen;
    TslRect pantryRect;
    GetAppUtil()->GetRoomExtent(kitchen, m_kitchen);
    GetAppUtil()->GetRoomExtent(pantryRect, pantry);
    EXPECT_EQ(
        kinds.roomGroups.rect, (TslRect { kitchen.left, kitchen.top, pantryRect.right, pantryRect.bottom }));

    std::vector<std::string> labels;
    m_source.GetLabelsInUse(labels);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Pantry"), labels.end());
}

TEST_F(ModelPlanSourceTest, ACommentReachesToTheTipOfItsArrow)
{
    CCommentShape* note = GetShapeFactory()->CreateComment(5000, 5000, "Tile here", 1, 1, nullptr, nullptr);
    note->SetArrowPoints(0, 0, 120000, 70000);
    m_model.AddComment(note);
    TslPlanKindExtents kinds;
    m_source.GetKindExtents(kinds);
    ASSERT_EQ(kinds.comments.count, 1);
    EXPECT_GE(kinds.comments.rect.right, 125000);
    EXPECT_GE(kinds.comments.rect.bottom, 75000);
    EXPECT_LE(kinds.comments.rect.left, 5000);
}

TEST_F(ModelPlanSourceTest, AShapeIsFoundOnTheFloorThatHoldsIt)
{
    CAppUtil* util = GetAppUtil();
    EXPECT_EQ(util->FindLayerOfShape(m_kitchen), m_upper);
    EXPECT_EQ(util->FindLayerOfShape(m_hall), m_main);
    EXPECT_EQ(util->FindLayerOfShape(m_stairway), m_main);
    EXPECT_EQ(util->FindLayerOfShape(m_model.GetRuleAt(0, nullptr)), nullptr);
    EXPECT_EQ(util->FindLayerOfShape(nullptr), nullptr);
    // Without a model nothing is found, and the plan reads as empty.
    PlanSourceSlot::Install(nullptr);
    EXPECT_EQ(util->FindLayerOfShape(m_kitchen), nullptr);
    TslRect rules { 1, 2, 3, 4 };
    util->GetRulesExtent(rules);
    EXPECT_EQ(rules, TslRect {});
}

TEST_F(ModelPlanSourceTest, TheCurrentLayoutGivesTheLegendItsMaterialAndEstimate)
{
    EXPECT_EQ(m_source.GetCurrentMaterial(), nullptr);
    TslLegendEstimate estimate;
    EXPECT_FALSE(m_source.GetCurrentEstimate(estimate));

    CMaterial carpet;
    carpet.SetType(0);
    auto* record = new CEstimateRecord;
    record->m_material = &carpet;
    record->m_grossQuantity = 5000000.0;
    record->m_rollGoods = 1;
    record->m_perimeterLessOpenings = 42672;
    auto* lanes = new CObjectList;
    auto* lane = new CLaneRecord;
    lane->positions = { 0, 12000, 30000 };
    lanes->Add(lane);
    record->SetLanes(lanes);
    auto* layout = new CObjectList;
    layout->Add(record);
    // One cut piece of the roll, 12000 along it; the cache owns it.
    std::vector<TslPoint> points { { 0, 0 }, { 12000, 0 }, { 12000, 36576 }, { 0, 36576 } };
    CObjectList corners;
    for (TslPoint& p : points)
        corners.Add(&p);
    CPolygonShape* outline = GetShapeFactory()->CreatePolygon(0, 0, &corners, nullptr, nullptr, 0);
    CRegionShape* region = GetShapeFactory()->CreateRegion(outline, nullptr, nullptr);
    CPlanRegionCutShape* piece = GetShapeFactory()->CreatePlanRegionCut(region, nullptr, nullptr);
    region->Destroy();
    outline->Destroy();
    piece->SetLabel("A1");
    layout->Add(piece);
    m_cache.AddLayout(layout);

    EXPECT_EQ(m_source.GetCurrentMaterial(), &carpet);
    ASSERT_TRUE(m_source.GetCurrentEstimate(estimate));
    EXPECT_EQ(estimate.material, &carpet);
    EXPECT_EQ(estimate.usageArea, 5000000.0);
    EXPECT_EQ(estimate.perimeterLessOpenings, 42672);
    EXPECT_EQ(estimate.usageFlag, 1);
    EXPECT_EQ(estimate.rollCutFlag, 1);
    EXPECT_EQ(estimate.lanes, (std::vector<std::vector<int>> { { 0, 12000, 30000 } }));
    ASSERT_EQ(estimate.pieces.size(), 1u);
    EXPECT_EQ(estimate.pieces[0].label, "A1");
    EXPECT_EQ(estimate.pieces[0].bounds, (TslRect { 0, 0, 12000, 36576 }));
    m_cache.RemoveAll();
}

TEST(ModelPlanSourceInstall, TheProgramReadsItsOwnModel)
{
    CPlanSource* previous = PlanSourceSlot::Get();
    InstallModelPlanSource();
    ASSERT_NE(PlanSourceSlot::Get(), nullptr);
    EXPECT_EQ(PlanSourceSlot::Get()->GetModel(), GetModelManager());
    PlanSourceSlot::Install(previous);
}

} // namespace
