#include "FloorPlan/State/MarkerLine.h"

#include "FloorPlan/MemDC.h"

void CMarkerLine::Draw(CMemDC* dc)
{
    CMemDC* target = dc != nullptr ? dc : m_dc;
    if (target == nullptr) {
        return;
    }
    const TslPoint points[] = { m_start, m_end };
    const CPen previous = target->SelectPen(CPen(PS_DOT, 1, 0));
    target->Polyline(points, 2);
    target->SelectPen(previous);
}
