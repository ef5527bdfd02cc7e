#include "TslModel/shapes/SideRangeCursor.h"

#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"

#include <cstdlib>

CSideRangeCursor::CSideRangeCursor(CPolygonShape* outline, bool forward)
    : m_outline(outline)
    , m_forward(forward)
{
    m_last = Count() - 1;
}

int CSideRangeCursor::Count() const
{
    return m_outline != nullptr ? m_outline->GetSideCount() : 0;
}

bool CSideRangeCursor::SetRange(int first, int last)
{
    const int count = Count();
    if (m_outline == nullptr || first < 0 || first >= count || last < -1 || last >= count)
        return false;
    if (last == -1)
        last = m_forward ? (first + count - 1) % count : (first + 1) % count;
    m_first = first;
    m_last = last;
    m_current = first;
    m_next = first;
    return true;
}

CLineShape* CSideRangeCursor::First()
{
    m_current = m_first;
    m_next = m_first;
    m_done = false;
    return Next();
}

CLineShape* CSideRangeCursor::Next()
{
    const int count = Count();
    m_current = m_next;
    CLineShape* side = m_outline != nullptr ? m_outline->GetSideAt(m_current) : nullptr;
    if (m_current == m_last)
        m_done = true;
    if (count > 0)
        m_next = m_forward ? (m_next + 1) % count : (m_next + count - 1) % count;
    return side;
}

bool CSideRangeCursor::IsDone() const
{
    return m_done && m_current != m_last;
}

void CSideRangeCursor::SetForward(bool forward)
{
    m_forward = forward;
}

CLineShape* CSideRangeCursor::GetLastSide()
{
    return m_outline != nullptr ? m_outline->GetSideAt(m_last) : nullptr;
}

int CSideRangeCursor::GetRangeCount() const
{
    const int count = Count();
    if (m_forward)
        return m_last > m_first ? m_last - m_first + 1 : count + m_last - m_first + 1;
    return m_last <= m_first ? m_first - m_last + 1 : count + m_first - m_last + 1;
}

int WrapSideIndex(CPolygonShape* outline, int i)
{
    const int count = outline != nullptr ? outline->GetSideCount() : 0;
    if (count <= 0)
        return -1;
    return ((i % count) + count) % count;
}

bool IsWithinBox(int x0, int y0, int x1, int y1, int tolerance)
{
    return std::abs(x0 - x1) <= tolerance && std::abs(y0 - y1) <= tolerance;
}
