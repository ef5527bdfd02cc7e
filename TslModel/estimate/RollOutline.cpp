#include "TslModel/estimate/RollOutline.h"

#include <algorithm>
#include <limits>

namespace {

// Places across the roll closer than this are one: a quarter turn in
// floating point may leave a corner a unit or two off its neighbour.
constexpr int32_t kSliver = 4;

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int64_t CeilDiv(int64_t a, int64_t b)
{
    return -FloorDiv(-a, b);
}

int64_t BandArea(const CRollBand& b)
{
    return static_cast<int64_t>(b.bottom - b.top) * (b.to - b.from);
}

CRollBand Join(const CRollBand& a, const CRollBand& b)
{
    return { std::min(a.top, b.top), std::max(a.bottom, b.bottom), std::min(a.from, b.from), std::max(a.to, b.to) };
}

} // namespace

CRollOutline RectangleOutline(const TslSize& size)
{
    CRollOutline outline;
    outline.size = { std::max(0, size.cx), std::max(0, size.cy) };
    outline.area = static_cast<int64_t>(outline.size.cx) * outline.size.cy;
    if (outline.area > 0)
        outline.bands.push_back({ 0, outline.size.cy, 0, outline.size.cx });
    return outline;
}

bool IsRectangleOutline(const CRollOutline& outline)
{
    return outline.bands.size() <= 1;
}

CRollOutline RingOutline(const std::vector<TslPoint>& ring)
{
    if (ring.empty())
        return RectangleOutline({});
    int32_t left = ring[0].x;
    int32_t right = ring[0].x;
    int32_t top = ring[0].y;
    int32_t bottom = ring[0].y;
    for (const TslPoint& p : ring) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const TslSize size { right - left, bottom - top };
    if (ring.size() < 3 || size.cx <= 0 || size.cy <= 0)
        return RectangleOutline(size);

    int64_t twiceArea = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const TslPoint& a = ring[i];
        const TslPoint& b = ring[(i + 1) % ring.size()];
        twiceArea += static_cast<int64_t>(a.x - left) * (b.y - top) - static_cast<int64_t>(b.x - left) * (a.y - top);
    }

    std::vector<int32_t> places;
    for (const TslPoint& p : ring)
        places.push_back(p.y - top);
    std::sort(places.begin(), places.end());
    std::vector<int32_t> cuts { 0 };
    for (int32_t p : places) {
        if (p - cuts.back() >= kSliver)
            cuts.push_back(p);
    }
    cuts.back() = size.cy;

    // Each band covers what the sides that cross it cover along the roll:
    // a side is straight, so its farthest points within the band are where
    // it enters and leaves.
    std::vector<CRollBand> bands;
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const int64_t y0 = cuts[k];
        const int64_t y1 = cuts[k + 1];
        int64_t from = std::numeric_limits<int64_t>::max();
        int64_t to = std::numeric_limits<int64_t>::min();
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int64_t ax = ring[i].x - left;
            const int64_t ay = ring[i].y - top;
            const int64_t bx = ring[(i + 1) % ring.size()].x - left;
            const int64_t by = ring[(i + 1) % ring.size()].y - top;
            // What only touches the band's edges lies in the neighbour.
            if (ay == by) {
                if (y0 < ay && ay < y1) {
                    from = std::min({ from, ax, bx });
                    to = std::max({ to, ax, bx });
                }
                continue;
            }
            const int64_t lo = std::max(std::min(ay, by), y0);
            const int64_t hi = std::min(std::max(ay, by), y1);
            if (lo >= hi)
                continue;
            for (const int64_t y : { lo, hi }) {
                const int64_t num = ax * (by - ay) + (bx - ax) * (y - ay);
                from = std::min(from, FloorDiv(num, by - ay));
                to = std::max(to, CeilDiv(num, by - ay));
            }
        }
        if (from > to)
            continue;
        from = std::clamp<int64_t>(from, 0, size.cx);
        to = std::clamp<int64_t>(to, 0, size.cx);
        bands.push_back({ static_cast<int32_t>(y0), static_cast<int32_t>(y1), static_cast<int32_t>(from),
            static_cast<int32_t>(to) });
    }

    // Neighbours that cover about the same stretch are one band; then the
    // cheapest joins until few enough are left.
    std::vector<CRollBand> joined;
    for (const CRollBand& b : bands) {
        if (!joined.empty() && std::abs(joined.back().from - b.from) < kSliver
            && std::abs(joined.back().to - b.to) < kSliver)
            joined.back() = Join(joined.back(), b);
        else
            joined.push_back(b);
    }
    while (joined.size() > kMaxRollBands) {
        std::size_t cheapest = 0;
        int64_t least = std::numeric_limits<int64_t>::max();
        for (std::size_t i = 0; i + 1 < joined.size(); ++i) {
            const int64_t added = BandArea(Join(joined[i], joined[i + 1])) - BandArea(joined[i]) - BandArea(joined[i + 1]);
            if (added < least) {
                least = added;
                cheapest = i;
            }
        }
        joined[cheapest] = Join(joined[cheapest], joined[cheapest + 1]);
        joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(cheapest) + 1);
    }
    if (joined.empty())
        return RectangleOutline(size);
    // The bands reach the rectangle's first and last place across.
    joined.front().top = 0;
    joined.back().bottom = size.cy;

    CRollOutline outline;
    outline.size = size;
    outline.bands = std::move(joined);
    outline.area = std::abs(twiceArea) / 2;
    if (outline.bands.size() == 1)
        outline.bands.front() = { 0, size.cy, 0, size.cx };
    return outline;
}
