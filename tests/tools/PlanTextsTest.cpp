#include "FloorPlan/MemDC.h"
#include "FloorPlan/Print/PlanPrinter.h"
#include "FloorPlan/Painter/RecordingPaintDevice.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/DoorThresholds.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "TslModel/shapes/LineShape.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/FrameTestSupport.h"
#include "app/MainFrame.h"
#include "core/ObjectList.h"
#include "projectfile/ModelingXml.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kFoot = 3048;

struct PaintedText {
    QString text;
    QRectF box;
};

// The texts the device was painted with, each with the box its letters take.
std::vector<PaintedText> TextsOf(const CRecordingPaintDevice& device)
{
    std::vector<PaintedText> texts;
    for (const TslDrawCall& call : device.Calls()) {
        if (call.kind != TslDrawCall::Text || call.text.trimmed().isEmpty())
            continue;
        const QFontMetricsF metrics(call.font);
        const QPointF baseline = call.points.front();
        texts.push_back({ call.text,
            QRectF(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(call.text),
                metrics.ascent() + metrics.descent()) });
    }
    return texts;
}

// Only the current floor is drawn while it lives: the other floors lie
// under it in their own places, and their texts with them.
class CCurrentFloorOnly {
public:
    CCurrentFloorOnly()
    {
        CModelManager* model = GetModelManager();
        for (int i = 0; i < model->GetLayerCount(); ++i) {
            CModelingLayer* layer = model->GetLayerAt(i);
            m_visible.push_back(layer->GetVisible());
            if (layer != model->GetCurrentLayer())
                layer->SetVisible(0);
        }
    }
    ~CCurrentFloorOnly()
    {
        for (size_t i = 0; i < m_visible.size(); ++i)
            GetModelManager()->GetLayerAt(static_cast<int>(i))->SetVisible(m_visible[i]);
    }
    CCurrentFloorOnly(const CCurrentFloorOnly&) = delete;
    CCurrentFloorOnly& operator=(const CCurrentFloorOnly&) = delete;

private:
    std::vector<int> m_visible;
};

// The texts of the current floor as the view paints them.
std::vector<PaintedText> PaintedTexts(CTslBaseView& view)
{
    const CCurrentFloorOnly floor;
    CRecordingPaintDevice device(view.viewport()->width(), view.viewport()->height());
    {
        CMemDC dc(&device);
        view.PaintPlan(dc);
    }
    return TextsOf(device);
}

// Every pair of texts whose letters meet, one line each.
QStringList Overlaps(const std::vector<PaintedText>& texts)
{
    QStringList overlaps;
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            // A pixel of each box's edge may touch the next text.
            const QRectF a = texts[i].box.adjusted(1, 1, -1, -1);
            const QRectF b = texts[j].box.adjusted(1, 1, -1, -1);
            if (a.intersects(b))
                overlaps << QStringLiteral("\"%1\" and \"%2\" at %3,%4")
                                .arg(texts[i].text, texts[j].text)
                                .arg(texts[i].box.x())
                                .arg(texts[i].box.y());
        }
    }
    return overlaps;
}

// A room with its two upper corners cut off: every side of it is measured,
// the two sides it shares with the rooms left and right of it included.
CRoomShape* AddRoom(const char* name, int x, int y, int width, int height)
{
    const int cut = 2 * kFoot;
    std::vector<TslPoint> points { { cut, 0 }, { width - cut, 0 }, { width, cut }, { width, height }, { 0, height },
        { 0, cut } };
    CObjectList corners;
    for (TslPoint& point : points)
        corners.Add(&point);
    CRoomShape* room = GetShapeFactory()->CreateRoom(x, y, &corners);
    room->SetName(name);
    if (!GetModelingStore()->AddShape(0, room)) {
        room->Destroy();
        return nullptr;
    }
    return room;
}

CWallShape* WallAlong(CRoomShape* room, int y)
{
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        if (wall && wall->GetBaseSide()->GetHead().y == y && wall->GetBaseSide()->GetTail().y == y)
            return wall;
    }
    return nullptr;
}

// Three rooms of equal size in a row over three more: the walls between them
// are shared and measured by both rooms, and each room has a door and a
// window on its upper wall.
void BuildRowHouse()
{
    int room = 1;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column, ++room) {
            const int x = column * 15 * kFoot;
            const int y = row * 12 * kFoot;
            const std::string name = "Room " + std::to_string(room);
            CRoomShape* shape = AddRoom(name.c_str(), x, y, 15 * kFoot, 12 * kFoot);
            ASSERT_NE(shape, nullptr);
            CWallShape* wall = WallAlong(shape, y);
            ASSERT_NE(wall, nullptr);
            CDoorShape* door = GetShapeFactory()->CreateDoor(
                x + 3 * kFoot, y, 1524, 3 * kFoot, 20320, CDoorShape::kCommon, shape, wall);
            ASSERT_NE(door, nullptr);
            door->SetName("Door " + std::to_string(room));
            wall->AddDoor(door, nullptr);
            PlaceOpeningOnWall(door, shape->GetFloor());
            CWindowShape* window = GetShapeFactory()->CreateWindow(
                x + 9 * kFoot, y, 1524, 4 * kFoot, 4572, 9144, 0, 0, wall, shape);
            ASSERT_NE(window, nullptr);
            window->SetName("Window " + std::to_string(room));
            if (wall->CanPlaceOpening(window, -1) != 0)
                wall->AddWindow(window);
            else
                window->Destroy();
        }
    }
}

class PlanTextsTest : public FrameTest {
protected:
    // The current floor at zoom to fit, closer, and farther as a larger
    // house would be at zoom to fit.
    void ExpectApart(CMainFrame& frame, const char* what)
    {
        CTslBaseView& view = *frame.GetPlanView();
        for (const double factor : { 1.0, 1.5, 0.6 }) {
            view.ZoomToFit();
            view.SetZoom(static_cast<float>(view.GetZoom() * factor));
            QApplication::processEvents();
            const std::vector<PaintedText> texts = PaintedTexts(view);
            EXPECT_GT(texts.size(), 10u) << what;
            const QStringList overlaps = Overlaps(texts);
            EXPECT_TRUE(overlaps.isEmpty()) << what << " at " << view.GetZoom() << ":\n"
                                            << qPrintable(overlaps.join(QLatin1Char('\n')));
        }
    }
};

TEST_F(PlanTextsTest, SampleFloorsShowEveryTextApart)
{
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    ASSERT_NE(frame.OpenProjectFile(TSL_EXAMPLES_DIR "/SampleHouse.tsl"), 0);
    for (int floor = 0; floor < GetModelManager()->GetLayerCount(); ++floor) {
        GetModelManager()->SetCurrentLayer(floor);
        ExpectApart(frame, GetModelManager()->GetLayerAt(floor)->GetName().c_str());
    }
}

// The printed layout draws each floor beside its legend; the floor's texts
// must land with it, apart from the legend's and from each other.
TEST_F(PlanTextsTest, PrintedLayoutShowsEveryTextApart)
{
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    ASSERT_NE(frame.OpenProjectFile(TSL_EXAMPLES_DIR "/SampleHouse.tsl"), 0);
    frame.Commands().Trigger(TslCmd::kCmdEstimateAutomatic);
    ASSERT_EQ(GetViewFlags()->GetEstimateState(), 1);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(ProjectPath("layout.pdf").string()));
    const CCurrentFloorOnly floor;
    CPlanPrinter planPrinter(frame.GetPlanView());
    ASSERT_GT(planPrinter.PreparePrinting(&printer, true), 0);
    planPrinter.BeginPrinting();
    CRecordingPaintDevice page(1056, 816);
    {
        QPainter painter(&page);
        planPrinter.PrintPage(&painter, 96, QRect(0, 0, 1056, 816), 1);
    }
    planPrinter.EndPrinting();
    const std::vector<PaintedText> texts = TextsOf(page);
    EXPECT_GT(texts.size(), 20u);
    const QStringList overlaps = Overlaps(texts);
    EXPECT_TRUE(overlaps.isEmpty()) << qPrintable(overlaps.join(QLatin1Char('\n')));
    GetViewFlags()->SetEstimateState(0);
}

TEST_F(PlanTextsTest, SharedWallsShowTheirLengthOnce)
{
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    if (GetModelManager()->GetLayerCount() == 0)
        GetLayerNameList()->AddLayer("Main Floor", 1, 1);
    GetModelManager()->SetCurrentLayer(0);
    BuildRowHouse();
    ExpectApart(frame, "row house");
}

} // namespace
