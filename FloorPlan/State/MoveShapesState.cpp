#include "FloorPlan/State/MoveShapesState.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kOutlineCapacity = 400;
constexpr TslColorRef kPreviewColour = TslRgb(0, 0, 128);

} // namespace

void CMoveShapesState::Enter()
{
}

void CMoveShapesState::OnLButtonDown(unsigned, int x, int y)
{
    m_start = m_current = { x, y };
}

void CMoveShapesState::OnMouseMove(unsigned flags, int x, int y)
{
    m_current = { x, y };
    CDrawState::OnMouseMove(flags, x, y);
}

void CMoveShapesState::OnLButtonUp(unsigned, int x, int y)
{
    m_current = { x, y };
    const int dx = m_current.x - m_start.x;
    const int dy = m_current.y - m_start.y;
    // A click that moves nothing runs nothing: the redo history and the
    // project's unmodified state survive a plain click on a shape.
    if ((dx != 0 || dy != 0) && GetModelManager()->GetSelectionCount() > 0) {
        MoveSelection(dx, dy, 1);
    }
    GetStateDrawMgr()->FinishState();
}

void CMoveShapesState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

void CMoveShapesState::Draw(CMemDC* dc)
{
    CModelManager* model = GetModelManager();
    const int dx = m_current.x - m_start.x;
    const int dy = m_current.y - m_start.y;
    const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, kPreviewColour));
    std::vector<TslPoint> points(kOutlineCapacity + 1);
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* shape = model->GetSelectedAt(i);
        if (shape == nullptr) {
            continue;
        }
        if (shape->GetType() == TSL_SHAPE_WALLLAYER && shape->GetParent() != nullptr) {
            shape = shape->GetParent();
        }
        int count = 0;
        shape->GetOutlinePoints(points.data(), kOutlineCapacity, &count);
        count = std::min(count, kOutlineCapacity);
        if (count < 2) {
            continue;
        }
        for (int p = 0; p < count; ++p) {
            points[static_cast<std::size_t>(p)].x += dx;
            points[static_cast<std::size_t>(p)].y += dy;
        }
        points[static_cast<std::size_t>(count)] = points[0];
        dc->Polyline(points.data(), count + 1);
    }
    dc->SelectPen(previous);
}

CMoveShapesState* GetMoveShapesState()
{
    static CMoveShapesState state;
    return &state;
}
