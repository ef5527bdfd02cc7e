#include "TslModel/estimate/LayoutSolver.h"

#include "TslModel/estimate/DropPairing.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/OutlinePacker.h"
#include "TslModel/estimate/RollExactPacker.h"
#include "TslModel/estimate/RollPacker.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <algorithm>
#include <tuple>

namespace {

// The search's bounds, in steps (drops looked at) and nodes, so that the
// same plan gives the same placement on every machine: a few milliseconds
// for thirty drops and a few tenths of a second for a thousand on a current
// core. Up to kExactDrops drops the best placement is searched for outright.
constexpr int64_t kPackSteps = 2000000;
constexpr std::size_t kExactDrops = 8;
constexpr int64_t kExactNodes = 40000;
// The same for pieces with notches, packed by their outlines.
constexpr int64_t kOutlineSteps = 400000;
constexpr int64_t kPairSteps = 4000000;
constexpr std::size_t kExactOutlines = 6;
constexpr int64_t kExactOutlineNodes = 60000;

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

// The packers see the pieces in one order whatever the drawing order:
// longest first, then widest, then by their outlines, so that the same
// pieces give the same length however they were drawn. Equal pieces keep
// their order among themselves.
std::vector<std::size_t> CanonicalOrder(const std::vector<CRollOutline>& outlines)
{
    std::vector<std::size_t> order(outlines.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const CRollOutline& p = outlines[a];
        const CRollOutline& q = outlines[b];
        if (p.size.cx != q.size.cx)
            return p.size.cx > q.size.cx;
        if (p.size.cy != q.size.cy)
            return p.size.cy > q.size.cy;
        if (p.area != q.area)
            return p.area > q.area;
        return p.bands < q.bands;
    });
    return order;
}

bool OnOneLane(const std::vector<CLanePlacement>& placements)
{
    return std::all_of(
        placements.begin(), placements.end(), [](const CLanePlacement& p) { return p.lane == 1; });
}

// The rectangles packed, and for a few in one lane above the bound searched
// outright.
std::vector<CLanePlacement> PackRectangles(const std::vector<TslSize>& sizes, const CRollStrip& strip)
{
    std::vector<CLanePlacement> packed;
    CRollPacker packer(sizes, strip);
    const CPackScore score = packer.Pack(kPackSteps, packed);
    if (sizes.size() <= kExactDrops && OnOneLane(packed) && score.used > RollLengthLowerBound(sizes, strip.width)) {
        CRollExactPacker exact(sizes, strip);
        exact.Improve(score.used, kExactNodes, packed);
    }
    return packed;
}

// Packs the pieces that fit the roll as tightly as the packers find; a piece
// with no length or no width takes no roll and lies at the start of the
// first lane; a piece that fits no lane gets one of its own after the rest.
void PlaceTightly(
    const std::vector<CRollOutline>& outlines, const CRollStrip& strip, std::vector<CLanePlacement>& placements)
{
    placements.assign(outlines.size(), CLanePlacement {});
    std::vector<std::size_t> packable;
    std::vector<std::size_t> refused;
    bool flat = false;
    for (const std::size_t i : CanonicalOrder(outlines)) {
        const TslSize& size = outlines[i].size;
        if (size.cx > strip.length || size.cy > strip.width)
            refused.push_back(i);
        else if (size.cx == 0 || size.cy == 0 || outlines[i].bands.empty())
            flat = true;
        else
            packable.push_back(i);
    }
    std::sort(refused.begin(), refused.end());
    std::vector<TslSize> packSizes;
    std::vector<CRollOutline> packOutlines;
    bool nested = false;
    for (const std::size_t i : packable) {
        packSizes.push_back(outlines[i].size);
        packOutlines.push_back(outlines[i]);
        nested = nested || !IsRectangleOutline(outlines[i]);
    }

    // The rectangles first: where no piece has a notch, or where the notches
    // hold nothing, they pack as tightly as outlines do.
    std::vector<CLanePlacement> packed = PackRectangles(packSizes, strip);
    int64_t used = UsedRollLength(packSizes, packed);
    if (nested) {
        auto consider = [&](std::vector<CLanePlacement>& trial) {
            const int64_t length = UsedRollLength(packSizes, trial);
            if (length < used) {
                used = length;
                packed.swap(trial);
            }
        };
        // Drops whose notches hold each other, joined, pack as rectangles
        // and by their outlines.
        const std::vector<CDropGroup> groups = PairDrops(packOutlines, strip, kPairSteps);
        std::vector<CRollOutline> groupOutlines;
        std::vector<TslSize> groupSizes;
        for (const CDropGroup& g : groups) {
            groupOutlines.push_back(g.outline);
            groupSizes.push_back(g.outline.size);
        }
        std::vector<CLanePlacement> trial(packSizes.size());
        if (groups.size() < packOutlines.size()) {
            PlaceGroupMembers(groups, PackRectangles(groupSizes, strip), trial);
            consider(trial);
        }
        std::vector<CLanePlacement> groupPlaces;
        COutlinePacker(groupOutlines, strip).Pack(kOutlineSteps, groupPlaces);
        PlaceGroupMembers(groups, groupPlaces, trial);
        consider(trial);
        if (packOutlines.size() <= kExactOutlines && OnOneLane(packed)
            && used > OutlineLengthLowerBound(packOutlines, strip.width))
            COutlinePacker(packOutlines, strip).Improve(used, kExactOutlineNodes, packed);
    }

    int lanes = flat ? 1 : 0;
    for (std::size_t k = 0; k < packable.size(); ++k) {
        placements[packable[k]] = packed[k];
        lanes = std::max(lanes, packed[k].lane);
    }
    for (std::size_t i : refused)
        placements[i] = { ++lanes, 0, 0 };
}

std::vector<TslSize> SizesOf(const std::vector<CRollOutline>& outlines)
{
    std::vector<TslSize> sizes;
    sizes.reserve(outlines.size());
    for (const CRollOutline& o : outlines)
        sizes.push_back(o.size);
    return sizes;
}

} // namespace

int SolveRollLanes(
    const std::vector<TslSize>& sizes, const CRollSettings& settings, std::vector<CLanePlacement>& placements)
{
    std::vector<CRollOutline> outlines;
    outlines.reserve(sizes.size());
    for (const TslSize& size : sizes)
        outlines.push_back(RectangleOutline(size));
    return SolveRollLanes(outlines, settings, placements);
}

int SolveRollLanes(const std::vector<CRollOutline>& outlines, const CRollSettings& settings,
    std::vector<CLanePlacement>& placements)
{
    const int32_t width = TruncateToInt(settings.rollWidth);
    const int32_t length = TruncateToInt(settings.rollLength);
    const int32_t repeat = settings.patterned != 0 ? std::max(0, TruncateToInt(settings.verticalRepeat)) : 0;
    const std::vector<TslSize> sizes = SizesOf(outlines);

    const int solved = PlaceInDrawingOrder(sizes, width, length, repeat, placements);
    std::vector<CLanePlacement> tight;
    PlaceTightly(outlines, { width, length, std::max(1, repeat) }, tight);
    // The columns in the packers' order count too, so that the length does
    // not hang on the drawing order; the drawing order's columns are kept
    // only when they are as short, so that a plan whose drops already lie
    // tight keeps the diagram it always had.
    const std::vector<std::size_t> order = CanonicalOrder(outlines);
    std::vector<TslSize> ordered;
    for (const std::size_t i : order)
        ordered.push_back(sizes[i]);
    std::vector<CLanePlacement> columns;
    PlaceInDrawingOrder(ordered, width, length, repeat, columns);
    if (UsedRollLength(ordered, columns) < UsedRollLength(sizes, tight)) {
        for (std::size_t k = 0; k < order.size(); ++k)
            tight[order[k]] = columns[k];
    }
    if (UsedRollLength(sizes, tight) != UsedRollLength(sizes, placements))
        placements.swap(tight);
    return solved;
}

namespace {

// The settings as SolveRollLanes reads them.
std::tuple<int32_t, int32_t, int32_t> SolverInputs(const CRollSettings& settings)
{
    return { TruncateToInt(settings.rollWidth), TruncateToInt(settings.rollLength),
        settings.patterned != 0 ? std::max(0, TruncateToInt(settings.verticalRepeat)) : 0 };
}

} // namespace

bool CSolvedRoll::Holds(const std::vector<CRollOutline>& others, const CRollSettings& with) const
{
    return placements.size() == outlines.size() && SolverInputs(settings) == SolverInputs(with)
        && outlines == others;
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

int64_t OutlineLengthLowerBound(const std::vector<CRollOutline>& outlines, int32_t rollWidth)
{
    int64_t area = 0;
    int64_t longest = 0;
    for (const CRollOutline& o : outlines) {
        area += std::max<int64_t>(0, o.area);
        longest = std::max<int64_t>(longest, o.size.cx);
    }
    if (rollWidth <= 0)
        return longest;
    return std::max(longest, (area + rollWidth - 1) / rollWidth);
}

std::vector<CRollOutline> RollPieceOutlines(CObjectList* pieces)
{
    std::vector<CRollOutline> outlines;
    std::vector<TslPoint> ring;
    for (int i = 0; pieces != nullptr && i < pieces->GetCount(); ++i) {
        auto* piece = static_cast<CShape*>(pieces->GetAt(i));
        CPolygonShape* outline = piece != nullptr ? GetShapeOutline(piece) : nullptr;
        if (outline == nullptr) {
            outlines.push_back(RectangleOutline({}));
            continue;
        }
        bool curved = false;
        for (int s = 0; s < outline->GetSideCount() && !curved; ++s) {
            CLineShape* side = outline->GetSideAt(s);
            curved = side != nullptr && side->GetArcHeight() != 0.0;
        }
        int count = 0;
        outline->GetOutlinePoints(nullptr, 0, &count);
        ring.resize(static_cast<std::size_t>(std::max(0, count)));
        outline->GetOutlinePoints(ring.data(), count, &count);
        // The solver moves a piece by its rectangle: an outline whose corners
        // do not span it exactly is laid as the rectangle.
        const TslRect box = piece->GetBoundingRect();
        TslRect corners = box;
        if (!ring.empty()) {
            corners = { ring[0].x, ring[0].y, ring[0].x, ring[0].y };
            for (const TslPoint& p : ring)
                corners = { std::min(corners.left, p.x), std::min(corners.top, p.y), std::max(corners.right, p.x),
                    std::max(corners.bottom, p.y) };
        }
        const bool spans = corners.left == box.left && corners.top == box.top && corners.right == box.right
            && corners.bottom == box.bottom;
        CRollOutline o = curved || !spans ? RectangleOutline({ box.right - box.left, box.bottom - box.top })
                                          : RingOutline(ring);
        outlines.push_back(std::move(o));
    }
    return outlines;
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
int PlaceOnLanes(CObjectList* pieces, const std::vector<CRollOutline>& outlines, const CRollSettings& settings,
    TslSolverProgress progress, BoxOf boxOf, const CSolvedRoll* known = nullptr)
{
    const int count = pieces->GetCount();
    std::vector<CLanePlacement> placements;
    int solved = 0;
    if (known != nullptr && known->Holds(outlines, settings)) {
        placements = known->placements;
        solved = known->solved;
    } else {
        solved = SolveRollLanes(outlines, settings, placements);
    }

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
    return PlaceOnLanes(pieces, RollPieceOutlines(pieces), *settings, progress,
        [](int, CShape* piece) { return piece->GetBoundingRect(); });
}

int RunLayoutSolver(CObjectList* pieces, const std::vector<TslRect>& boxes,
    const std::vector<CRollOutline>& outlines, CRollSettings* settings, TslSolverProgress progress,
    const CSolvedRoll* known)
{
    const std::size_t count = pieces != nullptr ? static_cast<std::size_t>(pieces->GetCount()) : 0;
    if (pieces == nullptr || settings == nullptr || boxes.size() < count || outlines.size() < count)
        return 0;
    std::vector<CRollOutline> laid(outlines.begin(), outlines.begin() + static_cast<std::ptrdiff_t>(count));
    // A null entry has no outline, as RollPieceOutlines gives it.
    for (std::size_t i = 0; i < count; ++i) {
        if (pieces->GetAt(static_cast<int>(i)) == nullptr)
            laid[i] = RectangleOutline({});
    }
    return PlaceOnLanes(pieces, laid, *settings, progress,
        [&boxes](int i, CShape*) { return boxes[static_cast<std::size_t>(i)]; }, known);
}
