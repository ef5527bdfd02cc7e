#include "FloorPlan/Actions/EstimateCommands.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/SurfaceTestSupport.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "core/SystemSetting.h"
#include "materials/Material.h"
#include "projectfile/AppUtil.h"
#include "projectfile/ModelPlanSource.h"
#include "projectfile/ProjectState.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A plan of the program's own model shown in a view, with nothing estimated.
class EstimateCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallModelPlanSource();
        GetModelManager()->ClearModel();
        GetModelManager()->SetCurrentLayerObject(GetModelManager()->AddLayer("Main Floor", 1, 1));
        GetLayoutCache()->RemoveAll();
        GetViewFlags()->SetEstimateState(0);
        m_automatic = GetSystemSetting()->GetAutomaticEstimate();
        GetSystemSetting()->SetAutomaticEstimate(0);
        carpet.SetType(CMaterial::kCarpet);
        SetProjectModified(0);
    }
    void TearDown() override
    {
        GetViewFlags()->SetEstimateState(0);
        GetLayoutCache()->RemoveAll();
        GetModelManager()->ClearModel();
        GetSystemSetting()->SetAutomaticEstimate(m_automatic);
        SetProjectModified(0);
    }

    CRoomShape* AddRoom(int x, int y, int width, int height, CMaterial* material)
    {
        CornerList corners = CornerList::Rect(width, height);
        CRoomShape* room = GetShapeFactory()->CreateRoom(x, y, &corners.list);
        GetModelManager()->AddRoom(room);
        room->GetFloor()->GetPlanRegion()->SetMaterial(material);
        return room;
    }
    int UsedRollLength()
    {
        const CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
        return record != nullptr ? record->m_usedRollLength : -1;
    }

    CMaterialPool pool;
    CMaterial& carpet = pool.Make(CMaterial::kCarpet);
    CTslBaseView view;

private:
    int m_automatic = 0;
};

TEST_F(EstimateCommandsTest, NothingToEstimateWithoutAMaterialInUse)
{
    AddRoom(0, 0, 40000, 30000, nullptr);
    for (int id : { kCmdEstimateOptimal, kCmdEstimateHorizontalLayout, kCmdEstimateVerticalCut, kCmdSwitchEstimateMode,
             kCmdShowEstimateData })
        EXPECT_FALSE(view.IsCommandEnabled(id)) << id;

    AddRoom(50000, 0, 40000, 30000, &carpet);
    EXPECT_TRUE(view.IsCommandEnabled(kCmdEstimateOptimal));
    EXPECT_TRUE(view.IsCommandEnabled(kCmdEstimateVerticalLayout));
    // Nothing laid out yet: no mode to switch to.
    EXPECT_FALSE(view.IsCommandEnabled(kCmdSwitchEstimateMode));
}

// The enabled state is kept between questions: a material set on or taken
// off a floor already in the plan, and the room removed, must each be heard.
TEST_F(EstimateCommandsTest, EnabledFollowsMaterialsSetAndRemoved)
{
    CRoomShape* room = AddRoom(0, 0, 40000, 30000, nullptr);
    EXPECT_FALSE(view.IsCommandEnabled(kCmdEstimateOptimal));
    room->GetFloor()->GetPlanRegion()->SetMaterial(&carpet);
    EXPECT_TRUE(view.IsCommandEnabled(kCmdEstimateOptimal));
    room->GetFloor()->GetPlanRegion()->SetMaterial(nullptr);
    EXPECT_FALSE(view.IsCommandEnabled(kCmdEstimateOptimal));
    room->GetFloor()->GetPlanRegion()->SetMaterial(&carpet);
    EXPECT_TRUE(view.IsCommandEnabled(kCmdEstimateOptimal));
    GetModelManager()->ClearModel();
    EXPECT_FALSE(view.IsCommandEnabled(kCmdEstimateOptimal));
}

struct OptimalCase {
    const char* name;
    int width;
    int height;
    int directionFlag;
    int usedLength;
};

class OptimalEstimate : public EstimateCommandsTest, public ::testing::WithParamInterface<OptimalCase> {};

// The roll is 36576 wide: a room narrower than that across the drops takes
// one drop, wider takes two.
TEST_P(OptimalEstimate, KeepsTheDirectionWithTheShorterRoll)
{
    const OptimalCase& c = GetParam();
    CRoomShape* room = AddRoom(0, 0, c.width, c.height, &carpet);
    ASSERT_TRUE(view.RunCommand(kCmdEstimateOptimal));
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 1);
    EXPECT_EQ(GetLayoutCache()->GetCurrentKey(), &carpet);
    EXPECT_EQ(UsedRollLength(), c.usedLength);
    EXPECT_EQ(room->GetFloor()->GetPlanRegion()->GetDirection(), c.directionFlag);
    EXPECT_EQ(IsProjectModified(), 1);
    EXPECT_TRUE(view.IsCommandEnabled(kCmdSwitchEstimateMode));
}

INSTANTIATE_TEST_SUITE_P(Rooms, OptimalEstimate,
    ::testing::Values(OptimalCase { "Wide", 40000, 30000, 1, 40000 }, OptimalCase { "Tall", 30000, 40000, 0, 40000 },
        OptimalCase { "SquareTieKeepsVertical", 30000, 30000, 0, 30000 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EstimateCommandsTest, DirectionCommandsLayTheRollTheirWay)
{
    CRoomShape* room = AddRoom(0, 0, 40000, 30000, &carpet);
    view.RunCommand(kCmdEstimateVerticalLayout);
    EXPECT_GT(UsedRollLength(), 40000);
    EXPECT_EQ(room->GetFloor()->GetPlanRegion()->GetDirection(), 0);
    view.RunCommand(kCmdEstimateHorizontalCut);
    EXPECT_EQ(UsedRollLength(), 40000);
    EXPECT_EQ(room->GetFloor()->GetPlanRegion()->GetDirection(), 1);
}

// Two 3 m by 5 m rooms on a 4 m roll of vinyl (no T-seams): both along x
// take 9 m, both along y 10 m, one each way 8 m. The optimal estimate lays
// the material its better way and leaves the rooms for the estimate to turn;
// the horizontal command is the user's choice and holds on re-estimating.
TEST_F(EstimateCommandsTest, OnlyTheOptimalEstimateLetsTheEstimateTurnRooms)
{
    CMaterial& vinyl = pool.Make(CMaterial::kVinyl);
    vinyl.SetWidthText("4000MM");
    vinyl.SetLengthText("30000MM");
    CRoomShape* first = AddRoom(0, 0, 30000, 50000, &vinyl);
    CRoomShape* second = AddRoom(100000, 0, 30000, 50000, &vinyl);
    const auto directions = [&] {
        return first->GetFloor()->GetDirection() + second->GetFloor()->GetDirection();
    };
    view.RunCommand(kCmdEstimateOptimal);
    EXPECT_EQ(UsedRollLength(), 80000);
    EXPECT_EQ(directions(), 1);
    ASSERT_NE(GetLayoutCache()->GetCurrentRecord(), nullptr);
    EXPECT_EQ(GetLayoutCache()->GetCurrentRecord()->m_turnedRooms.size(), 1u);

    view.RunCommand(kCmdEstimateHorizontalLayout);
    EXPECT_EQ(UsedRollLength(), 90000);
    EXPECT_EQ(directions(), 2);
    view.RunCommand(kCmdSwitchEstimateMode);
    view.RunCommand(kCmdSwitchEstimateMode);
    EXPECT_EQ(UsedRollLength(), 90000);
    EXPECT_EQ(directions(), 2);
    EXPECT_TRUE(GetLayoutCache()->GetCurrentRecord()->m_turnedRooms.empty());
}

TEST_F(EstimateCommandsTest, EveryEstimateLeavesThePlanAtOrBeyondTheOrigin)
{
    AddRoom(-25000, -12000, 40000, 30000, &carpet);
    for (int id : { kCmdEstimateHorizontalLayout, kCmdEstimateOptimal }) {
        GetViewFlags()->SetEstimateState(0);
        view.RunCommand(id);
        TslRect extent {};
        ASSERT_NE(GetAppUtil()->GetPlanExtent(extent), 0);
        EXPECT_GE(extent.left, 0) << id;
        EXPECT_GE(extent.top, 0) << id;
    }
}

TEST_F(EstimateCommandsTest, SwitchingTwiceReturnsToModellingWithoutEstimating)
{
    AddRoom(0, 0, 40000, 30000, &carpet);
    view.RunCommand(kCmdEstimateHorizontalLayout);
    view.RunCommand(kCmdSwitchEstimateMode);
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 0);
    view.RunCommand(kCmdSwitchEstimateMode);
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 1);
    EXPECT_EQ(UsedRollLength(), 40000) << "the regions' own directions are laid";
    view.RunCommand(kCmdSwitchEstimateMode);
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 0);
}

TEST_F(EstimateCommandsTest, ShowDataFlipsTheCurrentRecordOnly)
{
    AddRoom(0, 0, 40000, 30000, &carpet);
    EXPECT_FALSE(view.IsCommandChecked(kCmdShowEstimateData));
    view.RunCommand(kCmdEstimateOptimal);
    ASSERT_TRUE(view.IsCommandEnabled(kCmdShowEstimateData));
    EXPECT_TRUE(view.IsCommandChecked(kCmdShowEstimateData));
    view.RunCommand(kCmdShowEstimateData);
    EXPECT_FALSE(view.IsCommandChecked(kCmdShowEstimateData));
    EXPECT_EQ(GetLayoutCache()->GetCurrentRecord()->m_carriedOver, 0);
    GetViewFlags()->SetEstimateState(0);
    EXPECT_FALSE(view.IsCommandEnabled(kCmdShowEstimateData));
    EXPECT_FALSE(view.IsCommandChecked(kCmdShowEstimateData));
}

int GreenPixels(CTslBaseView& view)
{
    const QImage picture = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == qRgb(0, 255, 0) ? 1 : 0;
    }
    return count;
}

// The upper floor's layout and legend belong to the upper floor: the main
// floor, drawn over the same ground, shows neither.
TEST_F(EstimateCommandsTest, AnotherFloorsLayoutIsNotDrawnOverThisFloor)
{
    CModelingLayer* main = GetModelManager()->GetCurrentLayer();
    GetModelManager()->SetCurrentLayerObject(GetModelManager()->AddLayer("Upper Floor", 1, 1));
    carpet.SetDisplayColor(0x00FF00u);
    AddRoom(0, 0, 40000, 30000, &carpet);
    view.resize(400, 300);
    view.show();
    view.ZoomToFit();
    ASSERT_TRUE(view.RunCommand(kCmdEstimateOptimal));
    ASSERT_EQ(GetViewFlags()->GetEstimateState(), 1);
    EXPECT_GT(GreenPixels(view), 0);

    GetModelManager()->SetCurrentLayerObject(main);
    EXPECT_EQ(GreenPixels(view), 0);
}

// Each preparation used to flip a border's mode, so that the optimal estimate
// (three preparations) left a horizontal border laid inward.
TEST_F(EstimateCommandsTest, ABordersModeFollowsTheDirectionInsteadOfFlipping)
{
    CRoomShape* room = AddRoom(0, 0, 40000, 30000, &carpet);
    CBorderShape* border = room->GetFloor()->AddBorder(3000, 0, 1);
    ASSERT_NE(border, nullptr);
    border->SetMaterial(&carpet);
    view.RunCommand(kCmdEstimateHorizontalLayout);
    EXPECT_EQ(border->GetCutStyle(), 1);
    view.RunCommand(kCmdEstimateHorizontalLayout);
    EXPECT_EQ(border->GetCutStyle(), 1);
    view.RunCommand(kCmdEstimateOptimal);
    EXPECT_EQ(border->GetCutStyle(), 1);
}

} // namespace
