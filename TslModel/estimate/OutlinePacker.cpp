#include "TslModel/estimate/OutlinePacker.h"

#include "TslModel/estimate/SequenceSearch.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Lanes open at once: a lane the next drop does not fit keeps taking the
// smaller drops that come later until the lane after it is given up too.
constexpr std::size_t kOpenLanes = 2;
// The boxes of a lane that a drop is looked at against, those reaching
// farthest along the roll; the rest count as full.
constexpr std::size_t kWindow = 48;
// Trials without a shorter packing after which the search stops.
constexpr int kStall = 1500;
// Places across the roll of the complete search: more, and it gives up.
constexpr std::size_t kMaxAcross = 160;

} // namespace

COutlinePacker::COutlinePacker(const std::vector<CRollOutline>& outlines, const CRollStrip& strip)
    : m_outlines(outlines)
    , m_strip(strip)
{
    m_strip.step = std::max(1, m_strip.step);
    int64_t area = 0;
    int64_t longest = 0;
    for (const CRollOutline& o : m_outlines) {
        area += o.area;
        longest = std::max<int64_t>(longest, o.size.cx);
    }
    m_lowerBound = m_strip.width > 0 ? std::max(longest, (area + m_strip.width - 1) / m_strip.width) : longest;
}

int64_t COutlinePacker::StepUp(int64_t x) const
{
    const int64_t r = x % m_strip.step;
    return r == 0 ? x : x + m_strip.step - r;
}

int64_t COutlinePacker::LeftmostAt(
    const std::vector<Box>& boxes, int drop, int32_t y, int64_t from, int64_t limit)
{
    const CRollOutline& o = m_outlines[static_cast<std::size_t>(drop)];
    // Pushed along the roll past every box a band meets, until none meets
    // one: x only grows, and each push lands on a box's end.
    int64_t x = StepUp(from);
    bool moved = true;
    while (moved) {
        if (x >= limit)
            return -1;
        moved = false;
        for (const CRollBand& band : o.bands) {
            const int32_t top = y + band.top;
            const int32_t bottom = y + band.bottom;
            for (const Box& b : boxes) {
                ++m_steps;
                if (b.y0 < bottom && top < b.y1 && b.x0 < x + band.to && x + band.from < b.x1) {
                    x = StepUp(b.x1 - band.from);
                    moved = true;
                    if (x >= limit)
                        return -1;
                }
            }
        }
    }
    return x;
}

bool COutlinePacker::FindSpot(const Lane& lane, int drop, int64_t limit, Spot& spot)
{
    const CRollOutline& o = m_outlines[static_cast<std::size_t>(drop)];
    const int32_t room = m_strip.width - o.size.cy;
    thread_local std::vector<int32_t> across;
    thread_local std::vector<Box> near;
    across.assign({ 0, room });
    for (const Box& b : lane.boxes) {
        for (const CRollBand& band : o.bands) {
            across.push_back(b.y1 - band.top);
            across.push_back(b.y0 - band.bottom);
        }
    }
    std::sort(across.begin(), across.end());
    across.erase(std::unique(across.begin(), across.end()), across.end());
    m_steps += static_cast<int64_t>(across.size());

    // Beyond limit the drop would leave the lane or lie no better than the
    // best place found so far.
    int64_t best = limit;
    bool found = false;
    for (const int32_t y : across) {
        if (y < 0 || y > room)
            continue;
        near.clear();
        for (const Box& b : lane.boxes) {
            if (b.y0 < y + o.size.cy && y < b.y1)
                near.push_back(b);
        }
        m_steps += static_cast<int64_t>(lane.boxes.size()) / 4;
        const int64_t x = LeftmostAt(near, drop, y, lane.floor, best);
        if (x >= 0) {
            best = x;
            spot = { x, y };
            found = true;
            if (x == StepUp(lane.floor))
                break;
        }
    }
    return found;
}

void COutlinePacker::Lay(Lane& lane, int drop, const Spot& spot)
{
    const CRollOutline& o = m_outlines[static_cast<std::size_t>(drop)];
    for (const CRollBand& band : o.bands)
        lane.boxes.push_back({ spot.x + band.from, spot.x + band.to, spot.y + band.top, spot.y + band.bottom });
    lane.end = std::max(lane.end, spot.x + o.size.cx);
    // A long lane keeps the boxes that reach farthest; what lay behind the
    // ones let go is taken as full.
    while (lane.boxes.size() > kWindow) {
        auto shortest = std::min_element(lane.boxes.begin(), lane.boxes.end(),
            [](const Box& a, const Box& b) { return a.x1 < b.x1; });
        lane.floor = std::max(lane.floor, shortest->x1);
        lane.boxes.erase(shortest);
    }
}

CPackScore COutlinePacker::PackSequence(const std::vector<int>& sequence, std::vector<CLanePlacement>* placements)
{
    std::vector<Lane> open;
    int lanes = 0;
    CPackScore score;
    std::vector<int> laneOf(m_outlines.size(), 0);
    std::vector<int64_t> endOf(m_outlines.size(), 0);
    for (const int drop : sequence) {
        const CRollOutline& o = m_outlines[static_cast<std::size_t>(drop)];
        const int64_t limit = static_cast<int64_t>(m_strip.length) - o.size.cx + 1;
        Spot spot;
        Lane* into = nullptr;
        for (Lane& lane : open) {
            if (FindSpot(lane, drop, limit, spot)) {
                into = &lane;
                break;
            }
        }
        if (into == nullptr) {
            if (open.size() == kOpenLanes) {
                score.used += open.front().end;
                open.erase(open.begin());
            }
            open.push_back(Lane { ++lanes, {}, 0, 0 });
            into = &open.back();
            spot = {};
        }
        Lay(*into, drop, spot);
        laneOf[static_cast<std::size_t>(drop)] = into->number;
        endOf[static_cast<std::size_t>(drop)] = spot.x + o.size.cx;
        if (placements != nullptr)
            (*placements)[static_cast<std::size_t>(drop)]
                = { into->number, static_cast<int32_t>(spot.x), spot.y };
    }
    for (const Lane& lane : open)
        score.used += lane.end;
    // Of two packings of one length the one whose last lane's drops end
    // sooner leaves more room and counts better.
    m_farthest = 0;
    int64_t farthest = -1;
    for (std::size_t i = 0; i < m_outlines.size(); ++i) {
        if (laneOf[i] != lanes)
            continue;
        score.area += endOf[i];
        if (endOf[i] > farthest) {
            farthest = endOf[i];
            m_farthest = static_cast<int>(i);
        }
    }
    return score;
}

CPackScore COutlinePacker::Pack(int64_t budget, std::vector<CLanePlacement>& placements)
{
    m_steps = 0;
    placements.assign(m_outlines.size(), CLanePlacement {});
    const std::size_t count = m_outlines.size();
    if (count == 0)
        return {};

    auto sorted = [&](auto key) {
        std::vector<int> sequence(count);
        std::iota(sequence.begin(), sequence.end(), 0);
        std::stable_sort(sequence.begin(), sequence.end(), [&](int a, int b) {
            return key(m_outlines[static_cast<std::size_t>(a)]) > key(m_outlines[static_cast<std::size_t>(b)]);
        });
        return sequence;
    };
    const std::vector<std::vector<int>> starts = {
        sorted([](const CRollOutline& o) { return static_cast<int64_t>(o.size.cx) << 32 | o.size.cy; }),
        sorted([](const CRollOutline& o) { return static_cast<int64_t>(o.size.cy) << 32 | o.size.cx; }),
        sorted([](const CRollOutline& o) { return o.area; }),
        sorted([](const CRollOutline& o) { return static_cast<int64_t>(o.size.cx) * o.size.cy - o.area; }),
        sorted([](const CRollOutline&) { return 0; }),
    };
    std::vector<int> best;
    CPackScore bestScore;
    for (const std::vector<int>& start : starts) {
        const CPackScore score = PackSequence(start, nullptr);
        if (best.empty() || score < bestScore) {
            best = start;
            bestScore = score;
        }
    }

    best = ImproveSequence(best, bestScore, budget, m_lowerBound, kStall, 0x72u + count,
        [this](const std::vector<int>& sequence, int& farthest) {
            const CPackScore score = PackSequence(sequence, nullptr);
            farthest = m_farthest;
            return score;
        },
        [this] { return m_steps; });
    return PackSequence(best, &placements);
}

bool COutlinePacker::Improve(int64_t shorterThan, int64_t nodeBudget, std::vector<CLanePlacement>& placements)
{
    const std::size_t count = m_outlines.size();
    m_found = false;
    m_complete = false;
    if (count == 0 || shorterThan <= m_lowerBound)
        return false;

    // Pushed towards the first edge, a drop's top lies on the edge or on the
    // bottom of a band of another drop: its place across the roll is the
    // edge plus a chain of such steps. Too many places, and the search is
    // not made at all.
    std::vector<int32_t> steps;
    for (const CRollOutline& a : m_outlines) {
        for (const CRollBand& ab : a.bands) {
            for (const CRollOutline& b : m_outlines) {
                for (const CRollBand& bb : b.bands)
                    steps.push_back(ab.bottom - bb.top);
            }
        }
    }
    std::sort(steps.begin(), steps.end());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    m_across.assign(1, 0);
    for (std::size_t depth = 1; depth < count; ++depth) {
        const std::size_t known = m_across.size();
        for (std::size_t k = 0; k < known; ++k) {
            for (const int32_t s : steps) {
                const int64_t y = static_cast<int64_t>(m_across[k]) + s;
                if (y >= 0 && y < m_strip.width)
                    m_across.push_back(static_cast<int32_t>(y));
            }
        }
        std::sort(m_across.begin(), m_across.end());
        m_across.erase(std::unique(m_across.begin(), m_across.end()), m_across.end());
        if (m_across.size() > kMaxAcross)
            return false;
    }

    // Drops of one outline are interchangeable: only the first of them not
    // yet laid is tried.
    m_twin.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < i && m_twin[i] < 0; ++j) {
            if (m_outlines[j] == m_outlines[i])
                m_twin[i] = static_cast<int>(j);
        }
    }
    int64_t area = 0;
    for (const CRollOutline& o : m_outlines)
        area += o.area;
    m_placed.assign(count, false);
    m_at.assign(count, Spot {});
    m_laid.clear();
    m_along.assign(count, {});
    m_best = shorterThan;
    m_nodes = 0;
    m_budget = nodeBudget;
    Search(0, 0, 0, area);
    m_complete = m_nodes <= m_budget;
    if (!m_found)
        return false;
    placements.assign(count, CLanePlacement {});
    for (std::size_t i = 0; i < count; ++i)
        placements[i] = { 1, static_cast<int32_t>(m_bestAt[i].x), m_bestAt[i].y };
    return true;
}

void COutlinePacker::Search(int depth, int64_t lastX, int64_t end, int64_t areaLeft)
{
    if (++m_nodes > m_budget)
        return;
    const std::size_t count = m_outlines.size();
    if (static_cast<std::size_t>(depth) == count) {
        if (end < m_best) {
            m_best = end;
            m_bestAt = m_at;
            m_found = true;
        }
        return;
    }
    // Every drop still to lay starts at lastX or later: the room left from
    // there must hold them and what the laid ones take beyond it.
    int64_t beyond = 0;
    for (const Box& b : m_laid) {
        if (b.x1 > lastX)
            beyond += (b.x1 - std::max(b.x0, lastX)) * (b.y1 - b.y0);
    }
    if (m_strip.width > 0 && lastX + (areaLeft + beyond + m_strip.width - 1) / m_strip.width >= m_best)
        return;

    for (std::size_t i = 0; i < count; ++i) {
        if (m_placed[i] || (m_twin[i] >= 0 && !m_placed[static_cast<std::size_t>(m_twin[i])]))
            continue;
        const CRollOutline& o = m_outlines[i];
        // Pushed back, the drop starts where it was allowed to start, or
        // with a band against the end of a band laid before.
        std::vector<int64_t>& along = m_along[static_cast<std::size_t>(depth)];
        along.assign(1, StepUp(lastX));
        for (const Box& b : m_laid) {
            for (const CRollBand& band : o.bands) {
                const int64_t x = StepUp(b.x1 - band.from);
                if (x > lastX)
                    along.push_back(x);
            }
        }
        std::sort(along.begin(), along.end());
        along.erase(std::unique(along.begin(), along.end()), along.end());
        for (const int32_t y : m_across) {
            if (y + o.size.cy > m_strip.width)
                break;
            for (std::size_t k = 0; k < along.size(); ++k) {
                const int64_t x = along[k];
                const int64_t reach = std::max(end, x + o.size.cx);
                if (reach >= m_best)
                    break;
                bool meets = false;
                for (const CRollBand& band : o.bands) {
                    for (const Box& b : m_laid) {
                        if (b.y0 < y + band.bottom && y + band.top < b.y1 && b.x0 < x + band.to
                            && x + band.from < b.x1) {
                            meets = true;
                            break;
                        }
                    }
                    if (meets)
                        break;
                }
                if (meets)
                    continue;
                m_placed[i] = true;
                m_at[i] = { x, y };
                for (const CRollBand& band : o.bands)
                    m_laid.push_back({ x + band.from, x + band.to, y + band.top, y + band.bottom });
                Search(depth + 1, x, reach, areaLeft - o.area);
                m_laid.resize(m_laid.size() - o.bands.size());
                m_placed[i] = false;
                if (m_nodes > m_budget)
                    return;
            }
        }
    }
}
