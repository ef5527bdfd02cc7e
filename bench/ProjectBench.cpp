// The program's own model as a project file builds it: generated plans of
// 10 to 5,000 rectangular rooms (2 m to 6 m by 1.5 m to 5.5 m), laid with
// carpet, with twelve-inch tile or with the three in turn (carpet, tile,
// laminate), saved as project files and opened from them.
//   build/bench/tsl_bench_project --benchmark_repetitions=5
// With TSL_BENCH_KEEP set, the generated and saved files stay (the folder
// is printed at the end).
//
// The plan files are made by a separate run of this program
// (--make-files=FOLDER, which only writes them), and each benchmark runs in
// a run of its own, so that the model the files were made from never shapes
// the heap a timed open, estimate or save uses; --folder=FOLDER uses files
// made before. Between iterations, outside the timing, the project is emptied
// and the heap's free memory returned, so every open starts in fresh memory
// as when the program opens one file; --reuse-memory keeps it instead (three
// untimed runs first).
//
// Estimate/<kind>/<rooms>: the layout estimator over the opened plan.
// Open/<rooms>: opening the project file (mixed plan).
// Whole/<50, 1000, 5000>: open, estimate and save of the mixed plan, with the
// process's peak resident memory; Whole/1000 against Pugixml/1000, pugixml's
// parse of the same file.
// The ratios at the end compare the time per room of a large plan with a
// small one (linear growth gives 1) and the whole process with pugixml.

#include "bench/BenchCovering.h"
#include "bench/BenchProcess.h"
#include "bench/RatioReporter.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "core/WorldTypes.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "projectfile/ModelManagerStore.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLWriter.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

enum Kind { kCarpetRooms, kTileRooms, kMixedRooms };
const char* const kKindNames[] = { "Carpet", "Tile", "Mixed" };

std::filesystem::path& Folder()
{
    static std::filesystem::path folder;
    return folder;
}

void EmptyProject()
{
    GetViewFlags()->SetEstimateState(0);
    ClearProject(0);
    GetLayoutCache()->RemoveAll();
    GetMaterialDatabase()->RemoveAll();
}

std::string PlanFile(Kind kind, int rooms)
{
    return (Folder() / (std::string(kKindNames[kind]) + std::to_string(rooms) + ".tsl")).string();
}

const int kRoomCounts[] = { 10, 100, 1000, 5000 };
const int kOpenRoomCounts[] = { 100, 1000, 5000 };
// A house, a large plan and the largest one the program is measured at.
const int kWholeRoomCounts[] = { 50, 1000, 5000 };

void MakePlanFile(Kind kind, int rooms)
{
    EmptyProject();
    GetLayerNameList()->AddLayer("Main Floor", 1, 1);
    GetLayerNameList()->SelectLayer("Main Floor");
    CMaterial* carpet = AddCovering(CMaterial::kCarpet, "CP-1", "12'0\"", "");
    CMaterial* tile = AddCovering(CMaterial::kTile, "TL-1", "1'0\"", "1'0\"");
    CMaterial* laminate = AddCovering(CMaterial::kLaminate, "LM-1", "0'7 1/2\"", "4'0\"");
    CMaterial* const mixed[] = { carpet, tile, laminate };
    for (int i = 0; i < rooms; ++i) {
        const int32_t w = 20000 + (i * 7919) % 40000;
        const int32_t h = 15000 + (i * 104729) % 40000;
        std::vector<TslPoint> points { { 0, 0 }, { w, 0 }, { w, h }, { 0, h } };
        CObjectList corners;
        for (TslPoint& point : points)
            corners.Add(&point);
        // Rows of 80 rooms 7 m apart, from the drawing's far corner: 5,000
        // rooms then stay inside the drawing, beyond which a file's points
        // are refused on reading.
        CRoomShape* room = GetShapeFactory()->CreateRoom(
            (i % 80) * 70000 - kDrawingExtent + 10000, (i / 80) * 70000 - kDrawingExtent + 10000, &corners);
        room->SetName("Room" + std::to_string(i + 1));
        room->GetFloor()->SetMaterial(kind == kCarpetRooms ? carpet : kind == kTileRooms ? tile : mixed[i % 3]);
        if (!GetModelingStore()->AddShape(0, room))
            room->Destroy();
    }
    CXMLFormatList document;
    WriteProjectSections(&document);
    CXMLWriter writer(PlanFile(kind, rooms));
    writer.WriteDocument(document, true);
    EmptyProject();
}

// Every plan a benchmark opens: each kind at every size (opening and the
// whole process take the mixed plans).
void MakePlanFiles()
{
    for (Kind kind : { kCarpetRooms, kTileRooms, kMixedRooms }) {
        for (int rooms : kRoomCounts)
            MakePlanFile(kind, rooms);
    }
    MakePlanFile(kMixedRooms, 50);
}

bool g_reuseMemory = false;

bool Open(const std::string& path)
{
    EmptyProject();
    return OpenProject(path) == 1;
}

void PerRoom(benchmark::State& state, int rooms)
{
    state.counters["rooms"] = rooms;
    state.counters["per_room"] = benchmark::Counter(static_cast<double>(rooms),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <Kind kind> void BM_Estimate(benchmark::State& state, int rooms)
{
    if (!Open(PlanFile(kind, rooms))) {
        state.SkipWithError("the plan did not open");
        return;
    }
    GetViewFlags()->SetEstimateState(1);
    CLayoutEstimator* estimator = GetLayoutEstimator();
    TimedLoop(state, g_reuseMemory, [&] {
        estimator->EstimateAll(nullptr);
        benchmark::DoNotOptimize(estimator->GetCache()->GetCount());
    });
    PerRoom(state, rooms);
    EmptyProject();
}

void BM_Open(benchmark::State& state, int rooms)
{
    const std::string path = PlanFile(kMixedRooms, rooms);
    bool opened = true;
    TimedLoop(
        state, g_reuseMemory, [&] { opened = OpenProject(path) == 1 && opened; }, EmptyProject);
    if (!opened)
        state.SkipWithError("the plan did not open");
    PerRoom(state, rooms);
    EmptyProject();
}

void BM_Whole(benchmark::State& state, int rooms)
{
    const std::string path = PlanFile(kMixedRooms, rooms);
    const std::string saved = (Folder() / "Saved.tsl").string();
    const char* failed = nullptr;
    TimedLoop(
        state, g_reuseMemory,
        [&] {
            if (OpenProject(path) != 1) {
                failed = "the plan did not open";
                return;
            }
            GetViewFlags()->SetEstimateState(1);
            GetLayoutEstimator()->EstimateAll(nullptr);
            if (SaveProject(saved) != kSaveDone)
                failed = "the plan was not saved";
        },
        EmptyProject);
    if (failed)
        state.SkipWithError(failed);
    PerRoom(state, rooms);
    // Each case runs in a process of its own, so this is the most that
    // opening, estimating and saving this plan held at once, heap and pages
    // mapped outside it alike.
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    EmptyProject();
}

void BM_Pugixml(benchmark::State& state, int rooms)
{
    const std::string path = PlanFile(kMixedRooms, rooms);
    bool parsed = true;
    TimedLoop(state, g_reuseMemory, [&] {
        pugi::xml_document document;
        parsed = document.load_file(path.c_str()) && parsed;
        benchmark::DoNotOptimize(document.first_child());
    });
    if (!parsed)
        state.SkipWithError("pugixml refused the file");
}

// Registers every benchmark and gives their names.
std::vector<std::string> Register()
{
    std::vector<std::string> names;
    const auto add = [&](const std::string& name, auto function, int rooms) {
        benchmark::RegisterBenchmark(name.c_str(), function, rooms)->Unit(benchmark::kMillisecond);
        names.push_back(name);
    };
    for (int rooms : kRoomCounts) {
        const std::string suffix = "/" + std::to_string(rooms);
        add("Estimate/Carpet" + suffix, BM_Estimate<kCarpetRooms>, rooms);
        add("Estimate/Tile" + suffix, BM_Estimate<kTileRooms>, rooms);
        add("Estimate/Mixed" + suffix, BM_Estimate<kMixedRooms>, rooms);
    }
    for (int rooms : kOpenRoomCounts)
        add("Open/" + std::to_string(rooms), BM_Open, rooms);
    for (int rooms : kWholeRoomCounts)
        add("Whole/" + std::to_string(rooms), BM_Whole, rooms);
    add("Pugixml/1000", BM_Pugixml, 1000);
    return names;
}

// The settings and documents of a throw-away home, not the user's.
void UseHomeIn(const std::filesystem::path& folder)
{
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" }) {
        const std::filesystem::path home = folder / name;
        std::filesystem::create_directories(home);
        ::setenv(name, home.c_str(), 1);
    }
}

} // namespace

// Without --values-to, the plan files are made and each benchmark runs in a
// process of its own; that process appends what it measured to the file
// --values-to names, and this one prints the ratios.
int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    const CBenchOptions options(argc, argv, { "--make-files", "--folder", "--values-to", "--reuse-memory" });
    g_reuseMemory = options.Has("--reuse-memory");
    const std::string valuesTo = options.Value("--values-to");
    Folder() = options.Has("--make-files") ? options.Value("--make-files") : options.Value("--folder");
    const bool madeHere = Folder().empty();
    if (madeHere) {
        Folder() = MakeTempFolder("tsl-project-bench");
        if (Folder().empty())
            return 1;
    }
    UseHomeIn(Folder());
    InstallModelManagerStore();
    if (options.Has("--make-files")) {
        MakePlanFiles();
        return 0;
    }

    CRatioReporter reporter;
    const std::vector<std::string> names = Register();
    if (!valuesTo.empty()) {
        FixHeapThresholds();
        const int result = RunApartAndAppend(argc, argv, reporter, valuesTo);
        EmptyProject();
        return result;
    }

    for (const char* kind : kKindNames)
        reporter.AddRatio(std::string("estimate ") + kind + ", per room 5,000 over 10",
            std::string("Estimate/") + kind + "/5000", std::string("Estimate/") + kind + "/10", 5000, 10);
    reporter.AddRatio("open, per room 1,000 over 100", "Open/1000", "Open/100", 1000, 100);
    reporter.AddRatio("open, per room 5,000 over 100", "Open/5000", "Open/100", 5000, 100);
    reporter.AddRatio("open+estimate+save 1,000 over pugixml's parse", "Whole/1000", "Pugixml/1000");
    reporter.AddRatio("open+estimate+save, per room 5,000 over 50", "Whole/5000", "Whole/50", 5000, 50);
    std::printf("%s memory\n", g_reuseMemory ? "reused" : "fresh");
    std::fflush(stdout);
    std::vector<std::string> arguments { "--folder=" + Folder().string() };
    if (g_reuseMemory)
        arguments.emplace_back("--reuse-memory");
    const bool ran = (!madeHere || RunSelf(argv[0], { "--make-files=" + Folder().string() }))
        && RunEachApart(argv[0], names, arguments, options, reporter);
    if (ran)
        reporter.PrintRatios();
    // TSL_BENCH_KEEP keeps the plan files and the last saved file, so that
    // two builds' files can be compared byte for byte.
    if (std::getenv("TSL_BENCH_KEEP")) {
        std::printf("files kept in %s\n", Folder().c_str());
    } else if (madeHere) {
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    }
    return ran ? 0 : 1;
}
