#include "TslModel/estimate/LayoutSolver.h"

#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/RollExactPacker.h"
#include "TslModel/estimate/RollPacker.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <algorithm>

namespace {

// The search's bounds, in steps (drops looked at) and nodes, so that the
// same plan gives the same placement on every machine: a few milliseconds
// for thirty drops and a few tenths of a second for a thousand on a current
// core. Up to kExactDrops drops the best placement is searched for outright.
constexpr int64_t kPackSteps = 2000000;
constexpr std::size_t kExactDrops = 8;
constexpr int64_t kExactNodes = 40000;

// The drawing order's placement: pieces stacked across the roll in columns,
// each column starting where the one before ends (on the pattern repeat for
// a patterned roll). Kept whenever packing saves no roll, so that a plan
// whose drops already lie tight keeps the diagram it always had.
int PlaceInDrawingOrder(const std::vector<TslSize>& sizes, int32_t width, int32_t length, int32_t repeat,
    std::vector<CLanePlacement>& placements)
{
    placements.assign(sizes.size(), CLanePlacement {});
    int solved = 1;
    int lane = 1;
    bool laneUsed = false;
    int32_t columnX = 0;
    int32_t columnY = 0;
    int32_t columnLength = 0;

    auto openLane = [&]() {
        if (laneUsed)
            ++lane;
        laneUsed = false;
        columnX = 0;
        columnY = 0;
        columnLength = 0;
    };

    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int32_t along = std::max(0, sizes[i].cx);
        const int32_t across = std::max(0, sizes[i].cy);
        CLanePlacement& place = placements[i];

        if (along > length || across > width) {
            // Nothing can hold it: it takes a lane alone, and so that no other
            // piece shares that lane the next one opens a fresh lane.
            solved = 0;
            openLane();
            place = { lane, 0, 0 };
            laneUsed = true;
            columnLength = length;
            columnX = length;
            continue;
        }

        if (laneUsed && columnY + across <= width && columnX + along <= length) {
            place = { lane, columnX, columnY };
            columnY += across;
            columnLength = std::max(columnLength, along);
            laneUsed = true;
            continue;
        }

        int32_t next = laneUsed ? columnX + columnLength : 0;
        if (repeat > 0 && next % repeat != 0)
            next += repeat - next % repeat;
        if (!laneUsed || static_cast<int64_t>(next) + along > length) {
            openLane();
            next = 0;
        }
        columnX = next;
        columnY = across;
        columnLength = along;
        place = { lane, columnX, 0 };
        laneUsed = true;
    }
    return solved;
}

// Packs the pieces that fit the roll as tightly as the packers find; a piece
// with no length or no width takes no roll and lies at the start of the
// first lane; a piece that fits no lane gets one of its own after the rest.
void PlaceTightly(
    const std::vector<TslSize>& sizes, const CRollStrip& strip, std::vector<CLanePlacement>& placements)
{
    placements.assign(sizes.size(), CLanePlacement {});
    std::vector<std::size_t> packable;
    std::vector<std::size_t> refused;
    std::vector<TslSize> packSizes;
    bool flat = false;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const TslSize size { std::max(0, sizes[i].cx), std::max(0, sizes[i].cy) };
        if (size.cx > strip.length || size.cy > strip.width) {
            refused.push_back(i);
        } else if (size.cx == 0 || size.cy == 0) {
            flat = true;
        } else {
            packable.push_back(i);
            packSizes.push_back(size);
        }
    }

    std::vector<CLanePlacement> packed;
    CRollPacker packer(packSizes, strip);
    const CPackScore score = packer.Pack(kPackSteps, packed);
    const bool oneLane
        = std::all_of(packed.begin(), packed.end(), [](const CLanePlacement& p) { return p.lane == 1; });
    if (packSizes.size() <= kExactDrops && oneLane
        && score.used > RollLengthLowerBound(packSizes, strip.width)) {
        CRollExactPacker exact(packSizes, strip);
        exact.Improve(score.used, kExactNodes, packed);
    }

    int lanes = flat ? 1 : 0;
    for (std::size_t k = 0; k < packable.size(); ++k) {
        placements[packable[k]] = packed[k];
        lanes = std::max(lanes, packed[k].lane);
    }
    for (std::size_t i : refused)
        placements[i] = { ++lanes, 0, 0 };
}

} // namespace

int SolveRollLanes(
    const std::vector<TslSize>& sizes, const CRollSettings& settings, std::vector<CLanePlacement>& placements)
{
    const int32_t width = TruncateToInt(settings.rollWidth);
    const int32_t length = TruncateToInt(settings.rollLength);
    const int32_t repeat = settings.patterned != 0 ? std::max(0, TruncateToInt(settings.verticalRepeat)) : 0;

    const int solved = PlaceInDrawingOrder(sizes, width, length, repeat, placements);
    std::vector<CLanePlacement> tight;
    PlaceTightly(sizes, { width, length, std::max(1, repeat) }, tight);
    if (UsedRollLength(sizes, tight) < UsedRollLength(sizes, placements))
        placements.swap(tight);
    return solved;
}

int64_t UsedRollLength(const std::vector<TslSize>& sizes, const std::vector<CLanePlacement>& placements)
{
    std::vector<int64_t> ends;
    for (std::size_t i = 0; i < sizes.size() && i < placements.size(); ++i) {
        const std::size_t lane = static_cast<std::size_t>(std::max(1, placements[i].lane));
        if (ends.size() < lane)
            ends.resize(lane, 0);
        ends[lane - 1]
            = std::max(ends[lane - 1], static_cast<int64_t>(placements[i].x) + std::max(0, sizes[i].cx));
    }
    int64_t used = 0;
    for (int64_t end : ends)
        used += end;
    return used;
}

int64_t RollLengthLowerBound(const std::vector<TslSize>& sizes, int32_t rollWidth)
{
    int64_t area = 0;
    int64_t longest = 0;
    for (const TslSize& s : sizes) {
        area += static_cast<int64_t>(std::max(0, s.cx)) * std::max(0, s.cy);
        longest = std::max<int64_t>(longest, s.cx);
    }
    if (rollWidth <= 0)
        return longest;
    return std::max(longest, (area + rollWidth - 1) / rollWidth);
}

std::vector<TslSize> RollPieceSizes(CObjectList* pieces)
{
    std::vector<TslSize> sizes;
    for (int i = 0; pieces != nullptr && i < pieces->GetCount(); ++i) {
        TslSize size;
        if (auto* piece = static_cast<CShape*>(pieces->GetAt(i))) {
            const TslRect box = piece->GetBoundingRect();
            size = { box.right - box.left, box.bottom - box.top };
        }
        sizes.push_back(size);
    }
    return sizes;
}

std::vector<TslSize> RollPieceSizes(const std::vector<TslRect>& boxes)
{
    std::vector<TslSize> sizes;
    sizes.reserve(boxes.size());
    for (const TslRect& box : boxes)
        sizes.push_back({ box.right - box.left, box.bottom - box.top });
    return sizes;
}

namespace {

// Solves the sizes and moves each piece of the list by its rectangle as
// boxOf(index, piece) gives it, right before the move.
template <typename BoxOf>
int PlaceOnLanes(CObjectList* pieces, const std::vector<TslSize>& sizes, const CRollSettings& settings,
    TslSolverProgress progress, BoxOf boxOf)
{
    const int count = pieces->GetCount();
    std::vector<CLanePlacement> placements;
    const int solved = SolveRollLanes(sizes, settings, placements);

    CLayoutModelLink* link = GetLayoutModelLink();
    for (int i = 0; i < count; ++i) {
        auto* piece = static_cast<CShape*>(pieces->GetAt(i));
        if (piece == nullptr)
            continue;
        const CLanePlacement& place = placements[static_cast<std::size_t>(i)];
        const TslRect box = boxOf(i, piece);
        piece->Offset(place.x - box.left, place.y - box.top);
        if (link != nullptr)
            link->SetLane(piece, place.lane);
        if (progress != nullptr)
            progress(static_cast<int>(static_cast<int64_t>(i + 1) * 500 / count));
    }
    if (progress != nullptr && count == 0)
        progress(500);
    return solved;
}

} // namespace

int RunLayoutSolver(CObjectList* pieces, CRollSettings* settings, double, TslSolverProgress progress)
{
    if (pieces == nullptr || settings == nullptr)
        return 0;
    return PlaceOnLanes(pieces, RollPieceSizes(pieces), *settings, progress,
        [](int, CShape* piece) { return piece->GetBoundingRect(); });
}

int RunLayoutSolver(
    CObjectList* pieces, const std::vector<TslRect>& boxes, CRollSettings* settings, TslSolverProgress progress)
{
    if (pieces == nullptr || settings == nullptr || boxes.size() < static_cast<std::size_t>(pieces->GetCount()))
        return 0;
    std::vector<TslSize> sizes = RollPieceSizes(boxes);
    sizes.resize(static_cast<std::size_t>(pieces->GetCount()));
    // A null entry has no size, as RollPieceSizes gives it.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (pieces->GetAt(static_cast<int>(i)) == nullptr)
            sizes[i] = TslSize {};
    }
    return PlaceOnLanes(pieces, sizes, *settings, progress,
        [&boxes](int i, CShape*) { return boxes[static_cast<std::size_t>(i)]; });
}
