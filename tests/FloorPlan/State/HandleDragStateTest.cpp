#include "FloorPlan/State/HandleDragState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "TslModel/handles/EditHandle.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "projectfile/ProjectState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

std::string Shown(double length)
{
    CSystemSetting* settings = GetSystemSetting();
    std::string text;
    return GetUnitService()->FormatLength(text, static_cast<int>(length), settings->GetMeasurementSystem(),
        settings->GetMeasurementUnit(), 0, 1);
}

std::vector<TslPoint> Corners(CShape* room)
{
    std::vector<TslPoint> points(64);
    int count = 0;
    room->GetOutlinePoints(points.data(), 64, &count);
    points.resize(static_cast<std::size_t>(std::min(count, 64)));
    return points;
}

double Distance(const TslPoint& a, const TslPoint& b)
{
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

class HandleDragStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_room = m_plan.AddRoom(10000, 10000, 30480, 30480);
        m_plan.Click({ 25000, 25000 });
        ASSERT_EQ(m_plan.Selection(), std::vector<CShape*> { m_room });
        SetProjectModified(0);
    }

    // Presses on the handle, drags and repaints so that the drag shows its
    // texts; the button stays down.
    std::vector<std::string> DragShowing(const TslPoint& from, const TslPoint& to)
    {
        m_plan.Press(from);
        m_plan.MoveTo({ (from.x + to.x) / 2, (from.y + to.y) / 2 });
        m_plan.MoveTo(to);
        m_plan.Render();
        return GetHandleDragState()->GetShownTexts();
    }

    CPlanSimulation m_plan;
    CShape* m_room = nullptr;
};

TEST_F(HandleDragStateTest, ACornerDraggedByItsHandleCommitsTheLengthsShownDuringTheDrag)
{
    const TslPoint corner { 40480, 40480 };
    const TslPoint to { 41713, 43099 };
    const std::vector<std::string> shown = DragShowing(corner, to);
    ASSERT_EQ(m_plan.ActiveState(), GetHandleDragState());
    ASSERT_EQ(shown.size(), 3u) << "two lengths and the angle";
    EXPECT_NE(shown[2].find(" Degree"), std::string::npos);
    m_plan.Release(to);

    EXPECT_TRUE(m_plan.InSelectState());
    ASSERT_EQ(m_plan.UndoCount(), 1);
    EXPECT_EQ(m_plan.UndoGroup(0), std::vector<std::string> { "Move Point" });
    EXPECT_EQ(IsProjectModified(), 1);
    // The sides at the moved corner now read what the drag showed.
    const std::vector<TslPoint> points = Corners(m_room);
    std::vector<std::string> sides;
    for (std::size_t i = 0; i < points.size(); ++i) {
        sides.push_back(Shown(Distance(points[i], points[(i + 1) % points.size()])));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(std::find(sides.begin(), sides.end(), shown[i]), sides.end()) << shown[i];
    }
    EXPECT_NE(shown[0], Shown(30480)) << "the drag changed the sides";
}

TEST_F(HandleDragStateTest, ASideDraggedByItsHandleMovesAcrossAndStaysLevel)
{
    // The middle of the bottom side; the drag goes down and a little along.
    const TslPoint middle { 25240, 40480 };
    DragShowing(middle, { 26000, 43000 });
    ASSERT_EQ(m_plan.ActiveState(), GetHandleDragState());
    m_plan.Release({ 26000, 43000 });
    ASSERT_EQ(m_plan.UndoCount(), 1);
    EXPECT_EQ(m_plan.UndoGroup(0), std::vector<std::string> { "Move Side" });
    const TslRect box = m_room->GetBoundingRect();
    EXPECT_EQ(box.left, 10000) << "the side moves across only";
    EXPECT_EQ(box.right, 40480);
    // 33000 units show as 10'10" (whole inches), and the sides beside the
    // moved one get that length.
    EXPECT_EQ(box.bottom - box.top, 33020);
}

TEST_F(HandleDragStateTest, EscapePutsTheHandleBackAndChangesNothing)
{
    const std::vector<TslPoint> before = Corners(m_room);
    DragShowing({ 40480, 40480 }, { 45000, 47000 });
    m_plan.Key(Qt::Key_Escape);
    EXPECT_TRUE(m_plan.InSelectState());
    m_plan.Release({ 45000, 47000 });
    EXPECT_EQ(Corners(m_room), before);
    EXPECT_EQ(m_plan.UndoCount(), 0);
    EXPECT_EQ(IsProjectModified(), 0);
}

} // namespace
