#include "TslModel/TestShapes.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/handles/DoorEndHandle.h"
#include "TslModel/handles/DoorHandleTarget.h"
#include "TslModel/handles/DoorSwingHandle.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/handles/WindowEndHandle.h"
#include "TslModel/handles/WindowHandleTarget.h"
#include "core/ObjectList.h"
#include "support/FakeMessageWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// An opening in the wall side from (0, 0) to (20000, 0), between x = 5000
// and x = 8000: side 2 of its outline runs from (8000, 0), the head end
// (marker 0), to (5000, 0), the tail end (marker 1). Jambs stand at both
// ends across the 200 deep frame; the leaf (third part) rises from the tail
// end. Transient, so the hub reports about it without a model.
class CFakeOpening : public CShape, public CDoorHandleTarget, public CWindowHandleTarget {
public:
    CFakeOpening(int type, CShape* owner)
        : CShape(nullptr, owner)
        , m_type(type)
        , m_headMarker(100, this)
        , m_tailMarker(100, this)
    {
        CShape::SetPosition(5000, 0);
        m_outline = MakePolygon({ { 5000, -200 }, { 8000, -200 }, { 8000, 0 }, { 5000, 0 } });
        m_leaf = MakePolygon({ { 5000, -3000 }, { 5200, -3000 }, { 5200, 0 }, { 5000, 0 } });
        m_headMarker.SetPosition(8000, 0);
        m_tailMarker.SetPosition(5000, 0);
        m_wallSide = GetShapeFactory()->CreateLine(0, 0, 20000, 0, 0.0, nullptr, nullptr);
        m_jambs[0] = GetShapeFactory()->CreateLine(5000, 0, 5000, -200, 0.0, nullptr, nullptr);
        m_jambs[1] = GetShapeFactory()->CreateLine(8000, 0, 8000, -200, 0.0, nullptr, nullptr);
    }
    ~CFakeOpening() override
    {
        for (CShape* shape :
            { static_cast<CShape*>(m_outline), static_cast<CShape*>(m_leaf), static_cast<CShape*>(m_wallSide),
                static_cast<CShape*>(m_jambs[0]), static_cast<CShape*>(m_jambs[1]) })
            shape->Destroy();
    }

    int GetType() override { return m_type; }
    int IsTransient() override { return 1; }
    void NotifyChanged() override { ++m_rebuilds; }

    CShape* GetOpeningShape() override { return this; }
    CPolygonShape* GetOpeningOutline() override { return m_outline; }
    CShape* GetEndMarker(int index) override
    {
        return index == 0 ? static_cast<CShape*>(&m_headMarker) : index == 1 ? &m_tailMarker : nullptr;
    }
    void SetOpeningWidth(int width) override { m_widths.push_back(width); }
    CLineShape* GetWallSide() override { return m_wallSide; }
    void UpdateWallOpenings() override { ++m_wallUpdates; }
    CLineShape* GetJambLine(int index) override
    {
        return index == 0 || index == 1 ? m_jambs[index] : nullptr;
    }
    CPolygonShape* GetThirdPart() override { return m_leaf; }
    double GetSwingAngle() override { return m_swing; }
    void SetSwingAngle(double angle) override { m_swing = angle; }
    int IsSwingFlipped() override { return m_flipped; }
    int GetEndDragFlag() override { return m_endDragFlag; }

    int m_type;
    CTestShape m_headMarker;
    CTestShape m_tailMarker;
    CPolygonShape* m_outline = nullptr;
    CPolygonShape* m_leaf = nullptr;
    CLineShape* m_wallSide = nullptr;
    CLineShape* m_jambs[2] = { nullptr, nullptr };
    std::vector<int> m_widths;
    int m_wallUpdates = 0;
    int m_rebuilds = 0;
    double m_swing = 0.5 * CShape::Pi();
    int m_flipped = 0;
    int m_endDragFlag = 0;

private:
    // Corners in absolute coordinates; the polygon follows the opening.
    CPolygonShape* MakePolygon(std::vector<TslPoint> corners)
    {
        CObjectList list;
        const TslPoint at = GetAbsolutePosition();
        for (TslPoint& p : corners) {
            p.x -= at.x;
            p.y -= at.y;
            list.Add(&p);
        }
        return GetShapeFactory()->CreatePolygon(at.x, at.y, &list, nullptr, this, 0);
    }
};

class CEventLog : public CChangeObserver {
public:
    explicit CEventLog(CFakeOpening* opening)
        : m_opening(opening)
    {
    }
    int OnNotify(CShape*, int event) override
    {
        events.emplace_back(event, static_cast<int>(m_opening->m_widths.size()));
        return 1;
    }
    int IsTransient() override { return 0; }
    // (event, widths set by then)
    std::vector<std::pair<int, int>> events;

private:
    CFakeOpening* m_opening;
};

class OpeningHandleTest : public ::testing::Test {
protected:
    CFakeMessageWindowFactory& windows = GetFakeMessageWindows();
    CTestShape room { TSL_SHAPE_ROOM };
    CFakeOpening door { TSL_SHAPE_DOOR, &room };
};

TEST_F(OpeningHandleTest, DoorEndHandlesStandOnTheOutlineEnds)
{
    CDoorEndHandle head(&door, 1);
    CDoorEndHandle tail(&door, 0);
    EXPECT_EQ(head.GetParent(), &door);
    EXPECT_EQ(head.GetOwner(), &room);
    EXPECT_EQ(head.GetAbsolutePosition(), (TslPoint { 8000, 0 }));
    EXPECT_EQ(tail.GetAbsolutePosition(), (TslPoint { 5000, 0 }));
    EXPECT_EQ(tail.HitTest(4997, -3), &tail);
    EXPECT_EQ(tail.HitTest(5003, 0), nullptr) << "the right edge is outside";
    EXPECT_EQ(tail.HitTest(5000, 3), nullptr) << "the bottom edge is outside";
}

TEST_F(OpeningHandleTest, TailDraggedBeyondTheFixedEndMovesTheDoorOntoTheNewSegment)
{
    CEventLog log(&door);
    CChangeNotifier* hub = GetChangeNotifier();
    ASSERT_EQ(hub->RegisterObserver(&log, 3), 1);
    ASSERT_EQ(hub->Subscribe(&door, &log, 3), 1);

    CDoorEndHandle tail(&door, 0);
    tail.ResetFeedback();
    tail.Drag(10000, 300);
    auto* feedback = static_cast<CLineShape*>(tail.GetFeedbackLine(0));
    EXPECT_EQ(feedback->GetHead(), (TslPoint { 8000, 0 }));
    EXPECT_EQ(feedback->GetTail(), (TslPoint { 10000, 0 }));

    EXPECT_EQ(tail.EndDrag(10000, 300), (TslPoint { 10000, 300 }));
    EXPECT_EQ(door.m_widths, (std::vector<int> { 2000 }));
    EXPECT_EQ(door.m_tailMarker.GetAbsolutePosition(), (TslPoint { 8000, 0 }));
    EXPECT_EQ(door.m_wallUpdates, 1);
    // The estimate drops the opening before the change and takes it after.
    EXPECT_EQ(log.events, (std::vector<std::pair<int, int>> { { 2, 0 }, { 1, 1 } }));
    hub->UnregisterObject(&log);
    hub->UnregisterObject(&door);
}

TEST_F(OpeningHandleTest, HeadDragChangesOnlyTheWidth)
{
    CDoorEndHandle head(&door, 1);
    head.EndDrag(11000, 0);
    EXPECT_EQ(door.m_widths, (std::vector<int> { 6000 }));
    EXPECT_EQ(door.GetAbsolutePosition(), (TslPoint { 5000, 0 }));
}

TEST_F(OpeningHandleTest, WindowEndDragRebuildsTheOwnerOnlyWhenItsFlagAsks)
{
    CFakeOpening window(TSL_SHAPE_WINDOW, &room);
    CWindowEndHandle head(&window, 1);
    EXPECT_EQ(head.GetAbsolutePosition(), (TslPoint { 8000, 0 }));
    head.EndDrag(9000, 0);
    EXPECT_EQ(window.m_widths, (std::vector<int> { 4000 }));
    EXPECT_EQ(window.m_wallUpdates, 0);

    int rebuilt = 0;
    class CCountingRoom : public CTestShape {
    public:
        explicit CCountingRoom(int* counter)
            : CTestShape(TSL_SHAPE_ROOM)
            , m_counter(counter)
        {
        }
        void NotifyChanged() override { ++*m_counter; }
        int* m_counter;
    } countingRoom(&rebuilt);
    window.SetOwner(&countingRoom);
    window.m_endDragFlag = 1;
    CWindowEndHandle tail(&window, 0);
    tail.EndDrag(4000, 0);
    EXPECT_EQ(rebuilt, 1);
}

struct SwingCase {
    const char* name;
    TslPoint pointer;
    int flipped;
    TslPoint nearest;
    double angle;
};

class DoorSwingTest : public ::testing::TestWithParam<SwingCase> { };

TEST_P(DoorSwingTest, NearestJambAndItsHalfChooseTheSwing)
{
    CTestShape room(TSL_SHAPE_ROOM);
    CFakeOpening door(TSL_SHAPE_DOOR, &room);
    const SwingCase& c = GetParam();
    door.m_flipped = c.flipped;
    CDoorSwingHandle handle(&door);
    EXPECT_DOUBLE_EQ(handle.GetSwingAngle(), 0.5 * CShape::Pi());
    EXPECT_EQ(handle.EndDrag(c.pointer.x, c.pointer.y), c.nearest);
    EXPECT_NEAR(door.m_swing, c.angle, 1e-12);
    EXPECT_EQ(door.m_rebuilds, 1);
}

const double kPi = 2.0 * std::asin(1.0);

INSTANTIATE_TEST_SUITE_P(Jambs, DoorSwingTest,
    ::testing::Values(SwingCase { "FirstJambNearHalf", { 5300, -50 }, 0, { 5000, -50 }, kPi },
        SwingCase { "FirstJambFarHalf", { 5300, -150 }, 0, { 5000, -150 }, 0.0 },
        SwingCase { "FirstJambFlipped", { 5300, -50 }, 1, { 5000, -50 }, 0.0 },
        SwingCase { "SecondJambFarHalf", { 7700, -150 }, 0, { 8000, -150 }, 2.0 * kPi }),
    [](const ::testing::TestParamInfo<SwingCase>& info) { return info.param.name; });

TEST_F(OpeningHandleTest, SwingFeedbackShowsATwoInchLeafFromTheJambMiddle)
{
    CDoorSwingHandle handle(&door);
    // 0.85 of the way along the leaf's side 0, from (5000, -3000) to (5200, -3000).
    EXPECT_EQ(handle.GetAbsolutePosition(), (TslPoint { 5170, -3000 }));
    handle.Drag(5300, -50);
    ASSERT_EQ(handle.GetFeedbackCount(), 4);
    EXPECT_EQ(handle.GetFeedbackLine(4), nullptr);
    const std::vector<TslPoint> corners = { { 5000, -100 }, { 5000, -50 }, { 5508, -50 }, { 5508, -100 } };
    for (int i = 0; i < 4; ++i) {
        auto* line = static_cast<CLineShape*>(handle.GetFeedbackLine(i));
        EXPECT_EQ(line->GetHead(), corners[static_cast<size_t>(i)]) << "line " << i;
        EXPECT_EQ(line->GetTail(), corners[static_cast<size_t>((i + 1) % 4)]) << "line " << i;
    }
}

} // namespace
