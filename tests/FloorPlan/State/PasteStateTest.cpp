#include "FloorPlan/Actions/ClipboardCommands.h"
#include "FloorPlan/State/PasteMirroredState.h"
#include "FloorPlan/State/PasteState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

std::vector<TslPoint> Outline(CShape* shape)
{
    TslPoint points[64];
    int count = 0;
    shape->GetOutlinePoints(points, 64, &count);
    return { points, points + count };
}

class PasteStateTest : public ::testing::Test {
protected:
    // Neither list of copies outlives its test: what was copied decides which
    // popup menu other tests see.
    void SetUp() override
    {
        GetViewTransform()->SetOrigin(-4000, -4000);
        Forget();
    }
    void TearDown() override { Forget(); }
    static void Forget()
    {
        GetModelManager()->ClearClipboard();
        QGuiApplication::clipboard()->clear();
    }
    static CObjectList* Shapes() { return GetModelManager()->GetCurrentLayer()->GetShapesPart(); }
    static CShape* ShapeAt(int index) { return static_cast<CShape*>(Shapes()->GetAt(index)); }
    // An L-shaped room: a mirror changes its outline, not only its place.
    CRoomShape* AddLRoom()
    {
        std::vector<TslPoint> corners { { 0, 0 }, { 20000, 0 }, { 20000, 10000 }, { 10000, 10000 }, { 10000, 20000 },
            { 0, 20000 } };
        CObjectList list;
        for (TslPoint& corner : corners) {
            list.Add(&corner);
        }
        CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &list);
        GetModelManager()->AddRoom(room);
        return room;
    }
    void CopyAll()
    {
        m_plan.Command(kCmdSelectAllShapes);
        m_plan.Command(kCmdCopyShapes);
        GetModelManager()->ClearSelection();
        GetCommandManager()->Clear();
    }

    CPlanSimulation m_plan;
};

TEST_F(PasteStateTest, PasteWithAnEmptyClipboardEndsAtOnce)
{
    GetModelManager()->ClearClipboard();
    EXPECT_FALSE(m_plan.View().IsCommandEnabled(kCmdPasteShapes));
    m_plan.Command(kCmdPasteShapes);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
    EXPECT_EQ(GetPasteState()->GetPreview(), nullptr);
}

TEST_F(PasteStateTest, EachPasteIsOneStepCentredOnTheClickAndTheClipboardStays)
{
    AddLRoom();
    CopyAll();
    ASSERT_TRUE(m_plan.View().IsCommandEnabled(kCmdPasteShapes));
    for (const TslPoint& at : { TslPoint { 60000, 40000 }, TslPoint { 100000, 40000 } }) {
        m_plan.Command(kCmdPasteShapes);
        ASSERT_EQ(CPlanSimulation::ActiveState(), GetPasteState());
        m_plan.Hover(at);
        m_plan.Click(at);
        EXPECT_TRUE(CPlanSimulation::InSelectState());
        const TslPoint centre = ShapeCentre(ShapeAt(Shapes()->GetCount() - 1));
        EXPECT_EQ(centre, at);
    }
    EXPECT_EQ(Shapes()->GetCount(), 3);
    EXPECT_EQ(GetModelManager()->GetClipboardCount(), 1);
    EXPECT_EQ(CPlanSimulation::UndoCount(), 2);
    m_plan.Command(kCmdUndo);
    EXPECT_EQ(Shapes()->GetCount(), 2);
}

TEST_F(PasteStateTest, PasteMirroredByXFlipsRoomsTopToBottomButNotStairways)
{
    AddLRoom();
    CStairwayShape* stairs = GetShapeFactory()->CreateStairway(40000, 0, 2794, 9144, 1651, 4);
    GetModelManager()->AddRoom(stairs);
    const std::vector<TslPoint> stairOutline = Outline(stairs);
    CopyAll();
    ASSERT_EQ(GetModelManager()->GetClipboardCount(), 2);

    GetStateDrawMgr()->SetState(GetPasteMirroredXState(), 0);
    ASSERT_EQ(GetPasteMirroredXState()->GetPreview()->GetCount(), 2);
    m_plan.Click({ 100000, 60000 });
    ASSERT_EQ(Shapes()->GetCount(), 4);

    // The preview held the clipboard reversed: the stairway, copied last,
    // came first and is centred on the click.
    CShape* room = nullptr;
    CShape* stairCopy = nullptr;
    for (int i = 2; i < 4; ++i) {
        (ShapeAt(i)->GetType() == TSL_SHAPE_STAIRWAY ? stairCopy : room) = ShapeAt(i);
    }
    ASSERT_NE(room, nullptr);
    ASSERT_NE(stairCopy, nullptr);
    EXPECT_EQ(ShapeCentre(stairCopy), (TslPoint { 100000, 60000 }));
    const TslPoint offset { Outline(stairCopy)[0].x - stairOutline[0].x, Outline(stairCopy)[0].y - stairOutline[0].y };
    for (std::size_t i = 0; i < stairOutline.size(); ++i) {
        EXPECT_EQ(Outline(stairCopy)[i], (TslPoint { stairOutline[i].x + offset.x, stairOutline[i].y + offset.y }))
            << "the stairway is not mirrored";
    }
    // The room's notch, bottom right in the original, is top right now.
    const TslRect box = room->GetBoundingRect();
    EXPECT_EQ(box.right - box.left, 20000);
    EXPECT_EQ(room->HitTest(box.left + 15000, box.top + 5000), nullptr) << "the notch moved";
    EXPECT_NE(room->HitTest(box.left + 15000, box.top + 15000), nullptr);
    EXPECT_EQ(CPlanSimulation::UndoCount(), 1);
}

TEST_F(PasteStateTest, PasteMirroredByYFlipsRoomsLeftToRight)
{
    AddLRoom();
    CopyAll();
    GetStateDrawMgr()->SetState(GetPasteMirroredYState(), 0);
    m_plan.Click({ 100000, 60000 });
    ASSERT_EQ(Shapes()->GetCount(), 2);
    // The room's notch, bottom right in the original, is bottom left now.
    CShape* room = ShapeAt(1);
    const TslRect box = room->GetBoundingRect();
    EXPECT_EQ(room->HitTest(box.left + 5000, box.top + 15000), nullptr) << "the notch moved";
    EXPECT_NE(room->HitTest(box.left + 15000, box.top + 15000), nullptr);
}

TEST_F(PasteStateTest, ShapesCopiedInAnotherWindowArriveThroughTheDesktopClipboard)
{
    AddLRoom();
    CopyAll();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(QString::fromLatin1(kShapesMimeType)));

    // The other window has nothing on its own list.
    GetModelManager()->ClearClipboard();
    CClipboardCommands other([] { });
    ASSERT_TRUE(other.IsEnabled(kCmdPasteShapes));
    other.Run(kCmdPasteShapes);
    ASSERT_EQ(CPlanSimulation::ActiveState(), GetPasteState());
    EXPECT_EQ(GetModelManager()->GetClipboardCount(), 1);
    m_plan.Click({ 80000, 40000 });
    ASSERT_EQ(Shapes()->GetCount(), 2);
    EXPECT_EQ(Outline(ShapeAt(1)).size(), 6u);
    EXPECT_EQ(ShapeCentre(ShapeAt(1)), (TslPoint { 80000, 40000 }));
}

// The enable check follows the desktop clipboard's changes: shapes copied in
// another window enable Paste here, and a clipboard emptied elsewhere
// disables it again.
TEST_F(PasteStateTest, PasteFollowsWhatAnotherWindowPutsOnTheDesktopClipboard)
{
    CClipboardCommands here([] { });
    EXPECT_FALSE(here.IsEnabled(kCmdPasteShapes));
    AddLRoom();
    CopyAll();
    GetModelManager()->ClearClipboard();
    EXPECT_TRUE(here.IsEnabled(kCmdPasteShapes));
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(here.IsEnabled(kCmdPasteShapes));
}

TEST_F(PasteStateTest, TextThatIsNoPlanOnTheDesktopClipboardChangesNothing)
{
    AddLRoom();
    CopyAll();
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kShapesMimeType), QByteArray("<clipboard><model type=\"TSLSTROOM\""));
    QGuiApplication::clipboard()->setMimeData(data);
    m_plan.Command(kCmdPasteShapes);
    EXPECT_EQ(GetModelManager()->GetClipboardCount(), 1) << "the own copy list stays";
    m_plan.Key(Qt::Key_Escape);
    EXPECT_TRUE(CPlanSimulation::InSelectState());
}

} // namespace
