#include "FloorPlan/SizeEntryEdit.h"
#include "FloorPlan/State/FreeDrawState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/RoomShape.h"
#include "core/SystemSetting.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// A pointer move with no button held, straight to the view: the test
// library's own move does not reach a view while no button is down.
inline void Hover(CPlanSimulation& plan, const TslPoint& at)
{
    const QPoint pixel = plan.Pixel(at);
    QMouseEvent move(QEvent::MouseMove, QPointF(pixel), QPointF(plan.View().viewport()->mapToGlobal(pixel)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plan.View().viewport(), &move);
}

class FreeDrawStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_system = GetSystemSetting()->GetMeasurementSystem();
        GetSystemSetting()->SetMeasurementSystem(2);
        GetFreeDrawState()->SetSizeEntry(&m_entry);
    }
    void TearDown() override
    {
        GetFreeDrawState()->SetSizeEntry(nullptr);
        GetSystemSetting()->SetMeasurementSystem(m_system);
    }
    static CObjectList* Shapes() { return GetModelManager()->GetCurrentLayer()->GetShapesPart(); }
    static std::vector<TslPoint> Outline(CShape* shape)
    {
        TslPoint points[64];
        int count = 0;
        shape->GetOutlinePoints(points, 64, &count);
        return { points, points + count };
    }
    void TypeSide(const TslPoint& towards)
    {
        Hover(m_plan, towards);
        QTest::keyClicks(&m_entry, QStringLiteral("10'"));
        QTest::keyClick(&m_entry, Qt::Key_Return);
    }

    CPlanSimulation m_plan;
    CSizeEntryEdit m_entry;
    int m_system = 0;
};

TEST_F(FreeDrawStateTest, FourTypedSidesCloseTheOutlineIntoOneRoom)
{
    m_plan.Command(kCmdInsertFreeDraw);
    ASSERT_EQ(CPlanSimulation::ActiveState(), GetFreeDrawState());
    m_plan.Click({ 8000, 8000 });
    TypeSide({ 60000, 8000 });
    EXPECT_EQ(GetFreeDrawState()->GetAnchor(), (TslPoint { 8000 + 30480, 8000 }));
    TypeSide({ 38480, 60000 });
    TypeSide({ 1000, 38480 });
    TypeSide({ 8000, 1000 });

    ASSERT_EQ(Shapes()->GetCount(), 1);
    auto* room = static_cast<CRoomShape*>(Shapes()->GetAt(0));
    const std::vector<TslPoint> outline = Outline(room);
    ASSERT_EQ(outline.size(), 4u);
    for (const TslPoint& corner : outline) {
        EXPECT_TRUE(corner.x == 8000 || corner.x == 38480) << corner.x;
        EXPECT_TRUE(corner.y == 8000 || corner.y == 38480) << corner.y;
    }
    EXPECT_EQ(room->GetName().rfind("Rm", 0), 0u);
    EXPECT_EQ(CPlanSimulation::UndoGroup(0).size(), 1u);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
}

TEST_F(FreeDrawStateTest, UndoInsideTheToolTakesBackTheLastSide)
{
    m_plan.Command(kCmdInsertFreeDraw);
    m_plan.Click({ 8000, 8000 });
    m_plan.Click({ 48000, 8000 });
    ASSERT_EQ(GetFreeDrawState()->GetSideCount(), 2);
    m_plan.Command(kCmdUndo);
    EXPECT_EQ(GetFreeDrawState()->GetSideCount(), 1);
    EXPECT_EQ(GetFreeDrawState()->GetAnchor(), (TslPoint { 8000, 8000 }));
    EXPECT_EQ(GetFreeDrawState()->CanRedoInState(), 1);
    m_plan.Key(Qt::Key_Escape);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
    EXPECT_EQ(Shapes()->GetCount(), 0);
    EXPECT_EQ(CPlanSimulation::UndoCount(), 0);
}

} // namespace
