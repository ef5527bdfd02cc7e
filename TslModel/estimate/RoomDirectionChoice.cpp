#include "TslModel/estimate/RoomDirectionChoice.h"

#include "TslModel/estimate/LayoutSolver.h"
#include "TslModel/estimate/RollPacker.h"
#include "TslModel/geometry/GeometryBasics.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <tuple>

namespace {

// A quick packing looks at every drop a few dozen times; a thousand rooms
// so cost about as much as one full solve.
constexpr int kMaxQuickPackings = 64;
constexpr int64_t kQuickStepsPerDrop = 40;

// How the quick packing sees one choice of directions.
class CQuickRoll {
public:
    CQuickRoll(const std::vector<CRoomDirectionOptions>& rooms, const CRollSettings& settings)
        : m_rooms(rooms)
    {
        m_strip.width = TruncateToInt(settings.rollWidth);
        m_strip.length = TruncateToInt(settings.rollLength);
        m_strip.step = settings.patterned != 0 ? std::max(1, TruncateToInt(settings.verticalRepeat)) : 1;
    }

    // The used length of the drops with each room in its code. A drop no
    // lane holds takes a lane of its own, as the solver lays it.
    int64_t Length(const std::vector<int>& codes) const
    {
        std::vector<TslSize> sizes;
        int64_t alone = 0;
        const auto add = [&](const CRollOutline& drop) {
            const TslSize& size = drop.size;
            if (size.cx <= 0 || size.cy <= 0)
                return;
            if (size.cx > m_strip.length || size.cy > m_strip.width)
                alone += size.cx;
            else
                sizes.push_back(size);
        };
        for (std::size_t r = 0; r < m_rooms.size(); ++r)
            for (const CRollOutline& drop : m_rooms[r].drops[codes[r]])
                add(drop);
        if (sizes.empty())
            return alone;
        std::vector<CLanePlacement> placements;
        CRollPacker packer(sizes, m_strip);
        return alone + packer.Pack(kQuickStepsPerDrop * static_cast<int64_t>(sizes.size()), placements).used;
    }

private:
    const std::vector<CRoomDirectionOptions>& m_rooms;
    CRollStrip m_strip;
};

CSolvedRoll Solve(
    const std::vector<CRoomDirectionOptions>& rooms, const std::vector<int>& codes, const CRollSettings& settings)
{
    CSolvedRoll roll;
    roll.settings = settings;
    for (std::size_t r = 0; r < rooms.size(); ++r)
        roll.outlines.insert(roll.outlines.end(), rooms[r].drops[codes[r]].begin(), rooms[r].drops[codes[r]].end());
    roll.solved = SolveRollLanes(roll.outlines, settings, roll.placements);
    return roll;
}

int64_t UsedLength(const CSolvedRoll& roll)
{
    std::vector<TslSize> sizes;
    for (const CRollOutline& drop : roll.outlines)
        sizes.push_back(drop.size);
    return UsedRollLength(sizes, roll.placements);
}

// Larger rooms first: turning one moves more roll. Equal rooms by their
// drops, so that the drawing order decides nothing but which of two rooms
// alike is turned.
std::vector<std::size_t> RoomsInTurningOrder(const std::vector<CRoomDirectionOptions>& rooms)
{
    const auto key = [&](std::size_t r) {
        int64_t area = 0;
        std::vector<std::tuple<int32_t, int32_t>> sizes;
        for (int code = 0; code < 2; ++code)
            for (const CRollOutline& drop : rooms[r].drops[code]) {
                area += drop.area;
                sizes.emplace_back(drop.size.cx, drop.size.cy);
            }
        return std::make_tuple(-area, rooms[r].current, sizes);
    };
    std::vector<std::size_t> order(rooms.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    return order;
}

} // namespace

std::vector<int> ChooseRoomDirections(
    const std::vector<CRoomDirectionOptions>& rooms, const CRollSettings& settings, CSolvedRoll* solved)
{
    if (solved != nullptr)
        *solved = {};
    std::vector<int> current;
    for (const CRoomDirectionOptions& room : rooms)
        current.push_back(room.current == 0 ? 0 : 1);
    std::vector<std::size_t> order;
    for (const std::size_t r : RoomsInTurningOrder(rooms))
        if (!rooms[r].fixed)
            order.push_back(r);
    if (order.empty())
        return current;

    const CQuickRoll quick(rooms, settings);
    std::vector<int> codes = current;
    int64_t best = quick.Length(codes);
    int packings = 1;
    // A second round: a turn that did not pay before may pay once others
    // have turned.
    for (int round = 0; round < 2; ++round) {
        bool turned = false;
        for (const std::size_t r : order) {
            if (packings >= kMaxQuickPackings)
                break;
            codes[r] = 1 - codes[r];
            const int64_t length = quick.Length(codes);
            ++packings;
            if (length < best) {
                best = length;
                turned = true;
            } else {
                codes[r] = 1 - codes[r];
            }
        }
        if (!turned)
            break;
    }
    if (codes == current)
        return current;
    // The quick packing only points the way: the turns stand when the
    // solver itself lays the material shorter.
    CSolvedRoll turned = Solve(rooms, codes, settings);
    CSolvedRoll kept = Solve(rooms, current, settings);
    const bool shorter = UsedLength(turned) < UsedLength(kept);
    if (solved != nullptr)
        *solved = std::move(shorter ? turned : kept);
    return shorter ? codes : current;
}
