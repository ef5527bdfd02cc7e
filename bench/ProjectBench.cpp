// The program's own model as a project file builds it: generated plans of
// 10 to 5,000 rectangular rooms (2 m to 6 m by 1.5 m to 5.5 m), laid with
// carpet, with twelve-inch tile or with the three in turn (carpet, tile,
// laminate), saved as a project file before any timing and opened from it.
//   build/bench/tsl_bench_project --benchmark_repetitions=5
// With TSL_BENCH_KEEP set, the generated and saved files stay (the folder
// is printed at the end).
//
// Estimate/<kind>/<rooms>: the layout estimator over the opened plan.
// Open/<rooms>: opening the project file (mixed plan).
// Whole/1000: open, estimate and save of the mixed 1,000-room plan, against
// Pugixml/1000, pugixml's parse of the same file.
// The ratios at the end compare the time per room of a large plan with a
// small one (linear growth gives 1) and the whole process with pugixml.

#include "bench/RatioReporter.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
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
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

enum Kind { kCarpetRooms, kTileRooms, kMixedRooms };
const char* const kKindNames[] = { "Carpet", "Tile", "Mixed" };

std::filesystem::path& Folder()
{
    static std::filesystem::path folder;
    return folder;
}

CMaterial* AddCovering(int type, const char* style, const char* width, const char* length)
{
    CMaterial* material = GetMaterialFactory()->Create();
    material->SetType(type);
    material->SetStyleCode(style);
    material->SetStyleName(style);
    material->SetWidthText(width);
    if (length[0] != '\0')
        material->SetLengthText(length);
    material->SetWasteMargin(type == CMaterial::kCarpet ? 0.0 : 10.0);
    GetMaterialDatabase()->Add(material);
    material->AddUser();
    return material;
}

void EmptyProject()
{
    GetViewFlags()->SetEstimateState(0);
    ClearProject(0);
    GetLayoutCache()->RemoveAll();
    GetMaterialDatabase()->RemoveAll();
}

// Written once per plan and kept for the whole run.
const std::string& PlanFile(Kind kind, int rooms)
{
    static std::map<std::pair<int, int>, std::string> files;
    auto& path = files[{ kind, rooms }];
    if (!path.empty())
        return path;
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
        CRoomShape* room = GetShapeFactory()->CreateRoom((i % 40) * 70000, (i / 40) * 70000, &corners);
        room->SetName("Room" + std::to_string(i + 1));
        room->GetFloor()->SetMaterial(kind == kCarpetRooms ? carpet : kind == kTileRooms ? tile : mixed[i % 3]);
        if (!GetModelingStore()->AddShape(0, room))
            room->Destroy();
    }
    path = (Folder() / (std::string(kKindNames[kind]) + std::to_string(rooms) + ".tsl")).string();
    CXMLFormatList document;
    WriteProjectSections(&document);
    CXMLWriter writer(path);
    writer.WriteDocument(document, true);
    EmptyProject();
    return path;
}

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
    for (auto _ : state) {
        estimator->EstimateAll(nullptr);
        benchmark::DoNotOptimize(estimator->GetCache()->GetCount());
    }
    PerRoom(state, rooms);
    EmptyProject();
}

void BM_Open(benchmark::State& state, int rooms)
{
    const std::string& path = PlanFile(kMixedRooms, rooms);
    for (auto _ : state) {
        state.PauseTiming();
        EmptyProject();
        state.ResumeTiming();
        if (OpenProject(path) != 1)
            state.SkipWithError("the plan did not open");
    }
    PerRoom(state, rooms);
    EmptyProject();
}

void BM_Whole(benchmark::State& state, int rooms)
{
    const std::string& path = PlanFile(kMixedRooms, rooms);
    const std::string saved = (Folder() / "Saved.tsl").string();
    for (auto _ : state) {
        state.PauseTiming();
        EmptyProject();
        state.ResumeTiming();
        if (OpenProject(path) != 1) {
            state.SkipWithError("the plan did not open");
            break;
        }
        GetViewFlags()->SetEstimateState(1);
        GetLayoutEstimator()->EstimateAll(nullptr);
        if (SaveProject(saved) != kSaveDone) {
            state.SkipWithError("the plan was not saved");
            break;
        }
    }
    PerRoom(state, rooms);
    EmptyProject();
}

void BM_Pugixml(benchmark::State& state, int rooms)
{
    const std::string& path = PlanFile(kMixedRooms, rooms);
    for (auto _ : state) {
        pugi::xml_document document;
        if (!document.load_file(path.c_str()))
            state.SkipWithError("pugixml refused the file");
        benchmark::DoNotOptimize(document.first_child());
    }
}

const int kRoomCounts[] = { 10, 100, 1000, 5000 };

void Register()
{
    for (int rooms : kRoomCounts) {
        const std::string suffix = "/" + std::to_string(rooms);
        benchmark::RegisterBenchmark(("Estimate/Carpet" + suffix).c_str(), BM_Estimate<kCarpetRooms>, rooms)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Estimate/Tile" + suffix).c_str(), BM_Estimate<kTileRooms>, rooms)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Estimate/Mixed" + suffix).c_str(), BM_Estimate<kMixedRooms>, rooms)
            ->Unit(benchmark::kMillisecond);
    }
    for (int rooms : { 100, 5000 })
        benchmark::RegisterBenchmark(("Open/" + std::to_string(rooms)).c_str(), BM_Open, rooms)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Whole/1000", BM_Whole, 1000)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Pugixml/1000", BM_Pugixml, 1000)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    std::string pattern = (std::filesystem::temp_directory_path() / "tsl-project-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    Folder() = pattern;
    // The settings and documents of a throw-away home, not the user's.
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" }) {
        const std::filesystem::path folder = Folder() / name;
        std::filesystem::create_directories(folder);
        ::setenv(name, folder.c_str(), 1);
    }
    InstallModelManagerStore();

    CRatioReporter reporter;
    for (const char* kind : kKindNames)
        reporter.AddRatio(std::string("estimate ") + kind + ", per room 5,000 over 10",
            std::string("Estimate/") + kind + "/5000", std::string("Estimate/") + kind + "/10", 5000, 10);
    reporter.AddRatio("open, per room 5,000 over 100", "Open/5000", "Open/100", 5000, 100);
    reporter.AddRatio("open+estimate+save 1,000 over pugixml's parse", "Whole/1000", "Pugixml/1000");
    Register();
    const int result = RunWithRatios(argc, argv, reporter);
    EmptyProject();
    // TSL_BENCH_KEEP keeps the plan files and the last saved file, so that
    // two builds' files can be compared byte for byte.
    if (std::getenv("TSL_BENCH_KEEP")) {
        std::printf("files kept in %s\n", Folder().c_str());
        return result;
    }
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    return result;
}
