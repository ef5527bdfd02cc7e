#include "FloorPlan/SideMarker.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"

CSideMarker::CSideMarker(CLineShape* side, int ax, int ay, int bx, int by, CMemDC* value)
    : m_a { ax, ay }
    , m_b { bx, by }
    , m_side(side)
    , m_value(value)
{
}

void CSideMarker::SetPoints(const TslPoint& a, const TslPoint& b)
{
    m_a = a;
    m_b = b;
}

void CSideMarker::Update()
{
    if (m_side == nullptr) {
        return;
    }
    const TslPoint s = m_side->GetHead();
    const TslPoint e = m_side->GetTail();
    double sine = 0.0;
    double cosine = 0.0;
    // A side too short to have a direction shows two marks of no length at
    // its start and end.
    if (!GetUnitVector(s, e, sine, cosine)) {
        m_first.SetPoints(s.x, s.y, s.x, s.y);
        m_second.SetPoints(e.x, e.y, e.x, e.y);
        return;
    }
    // Turned so that the side lies along the x axis through its start, the
    // feet of the marked points are their x on the side's line.
    TslPoint turned[] = { e, m_a, m_b };
    RotatePoints(s.x, s.y, -sine, cosine, turned, 3);
    TslPoint feet[] = { { turned[1].x, s.y }, { turned[2].x, s.y } };
    RotatePoints(s.x, s.y, sine, cosine, feet, 2);
    m_first.SetPoints(s.x, s.y, feet[0].x, feet[0].y);
    m_second.SetPoints(feet[1].x, feet[1].y, e.x, e.y);
}

void CSideMarker::Draw()
{
    m_first.Draw(m_value);
    m_second.Draw(m_value);
}

void CSideMarker::SetValue(CMemDC* value)
{
    m_value = value;
}
