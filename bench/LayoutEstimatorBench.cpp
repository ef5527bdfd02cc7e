// Estimating a generated plan of 10, 100 and 1,000 rooms, a third each laid
// with carpet, twelve-inch tile and laminate, so that the growth of the cost
// with the size of the plan shows in the time per room. The model is the
// tests' fake layout model: rooms are rectangles of 2 m to 6 m by 1.5 m to
// 5.5 m, carpet rooms cut into roll-width drops.

#include "TslModel/FakeLayoutModel.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/document/ViewFlags.h"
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

} // namespace
