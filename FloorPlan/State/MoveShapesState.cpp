#include "FloorPlan/State/MoveShapesState.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kOutlineCapacity = 400;
constexpr int kPieceOutlineCapacity = 1000;
constexpr TslColorRef kPreviewColour = TslRgb(0, 0, 128);
constexpr TslColorRef kPieceColour = TslRgb(0, 128, 128);

// What carries the materials of the selected shape under the point: a
// room's plan region, a part of a wall's layers, a ceiling's region, or a
// plan region itself.
CShape* CarrierAt(CShape* shape, int x, int y)
{
    if (shape->GetType() == TSL_SHAPE_PLANREGION) {
        return shape;
    }
    if (AsRoom(shape) != nullptr) {
        return FindRegionInShape(x, y, shape);
    }
    CShape* wallShape = shape->GetType() == TSL_SHAPE_WALLLAYER ? shape->GetParent() : shape;
    if (CWallShape* wall = AsWall(wallShape); wall != nullptr && Accepts(wall, x, y)) {
        for (int l = 0; l < wall->GetWallLayerCount(); ++l) {
            CWallLayer* layer = AsWallLayer(wall->GetWallLayerAt(l));
            for (int r = 0; layer != nullptr && r < layer->GetPlanRegionCount(); ++r) {
                if (CShape* part = layer->GetPlanRegionAt(r); Accepts(part, x, y)) {
                    return part;
                }
            }
        }
        return nullptr;
    }
    if (CCeilingShape* ceiling = AsCeiling(shape); ceiling != nullptr && Accepts(ceiling, x, y)) {
        for (int r = 0; r < ceiling->GetPlanRegionCount(); ++r) {
            if (CShape* region = ceiling->GetPlanRegion(r); Accepts(region, x, y)) {
                return region;
            }
        }
    }
    return nullptr;
}

CMaterial* MaterialOf(CShape* shape)
{
    auto* region = dynamic_cast<CModelPlanRegionParts*>(shape);
    return region != nullptr ? region->GetRegionMaterial() : nullptr;
}

// The piece of the shown layout cut from the material under the press, so
// that the drag shows where the selected area's goods come from.
CShape* TargetPiece(int x, int y)
{
    CModelManager* model = GetModelManager();
    if (GetViewFlags()->GetEstimateState() != 1 || model->GetSelectionCount() != 1) {
        return nullptr;
    }
    CShape* selected = model->GetSelectedAt(0);
    CShape* carrier = selected != nullptr ? CarrierAt(selected, x, y) : nullptr;
    CShape* item = carrier != nullptr ? FindItemAt(x, y, carrier) : nullptr;
    if (item == nullptr) {
        return nullptr;
    }
    // A cut piece carries its region's material.
    CMaterial* material = MaterialOf(item) != nullptr ? MaterialOf(item) : MaterialOf(carrier);
    CLayoutCache* cache = GetLayoutCache();
    if (material == nullptr || cache == nullptr || cache->GetCurrentKey() != material || cache->GetCount() < 2) {
        return nullptr;
    }
    return static_cast<CShape*>(cache->GetAt(1));
}

void DrawClosedOutline(CMemDC* dc, CShape* shape, int capacity, int dx, int dy)
{
    std::vector<TslPoint> points(static_cast<std::size_t>(capacity) + 1);
    int count = 0;
    shape->GetOutlinePoints(points.data(), capacity, &count);
    count = std::min(count, capacity);
    if (count < 2) {
        return;
    }
    for (int p = 0; p < count; ++p) {
        points[static_cast<std::size_t>(p)].x += dx;
        points[static_cast<std::size_t>(p)].y += dy;
    }
    points[static_cast<std::size_t>(count)] = points[0];
    dc->Polyline(points.data(), count + 1);
}

void DrawMovedComment(CMemDC* dc, CCommentShape* comment, int dx, int dy)
{
    const QFont font = dc->SelectFont(PainterFont(comment->GetFont()));
    const int mode = dc->SetBkMode(TRANSPARENT);
    const std::string& words = comment->GetText();
    const TslPoint at = comment->GetAbsolutePosition();
    TslRect rect {};
    dc->DrawWorldTextRect(words, rect, DT_CALCRECT | DT_NOPREFIX);
    rect = { rect.left + at.x + dx, rect.top + at.y + dy, rect.right + at.x + dx, rect.bottom + at.y + dy };
    dc->DrawWorldTextRect(words, rect, DT_NOPREFIX);
    dc->SetBkMode(mode);
    dc->SelectFont(font);
}

} // namespace

void CMoveShapesState::Enter()
{
    m_target = nullptr;
}

void CMoveShapesState::OnLButtonDown(unsigned, int x, int y)
{
    m_start = m_current = { x, y };
    m_target = TargetPiece(x, y);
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
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* shape = model->GetSelectedAt(i);
        if (shape == nullptr) {
            continue;
        }
        if (const int handles = model->GetHandleCount(shape); handles > 0) {
            // The handles stand for the shape's outline.
            for (int h = 0; h < handles; ++h) {
                if (CShape* handle = model->GetHandleAt(shape, h)) {
                    DrawClosedOutline(dc, handle, kOutlineCapacity, dx, dy);
                }
            }
            continue;
        }
        if (shape->GetType() == TSL_SHAPE_COMMENT) {
            if (auto* comment = dynamic_cast<CCommentShape*>(shape)) {
                DrawMovedComment(dc, comment, dx, dy);
            }
            continue;
        }
        if (shape->GetType() == TSL_SHAPE_WALLLAYER && shape->GetParent() != nullptr) {
            shape = shape->GetParent();
        }
        DrawClosedOutline(dc, shape, kOutlineCapacity, dx, dy);
    }
    if (m_target != nullptr) {
        dc->SelectPen(CPen(PS_DOT, 1, kPieceColour));
        DrawClosedOutline(dc, m_target, kPieceOutlineCapacity, 0, 0);
    }
    dc->SelectPen(previous);
}

CMoveShapesState* GetMoveShapesState()
{
    static CMoveShapesState state;
    return &state;
}
