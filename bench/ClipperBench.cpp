// Union and difference of room-sized outlines with holes, once through the
// polygon clipper adapter and once with Clipper called directly on the same
// integer paths and options, so that the adapter's own cost (conversion,
// scaling, normalising and ordering the result) stays visible.

#include "TslModel/geometry/PolygonClipper.h"

#include <benchmark/benchmark.h>
#include <clipper.hpp>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A room of about 6 m by 4 m whose right wall is a bay of `arcPoints`
// points, with two square column holes; offset by (dx, dy).
gpc_polygon MakeRoom(int arcPoints, double dx, double dy)
{
    gpc_polygon room;
    std::vector<gpc_vertex> outline { { dx, dy }, { dx + 60000, dy } };
    for (int i = 1; i <= arcPoints; ++i) {
        const double a = -kPi / 2 + kPi * i / (arcPoints + 1);
        outline.push_back({ dx + 60000 + 12000 * std::cos(a), dy + 20000 + 20000 * std::sin(a) });
    }
    outline.push_back({ dx + 60000, dy + 40000 });
    outline.push_back({ dx, dy + 40000 });
    AddClipperContour(room, std::move(outline), 0);
    AddClipperContour(room,
        { { dx + 10000, dy + 10000 }, { dx + 10000, dy + 13000 }, { dx + 13000, dy + 13000 },
            { dx + 13000, dy + 10000 } },
        1);
    AddClipperContour(room,
        { { dx + 40000, dy + 25000 }, { dx + 40000, dy + 28000 }, { dx + 43000, dy + 28000 },
            { dx + 43000, dy + 25000 } },
        1);
    return room;
}

ClipperLib::Paths ToPaths(const gpc_polygon& p)
{
    ClipperLib::Paths paths;
    for (const auto& c : p.contour) {
        ClipperLib::Path path;
        for (const auto& v : c.vertex)
            path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(v.x * kClipperScale)),
                static_cast<ClipperLib::cInt>(std::llround(v.y * kClipperScale)));
        paths.push_back(std::move(path));
    }
    return paths;
}

void RunAdapter(benchmark::State& state, gpc_op op)
{
    const int n = static_cast<int>(state.range(0));
    // The second room overlaps the first by a third and is turned slightly
    // off the first's grid, as a neighbouring room drawn by hand would be.
    const gpc_polygon a = MakeRoom(n, 0, 0);
    const gpc_polygon b = MakeRoom(n, 45000.5, 7000.25);
    gpc_polygon result;
    for (auto _ : state) {
        gpc_polygon_clip(op, &a, &b, &result);
        benchmark::DoNotOptimize(result.contour.data());
    }
    state.counters["contours"] = result.num_contours();
}

void RunDirect(benchmark::State& state, ClipperLib::ClipType type)
{
    const int n = static_cast<int>(state.range(0));
    const ClipperLib::Paths a = ToPaths(MakeRoom(n, 0, 0));
    const ClipperLib::Paths b = ToPaths(MakeRoom(n, 45000.5, 7000.25));
    ClipperLib::PolyTree tree;
    for (auto _ : state) {
        ClipperLib::Clipper clipper;
        clipper.StrictlySimple(true);
        clipper.AddPaths(a, ClipperLib::ptSubject, true);
        clipper.AddPaths(b, ClipperLib::ptClip, true);
        clipper.Execute(type, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
        benchmark::DoNotOptimize(tree.Total());
    }
    state.counters["contours"] = tree.Total();
}

void BM_AdapterUnion(benchmark::State& state)
{
    RunAdapter(state, GPC_UNION);
}
void BM_DirectUnion(benchmark::State& state)
{
    RunDirect(state, ClipperLib::ctUnion);
}
void BM_AdapterDifference(benchmark::State& state)
{
    RunAdapter(state, GPC_DIFF);
}
void BM_DirectDifference(benchmark::State& state)
{
    RunDirect(state, ClipperLib::ctDifference);
}

} // namespace

// Arc points per room: a plain room, a bay window, a curved wall drawn fine.
BENCHMARK(BM_AdapterUnion)->Arg(0)->Arg(20)->Arg(200);
BENCHMARK(BM_DirectUnion)->Arg(0)->Arg(20)->Arg(200);
BENCHMARK(BM_AdapterDifference)->Arg(0)->Arg(20)->Arg(200);
BENCHMARK(BM_DirectDifference)->Arg(0)->Arg(20)->Arg(200);
