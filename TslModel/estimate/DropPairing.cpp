#include "TslModel/estimate/DropPairing.h"

#include <algorithm>
#include <tuple>

namespace {

struct Pair {
    int64_t saved = 0;
    int first = 0;
    int second = 0;
    int32_t dx = 0;
    int32_t dy = 0;
};

int64_t BoxArea(const TslSize& s)
{
    return static_cast<int64_t>(s.cx) * s.cy;
}

int64_t StepUp(int64_t x, int32_t step)
{
    const int64_t r = x % step;
    if (r == 0)
        return x;
    return r > 0 ? x + step - r : x - r;
}

// The least dx, on the step, at which b's bands moved by (dx, dy) meet none
// of a's; b starts no further back than a.
int64_t PushBack(const CRollOutline& a, const CRollOutline& b, int32_t dy, int32_t step, int64_t& steps)
{
    int64_t dx = 0;
    bool moved = true;
    while (moved) {
        moved = false;
        for (const CRollBand& q : b.bands) {
            for (const CRollBand& p : a.bands) {
                ++steps;
                if (p.top < q.bottom + dy && q.top + dy < p.bottom && p.from < q.to + dx && q.from + dx < p.to) {
                    dx = StepUp(p.to - q.from, step);
                    moved = true;
                }
            }
        }
    }
    return dx;
}

// The best way for b to lie against a from further along; saved 0 when no
// way saves roll.
Pair BestPair(const CRollOutline& a, const CRollOutline& b, const CRollStrip& strip, int64_t& steps)
{
    Pair best;
    std::vector<int32_t> across;
    for (const CRollBand& p : a.bands) {
        for (const CRollBand& q : b.bands) {
            across.push_back(p.top - q.top);
            across.push_back(p.bottom - q.bottom);
            across.push_back(p.bottom - q.top);
            across.push_back(p.top - q.bottom);
        }
    }
    std::sort(across.begin(), across.end());
    across.erase(std::unique(across.begin(), across.end()), across.end());
    const int64_t apart = BoxArea(a.size) + BoxArea(b.size);
    for (const int32_t dy : across) {
        const int64_t top = std::min(0, dy);
        const int64_t bottom = std::max<int64_t>(a.size.cy, static_cast<int64_t>(dy) + b.size.cy);
        if (bottom - top > strip.width)
            continue;
        const int64_t dx = PushBack(a, b, dy, strip.step, steps);
        const int64_t length = std::max<int64_t>(a.size.cx, dx + b.size.cx);
        if (length > strip.length)
            continue;
        const int64_t saved = apart - length * (bottom - top);
        if (saved > best.saved) {
            best.saved = saved;
            best.dx = static_cast<int32_t>(dx);
            best.dy = dy;
        }
    }
    return best;
}

CDropGroup Join(const CDropGroup& a, const CDropGroup& b, int32_t dx, int32_t dy)
{
    const int32_t shift = std::max(0, -dy);
    CDropGroup joined;
    joined.outline.size = { std::max(a.outline.size.cx, dx + b.outline.size.cx),
        std::max(a.outline.size.cy + shift, dy + shift + b.outline.size.cy) };
    joined.outline.area = a.outline.area + b.outline.area;
    for (CRollBand band : a.outline.bands) {
        band.top += shift;
        band.bottom += shift;
        joined.outline.bands.push_back(band);
    }
    for (CRollBand band : b.outline.bands) {
        band = { band.top + dy + shift, band.bottom + dy + shift, band.from + dx, band.to + dx };
        joined.outline.bands.push_back(band);
    }
    for (CDropGroup::Member m : a.members) {
        m.y += shift;
        joined.members.push_back(m);
    }
    for (CDropGroup::Member m : b.members) {
        m.x += dx;
        m.y += dy + shift;
        joined.members.push_back(m);
    }
    return joined;
}

} // namespace

std::vector<CDropGroup> PairDrops(const std::vector<CRollOutline>& drops, const CRollStrip& strip, int64_t budget)
{
    std::vector<CDropGroup> groups;
    for (std::size_t i = 0; i < drops.size(); ++i)
        groups.push_back({ drops[i], { { static_cast<int>(i), 0, 0 } } });
    CRollStrip roll = strip;
    roll.step = std::max(1, roll.step);
    int64_t steps = 0;
    for (int round = 0; round < 2; ++round) {
        // Two rectangles never save roll side by side: every pair holds a
        // drop with a notch. Of drops of one outline the first stands for
        // all of them.
        std::vector<int> kinds(groups.size(), -1);
        for (std::size_t i = 0; i < groups.size(); ++i) {
            for (std::size_t j = 0; j < i && kinds[i] < 0; ++j) {
                if (kinds[j] < 0 && groups[j].outline == groups[i].outline)
                    kinds[i] = static_cast<int>(j);
            }
        }
        auto kindOf = [&](std::size_t i) { return kinds[i] < 0 ? i : static_cast<std::size_t>(kinds[i]); };
        std::vector<Pair> pairs;
        std::vector<std::vector<Pair>> bestOf(groups.size());
        for (std::size_t i = 0; i < groups.size() && steps < budget; ++i) {
            if (kinds[i] >= 0)
                continue;
            for (std::size_t j = 0; j < groups.size() && steps < budget; ++j) {
                if (kinds[j] >= 0)
                    continue;
                const CRollOutline& a = groups[i].outline;
                const CRollOutline& b = groups[j].outline;
                if (IsRectangleOutline(a) && IsRectangleOutline(b))
                    continue;
                Pair p = BestPair(a, b, roll, steps);
                if (p.saved <= 0)
                    continue;
                p.first = static_cast<int>(i);
                p.second = static_cast<int>(j);
                pairs.push_back(p);
            }
        }
        // The pairs of kinds stand for every pair of their drops.
        std::vector<std::vector<int>> ofKind(groups.size());
        for (std::size_t i = 0; i < groups.size(); ++i)
            ofKind[kindOf(i)].push_back(static_cast<int>(i));
        std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& p, const Pair& q) {
            return std::tie(q.saved, p.first, p.second) < std::tie(p.saved, q.first, q.second);
        });
        std::vector<bool> used(groups.size(), false);
        std::vector<CDropGroup> next;
        for (const Pair& p : pairs) {
            // Every free drop of the first kind with a free one of the second.
            std::vector<int>& firsts = ofKind[static_cast<std::size_t>(p.first)];
            std::vector<int>& seconds = ofKind[static_cast<std::size_t>(p.second)];
            std::size_t f = 0;
            std::size_t s = 0;
            for (;;) {
                while (f < firsts.size() && used[static_cast<std::size_t>(firsts[f])])
                    ++f;
                while (s < seconds.size() && (used[static_cast<std::size_t>(seconds[s])] || (f < firsts.size() && seconds[s] == firsts[f])))
                    ++s;
                if (f >= firsts.size() || s >= seconds.size())
                    break;
                const std::size_t a = static_cast<std::size_t>(firsts[f]);
                const std::size_t b = static_cast<std::size_t>(seconds[s]);
                used[a] = true;
                used[b] = true;
                next.push_back(Join(groups[a], groups[b], p.dx, p.dy));
            }
        }
        if (next.empty())
            break;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (!used[i])
                next.push_back(groups[i]);
        }
        groups.swap(next);
    }
    return groups;
}

void PlaceGroupMembers(const std::vector<CDropGroup>& groups, const std::vector<CLanePlacement>& groupPlaces,
    std::vector<CLanePlacement>& placements)
{
    for (std::size_t g = 0; g < groups.size() && g < groupPlaces.size(); ++g) {
        const CLanePlacement& at = groupPlaces[g];
        for (const CDropGroup::Member& m : groups[g].members) {
            if (m.drop >= 0 && static_cast<std::size_t>(m.drop) < placements.size())
                placements[static_cast<std::size_t>(m.drop)] = { at.lane, at.x + m.x, at.y + m.y };
        }
    }
}
