#include "TslModel/SurfaceTestSupport.h"
#include "support/FakeMessageWindow.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "core/SystemSetting.h"
#include "materials/Material.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Vinyl on a 4 m roll over real rooms of the program's model.
class RoomDirectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetFakeMessageWindows().FlushAll();
        m_estimateState = GetViewFlags()->GetEstimateState();
        GetViewFlags()->SetEstimateState(1);
        m_automatic = GetSystemSetting()->GetAutomaticEstimate();
        GetSystemSetting()->SetAutomaticEstimate(0);
        model = GetModelManager();
        GetLayoutCache()->RemoveAll();
        model->SetCurrentLayerObject(model->AddLayer("Main Floor", 1, 1));
        // Vinyl takes no T-seams: a narrow drop stays one piece.
        carpet.SetType(CMaterial::kVinyl);
        carpet.SetWidthText("4000MM");
        carpet.SetLengthText("30000MM");
    }
    void TearDown() override
    {
        GetFakeMessageWindows().FlushAll();
        GetLayoutCache()->RemoveAll();
        for (CRoomShape* room : rooms)
            model->RemoveRoom(room);
        model->ClearModel();
        for (CRoomShape* room : rooms)
            room->Destroy();
        GetFakeMessageWindows().FlushAll();
        GetSystemSetting()->SetAutomaticEstimate(m_automatic);
        GetViewFlags()->SetEstimateState(m_estimateState);
    }

    // A room drawn with the new room's direction (along x); `fixed` as if
    // the user had chosen that direction.
    CRoomShape* AddRoom(const std::string& name, int x, int width, int height, bool fixed)
    {
        CornerList corners = CornerList::Rect(width, height);
        CRoomShape* room = GetShapeFactory()->CreateRoom(x, 0, &corners.list);
        room->SetName(name);
        room->GetFloor()->GetPlanRegion()->SetMaterial(&carpet);
        if (fixed)
            room->GetFloor()->SetDirection(1);
        model->AddRoom(room);
        rooms.push_back(room);
        return room;
    }

    const CEstimateRecord* Estimate()
    {
        GetFakeMessageWindows().FlushAll();
        // As the estimate commands do: the drawing took it off display.
        GetViewFlags()->SetEstimateState(1);
        GetLayoutEstimator()->EstimateAll(nullptr);
        return GetLayoutCache()->FindRecord(&carpet);
    }

    CModelManager* model = nullptr;
    CMaterial carpet;
    std::vector<CRoomShape*> rooms;

private:
    int m_automatic = 0;
    int m_estimateState = 0;
};

// A 3 m by 5 m room laid along its 3 m side needs a 4 m and a 1 m drop; laid
// along its 5 m side it is one drop whose 1 m beside it holds the fixed
// room's narrow drop. The fixed room stays as drawn whatever it would save.
TEST_F(RoomDirectionTest, AFreeRoomTurnsWhenTheRollGetsShorterAndAFixedOneStays)
{
    for (const bool drawnFirst : { true, false }) {
        SCOPED_TRACE(drawnFirst ? "free room drawn first" : "fixed room drawn first");
        CRoomShape* free = nullptr;
        CRoomShape* fixed = nullptr;
        if (drawnFirst) {
            free = AddRoom("Den", 0, 30000, 50000, false);
            fixed = AddRoom("Study", 100000, 30000, 50000, true);
        } else {
            fixed = AddRoom("Study", 0, 30000, 50000, true);
            free = AddRoom("Den", 100000, 30000, 50000, false);
        }
        const CEstimateRecord* record = Estimate();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(free->GetFloor()->GetDirection(), 0);
        EXPECT_EQ(fixed->GetFloor()->GetDirection(), 1);
        EXPECT_EQ(record->m_turnedRooms, std::vector<std::string> { "Den" });
        // 5 m with the narrow drop beside it, then the 3 m of the other.
        EXPECT_EQ(record->m_usedRollLength, 80000);

        // Estimated again, the turned room is still reported and stays.
        record = Estimate();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(free->GetFloor()->GetDirection(), 0);
        EXPECT_EQ(record->m_turnedRooms, std::vector<std::string> { "Den" });
        EXPECT_EQ(record->m_usedRollLength, 80000);
        TearDown();
        rooms.clear();
        SetUp();
    }
}

// Turned, the 5 m by 3 m room would need 3 m twice; it stays as drawn.
TEST_F(RoomDirectionTest, AFreeRoomThatWouldTakeMoreRollStaysAsDrawn)
{
    CRoomShape* room = AddRoom("Hall", 0, 50000, 30000, false);
    const CEstimateRecord* record = Estimate();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(room->GetFloor()->GetDirection(), 1);
    EXPECT_TRUE(record->m_turnedRooms.empty());
    EXPECT_EQ(record->m_usedRollLength, 50000);
}

// A seam the user laid would be lost to a turn: the room lies as laid.
TEST_F(RoomDirectionTest, ARoomWithTheUsersSeamsIsNotTurned)
{
    CRoomShape* room = AddRoom("Den", 0, 30000, 50000, false);
    CPlanRegionShape* region = room->GetFloor()->GetPlanRegion();
    const int seams = region->GetSeamCount();
    region->AddLengthSeam(15000, 20000);
    ASSERT_EQ(region->GetSeamCount(), seams + 1);
    const CEstimateRecord* record = Estimate();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(room->GetFloor()->GetDirection(), 1);
    EXPECT_EQ(region->GetSeamCount(), seams + 1);
    EXPECT_TRUE(record->m_turnedRooms.empty());
}

// The user's choice after a turn fixes the room again, and a copy of a free
// room is free.
TEST_F(RoomDirectionTest, SettingTheDirectionFixesTheRoom)
{
    CRoomShape* room = AddRoom("Den", 0, 30000, 50000, false);
    Estimate();
    ASSERT_EQ(room->GetFloor()->GetDirection(), 0);
    EXPECT_TRUE(room->GetFloor()->IsDirectionTurned());

    CFloorShape copy(*room->GetFloor(), room, room);
    EXPECT_FALSE(copy.IsDirectionFixed());
    EXPECT_TRUE(copy.IsDirectionTurned());

    room->GetFloor()->SetDirection(1);
    const CEstimateRecord* record = Estimate();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(room->GetFloor()->GetDirection(), 1);
    EXPECT_TRUE(record->m_turnedRooms.empty());
    EXPECT_EQ(record->m_usedRollLength, 60000);
}

} // namespace
