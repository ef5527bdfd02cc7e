#include "FloorPlan/Actions/ClipboardCommands.h"
#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "projectfile/ModelPlanSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two floors, each with one room; the first floor is current.
class ClipboardCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallModelPlanSource();
        model->ClearModel();
        model->ClearClipboard();
        model->AddLayer("Upstairs", 1, 1);
        model->SetCurrentLayer(0);
        upstairs = AddRoom(0, 0);
        model->AddLayer("Main Floor", 1, 1);
        model->SetCurrentLayer(1);
        kitchen = AddRoom(50000, 0);
    }
    void TearDown() override
    {
        model->ClearClipboard();
        model->ClearModel();
    }
    CRoomShape* AddRoom(int x, int y)
    {
        std::vector<TslPoint> points = { { 0, 0 }, { 30000, 0 }, { 30000, 30000 }, { 0, 30000 } };
        CObjectList corners;
        for (TslPoint& point : points)
            corners.Add(&point);
        CRoomShape* room = GetShapeFactory()->CreateRoom(x, y, &corners);
        model->AddRoom(room);
        return room;
    }
    int RoomsOnCurrentFloor() { return model->GetShapeCountOfType(TSL_SHAPE_ROOM, model->GetCurrentLayer()); }

    CModelManager* model = GetModelManager();
    CRoomShape* upstairs = nullptr;
    CRoomShape* kitchen = nullptr;
    CTslBaseView view;
};

TEST_F(ClipboardCommandsTest, SelectAllTakesTheCurrentFloorOnly)
{
    ASSERT_TRUE(view.IsCommandEnabled(kCmdSelectAllShapes));
    ASSERT_TRUE(view.RunCommand(kCmdSelectAllShapes));
    ASSERT_EQ(model->GetSelectionCount(), 1);
    EXPECT_EQ(model->GetSelectedAt(0), kitchen);
}

TEST_F(ClipboardCommandsTest, CopyOfWallsAloneCopiesNothing)
{
    model->Select(kitchen->GetWallAt(0));
    EXPECT_FALSE(view.IsCommandEnabled(kCmdCopyShapes));
    view.RunCommand(kCmdCopyShapes);
    EXPECT_EQ(model->GetClipboardCount(), 0);

    model->Select(kitchen);
    EXPECT_TRUE(view.IsCommandEnabled(kCmdCopyShapes));
    view.RunCommand(kCmdCopyShapes);
    ASSERT_EQ(model->GetClipboardCount(), 1);
    EXPECT_NE(model->GetClipboardAt(0), kitchen);
    EXPECT_EQ(RoomsOnCurrentFloor(), 1) << "a copy leaves the plan as it is";
}

TEST_F(ClipboardCommandsTest, CutIsOneUndoableStepAndTheCopyOutlivesTheUndo)
{
    model->Select(kitchen);
    ASSERT_TRUE(view.IsCommandEnabled(kCmdCutShapes));
    view.RunCommand(kCmdCutShapes);
    EXPECT_EQ(RoomsOnCurrentFloor(), 0);
    EXPECT_EQ(model->GetSelectionCount(), 0);
    ASSERT_EQ(model->GetClipboardCount(), 1);
    ASSERT_TRUE(GetCommandManager()->CanUndo());
    GetCommandManager()->Undo();
    EXPECT_EQ(RoomsOnCurrentFloor(), 1);
    EXPECT_EQ(model->GetClipboardCount(), 1);
}

} // namespace
