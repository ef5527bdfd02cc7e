#include "FloorPlan/State/PickEdgeState.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Dialogs/LayoutDirectionDlg.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/handles/PointHandle.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeTypes.h"

namespace {

// The room kinds whose sides give a layout edge; a stairway lays out along
// its steps.
bool GivesEdges(int type)
{
    return type == TSL_SHAPE_ROOM || type == 27 || type == 28 || type == 30 || type == 31;
}

CShape* WallSide(CShape* wall)
{
    auto* shape = dynamic_cast<CWallShape*>(wall);
    return shape != nullptr ? shape->GetBaseSide() : nullptr;
}

} // namespace

void CPickEdgeState::Enter()
{
    m_cursor.TakeOver(TslStateCursor::Magnifier);
    m_picking = true;
}

void CPickEdgeState::Exit()
{
    m_picking = false;
    m_cursor.Restore();
    GetLayoutDirectionDlg()->LeavePickMode();
}

void CPickEdgeState::OnMouseMove(unsigned flags, int x, int y)
{
    m_cursor.Show(TslStateCursor::Magnifier);
    CDrawState::OnMouseMove(flags, x, y);
}

void CPickEdgeState::OnLButtonDown(unsigned, int x, int y)
{
    CShape* edge = nullptr;
    for (CShape* shape : GetSelectedShapes()) {
        if (!GivesEdges(shape->GetType()))
            continue;
        if (CShape* child = shape->HitTestChild(x, y)) {
            if (auto* handle = dynamic_cast<CPointHandle*>(child); handle != nullptr && handle->GetAffectedSideCount() == 3)
                edge = handle->GetAffectedSide(1);
            break;
        }
        CShape* hit = GetModelManager()->HitTest(shape, x, y);
        if (hit == nullptr)
            continue;
        if (hit->GetType() == TSL_SHAPE_WALLSECTION) {
            edge = WallSide(hit->GetParent());
            break;
        }
        if (hit->GetType() == TSL_SHAPE_WALL) {
            edge = WallSide(hit);
            break;
        }
    }
    if (edge != nullptr)
        GetLayoutDirectionDlg()->SetPickedEdge(edge);
}

void CPickEdgeState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE)
        GetStateDrawMgr()->FinishState();
}

CPickEdgeState* GetPickEdgeState()
{
    static CPickEdgeState state;
    return &state;
}
