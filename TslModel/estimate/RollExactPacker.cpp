#include "TslModel/estimate/RollExactPacker.h"

#include <algorithm>

CRollExactPacker::CRollExactPacker(const std::vector<TslSize>& sizes, const CRollStrip& strip)
    : m_sizes(sizes)
    , m_strip(strip)
{
    m_strip.step = std::max(1, m_strip.step);
    const std::size_t count = m_sizes.size();
    m_across.resize(count);
    m_twin.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t room = m_strip.width - m_sizes[i].cy;
        std::vector<int32_t> sums { 0 };
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i)
                continue;
            const std::size_t before = sums.size();
            for (std::size_t k = 0; k < before; ++k) {
                const int64_t sum = static_cast<int64_t>(sums[k]) + m_sizes[j].cy;
                if (sum <= room)
                    sums.push_back(static_cast<int32_t>(sum));
            }
            std::sort(sums.begin(), sums.end());
            sums.erase(std::unique(sums.begin(), sums.end()), sums.end());
        }
        m_across[i] = std::move(sums);
        // Of two drops of one size only the first is tried first, so that
        // the search does not lay the same packing twice with the two
        // exchanged.
        for (std::size_t j = 0; j < i && m_twin[i] < 0; ++j) {
            if (m_sizes[j] == m_sizes[i])
                m_twin[i] = static_cast<int>(j);
        }
    }
    // The big drops first: they settle the length soonest.
    m_order.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        m_order[i] = static_cast<int>(i);
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const TslSize& sa = m_sizes[static_cast<std::size_t>(a)];
        const TslSize& sb = m_sizes[static_cast<std::size_t>(b)];
        return static_cast<int64_t>(sa.cx) * sa.cy > static_cast<int64_t>(sb.cx) * sb.cy;
    });
}

int64_t CRollExactPacker::StepUp(int64_t x) const
{
    const int64_t step = m_strip.step;
    return x % step == 0 ? x : x + step - x % step;
}

int64_t CRollExactPacker::Bound(int64_t fromX, int64_t areaLeft)
{
    const std::size_t count = m_sizes.size();
    int64_t bound = fromX;
    m_cuts.clear();
    m_cuts.push_back(0);
    m_cuts.push_back(m_strip.width);
    for (std::size_t j = 0; j < count; ++j) {
        if (m_placed[j]) {
            m_cuts.push_back(m_at[j].y);
            m_cuts.push_back(m_at[j].y + m_sizes[j].cy);
        } else {
            bound = std::max(bound, fromX + m_sizes[j].cx);
        }
    }
    if (bound >= m_best)
        return bound;
    std::sort(m_cuts.begin(), m_cuts.end());
    m_cuts.erase(std::unique(m_cuts.begin(), m_cuts.end()), m_cuts.end());
    // The drops still to lay lie past every laid drop of their stretch
    // across and past fromX: how far must the lane reach to hold their area?
    m_stretches.clear();
    for (std::size_t c = 0; c + 1 < m_cuts.size(); ++c) {
        int64_t height = fromX;
        for (std::size_t j = 0; j < count; ++j) {
            if (m_placed[j] && m_at[j].y <= m_cuts[c] && m_cuts[c + 1] <= m_at[j].y + m_sizes[j].cy)
                height = std::max(height, m_at[j].x + m_sizes[j].cx);
        }
        m_stretches.push_back({ height, m_cuts[c + 1] - m_cuts[c] });
    }
    std::sort(m_stretches.begin(), m_stretches.end(),
        [](const Stretch& a, const Stretch& b) { return a.height < b.height; });
    int64_t width = 0;
    int64_t under = 0;
    for (std::size_t k = 0; k < m_stretches.size(); ++k) {
        width += m_stretches[k].width;
        under += m_stretches[k].width * m_stretches[k].height;
        if (width == 0)
            continue;
        const int64_t reach = (areaLeft + under + width - 1) / width;
        if (k + 1 == m_stretches.size() || reach <= m_stretches[k + 1].height)
            return std::max(bound, reach);
    }
    return bound;
}

bool CRollExactPacker::Supports(int64_t x) const
{
    // Every drop of the packings searched rests on the roll's first edge or
    // on another drop. This one and the drops laid after it start at x or
    // later, so a laid drop that ends before x and rests on nothing never
    // will.
    for (std::size_t j = 0; j < m_sizes.size(); ++j) {
        if (!m_placed[j] || m_at[j].y == 0 || m_at[j].x + m_sizes[j].cx > x)
            continue;
        bool rests = false;
        for (std::size_t k = 0; k < m_sizes.size() && !rests; ++k) {
            rests = m_placed[k] && m_at[k].y + m_sizes[k].cy == m_at[j].y
                && m_at[k].x < m_at[j].x + m_sizes[j].cx && m_at[j].x < m_at[k].x + m_sizes[k].cx;
        }
        if (!rests)
            return false;
    }
    return true;
}

void CRollExactPacker::Search(int depth, int64_t lastX, int32_t lastY, int64_t end, int64_t areaLeft)
{
    const std::size_t count = m_sizes.size();
    if (static_cast<std::size_t>(depth) == count) {
        if (end < m_best) {
            m_best = end;
            m_bestAt = m_at;
            m_found = true;
        }
        return;
    }
    for (int i : m_order) {
        const std::size_t piece = static_cast<std::size_t>(i);
        if (m_placed[piece] || (m_twin[piece] >= 0 && !m_placed[static_cast<std::size_t>(m_twin[piece])]))
            continue;
        const TslSize& drop = m_sizes[piece];
        for (int32_t y : m_across[piece]) {
            if (++m_nodes > m_budget) {
                m_complete = false;
                return;
            }
            int64_t x = 0;
            for (std::size_t j = 0; j < count; ++j) {
                if (m_placed[j] && y < m_at[j].y + m_sizes[j].cy && m_at[j].y < y + drop.cy)
                    x = std::max(x, m_at[j].x + m_sizes[j].cx);
            }
            x = StepUp(x);
            // Taken in the order of their starts along the roll, then across.
            if (x < lastX || (x == lastX && y <= lastY))
                continue;
            const int64_t reach = std::max(end, x + drop.cx);
            if (reach >= m_best || x + drop.cx > m_strip.length)
                continue;
            if (!Supports(x))
                continue;
            m_placed[piece] = true;
            m_at[piece] = { x, y };
            const int64_t left = areaLeft - static_cast<int64_t>(drop.cx) * drop.cy;
            if (left <= 0 || std::max(reach, Bound(x, left)) < m_best)
                Search(depth + 1, x, y, reach, left);
            m_placed[piece] = false;
            if (m_nodes > m_budget)
                return;
        }
    }
}

bool CRollExactPacker::Improve(
    int64_t shorterThan, int64_t nodeBudget, std::vector<CLanePlacement>& placements)
{
    const std::size_t count = m_sizes.size();
    m_placed.assign(count, false);
    m_at.assign(count, Placed {});
    m_best = shorterThan;
    m_nodes = 0;
    m_budget = nodeBudget;
    m_found = false;
    m_complete = true;
    int64_t area = 0;
    for (const TslSize& s : m_sizes)
        area += static_cast<int64_t>(s.cx) * s.cy;
    Search(0, -1, -1, 0, area);
    if (!m_found)
        return false;
    placements.assign(count, CLanePlacement {});
    for (std::size_t i = 0; i < count; ++i)
        placements[i] = { 1, static_cast<int32_t>(m_bestAt[i].x), m_bestAt[i].y };
    return true;
}
