#include "FloorPlan/State/RectHoleState.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "core/UnitService.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The length the label of a length shows.
int DisplayedLength(int length)
{
    std::string text;
    GetUnitService()->FormatLength(text, length);
    int shown = 0;
    return !text.empty() && GetUnitService()->ParseLength(text, shown) ? shown : length;
}

int Sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

} // namespace

TslPoint CRectHoleState::SnapToDisplayedLength(const TslPoint& start, TslPoint corner)
{
    const int width = std::abs(corner.x - start.x);
    if (const int shown = DisplayedLength(width); corner.x != start.x && shown != width) {
        corner.x -= Sign(corner.x - start.x) * (width - shown);
    }
    const int height = std::abs(corner.y - start.y);
    if (const int shown = DisplayedLength(height); corner.y != start.y && shown != height) {
        corner.y -= Sign(corner.y - start.y) * (height - shown);
    }
    return corner;
}

void CRectHoleState::Enter()
{
    m_target = nullptr;
}

void CRectHoleState::Exit()
{
    m_target = nullptr;
    m_cursor.Restore();
}

void CRectHoleState::OnLButtonDown(unsigned, int x, int y)
{
    m_cursor.TakeOver(TslStateCursor::RectHole);
    if (m_target == nullptr) {
        m_start = m_current = { x, y };
        m_target = FindSurfaceAt(x, y);
        return;
    }
    m_current = SnapToDisplayedLength(m_start, { x, y });
    // A second click off the surface leaves the rectangle to be finished.
    if (!Accepts(m_target, x, y)) {
        return;
    }
    const int dx = m_current.x - m_start.x;
    const int dy = m_current.y - m_start.y;
    TslPoint corners[] = { { 0, 0 }, { 0, dy }, { dx, dy }, { dx, 0 } };
    CObjectList points;
    for (TslPoint& corner : corners) {
        points.Add(&corner);
    }
    CShape* target = m_target;
    m_target = nullptr;
    CHoleShape* hole = GetShapeFactory()->CreateHole(m_start.x, m_start.y, &points, target, target->GetOwner());
    if (hole != nullptr) {
        CShapeSet arguments;
        arguments.Add(reinterpret_cast<std::intptr_t>(target));
        arguments.Add(reinterpret_cast<std::intptr_t>(hole));
        ExecuteStateCommand("Add Hole", &arguments, 0);
    }
    GetStateDrawMgr()->FinishState();
}

void CRectHoleState::OnMouseMove(unsigned flags, int x, int y)
{
    m_cursor.TakeOver(TslStateCursor::RectHole);
    if (m_target != nullptr) {
        m_current = { x, y };
    }
    CDrawState::OnMouseMove(flags, x, y);
}

void CRectHoleState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

void CRectHoleState::Draw(CMemDC* dc)
{
    if (m_target == nullptr) {
        return;
    }
    const CPen pen = dc->SelectPen(CPen(PS_DOT, 1, 0));
    const TslPoint outline[] = { m_start, { m_start.x, m_current.y }, m_current, { m_current.x, m_start.y }, m_start };
    dc->DrawWorldPolyline(outline, 5);
    dc->SelectPen(pen);
}

CRectHoleState* GetRectHoleState()
{
    static CRectHoleState state;
    return &state;
}
