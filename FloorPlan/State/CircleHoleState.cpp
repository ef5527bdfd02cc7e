#include "FloorPlan/State/CircleHoleState.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/State/CircleOutline.h"
#include "FloorPlan/State/SegmentLabel.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <cmath>

void CCircleHoleState::Enter()
{
    m_pointer.TakeOver(TslStateCursor::CircleHole);
    m_host = nullptr;
    m_radius = 0;
    m_preview.assign(24, TslPoint { 0, 0 });
}

void CCircleHoleState::Exit()
{
    m_pointer.Restore();
    m_preview.clear();
    m_host = nullptr;
}

void CCircleHoleState::OnMouseMove(unsigned flags, int x, int y)
{
    m_pointer.TakeOver(TslStateCursor::CircleHole);
    if (m_host != nullptr) {
        m_rim = { x, y };
        m_radius = static_cast<int>(
            std::hypot(static_cast<double>(m_rim.x) - m_centre.x, static_cast<double>(m_rim.y) - m_centre.y));
        if (m_radius > 0) {
            m_preview = CirclePreviewPoints(m_radius);
        }
    }
    CDrawState::OnMouseMove(flags, x, y);
}

void CCircleHoleState::Draw(CMemDC* dc)
{
    if (dc == nullptr || m_host == nullptr || m_radius == 0) {
        return;
    }
    const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, TslRgb(0, 0, 0)));
    dc->MoveTo(m_centre.x, m_centre.y);
    dc->LineTo(m_rim.x, m_rim.y);
    DrawCirclePreview(dc, m_centre, m_preview);
    DrawSegmentLength(dc, m_centre, m_rim);
    dc->SelectPen(previous);
}

void CCircleHoleState::OnLButtonDown(unsigned flags, int x, int y)
{
    (void)flags;
    m_pointer.TakeOver(TslStateCursor::CircleHole);
    if (m_host == nullptr) {
        m_centre = { x, y };
        m_rim = m_centre;
        m_radius = 0;
        m_host = FindSurfaceAt(x, y);
        return;
    }
    m_rim = { x, y };
    // A rim outside the surface would cut a hole that leaves it: the click
    // is ignored and the circle keeps following the pointer.
    if (m_host->HitTest(x, y) == nullptr || m_radius <= 0) {
        return;
    }
    std::vector<TslPoint> square = InscribedSquare(m_radius);
    const int half = square[1].x / 2;
    m_corner = { m_centre.x - half, m_centre.y - half };
    CObjectList corners;
    for (TslPoint& corner : square) {
        corners.Add(&corner);
    }
    CHoleShape* hole = GetShapeFactory()->CreateHole(m_corner.x, m_corner.y, &corners, m_host, m_host->GetOwner());
    corners.RemoveAll();
    if (hole != nullptr) {
        BendIntoCircle(hole->GetOutline(), m_radius);
        hole->UpdateLayout();
        RunPairCommand("Add Hole", m_host, hole);
    }
    GetStateDrawMgr()->FinishState();
}

void CCircleHoleState::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    (void)repeat, (void)flags;
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

CCircleHoleState* GetCircleHoleState()
{
    static CCircleHoleState state;
    return &state;
}
