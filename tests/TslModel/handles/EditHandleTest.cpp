#include "TslModel/handles/ArcSideHandle.h"
#include "TslModel/handles/CircleHandle.h"
#include "TslModel/handles/HandleSet.h"
#include "TslModel/handles/HoleHandle.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/handles/PointHandle.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "support/FakeEditHandleHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct ShapeDeleter {
    void operator()(CShape* shape) const
    {
        if (shape != nullptr)
            shape->Destroy();
    }
};
using PolygonPtr = std::unique_ptr<CPolygonShape, ShapeDeleter>;

PolygonPtr MakePolygon(std::vector<TslPoint> corners)
{
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    return PolygonPtr(GetShapeFactory()->CreatePolygon(0, 0, &list, nullptr, nullptr, 0));
}

// The handles a set built, destroyed with the test.
class Handles {
public:
    explicit Handles(CObjectList* built)
    {
        for (int i = 0; i < built->GetCount(); ++i)
            m_handles.push_back(static_cast<CEditHandle*>(built->GetAt(i)));
    }
    ~Handles()
    {
        for (CEditHandle* handle : m_handles)
            handle->Destroy();
    }
    size_t size() const { return m_handles.size(); }
    CEditHandle* operator[](size_t i) const { return m_handles[i]; }
    const std::vector<CEditHandle*>& all() const { return m_handles; }

private:
    std::vector<CEditHandle*> m_handles;
};

// Side 0 runs along the top from (0, 0) to (10000, 0), then clockwise.
const std::vector<TslPoint> kRectangle = { { 0, 0 }, { 10000, 0 }, { 10000, 5000 }, { 0, 5000 } };

class EditHandleTest : public ::testing::Test {
protected:
    FakeEditHandleHost host;
    PolygonPtr rectangle = MakePolygon(kRectangle);

    CLineShape* Side(int i) { return rectangle->GetSideAt(i); }
};

TEST_F(EditHandleTest, OutlineGetsCornerAndSideHandlesPerSideThenArcSides)
{
    CHandleSet set(rectangle.get(), 0, 1, 1, 1);
    Handles handles(set.BuildHandles());
    ASSERT_EQ(handles.size(), 12u);
    for (int i = 0; i < 4; ++i) {
        auto* corner = static_cast<CPointHandle*>(handles[2 * i]);
        auto* side = static_cast<CPointHandle*>(handles[2 * i + 1]);
        EXPECT_EQ(corner->GetMode(), CPointHandle::kCornerMode);
        EXPECT_EQ(corner->GetAbsolutePosition(), Side(i)->GetHead()) << "corner " << i;
        EXPECT_EQ(corner->GetAffectedSide(0), Side((i + 3) % 4));
        EXPECT_EQ(side->GetMode(), CPointHandle::kSideMode);
        EXPECT_EQ(side->GetAbsolutePosition(), Side(i)->GetMidPoint()) << "side " << i;
        EXPECT_EQ(side->GetAffectedSide(2), Side((i + 1) % 4));
        EXPECT_EQ(handles[8 + i]->GetType(), TSL_SHAPE_ARCSIDEHANDLE);
    }
    // Building again hands out new handles only.
    Handles again(set.BuildHandles());
    EXPECT_EQ(again.size(), 12u);
}

TEST_F(EditHandleTest, CircleOutlineOffersOnlyCircleHandles)
{
    rectangle->SetCircle(1);
    CHandleSet set(rectangle.get(), 1, 1, 1, 1);
    Handles handles(set.BuildHandles());
    ASSERT_EQ(handles.size(), 4u);
    for (CEditHandle* handle : handles.all()) {
        EXPECT_EQ(handle->GetType(), TSL_SHAPE_CIRCLEHANDLE);
        EXPECT_EQ(handle->GetHandleStyle(), 7);
    }
    Handles rebuilt(set.BuildHandles());
    EXPECT_EQ(rebuilt.size(), 4u) << "a second build must not hand out the first build's handles";
}

TEST_F(EditHandleTest, TopSideDraggedDiagonallyMovesOnlyAcross)
{
    CHandleSet set(rectangle.get(), 0, 0, 1, 0);
    Handles handles(set.BuildHandles());
    CEditHandle* top = handles[0];
    ASSERT_EQ(top->GetHandleStyle(), 5);
    top->ResetFeedback();
    EXPECT_EQ(top->Drag(7000, -1500), (TslPoint { 5000, -1500 }));
    ASSERT_EQ(top->GetFeedbackCount(), 3);
    auto line = [&](int i) { return static_cast<CLineShape*>(top->GetFeedbackLine(i)); };
    EXPECT_EQ(line(1)->GetHead(), (TslPoint { 0, -1500 }));
    EXPECT_EQ(line(1)->GetTail(), (TslPoint { 10000, -1500 }));
    EXPECT_EQ(line(0)->GetTail(), (TslPoint { 0, -1500 })) << "the left side's shared end follows";
    EXPECT_EQ(line(2)->GetHead(), (TslPoint { 10000, -1500 })) << "the right side's shared end follows";
    EXPECT_EQ(Side(0)->GetHead(), (TslPoint { 0, 0 })) << "the real outline waits for the command";

    EXPECT_EQ(top->EndDrag(7000, -1500), (TslPoint { 5000, -1500 }));
    ASSERT_EQ(host.runs.size(), 1u);
    const FakeEditHandleHost::Run& run = host.runs[0];
    EXPECT_EQ(run.name, "Move Side");
    EXPECT_EQ(run.appendToGroup, 0);
    const std::vector<std::intptr_t> expected
        = { 0, -1500, CommandArg(Side(0)), CommandArg(Side(3)), CommandArg(Side(1)) };
    EXPECT_EQ(run.args, expected);
}

TEST_F(EditHandleTest, SideNextToASlantedSideMovesFreely)
{
    PolygonPtr trapezoid = MakePolygon({ { 0, 0 }, { 10000, 0 }, { 12000, 5000 }, { 0, 5000 } });
    CHandleSet set(trapezoid.get(), 0, 0, 1, 0);
    Handles handles(set.BuildHandles());
    CEditHandle* top = handles[0];
    EXPECT_EQ(top->GetHandleStyle(), 0);
    EXPECT_EQ(top->Drag(7000, -1500), (TslPoint { 7000, -1500 }));
    top->EndDrag(7000, -1500);
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0].args[0], 2000);
    EXPECT_EQ(host.runs[0].args[1], -1500);
}

TEST_F(EditHandleTest, CornerMovesThePreviousTailAndItsOwnHeadTogether)
{
    CHandleSet set(rectangle.get(), 0, 0, 0, 1);
    Handles handles(set.BuildHandles());
    CEditHandle* corner = handles[1]; // at (10000, 0): sides 0 and 1
    EXPECT_EQ(corner->Drag(11000, -700), (TslPoint { 11000, -700 }));
    auto line = [&](int i) { return static_cast<CLineShape*>(corner->GetFeedbackLine(i)); };
    EXPECT_EQ(line(0)->GetTail(), (TslPoint { 11000, -700 }));
    EXPECT_EQ(line(1)->GetHead(), (TslPoint { 11000, -700 }));
    EXPECT_EQ(line(0)->GetHead(), (TslPoint { 0, 0 }));

    corner->EndDrag(11000, -700);
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0].name, "Move Point");
    const std::vector<std::intptr_t> expected
        = { 11000, -700, 0, CommandArg(Side(0)), 1, CommandArg(Side(1)) };
    EXPECT_EQ(host.runs[0].args, expected);
    EXPECT_EQ(corner->GetAbsolutePosition(), (TslPoint { 10000, 0 }))
        << "back on its corner until the command";
}

struct MarkerCase {
    const char* name;
    TslPoint point;
    bool hits;
};

class CornerMarkerTest : public ::testing::TestWithParam<MarkerCase> { };

// At 10 world units per pixel the corner square at (10000, 0) spans 30 units
// each way.
TEST_P(CornerMarkerTest, SquareTakesLeftAndTopEdgesOnly)
{
    FakeEditHandleHost host;
    FixedZoomViewMapper mapper(10);
    PolygonPtr rectangle = MakePolygon(kRectangle);
    CHandleSet set(rectangle.get(), 0, 0, 0, 1);
    Handles handles(set.BuildHandles());
    CEditHandle* corner = handles[1];
    const TslPoint p = GetParam().point;
    EXPECT_EQ(corner->HitTest(10000 + p.x, p.y) == corner, GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Edges, CornerMarkerTest,
    ::testing::Values(MarkerCase { "Centre", { 0, 0 }, true }, MarkerCase { "LeftEdge", { -30, 0 }, true },
        MarkerCase { "TopEdge", { 0, -30 }, true }, MarkerCase { "RightEdge", { 30, 0 }, false },
        MarkerCase { "BottomEdge", { 0, 30 }, false }, MarkerCase { "InsideRight", { 29, 29 }, true },
        MarkerCase { "Outside", { -31, 0 }, false }),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

TEST_F(EditHandleTest, ArcDragBendsTheWorkingSideAndEndsInArcSide)
{
    CArcSideHandle handle(Side(0), rectangle.get(), nullptr);
    handle.ResetFeedback();
    handle.Drag(5000, -1000);
    EXPECT_DOUBLE_EQ(handle.GetWorkingSide()->GetArcHeight(), -1000.0);
    EXPECT_GT(handle.GetFeedbackCount(), 1) << "an arc is shown in pieces";
    EXPECT_DOUBLE_EQ(Side(0)->GetArcHeight(), 0.0);

    std::vector<double> heights;
    host.onRun = [&](const FakeEditHandleHost::Run& run) {
        heights.push_back(*reinterpret_cast<const double*>(run.args[1]));
    };
    EXPECT_EQ(handle.EndDrag(5000, -1000), (TslPoint { 5000, 0 }));
    handle.EndDrag(3000, 0); // on the side's own line
    ASSERT_EQ(host.runs.size(), 2u);
    EXPECT_EQ(host.runs[0].name, "Arc Side");
    EXPECT_EQ(host.runs[0].args[0], CommandArg(Side(0)));
    EXPECT_EQ(heights, (std::vector<double> { -1000.0, 0.0 }));
    EXPECT_EQ(host.editModeResets, 2);
}

TEST_F(EditHandleTest, CircleDragShowsNothingAndReleaseSendsCentreAndRadius)
{
    PolygonPtr square = MakePolygon({ { 0, 0 }, { 2000, 0 }, { 2000, 2000 }, { 0, 2000 } });
    square->SetCircle(1);
    CCircleHandle handle(square->GetSideAt(0), square.get(), nullptr);
    EXPECT_EQ(handle.Drag(3000, 1000), (TslPoint { 3000, 1000 }));
    EXPECT_LE(handle.GetFeedbackCount(), 0);
    EXPECT_EQ(handle.GetFeedbackLine(0), nullptr);

    TslPoint centre;
    int radius = 0;
    host.onRun = [&](const FakeEditHandleHost::Run& run) {
        centre = *reinterpret_cast<const TslPoint*>(run.args[0]);
        radius = *reinterpret_cast<const int*>(run.args[2]);
    };
    handle.EndDrag(3000, 1000);
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0].name, "Move Circle Handle");
    EXPECT_EQ(host.runs[0].args[3], CommandArg(square.get()));
    EXPECT_EQ(centre, (TslPoint { 1000, 1000 }));
    EXPECT_EQ(radius, 2000);
}

TEST_F(EditHandleTest, HoleHandleMovesItsCopyAndMissesItsRightAndBottomEdges)
{
    PolygonPtr hole = MakePolygon({ { 1000, 1000 }, { 3000, 1000 }, { 3000, 2000 }, { 1000, 2000 } });
    CHoleHandle handle(hole.get(), nullptr);
    EXPECT_EQ(handle.GetAbsolutePosition(), (TslPoint { 2000, 1500 }));
    EXPECT_EQ(handle.HitTest(1994, 1500), &handle);
    EXPECT_EQ(handle.HitTest(2000, 1494), &handle);
    EXPECT_EQ(handle.HitTest(2006, 1500), nullptr);
    EXPECT_EQ(handle.HitTest(2000, 1506), nullptr);

    handle.Drag(2500, 1000);
    EXPECT_EQ(handle.GetWorkingOutline()->GetPointAt(0), (TslPoint { 1500, 500 }));
    EXPECT_EQ(hole->GetPointAt(0), (TslPoint { 1000, 1000 }));

    TslPoint offset;
    host.onRun = [&](const FakeEditHandleHost::Run& run) {
        offset = *reinterpret_cast<const TslPoint*>(run.args[1]);
    };
    handle.EndDrag(2500, 1000);
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0].name, "Move Hole");
    EXPECT_EQ(offset, (TslPoint { 500, -500 }));
}

struct EndModeCase {
    const char* name;
    TslPoint pointer;
    TslPoint movedEnd;
};

class EndModeHandleTest : public ::testing::TestWithParam<EndModeCase> { };

// A single side from (0, 0) to (1000, 0), dragged by its tail: it keeps its
// length and turns about its head toward the pointer, also when the pointer
// lies left of the fixed end.
TEST_P(EndModeHandleTest, MovedEndKeepsTheLengthAndFollowsThePointer)
{
    FakeEditHandleHost host;
    CLineShape* side = GetShapeFactory()->CreateLine(0, 0, 1000, 0, 0.0, nullptr, nullptr);
    CObjectList sides;
    sides.Add(side);
    CPointHandle handle(&sides, 1000, 0, CPointHandle::kEndMode, nullptr, nullptr);
    EXPECT_EQ(handle.GetAnchorPoint(), (TslPoint { 1000, 0 }));
    const TslPoint pointer = GetParam().pointer;
    EXPECT_EQ(handle.Drag(pointer.x, pointer.y), GetParam().movedEnd);
    EXPECT_EQ(static_cast<CLineShape*>(handle.GetFeedbackLine(0))->GetTail(), GetParam().movedEnd);
    EXPECT_EQ(handle.EndDrag(pointer.x, pointer.y), GetParam().movedEnd);
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0].name, "Move Point");
    EXPECT_EQ(host.runs[0].args,
        (std::vector<std::intptr_t> { GetParam().movedEnd.x, GetParam().movedEnd.y, 0, CommandArg(side) }));
    side->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Directions, EndModeHandleTest,
    ::testing::Values(EndModeCase { "Right", { 3000, 0 }, { 1000, 0 } },
        EndModeCase { "Below", { 0, 200 }, { 0, 1000 } }, EndModeCase { "Left", { -500, 0 }, { -1000, 0 } }),
    [](const ::testing::TestParamInfo<EndModeCase>& info) { return info.param.name; });

TEST(EditHandleWithoutHostTest, ReleaseWithoutAnEditorChangesNothing)
{
    PolygonPtr rectangle = MakePolygon(kRectangle);
    CHandleSet set(rectangle.get(), 0, 0, 1, 0);
    Handles handles(set.BuildHandles());
    handles[0]->EndDrag(5000, -1000);
    EXPECT_EQ(rectangle->GetSideAt(0)->GetHead(), (TslPoint { 0, 0 }));
}

} // namespace
