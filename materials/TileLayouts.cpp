#include "materials/TileLayouts.h"

#include <algorithm>

namespace {

enum LayoutId : int {
    kStraight = 1,
    kHalfOffset = 2,
    kThirdOffset = 3,
    kCheckerboard = 4,
    kAlternatingRows = 5,
    kHopscotch = 6,
    kPinwheel = 7,
};

constexpr TslTileLayout kLayouts[] = {
    { kStraight, "Straight", 1 },
    { kHalfOffset, "Half Offset", 1 },
    { kThirdOffset, "Third Offset", 1 },
    { kCheckerboard, "Checkerboard", 2 },
    { kAlternatingRows, "Alternating Rows", 2 },
    { kHopscotch, "Hopscotch", 2 },
    { kPinwheel, "Pinwheel", 2 },
};
constexpr int kLayoutCount = static_cast<int>(sizeof(kLayouts) / sizeof(kLayouts[0]));

TslSize SizeOf(const std::vector<TslSize>& sizes, int slot)
{
    if (slot < 0 || slot >= static_cast<int>(sizes.size()))
        return {};
    const TslSize size = sizes[static_cast<size_t>(slot)];
    if (size.cx <= 0 || size.cy <= 0)
        return {};
    return size;
}

bool HasSize(const TslSize& size)
{
    return size.cx > 0 && size.cy > 0;
}

void Place(
    TslLaidPattern& out, const std::vector<TslSize>& sizes, int slot, int32_t x, int32_t y, bool turned)
{
    const TslSize size = SizeOf(sizes, slot);
    if (!HasSize(size))
        return;
    TslLaidTile tile;
    tile.materialSlot = slot;
    tile.position = { x, y };
    tile.size = turned ? TslSize { size.cy, size.cx } : size;
    tile.turned = turned;
    out.tiles.push_back(tile);
}

void LayOffset(TslLaidPattern& out, const std::vector<TslSize>& sizes, int divisor)
{
    const TslSize a = SizeOf(sizes, 0);
    Place(out, sizes, 0, 0, 0, false);
    out.horizontalRepeat = { a.cx, 0 };
    out.verticalRepeat = { divisor > 1 ? a.cx / divisor : 0, a.cy };
}

void LayCheckerboard(TslLaidPattern& out, const std::vector<TslSize>& sizes)
{
    const TslSize a = SizeOf(sizes, 0);
    const TslSize b = SizeOf(sizes, 1);
    const int32_t cellX = std::max(a.cx, b.cx);
    const int32_t cellY = std::max(a.cy, b.cy);
    Place(out, sizes, 0, 0, 0, false);
    Place(out, sizes, 1, cellX, 0, false);
    Place(out, sizes, 1, 0, cellY, false);
    Place(out, sizes, 0, cellX, cellY, false);
    out.horizontalRepeat = { 2 * cellX, 0 };
    out.verticalRepeat = { 0, 2 * cellY };
}

void LayAlternatingRows(TslLaidPattern& out, const std::vector<TslSize>& sizes)
{
    const TslSize a = SizeOf(sizes, 0);
    const TslSize b = SizeOf(sizes, 1);
    Place(out, sizes, 0, 0, 0, false);
    Place(out, sizes, 1, 0, a.cy, false);
    out.horizontalRepeat = { std::max(a.cx, b.cx), 0 };
    out.verticalRepeat = { 0, a.cy + b.cy };
}

// A large tile with a small one at its top-right corner; the repeats step one
// large tile across (dropping by the small tile) and one large tile down
// (shifted back by the small tile), which covers the plane exactly.
void LayHopscotch(TslLaidPattern& out, const std::vector<TslSize>& sizes)
{
    const TslSize a = SizeOf(sizes, 0);
    const TslSize b = SizeOf(sizes, 1);
    if (!HasSize(a)) {
        // Without the large tile the small one repeats on a plain grid.
        Place(out, sizes, 1, 0, 0, false);
        out.horizontalRepeat = { b.cx, 0 };
        out.verticalRepeat = { 0, b.cy };
        return;
    }
    Place(out, sizes, 0, 0, 0, false);
    Place(out, sizes, 1, a.cx, 0, false);
    out.horizontalRepeat = { a.cx, b.cy };
    out.verticalRepeat = { -b.cx, a.cy };
}

// Four planks around a centre tile: the block is a square of side plank
// length + plank width, half the planks turned.
void LayPinwheel(TslLaidPattern& out, const std::vector<TslSize>& sizes)
{
    const TslSize plank = SizeOf(sizes, 0);
    if (!HasSize(plank)) {
        Place(out, sizes, 1, 0, 0, false);
        const TslSize c = SizeOf(sizes, 1);
        out.horizontalRepeat = { c.cx, 0 };
        out.verticalRepeat = { 0, c.cy };
        return;
    }
    const int32_t narrow = std::min(plank.cx, plank.cy);
    const int32_t wide = std::max(plank.cx, plank.cy);
    // The plank standing upright is the material as it comes when it is
    // narrower than long, otherwise the turned one.
    const bool uprightTurned = plank.cx > plank.cy;
    Place(out, sizes, 0, 0, 0, uprightTurned);
    Place(out, sizes, 0, narrow, 0, !uprightTurned);
    Place(out, sizes, 0, wide, narrow, uprightTurned);
    Place(out, sizes, 0, 0, wide, !uprightTurned);
    // The centre tile goes into the square hole the planks leave; one that
    // does not fit would lie over the planks, so the hole then stays open.
    const TslSize centre = SizeOf(sizes, 1);
    if (centre.cx <= wide - narrow && centre.cy <= wide - narrow)
        Place(out, sizes, 1, narrow, narrow, false);
    out.horizontalRepeat = { narrow + wide, 0 };
    out.verticalRepeat = { 0, narrow + wide };
}

} // namespace

int GetTileLayoutCount()
{
    return kLayoutCount;
}

const TslTileLayout* GetTileLayoutAt(int index)
{
    return index >= 0 && index < kLayoutCount ? &kLayouts[index] : nullptr;
}

const TslTileLayout* FindTileLayout(int id)
{
    for (const TslTileLayout& layout : kLayouts) {
        if (layout.id == id)
            return &layout;
    }
    return nullptr;
}

bool LayOutTiles(int layoutId, const std::vector<TslSize>& materialSizes, TslLaidPattern& out)
{
    out = TslLaidPattern();
    switch (layoutId) {
    case kStraight:
        LayOffset(out, materialSizes, 1);
        break;
    case kHalfOffset:
        LayOffset(out, materialSizes, 2);
        break;
    case kThirdOffset:
        LayOffset(out, materialSizes, 3);
        break;
    case kCheckerboard:
        LayCheckerboard(out, materialSizes);
        break;
    case kAlternatingRows:
        LayAlternatingRows(out, materialSizes);
        break;
    case kHopscotch:
        LayHopscotch(out, materialSizes);
        break;
    case kPinwheel:
        LayPinwheel(out, materialSizes);
        break;
    default:
        return false;
    }
    if (out.tiles.empty()) {
        out.horizontalRepeat = {};
        out.verticalRepeat = {};
    }
    return true;
}
