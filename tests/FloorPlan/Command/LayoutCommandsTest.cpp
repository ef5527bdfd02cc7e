#include "CommandTestSupport.h"

#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"
#include "materials/Material.h"

namespace {

class LayoutCommandsTest : public CommandModelTest {
protected:
    void SetUp() override
    {
        CommandModelTest::SetUp();
        m_room = MakeRoom(0, 0, 10000, 8000);
        AddShapes({ m_room });
        GetCommandManager()->Clear();
    }
    void TearDown() override
    {
        m_room->GetFloor()->SetMaterial(nullptr);
        CommandModelTest::TearDown();
    }
    CPlanRegionShape* Region() { return m_room->GetFloor()->GetPlanRegion(); }
    void RunOn(const char* name, std::vector<CShape*> shapes)
    {
        CObjectList list;
        for (CShape* s : shapes)
            list.Add(s);
        Run(name, { Arg(&list) });
    }

    CMaterial m_material;
    CRoomShape* m_room = nullptr;
};

struct DirectionCase {
    const char* name;
    int material;
    int before;
    int after;
};

class SwitchLayoutDirectionTest : public LayoutCommandsTest, public ::testing::WithParamInterface<DirectionCase> {
};

TEST_P(SwitchLayoutDirectionTest, RollGoodsTurnBetweenAcrossAndAlong)
{
    m_material.SetType(GetParam().material);
    m_room->GetFloor()->SetMaterial(&m_material);
    Region()->SetDirection(GetParam().before);
    RunOn("Switch Layout Direction", { m_room });
    EXPECT_EQ(Region()->GetDirection(), GetParam().after);
    EXPECT_EQ(GetCommandManager()->CanUndo(), 0) << "not an undo step";
}

const DirectionCase kDirectionCases[] = {
    { "CarpetAlongGoesAcross", CMaterial::kCarpet, 0, 1 },
    { "CarpetAcrossGoesAlong", CMaterial::kCarpet, 1, 0 },
    { "FreeAngleGoesAlong", CMaterial::kVinyl, 8, 0 },
    { "DiagonalGoesAcross", CMaterial::kVinyl, 3, 1 },
    { "HardwoodStays", CMaterial::kHardwood, 0, 0 },
};

INSTANTIATE_TEST_SUITE_P(LayoutCommands, SwitchLayoutDirectionTest, ::testing::ValuesIn(kDirectionCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutCommandsTest, SwitchSeamTogglesTheSideOfRoomsOnly)
{
    m_material.SetType(CMaterial::kCarpet);
    m_room->GetFloor()->SetMaterial(&m_material);
    const int before = Region()->GetSeamFlag();
    RunOn("Switch Seam", { m_room->GetWallAt(0) });
    EXPECT_EQ(Region()->GetSeamFlag(), before) << "a wall is no room";
    RunOn("Switch Seam", { m_room });
    EXPECT_NE(Region()->GetSeamFlag(), before);
    RunOn("Switch Seam", { m_room });
    EXPECT_EQ(Region()->GetSeamFlag(), before);
}

TEST_F(LayoutCommandsTest, ResetAllDoorStateReachesDoorsOnEveryLayer)
{
    m_model->SetCurrentLayerObject(m_b);
    CRoomShape* other = MakeRoom(20000, 0, 30000, 8000);
    AddShapes({ other });
    m_model->SetCurrentLayerObject(m_a);
    std::vector<CDoorShape*> doors;
    for (CRoomShape* room : { m_room, other }) {
        CWallShape* wall = room->GetWallAt(0);
        const TslPoint mid = wall->GetSide()->GetMidPoint();
        doors.push_back(GetShapeFactory()->CreateDoor(mid.x, mid.y, 100, 900, 2000, 0, room, wall));
        Run("Add Door", { Arg(wall), Arg(doors.back()) });
    }
    Run("Reset All Door State", { 1 });
    EXPECT_EQ(doors[0]->GetIgnoreArea(), 1);
    EXPECT_EQ(doors[1]->GetIgnoreArea(), 1);
    Run("Reset All Door State", { 0 });
    EXPECT_EQ(doors[0]->GetIgnoreArea() + doors[1]->GetIgnoreArea(), 0);
}

} // namespace
