// Estimating a generated plan of 10, 100 and 1,000 rooms, a third each laid
// with carpet, twelve-inch tile and laminate, so that the growth of the cost
// with the size of the plan shows in the time per room. The model is the
// tests' fake layout model: rooms are rectangles of 2 m to 6 m by 1.5 m to
// 5.5 m, carpet rooms cut into roll-width drops.
//
// The layout solver alone, on 30 and 1,000 drops (the budget is 20 ms and
// 1 s on one core), reporting the used roll length over the lower bound:
// room drops (full-width drops and a fill drop per room), rectangles of the
// sizes of rooms on a roll of 3.15 m as in the published carpet-cutting
// instances, and rectangles cut from a full roll, whose bound is their
// shortest packing.

#include "TslModel/FakeLayoutModel.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/estimate/LayoutSolver.h"
#include "materials/Material.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

struct GeneratedPlan {
    CMaterial carpet;
    CMaterial tile;
    CMaterial laminate;
    std::vector<CFakeRoom*> rooms;
    std::unique_ptr<CFakeLayoutModel> model = std::make_unique<CFakeLayoutModel>();

    explicit GeneratedPlan(int roomCount)
    {
        carpet.SetType(CMaterial::kCarpet);
        tile.SetType(CMaterial::kTile);
        tile.SetWidthText("12\"");
        tile.SetLengthText("12\"");
        laminate.SetType(CMaterial::kLaminate);
        laminate.SetWasteMargin(10.0);
        CMaterial* materials[] = { &carpet, &tile, &laminate };
        for (int i = 0; i < roomCount; ++i) {
            const int32_t w = 20000 + (i * 7919) % 40000;
            const int32_t h = 15000 + (i * 104729) % 40000;
            const int32_t x = (i % 40) * 70000;
            const int32_t y = (i / 40) * 70000;
            const TslRect r { x, y, x + w, y + h };
            rooms.push_back(new CFakeRoom(r, "Room" + std::to_string(i + 1)));
            CMaterial* material = materials[i % 3];
            CFakePlanRegion* region = model->AddRegion(r, material, rooms.back());
            if (material == &carpet) {
                std::vector<TslRect> drops;
                for (int32_t top = r.top; top < r.bottom; top += carpet.GetWidth())
                    drops.push_back({ r.left, top, r.right, std::min(r.bottom, top + carpet.GetWidth()) });
                region->SetCuts(drops);
            }
        }
    }
    ~GeneratedPlan()
    {
        model.reset();
        for (CFakeRoom* room : rooms)
            room->Destroy();
    }
    GeneratedPlan(const GeneratedPlan&) = delete;
    GeneratedPlan& operator=(const GeneratedPlan&) = delete;
};

void BM_EstimatePlan(benchmark::State& state)
{
    const int rooms = static_cast<int>(state.range(0));
    GeneratedPlan plan(rooms);
    CLayoutEstimator estimator;
    GetViewFlags()->SetEstimateState(1);
    for (auto _ : state) {
        estimator.EstimateAll(nullptr);
        benchmark::DoNotOptimize(estimator.GetCache()->GetCount());
    }
    state.counters["rooms"] = rooms;
    state.counters["per_room"] = benchmark::Counter(static_cast<double>(rooms),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_EstimatePlan)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

class CDrawSource {
public:
    explicit CDrawSource(uint32_t seed)
        : m_seed(seed)
    {
    }
    int32_t Below(uint32_t n)
    {
        m_seed = m_seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((m_seed >> 8) % n);
    }

private:
    uint32_t m_seed;
};

std::vector<TslSize> RoomDrops(int count, int32_t width)
{
    CDrawSource draw(30);
    std::vector<TslSize> drops;
    while (static_cast<int>(drops.size()) < count) {
        const int32_t along = 20000 + draw.Below(60000);
        for (int32_t across = 15000 + draw.Below(75000); across > 0 && static_cast<int>(drops.size()) < count;
             across -= width)
            drops.push_back({ along, std::min(across, width) });
    }
    return drops;
}

std::vector<TslSize> RoomRectangles(int count, int32_t)
{
    CDrawSource draw(2011);
    std::vector<TslSize> drops;
    for (int i = 0; i < count; ++i)
        drops.push_back({ 5000 + draw.Below(46000), 2600 + draw.Below(24600) });
    return drops;
}

// A roll of the drops' own length cut again and again, largest piece first,
// a quarter to three quarters of the way along or across.
std::vector<TslSize> CutFromAFullRoll(int count, int32_t width)
{
    CDrawSource draw(5);
    std::vector<TslSize> drops { { count * 9000, width } };
    while (static_cast<int>(drops.size()) < count) {
        std::size_t largest = 0;
        for (std::size_t i = 1; i < drops.size(); ++i) {
            if (static_cast<int64_t>(drops[i].cx) * drops[i].cy
                > static_cast<int64_t>(drops[largest].cx) * drops[largest].cy)
                largest = i;
        }
        const TslSize piece = drops[largest];
        const int32_t share = 25 + draw.Below(51);
        if ((draw.Below(3) != 0) == (piece.cx > piece.cy)) {
            const int32_t cut = piece.cx * share / 100;
            drops[largest] = { cut, piece.cy };
            drops.push_back({ piece.cx - cut, piece.cy });
        } else {
            const int32_t cut = piece.cy * share / 100;
            drops[largest] = { piece.cx, cut };
            drops.push_back({ piece.cx, piece.cy - cut });
        }
    }
    for (std::size_t i = drops.size(); i > 1; --i)
        std::swap(drops[i - 1], drops[static_cast<std::size_t>(draw.Below(static_cast<uint32_t>(i)))]);
    return drops;
}

template <std::vector<TslSize> (*Drops)(int, int32_t), int32_t Width>
void BM_SolveRollLanes(benchmark::State& state)
{
    const std::vector<TslSize> drops = Drops(static_cast<int>(state.range(0)), Width);
    CRollSettings settings;
    settings.rollWidth = Width;
    settings.rollLength = 100000000;
    std::vector<CLanePlacement> placements;
    for (auto _ : state) {
        SolveRollLanes(drops, settings, placements);
        benchmark::DoNotOptimize(placements.data());
    }
    const int64_t used = UsedRollLength(drops, placements);
    const int64_t bound = RollLengthLowerBound(drops, Width);
    state.counters["drops"] = static_cast<double>(drops.size());
    state.counters["used"] = static_cast<double>(used);
    state.counters["bound"] = static_cast<double>(bound);
    state.counters["used_over_bound"] = static_cast<double>(used) / static_cast<double>(bound);
}

BENCHMARK_TEMPLATE(BM_SolveRollLanes, RoomDrops, 36576)
    ->Name("SolveRoomDrops")
    ->Arg(30)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SolveRollLanes, RoomRectangles, 31500)
    ->Name("SolveRoomRectangles")
    ->Arg(30)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SolveRollLanes, CutFromAFullRoll, 31500)
    ->Name("SolveCutFromAFullRoll")
    ->Arg(30)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace
