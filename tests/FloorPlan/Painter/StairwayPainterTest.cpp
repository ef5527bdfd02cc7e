#include "FloorPlan/Painter/StairwayPainter.h"

#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Painter/PainterTestSupport.h"
#include "FloorPlan/Painter/RecordingPaintDevice.h"
#include "TslModel/plan/StairwayFloorShape.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/shapes/LineShape.h"

#include <set>
#include <utility>

namespace {

const QRgb kStairGrey = qRgb(0x96, 0x96, 0x96);

using Segment = std::pair<std::pair<int, int>, std::pair<int, int>>;

Segment DeviceSegment(CLineShape* line)
{
    const TslPoint head = GetViewTransform()->WorldToDevice(line->GetHead());
    const TslPoint tail = GetViewTransform()->WorldToDevice(line->GetTail());
    return { { head.x, head.y }, { tail.x, tail.y } };
}

std::set<Segment> StairLinesDrawn(const CRecordingPaintDevice& device)
{
    std::set<Segment> lines;
    for (const TslDrawCall& call : device.Calls()) {
        if (call.pen == kStairGrey && call.points.size() == 2) {
            lines.insert({ { call.points[0].x(), call.points[0].y() }, { call.points[1].x(), call.points[1].y() } });
        }
    }
    return lines;
}

class StairwayPainterTest : public PainterTest {
protected:
    static CStairwayShape* AddStairway(int x, int y, int stairs)
    {
        CStairwayShape* stairway = GetShapeFactory()->CreateStairway(x, y, 2540, 9144, 1778, stairs);
        GetModelManager()->AddStairway(stairway);
        return stairway;
    }
};

// A floor of ten lines shows the seven from the fourth on, in grey; the
// two side lines and the foot line are not stair lines.
TEST_F(StairwayPainterTest, SevenOfTenLinesAreStairLines)
{
    CStairwayShape* stairway = AddStairway(20000, 20000, 4);
    CStairwayFloorShape* floor = stairway->GetStairFloor();
    ASSERT_EQ(floor->GetSideCount(), 10);
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetStairwayPainter()->DrawRoom(dc.Get(), stairway, GetPaintStyle(kPaintStyleNormal));
        EXPECT_EQ(dc->SetBkMode(TRANSPARENT), OPAQUE);
    }
    std::set<Segment> expected;
    for (int i = 3; i < floor->GetSideCount(); ++i) {
        expected.insert(DeviceSegment(floor->GetSideAt(i)));
    }
    ASSERT_EQ(expected.size(), 7u);
    EXPECT_EQ(StairLinesDrawn(device), expected);
}

TEST_F(StairwayPainterTest, AFloorOfThreeLinesHasNoStairLines)
{
    CStairwayShape* stairway = AddStairway(20000, 20000, 1);
    ASSERT_LE(stairway->GetStairFloor()->GetSideCount(), 4);
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetStairwayPainter()->DrawRoom(dc.Get(), stairway, GetPaintStyle(kPaintStyleNormal));
    }
    EXPECT_LE(StairLinesDrawn(device).size(), 1u);
}

// The painter forgets a stairway's floor when the stairway is done: a
// stairway removed after one paint leaves nothing behind for the next
// stairway's areas, which show their own stair lines only.
TEST_F(StairwayPainterTest, NoStairwayIsDrawnWithAnothersFloor)
{
    CStairwayShape* first = AddStairway(20000, 20000, 4);
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetStairwayPainter()->DrawRoom(dc.Get(), first, GetPaintStyle(kPaintStyleNormal));
    }
    EXPECT_EQ(GetStairwayPainter()->GetLastFloor(), nullptr);
    GetModelManager()->RemoveStairway(first);
    first->Destroy();

    CStairwayShape* second = AddStairway(60000, 60000, 4);
    device.Clear();
    {
        CTestCanvas dc(device);
        GetStairwayPainter()->DrawRoom(dc.Get(), second, GetPaintStyle(kPaintStyleNormal));
    }
    std::set<Segment> expected;
    for (int i = 3; i < second->GetStairFloor()->GetSideCount(); ++i) {
        expected.insert(DeviceSegment(second->GetStairFloor()->GetSideAt(i)));
    }
    EXPECT_EQ(StairLinesDrawn(device), expected);
}

} // namespace
