#include "TslModel/plan/CutSweep.h"

#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/SeamGeometry.h"

#include <algorithm>
#include <climits>

CCutSweep::CCutSweep(int axis)
    : m_axis(axis == 0 || axis == 1 ? axis : -1)
{
}

void CCutSweep::Add(CPlanRegionCutShape* cut)
{
    if (cut == nullptr)
        return;
    // The box of the outline points the area test reads: a point outside it
    // is outside the piece.
    TslRect box { INT_MAX, INT_MAX, INT_MIN, INT_MIN };
    for (const TslPoint& q : GetShapePoints(cut))
        box = { std::min(box.left, q.x), std::min(box.top, q.y), std::max(box.right, q.x),
            std::max(box.bottom, q.y) };
    const Piece piece { cut, box };
    if (m_axis < 0 || (m_started && Low(box) <= m_last))
        m_current.push_back(piece);
    else
        m_ahead.emplace(Low(box), piece);
}

void CCutSweep::Remove(CPlanRegionCutShape* cut)
{
    const auto isCut = [cut](const Piece& piece) { return piece.cut == cut; };
    if (auto at = std::find_if(m_current.begin(), m_current.end(), isCut); at != m_current.end()) {
        m_current.erase(at);
        return;
    }
    if (auto at = std::find_if(m_passed.begin(), m_passed.end(), isCut); at != m_passed.end()) {
        m_passed.erase(at);
        return;
    }
    for (auto at = m_ahead.begin(); at != m_ahead.end(); ++at) {
        if (at->second.cut == cut) {
            m_ahead.erase(at);
            return;
        }
    }
}

std::vector<CPlanRegionCutShape*> CCutSweep::Holding(TslPoint p)
{
    std::vector<CPlanRegionCutShape*> hits;
    const auto test = [&](const Piece& piece) {
        if (Holds(piece, p))
            hits.push_back(piece.cut);
    };
    if (m_axis < 0 || (m_started && Along(p) < m_last)) {
        for (const Piece& piece : m_passed)
            test(piece);
        for (const Piece& piece : m_current)
            test(piece);
        for (const auto& [low, piece] : m_ahead)
            test(piece);
        return hits;
    }
    m_started = true;
    m_last = Along(p);
    while (!m_ahead.empty() && m_ahead.begin()->first <= m_last) {
        m_current.push_back(m_ahead.begin()->second);
        m_ahead.erase(m_ahead.begin());
    }
    const auto passed = std::stable_partition(
        m_current.begin(), m_current.end(), [this](const Piece& piece) { return High(piece.box) >= m_last; });
    m_passed.insert(m_passed.end(), passed, m_current.end());
    m_current.erase(passed, m_current.end());
    for (const Piece& piece : m_current)
        test(piece);
    return hits;
}

int CCutSweep::Low(const TslRect& box) const
{
    return m_axis == 0 ? box.left : box.top;
}

int CCutSweep::High(const TslRect& box) const
{
    return m_axis == 0 ? box.right : box.bottom;
}

int CCutSweep::Along(TslPoint p) const
{
    return m_axis == 0 ? p.x : p.y;
}

bool CCutSweep::Holds(const Piece& piece, TslPoint p)
{
    const TslRect& box = piece.box;
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom
        && IsPointInShapeArea(piece.cut, p.x, p.y) != 0;
}
