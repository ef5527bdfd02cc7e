#include "FloorPlan/Painter/HandlePainter.h"

#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Painter/PainterTestSupport.h"
#include "FloorPlan/Painter/RecordingPaintDevice.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"

namespace {

struct DoorHandleCase {
    const char* name;
    int style;
    int handles;
};

// A door without a leaf has no swing to drag: only its two end handles.
const DoorHandleCase kDoorHandleCases[] = {
    { "Common", CDoorShape::kCommon, 3 },
    { "WithoutLeaf", CDoorShape::kWithoutLeaf, 2 },
    { "French", CDoorShape::kFrench, 3 },
};

class DoorHandles : public PainterTest, public ::testing::WithParamInterface<DoorHandleCase> { };

TEST_P(DoorHandles, ShowAsRedMarks)
{
    CRoomShape* room = AddRoom(0, 0, 60000, 40000, nullptr);
    CWallShape* wall = room->GetWallAt(0);
    const TslPoint mid = wall->GetSide()->GetMidPoint();
    CDoorShape* door = GetShapeFactory()->CreateDoor(mid.x, mid.y, 1000, 9000, 20000, GetParam().style, room, wall);
    wall->AddDoor(door, nullptr);
    door->RebuildHandles();
    ASSERT_EQ(door->GetChildCount(), 3);
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetHandlePainter()->Draw(dc.Get(), door, GetPaintStyle(kPaintStyleSelection));
    }
    int marks = 0;
    for (const TslDrawCall& call : device.Calls()) {
        marks += call.kind == TslDrawCall::Polygon && call.brush == qRgb(255, 0, 0) && call.pen == qRgb(0, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(marks, GetParam().handles);
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorHandles, ::testing::ValuesIn(kDoorHandleCases),
    [](const ::testing::TestParamInfo<DoorHandleCase>& info) { return std::string(info.param.name); });

} // namespace
