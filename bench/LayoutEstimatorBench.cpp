// Estimating a generated plan of 10, 100 and 1,000 rooms, a third each laid
// with carpet, twelve-inch tile and laminate, so that the growth of the cost
// with the size of the plan shows in the time per room. The model is the
// tests' fake layout model: rooms are rectangles of 2 m to 6 m by 1.5 m to
// 5.5 m, carpet rooms cut into roll-width drops, every other one's first
// drop an L.
//
// The layout solver alone, on 30 and 1,000 drops (the budget is 20 ms and
// 1 s on one core), reporting the used roll length over the lower bound:
// room drops (full-width drops and a fill drop per room), rectangles of the
// sizes of rooms on a roll of 3.15 m as in the published carpet-cutting
// instances, and rectangles cut from a full roll, whose bound is their
// shortest packing. The same by outlines: the drops of rectangular, L- and
// T-shaped rooms of house sizes against the bound for outlines, and L and
// rectangle pieces cut from a full roll, whose shortest packing is the
// roll. The same house rooms, every one free to be laid either way, with
// the choice of directions and the solve that follows it timed together.

#include "TslModel/FakeLayoutModel.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/estimate/LayoutSolver.h"
#include "TslModel/estimate/RoomDirectionChoice.h"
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
                // Every other carpet room is an L: its first drop lacks a
                // corner of a third of its length and half its width.
                std::vector<std::vector<TslPoint>> drops;
                for (int32_t top = r.top; top < r.bottom; top += carpet.GetWidth()) {
                    const int32_t bottom = std::min(r.bottom, top + carpet.GetWidth());
                    if (top == r.top && i % 2 == 0) {
                        const int32_t notchX = r.right - w / 3;
                        const int32_t notchY = top + (bottom - top) / 2;
                        drops.push_back({ { r.left, top }, { notchX, top }, { notchX, notchY }, { r.right, notchY },
                            { r.right, bottom }, { r.left, bottom } });
                    } else {
                        drops.push_back({ { r.left, top }, { r.right, top }, { r.right, bottom }, { r.left, bottom } });
                    }
                }
                region->SetCutOutlines(drops);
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

// A room of along x across with a corner (along, across) cut off at the
// corners given, top-left, top-right, bottom-right, bottom-left, as bands.
std::vector<CRollBand> RoomBands(int32_t along, int32_t across, const TslSize (&corners)[4])
{
    std::vector<int32_t> places { 0, across };
    for (const TslSize& c : { corners[0], corners[1] })
        places.push_back(c.cy);
    for (const TslSize& c : { corners[2], corners[3] })
        places.push_back(across - c.cy);
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    std::vector<CRollBand> bands;
    for (std::size_t k = 0; k + 1 < places.size(); ++k) {
        const int32_t top = places[k];
        const int32_t bottom = places[k + 1];
        int32_t from = 0;
        int32_t to = along;
        if (top < corners[0].cy)
            from = std::max(from, corners[0].cx);
        if (bottom > across - corners[3].cy)
            from = std::max(from, corners[3].cx);
        if (top < corners[1].cy)
            to = std::min(to, along - corners[1].cx);
        if (bottom > across - corners[2].cy)
            to = std::min(to, along - corners[2].cx);
        bands.push_back({ top, bottom, from, to });
    }
    return bands;
}

// The part of the bands from top to bottom across, as a drop of its own.
CRollOutline DropOf(const std::vector<CRollBand>& bands, int32_t top, int32_t bottom)
{
    std::vector<CRollBand> kept;
    for (const CRollBand& b : bands) {
        const int32_t t = std::max(b.top, top);
        const int32_t u = std::min(b.bottom, bottom);
        if (t < u && b.from < b.to)
            kept.push_back({ t - top, u - top, b.from, b.to });
    }
    int32_t left = kept.front().from;
    int32_t right = kept.front().to;
    for (const CRollBand& b : kept) {
        left = std::min(left, b.from);
        right = std::max(right, b.to);
    }
    CRollOutline o;
    const int32_t first = kept.front().top;
    o.size = { right - left, kept.back().bottom - first };
    for (CRollBand b : kept) {
        b = { b.top - first, b.bottom - first, b.from - left, b.to - left };
        o.area += static_cast<int64_t>(b.bottom - b.top) * (b.to - b.from);
        o.bands.push_back(b);
    }
    if (o.bands.size() == 1 || std::all_of(o.bands.begin(), o.bands.end(), [&](const CRollBand& b) {
            return b.from == 0 && b.to == o.size.cx;
        }))
        o.bands = { { 0, o.size.cy, 0, o.size.cx } };
    return o;
}

// Rooms of 2 m to 8 m along by 1.5 m to 9 m across, a third rectangles, a
// third L and a third T, until they give `count` drops of the roll's width
// as drawn; each with its drops laid along the roll both ways (turned: the
// room mirrored on its diagonal), drawn along (code 1).
std::vector<CRoomDirectionOptions> HouseRooms(int count, int32_t width)
{
    CDrawSource draw(72);
    std::vector<CRoomDirectionOptions> rooms;
    int drops = 0;
    const auto cut = [&](const std::vector<CRollBand>& bands, int32_t across) {
        std::vector<CRollOutline> strips;
        for (int32_t top = 0; top < across; top += width)
            strips.push_back(DropOf(bands, top, std::min(across, top + width)));
        return strips;
    };
    while (drops < count) {
        const int32_t along = 20000 + draw.Below(60000);
        const int32_t across = 15000 + draw.Below(75000);
        const TslSize notch { along / 4 + draw.Below(static_cast<uint32_t>(along / 3)),
            across / 4 + draw.Below(static_cast<uint32_t>(across / 3)) };
        TslSize corners[4] {};
        switch (draw.Below(3)) {
        case 1:
            corners[1 + draw.Below(2)] = notch;
            break;
        case 2:
            corners[2] = { along / 3, notch.cy };
            corners[3] = { along / 3, notch.cy };
            break;
        default:
            break;
        }
        const auto swap = [](TslSize c) { return TslSize { c.cy, c.cx }; };
        const TslSize turned[4] { swap(corners[0]), swap(corners[3]), swap(corners[2]), swap(corners[1]) };
        CRoomDirectionOptions room;
        room.current = 1;
        room.drops[1] = cut(RoomBands(along, across, corners), across);
        room.drops[0] = cut(RoomBands(across, along, turned), along);
        drops += static_cast<int>(room.drops[1].size());
        rooms.push_back(std::move(room));
    }
    return rooms;
}

// The drops of those rooms as drawn, `count` of them.
std::vector<CRollOutline> HouseOutlines(int count, int32_t width)
{
    std::vector<CRollOutline> drops;
    for (const CRoomDirectionOptions& room : HouseRooms(count, width))
        drops.insert(drops.end(), room.drops[1].begin(), room.drops[1].end());
    drops.resize(static_cast<std::size_t>(count));
    return drops;
}

void BM_ChooseHouseDirections(benchmark::State& state)
{
    constexpr int32_t kWidth = 36576;
    const std::vector<CRoomDirectionOptions> rooms = HouseRooms(static_cast<int>(state.range(0)), kWidth);
    CRollSettings settings;
    settings.rollWidth = kWidth;
    settings.rollLength = 100000000;
    const auto dropsOf = [&](const std::vector<int>& codes) {
        std::vector<CRollOutline> drops;
        for (std::size_t r = 0; r < rooms.size(); ++r)
            drops.insert(drops.end(), rooms[r].drops[codes[r]].begin(), rooms[r].drops[codes[r]].end());
        return drops;
    };
    const auto measure = [&](const std::vector<CRollOutline>& drops, int64_t& used, int64_t& bound) {
        std::vector<CLanePlacement> placements;
        SolveRollLanes(drops, settings, placements);
        std::vector<TslSize> sizes;
        for (const CRollOutline& o : drops)
            sizes.push_back(o.size);
        used = UsedRollLength(sizes, placements);
        bound = OutlineLengthLowerBound(drops, kWidth);
    };
    std::vector<int> codes;
    std::vector<CRollOutline> chosen;
    // As the estimate does: the choice's own solve is laid when it holds.
    for (auto _ : state) {
        CSolvedRoll solved;
        codes = ChooseRoomDirections(rooms, settings, &solved);
        chosen = dropsOf(codes);
        std::vector<CLanePlacement> placements;
        if (solved.Holds(chosen, settings))
            placements = solved.placements;
        else
            SolveRollLanes(chosen, settings, placements);
        benchmark::DoNotOptimize(placements.data());
    }
    int64_t drawnUsed = 0;
    int64_t drawnBound = 0;
    measure(dropsOf(std::vector<int>(rooms.size(), 1)), drawnUsed, drawnBound);
    int64_t used = 0;
    int64_t bound = 0;
    measure(chosen, used, bound);
    state.counters["drops"] = static_cast<double>(chosen.size());
    state.counters["turned"] = static_cast<double>(std::count(codes.begin(), codes.end(), 0));
    state.counters["drawn_over_bound"] = static_cast<double>(drawnUsed) / static_cast<double>(drawnBound);
    state.counters["used_over_bound"] = static_cast<double>(used) / static_cast<double>(bound);
    state.counters["used_over_drawn"] = static_cast<double>(used) / static_cast<double>(drawnUsed);
}

BENCHMARK(BM_ChooseHouseDirections)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

// A roll cut again and again, largest piece first: a rectangle straight
// across or along, or into two Ls by a cut with one step in it, which are
// not cut further.
std::vector<CRollOutline> LsCutFromAFullRoll(int count, int32_t width)
{
    CDrawSource draw(11);
    struct Piece {
        TslSize size;
        bool cut;
    };
    std::vector<Piece> rectangles { { { count * 9000, width }, false } };
    std::vector<CRollOutline> drops;
    while (static_cast<int>(rectangles.size() + drops.size()) < count) {
        std::size_t largest = rectangles.size();
        for (std::size_t i = 0; i < rectangles.size(); ++i) {
            if (rectangles[i].cut)
                continue;
            if (largest == rectangles.size()
                || static_cast<int64_t>(rectangles[i].size.cx) * rectangles[i].size.cy
                    > static_cast<int64_t>(rectangles[largest].size.cx) * rectangles[largest].size.cy)
                largest = i;
        }
        if (largest == rectangles.size())
            break;
        const TslSize piece = rectangles[largest].size;
        const int32_t share = 25 + draw.Below(51);
        if (rectangles.size() > 1 && draw.Below(3) == 0 && piece.cx > 8000 && piece.cy > 6000) {
            // Two Ls: the cut along the roll moves by a step halfway across.
            const int32_t step = piece.cy * (30 + draw.Below(41)) / 100;
            const int32_t first = piece.cx * (20 + draw.Below(21)) / 100;
            const int32_t second = piece.cx * (60 + draw.Below(21)) / 100;
            const TslSize left[4] { {}, { second - first, step }, {}, {} };
            const TslSize right[4] { {}, {}, {}, { second - first, piece.cy - step } };
            drops.push_back(DropOf(RoomBands(second, piece.cy, left), 0, piece.cy));
            drops.push_back(DropOf(RoomBands(piece.cx - first, piece.cy, right), 0, piece.cy));
            rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(largest));
            continue;
        }
        if ((draw.Below(3) != 0) == (piece.cx > piece.cy)) {
            const int32_t cut = piece.cx * share / 100;
            rectangles[largest].size = { cut, piece.cy };
            rectangles.push_back({ { piece.cx - cut, piece.cy }, false });
        } else {
            const int32_t cut = piece.cy * share / 100;
            rectangles[largest].size = { piece.cx, cut };
            rectangles.push_back({ { piece.cx, piece.cy - cut }, false });
        }
    }
    for (const Piece& p : rectangles)
        drops.push_back(RectangleOutline(p.size));
    for (std::size_t i = drops.size(); i > 1; --i)
        std::swap(drops[i - 1], drops[static_cast<std::size_t>(draw.Below(static_cast<uint32_t>(i)))]);
    return drops;
}

template <std::vector<TslSize> (*Sizes)(int, int32_t)>
std::vector<CRollOutline> Rectangles(int count, int32_t width)
{
    std::vector<CRollOutline> outlines;
    for (const TslSize& size : Sizes(count, width))
        outlines.push_back(RectangleOutline(size));
    return outlines;
}

template <std::vector<CRollOutline> (*Drops)(int, int32_t), int32_t Width>
void BM_SolveOutlines(benchmark::State& state)
{
    const std::vector<CRollOutline> drops = Drops(static_cast<int>(state.range(0)), Width);
    CRollSettings settings;
    settings.rollWidth = Width;
    settings.rollLength = 100000000;
    std::vector<CLanePlacement> placements;
    for (auto _ : state) {
        SolveRollLanes(drops, settings, placements);
        benchmark::DoNotOptimize(placements.data());
    }
    std::vector<TslSize> sizes;
    for (const CRollOutline& o : drops)
        sizes.push_back(o.size);
    const int64_t used = UsedRollLength(sizes, placements);
    const int64_t bound = OutlineLengthLowerBound(drops, Width);
    state.counters["drops"] = static_cast<double>(drops.size());
    state.counters["used"] = static_cast<double>(used);
    state.counters["bound"] = static_cast<double>(bound);
    state.counters["used_over_bound"] = static_cast<double>(used) / static_cast<double>(bound);
    state.counters["boxes_over_bound"]
        = static_cast<double>(RollLengthLowerBound(sizes, Width)) / static_cast<double>(bound);
}

BENCHMARK_TEMPLATE(BM_SolveOutlines, Rectangles<RoomDrops>, 36576)
    ->Name("SolveRoomDrops")
    ->Arg(30)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SolveOutlines, Rectangles<RoomRectangles>, 31500)
    ->Name("SolveRoomRectangles")
    ->Arg(30)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SolveOutlines, Rectangles<CutFromAFullRoll>, 31500)
    ->Name("SolveCutFromAFullRoll")
    ->Arg(30)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_TEMPLATE(BM_SolveOutlines, HouseOutlines, 36576)
    ->Name("SolveHouseOutlines")
    ->Arg(30)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SolveOutlines, LsCutFromAFullRoll, 36576)
    ->Name("SolveLsCutFromAFullRoll")
    ->Arg(30)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace
