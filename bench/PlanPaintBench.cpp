// Paints a generated plan of 1,000 rooms into a 1920 x 1080 image at zoom to
// fit through the floor-plan view's paint pass, and the same outlines with
// plain QPainter polygons, and reports both times and their ratio. The grid
// is off, so both draw the same lines.
//   QT_QPA_PLATFORM=offscreen build/bench/tsl_plan_paint_bench

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "projectfile/ModelPlanSource.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRooms = 1000;
constexpr int kColumns = 40;
constexpr int kFoot = 3048;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRounds = 50;

// An L-shaped room of six corners in each cell of a 40-column grid.
void BuildPlan()
{
    CModelManager* model = GetModelManager();
    model->ClearModel();
    model->AddLayer("Main Floor", 1, 1);
    model->SetCurrentLayer(0);
    for (int i = 0; i < kRooms; ++i) {
        std::vector<TslPoint> points = { { 0, 0 }, { 12 * kFoot, 0 }, { 12 * kFoot, 6 * kFoot },
            { 7 * kFoot, 6 * kFoot }, { 7 * kFoot, 10 * kFoot }, { 0, 10 * kFoot } };
        CObjectList corners;
        for (TslPoint& point : points) {
            corners.Add(&point);
        }
        const int x = (i % kColumns) * 14 * kFoot;
        const int y = (i / kColumns) * 12 * kFoot;
        model->AddRoom(GetShapeFactory()->CreateRoom(x, y, &corners));
    }
}

template <typename Paint> double MillisecondsPerPaint(Paint paint)
{
    paint(); // warm up
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        paint();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kRounds;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallModelPlanSource();
    GetSystemSetting()->SetDisplayGrid(0);
    BuildPlan();

    CTslBaseView view;
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setFrameStyle(0);
    view.resize(kWidth, kHeight);
    view.show();
    view.ZoomToFit();

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double canvas = MillisecondsPerPaint([&] {
        QPainter target(&image);
        CMemDC dc(&target, QRect(0, 0, kWidth, kHeight));
        view.PaintPlan(dc);
    });

    // The same outlines, converted by the same transform, drawn straight
    // onto the image.
    CModelManager* model = GetModelManager();
    std::vector<std::vector<TslPoint>> outlines;
    for (int i = 0; i < model->GetRoomCount(nullptr); ++i) {
        std::vector<TslPoint> points(64);
        int count = 0;
        model->GetRoomAt(i, nullptr)->GetOutlinePoints(points.data(), 64, &count);
        points.resize(static_cast<std::size_t>(count));
        outlines.push_back(points);
    }
    const CViewTransform* transform = GetViewTransform();
    QPolygon polygon;
    const double plain = MillisecondsPerPaint([&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        for (const std::vector<TslPoint>& outline : outlines) {
            polygon.resize(static_cast<int>(outline.size()));
            for (std::size_t k = 0; k < outline.size(); ++k) {
                const TslPoint device = transform->WorldToDevice(outline[k]);
                polygon.setPoint(static_cast<int>(k), device.x, device.y);
            }
            painter.drawPolygon(polygon);
        }
    });

    std::printf(
        "%d rooms into %d x %d at zoom %.3f, %d rounds\n", kRooms, kWidth, kHeight, view.GetZoom(), kRounds);
    std::printf("canvas (view paint pass)  %8.3f ms per paint\n", canvas);
    std::printf("plain QPainter polygons   %8.3f ms per paint\n", plain);
    std::printf("ratio canvas / plain      %8.2f\n", plain > 0.0 ? canvas / plain : 0.0);
    GetModelManager()->ClearModel();
    return 0;
}
