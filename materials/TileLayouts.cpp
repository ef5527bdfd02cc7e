#include "materials/TileLayouts.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

namespace {

enum LayoutId : int {
    kStraight = 1,
    kHalfOffset = 2,
    kThirdOffset = 3,
    kCheckerboard = 4,
    kAlternatingRows = 5,
    kHopscotch = 6,
    kPinwheel = 7,
    kFreeGrid = kFreeTileLayoutId,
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
// Any number of materials: the tiles say which they lay.
constexpr TslTileLayout kFreeGridLayout { kFreeGrid, "Free Grid", 0 };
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

struct Box {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
};

Box BoxOf(const TslLaidTile& tile, int64_t dx = 0, int64_t dy = 0)
{
    return { tile.position.x + dx, tile.position.y + dy, tile.position.x + dx + tile.size.cx,
        tile.position.y + dy + tile.size.cy };
}

bool Overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string TileText(const char* format, int first, int second = 0)
{
    char text[120];
    std::snprintf(text, sizeof(text), format, first, second);
    return text;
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
    if (id == kFreeGrid)
        return &kFreeGridLayout;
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
    case kFreeGrid:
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

void LayOutFreeTiles(const std::vector<TslSize>& materialSizes, const std::vector<TslFreeTile>& tiles,
    TslPoint horizontalRepeat, TslPoint verticalRepeat, TslLaidPattern& out)
{
    out = TslLaidPattern();
    for (const TslFreeTile& tile : tiles)
        Place(out, materialSizes, tile.materialSlot, tile.position.x, tile.position.y, tile.turned);
    if (!out.tiles.empty()) {
        out.horizontalRepeat = horizontalRepeat;
        out.verticalRepeat = verticalRepeat;
    }
}

std::string CheckFreeTileLayout(const std::vector<TslSize>& materialSizes, const std::vector<TslFreeTile>& tiles,
    TslPoint horizontalRepeat, TslPoint verticalRepeat)
{
    if (tiles.empty())
        return "The pattern has no tiles.";
    if (static_cast<int>(tiles.size()) > kMaxFreeTiles)
        return TileText("A pattern holds at most %d tiles.", kMaxFreeTiles);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const TslFreeTile& tile = tiles[i];
        const int number = static_cast<int>(i) + 1;
        const TslSize size = SizeOf(materialSizes, tile.materialSlot);
        if (!HasSize(size))
            return TileText("Tile %d has no tile material with a width and a length.", number);
        if (size.cx > kMaxFreeTileOffset || size.cy > kMaxFreeTileOffset
            || std::abs(tile.position.x) > kMaxFreeTileOffset || std::abs(tile.position.y) > kMaxFreeTileOffset)
            return TileText("Tile %d lies too far from the pattern's origin.", number);
    }
    const int64_t hx = horizontalRepeat.x;
    const int64_t hy = horizontalRepeat.y;
    const int64_t vx = verticalRepeat.x;
    const int64_t vy = verticalRepeat.y;
    constexpr int64_t kReach = 4 * static_cast<int64_t>(kMaxFreeTileOffset);
    if (hx <= 0 || vy <= 0)
        return "The repeat across must step to the right and the repeat down must step down.";
    if (std::llabs(hy) > kReach || std::llabs(vx) > kReach || hx > kReach || vy > kReach)
        return "The repeats step too far.";

    TslLaidPattern laid;
    LayOutFreeTiles(materialSizes, tiles, horizontalRepeat, verticalRepeat, laid);
    Box extent = BoxOf(laid.tiles.front());
    int64_t tileArea = 0;
    for (const TslLaidTile& tile : laid.tiles) {
        const Box box = BoxOf(tile);
        extent = { std::min(extent.left, box.left), std::min(extent.top, box.top),
            std::max(extent.right, box.right), std::max(extent.bottom, box.bottom) };
        tileArea += static_cast<int64_t>(tile.size.cx) * tile.size.cy;
    }
    const int64_t width = extent.right - extent.left;
    const int64_t height = extent.bottom - extent.top;
    // The count walks the repeats as a grid of steps no longer than the
    // tiles reach; longer steps would leave rows or columns out.
    if (hx > width)
        return "The repeat across is longer than the tiles are wide, which leaves gaps.";
    if (vy > height)
        return "The repeat down is longer than the tiles are high, which leaves gaps.";

    for (size_t i = 0; i < laid.tiles.size(); ++i)
        for (size_t j = i + 1; j < laid.tiles.size(); ++j)
            if (Overlap(BoxOf(laid.tiles[i]), BoxOf(laid.tiles[j])))
                return TileText("Tiles %d and %d overlap.", static_cast<int>(i) + 1, static_cast<int>(j) + 1);

    // Another repeat can only reach a tile when its offset is shorter than
    // the extent on both axes; solving offset = a·h + b·v for a and b bounds
    // the steps to try.
    const int64_t det = hx * vy - hy * vx;
    if (det == 0)
        return "The two repeats run in one direction.";
    const int64_t limitA = (width * vy + height * std::llabs(vx)) / std::llabs(det) + 1;
    const int64_t limitB = (height * hx + width * std::llabs(hy)) / std::llabs(det) + 1;
    constexpr int64_t kMaxSteps = 256;
    if (limitA > kMaxSteps || limitB > kMaxSteps)
        return "The tiles spread too far for their repeats.";
    for (int64_t a = -limitA; a <= limitA; ++a) {
        for (int64_t b = -limitB; b <= limitB; ++b) {
            const int64_t dx = a * hx + b * vx;
            const int64_t dy = a * hy + b * vy;
            if ((a == 0 && b == 0) || std::llabs(dx) >= width || std::llabs(dy) >= height)
                continue;
            for (size_t i = 0; i < laid.tiles.size(); ++i)
                for (size_t j = 0; j < laid.tiles.size(); ++j)
                    if (Overlap(BoxOf(laid.tiles[i]), BoxOf(laid.tiles[j], dx, dy)))
                        return TileText("Tile %d overlaps tile %d of the next repeat.", static_cast<int>(i) + 1,
                            static_cast<int>(j) + 1);
        }
    }
    // Repeats that never overlap cover the floor once exactly when one
    // repeat's tiles fill the cell the two steps span.
    if (tileArea != std::llabs(det))
        return "The tiles leave gaps between the repeats.";
    return std::string();
}
