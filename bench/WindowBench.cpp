// What the contractor waits for in the main window, offscreen: opening a plan
// in a running window against the same open at start-up, the first painted
// frame against an empty QMainWindow, the paint of a plan with materials,
// walls, doors and an estimate against plain QPainter polygons of the same
// outlines, and the longest the window is held by one user action.
//   build/bench/tsl_window_bench [--runs=N]
//   build/bench/tsl_window_bench --make=FOLDER   (the plans alone, then one
//   case by hand: --open-startup, --open-running PLAN BEFORE, --first-frame,
//   --paint, --actions PLAN; --empty-window)
//
// The plans (50, 1,000 and 5,000 rooms in a 40-column grid, carpet, tile and
// laminate in turn, every wall shown, a door in each room's top wall) are
// written to a temporary folder first; every case then runs in a process of
// its own, the median of N runs (5 by default) is reported, wall-clock time,
// since waiting is what the user sees. Settings go to the temporary folder.

#include "bench/BenchCovering.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/DoorThresholds.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/TessalineApp.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/TslBaseView.h"
#include "core/ObjectList.h"
#include "core/WorldTypes.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "platform/qt/QtPlatform.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLWriter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPolygon>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kFoot = 3048;
const int kPlanRooms[] = { 50, 1000, 5000 };

double Ms(std::chrono::steady_clock::duration elapsed)
{
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

template <typename Work> double Time(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return Ms(std::chrono::steady_clock::now() - start);
}

// ---- the plans ------------------------------------------------------------

CWallShape* TopWall(CRoomShape* room, int top)
{
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        if (wall && wall->GetBaseSide()->GetHead().y == top && wall->GetBaseSide()->GetTail().y == top)
            return wall;
    }
    return nullptr;
}

std::string PlanPath(const QString& folder, int rooms)
{
    return QDir(folder).filePath(QStringLiteral("Plan%1.tsl").arg(rooms)).toStdString();
}

void MakePlan(const std::string& path, int rooms)
{
    ClearProject(0);
    GetMaterialDatabase()->RemoveAll();
    GetLayerNameList()->AddLayer("Main Floor", 1, 1);
    GetLayerNameList()->SelectLayer("Main Floor");
    CMaterial* const coverings[] = { AddCovering(CMaterial::kCarpet, "CP-1", "12'0\"", ""),
        AddCovering(CMaterial::kTile, "TL-1", "1'0\"", "1'0\""),
        AddCovering(CMaterial::kLaminate, "LM-1", "0'7 1/2\"", "4'0\"") };
    for (int i = 0; i < rooms; ++i) {
        const int32_t w = 8 * kFoot + (i * 7919) % (8 * kFoot);
        const int32_t h = 6 * kFoot + (i * 104729) % (8 * kFoot);
        std::vector<TslPoint> points { { 0, 0 }, { w, 0 }, { w, h }, { 0, h } };
        CObjectList corners;
        for (TslPoint& point : points)
            corners.Add(&point);
        // From the drawing's far edge down: 5,000 rooms' rows reach about
        // 570 m, and a file's points past the drawing are refused on reading.
        const int x = (i % 40) * 17 * kFoot;
        const int y = (i / 40) * 15 * kFoot - kDrawingExtent + 2 * kFoot;
        CRoomShape* room = GetShapeFactory()->CreateRoom(x, y, &corners);
        room->SetName("Room" + std::to_string(i + 1));
        room->GetFloor()->SetMaterial(coverings[i % 3]);
        for (int k = 0; k < room->GetWallCount(); ++k)
            room->GetWallAt(k)->SetVisible(1);
        if (CWallShape* wall = TopWall(room, y)) {
            if (CDoorShape* door = GetShapeFactory()->CreateDoor(
                    x + 2 * kFoot, y, 1524, 3 * kFoot, 20320, CDoorShape::kCommon, room, wall)) {
                wall->AddDoor(door, nullptr);
                PlaceOpeningOnWall(door, room->GetFloor());
            }
        }
        if (!GetModelingStore()->AddShape(0, room))
            room->Destroy();
    }
    CXMLFormatList document;
    WriteProjectSections(&document);
    CXMLWriter writer(path);
    writer.WriteDocument(document, true);
    ClearProject(0);
}

// ---- the cases, each in a process of its own -------------------------------

// Runs the event loop until nothing is left to do, as the window is once it
// has answered the user.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents(QEventLoop::AllEvents);
}

// Counts the paints of the plan view's viewport.
class CPaintWatch : public QObject {
public:
    explicit CPaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void WaitForPaint(const CPaintWatch& watch, int before)
{
    while (watch.paints == before)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

int OpenAtStartUp(const std::string& file)
{
    CMainFrame frame;
    frame.show();
    std::printf("%.3f\n", Time([&] { frame.OpenProjectFile(file); }));
    return 0;
}

int OpenInRunningWindow(const std::string& file, const std::string& before)
{
    CMainFrame frame;
    frame.show();
    Settle();
    frame.OpenProjectFile(before);
    Settle();
    std::printf("%.3f\n", Time([&] { frame.OpenProjectFile(file); }));
    return 0;
}

// From the window's construction to its first paint, with the plan opened
// as start-up opens it. Prints the frame's time, then the open's alone.
int FirstFrame(const std::string& file)
{
    const auto start = std::chrono::steady_clock::now();
    CMainFrame frame;
    CPaintWatch watch(frame.GetPlanView()->viewport());
    frame.show();
    double open = 0.0;
    if (!file.empty())
        open = Time([&] { frame.OpenProjectFile(file); });
    WaitForPaint(watch, 0);
    std::printf("%.3f %.3f\n", Ms(std::chrono::steady_clock::now() - start), open);
    return 0;
}

int EmptyWindow()
{
    const auto start = std::chrono::steady_clock::now();
    QMainWindow window;
    window.resize(1024, 768);
    CPaintWatch watch(&window);
    window.show();
    WaitForPaint(watch, 0);
    std::printf("%.3f\n", Ms(std::chrono::steady_clock::now() - start));
    return 0;
}

// The plan view's paint pass and plain polygons of the rooms' outlines, in
// milliseconds per paint, over the opened and estimated plan at zoom to fit.
int Paint(const std::string& file)
{
    CMainFrame frame;
    frame.resize(1280, 960);
    frame.show();
    Settle();
    frame.OpenProjectFile(file);
    frame.Commands().Trigger(TslCmd::kCmdEstimateAutomatic);
    Settle();
    CTslBaseView* view = frame.GetPlanView();
    const QSize size = view->viewport()->size();
    QImage image(size, QImage::Format_RGB32);
    constexpr int kRounds = 10;
    const double canvas = Time([&] {
        for (int round = 0; round < kRounds; ++round) {
            QPainter target(&image);
            CMemDC dc(&target, QRect(QPoint(0, 0), size));
            view->PaintPlan(dc);
        }
    }) / kRounds;

    CModelManager* model = GetModelManager();
    std::vector<std::vector<TslPoint>> outlines;
    for (int i = 0; i < model->GetRoomCount(nullptr); ++i) {
        std::vector<TslPoint> points(64);
        int count = 0;
        model->GetRoomAt(i, nullptr)->GetOutlinePoints(points.data(), 64, &count);
        points.resize(static_cast<std::size_t>(count));
        outlines.push_back(points);
    }
    const CViewTransform* transform = view->GetTransform();
    QPolygon polygon;
    const double plain = Time([&] {
        for (int round = 0; round < kRounds; ++round) {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 0));
            for (const std::vector<TslPoint>& outline : outlines) {
                polygon.resize(static_cast<int>(outline.size()));
                for (std::size_t k = 0; k < outline.size(); ++k) {
                    const TslPoint device = transform->WorldToDevice(outline[k]);
                    polygon.setPoint(static_cast<int>(k), device.x, device.y);
                }
                painter.drawPolygon(polygon);
            }
        }
    }) / kRounds;
    std::printf("%.3f %.3f\n", canvas, plain);
    return 0;
}

// The longest the window is held by each action, the repaint it asks for
// included: select (a click on a room), drag (the room dragged by two
// feet), undo, estimate, zoom in, zoom to fit.
int Actions(const std::string& file)
{
    CMainFrame frame;
    frame.resize(1280, 960);
    frame.show();
    Settle();
    frame.OpenProjectFile(file);
    Settle();
    CTslBaseView* view = frame.GetPlanView();
    QWidget* viewport = view->viewport();
    CModelManager* model = GetModelManager();
    // The middle room of the plan, clicked in its middle.
    CShape* room = model->GetRoomAt(model->GetRoomCount(nullptr) / 2, nullptr);
    const TslRect box = room->GetBoundingRect();
    const TslPoint middle = view->GetTransform()->WorldToDevice((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    const QPoint at(middle.x, middle.y);
    const TslPoint away = view->GetTransform()->WorldToDevice(
        (box.left + box.right) / 2 + 2 * kFoot, (box.top + box.bottom) / 2 + 2 * kFoot);
    const QPoint to(away.x, away.y);

    auto action = [&](const char* name, auto work) {
        std::printf("%s %.3f\n", name, Time([&] {
            work();
            Settle();
        }));
    };
    action("select", [&] { QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at); });
    action("drag", [&] {
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(viewport, at + (to - at) * step / 4);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    });
    action("undo", [&] { frame.Commands().Trigger(TslCmd::kCmdUndo); });
    action("estimate", [&] { frame.Commands().Trigger(TslCmd::kCmdEstimateAutomatic); });
    action("zoom-in", [&] { frame.Commands().Trigger(TslCmd::kCmdZoomIn); });
    action("zoom-fit", [&] { view->ZoomToFit(); });
    return 0;
}

// ---- the driver -------------------------------------------------------------

QString g_program;
QString g_folder;
int g_runs = 5;

// Median per output field over the runs of one case.
std::vector<double> RunCase(const QStringList& arguments)
{
    std::vector<std::vector<double>> fields;
    for (int run = 0; run < g_runs; ++run) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), g_folder);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), g_folder);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_folder + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), g_folder + QStringLiteral("/data"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(g_program, arguments);
        process.waitForFinished(-1);
        const QStringList values = QString::fromUtf8(process.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        std::vector<double> numbers;
        for (const QString& value : values) {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (ok)
                numbers.push_back(number);
        }
        if (fields.size() < numbers.size())
            fields.resize(numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            fields[i].push_back(numbers[i]);
    }
    std::vector<double> medians;
    for (std::vector<double>& values : fields) {
        std::sort(values.begin(), values.end());
        medians.push_back(values.empty() ? 0.0 : values[values.size() / 2]);
    }
    return medians;
}

double At(const std::vector<double>& values, std::size_t index)
{
    return index < values.size() ? values[index] : 0.0;
}

const char* Verdict(bool met)
{
    return met ? "met" : "NOT MET";
}

int Drive()
{
    QTemporaryDir folder;
    g_folder = folder.path();
    for (int rooms : kPlanRooms)
        MakePlan(PlanPath(g_folder, rooms), rooms);
    const QString sample = QStringLiteral(TSL_EXAMPLES_DIR "/SampleHouse.tsl");
    std::printf("median of %d runs, wall-clock milliseconds\n\n", g_runs);

    std::printf("open                      running    start-up   ratio (goal <= 1.2)\n");
    for (int rooms : kPlanRooms) {
        const QString plan = QString::fromStdString(PlanPath(g_folder, rooms));
        const double running = At(RunCase({ "--open-running", plan, sample }), 0);
        const double startUp = At(RunCase({ "--open-startup", plan }), 0);
        std::printf("  %5d rooms         %10.1f  %10.1f   %5.2f %s\n", rooms, running, startUp,
            running / startUp, Verdict(running <= 1.2 * startUp));
    }

    const double empty = At(RunCase({ "--empty-window" }), 0);
    std::printf("\nfirst frame               frame      open       / empty QMainWindow (%.1f ms)\n", empty);
    const std::vector<double> sampleFrame = RunCase({ "--first-frame", sample });
    std::printf("  sample            %10.1f  %10.1f   %5.2f %s (goal <= 2)\n", At(sampleFrame, 0),
        At(sampleFrame, 1), At(sampleFrame, 0) / empty, Verdict(At(sampleFrame, 0) <= 2 * empty));
    for (int rooms : { 1000, 5000 }) {
        const std::vector<double> frame
            = RunCase({ "--first-frame", QString::fromStdString(PlanPath(g_folder, rooms)) });
        std::printf("  %5d rooms       %10.1f  %10.1f   %5.2f", rooms, At(frame, 0), At(frame, 1),
            At(frame, 0) / empty);
        if (rooms == 5000)
            std::printf("   frame - open %.1f ms %s (goal <= 1000)", At(frame, 0) - At(frame, 1),
                Verdict(At(frame, 0) - At(frame, 1) <= 1000.0));
        std::printf("\n");
    }

    std::printf("\npaint (estimated plan)    canvas     polygons   ratio      canvas per room\n");
    std::map<int, double> perRoom;
    for (int rooms : kPlanRooms) {
        const std::vector<double> paint
            = RunCase({ "--paint", QString::fromStdString(PlanPath(g_folder, rooms)) });
        perRoom[rooms] = At(paint, 0) / rooms;
        std::printf("  %5d rooms       %10.2f  %10.2f   %5.2f    %8.4f\n", rooms, At(paint, 0), At(paint, 1),
            At(paint, 0) / At(paint, 1), perRoom[rooms]);
    }
    std::printf("  per room, 5,000 / 50: %.2f %s (goal <= 1.3)\n", perRoom[5000] / perRoom[50],
        Verdict(perRoom[5000] <= 1.3 * perRoom[50]));

    const char* const actions[] = { "select", "drag", "undo", "estimate", "zoom-in", "zoom-fit" };
    std::printf("\nactions (ms the window is held)\n");
    for (int rooms : { 50, 5000 }) {
        const std::vector<double> held
            = RunCase({ "--actions", QString::fromStdString(PlanPath(g_folder, rooms)) });
        std::printf("  %5d rooms:", rooms);
        for (std::size_t i = 0; i < std::size(actions); ++i)
            std::printf("  %s %.1f", actions[i], At(held, i));
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Tessaline"));
    InstallQtPlatform();
    BindEngineLayers();
    const QStringList arguments = QApplication::arguments();
    const QString mode = arguments.value(1);
    const std::string first = arguments.value(2).toStdString();
    if (mode == QStringLiteral("--open-startup"))
        return OpenAtStartUp(first);
    if (mode == QStringLiteral("--open-running"))
        return OpenInRunningWindow(first, arguments.value(3).toStdString());
    if (mode == QStringLiteral("--first-frame"))
        return FirstFrame(first);
    if (mode == QStringLiteral("--empty-window"))
        return EmptyWindow();
    if (mode == QStringLiteral("--paint"))
        return Paint(first);
    if (mode == QStringLiteral("--actions"))
        return Actions(first);
    if (mode.startsWith(QStringLiteral("--make="))) {
        // The plans alone, kept, for looking at one case under a profiler.
        for (int rooms : kPlanRooms)
            MakePlan(PlanPath(mode.mid(7), rooms), rooms);
        return 0;
    }
    g_program = QApplication::applicationFilePath();
    if (mode.startsWith(QStringLiteral("--runs=")))
        g_runs = std::max(1, mode.mid(7).toInt());
    return Drive();
}
