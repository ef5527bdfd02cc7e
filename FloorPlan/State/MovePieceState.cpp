#include "FloorPlan/State/MovePieceState.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"
#include "projectfile/ProjectState.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kOutlineCapacity = 100;
constexpr TslColorRef kTeal = TslRgb(0, 128, 128);

// The first region of the plan, over the floors that carry the material,
// that is laid with it.
CShape* AreaOfMaterial(CMaterial* material)
{
    if (material == nullptr) {
        return nullptr;
    }
    CObjectList* floors = GetModelManager()->GetRegionsOfMaterial(material);
    for (int i = 0; floors != nullptr && i < floors->GetCount(); ++i) {
        auto* floor = static_cast<CShape*>(floors->GetAt(i));
        for (int c = 0; floor != nullptr && c < floor->GetChildCount(); ++c) {
            CShape* child = floor->GetChildAt(c);
            auto* region = dynamic_cast<CModelPlanRegionParts*>(child);
            if (region != nullptr && region->GetRegionMaterial() == material) {
                return child;
            }
        }
    }
    return nullptr;
}

int Outline(CShape* shape, std::vector<TslPoint>& points)
{
    points.assign(kOutlineCapacity + 1, TslPoint {});
    int count = 0;
    shape->GetOutlinePoints(points.data(), kOutlineCapacity, &count);
    return std::min(count, kOutlineCapacity);
}

} // namespace

void CMovePieceState::Enter()
{
    m_piece = nullptr;
    m_area = nullptr;
}

void CMovePieceState::OnLButtonDown(unsigned, int x, int y)
{
    m_start = m_current = { x, y };
    CLayoutCache* cache = GetLayoutCache();
    m_piece = cache != nullptr ? cache->PieceAtPoint(x, y) : nullptr;
    // Every piece of a layout is cut from the layout's material.
    m_area = m_piece != nullptr ? AreaOfMaterial(cache->GetCurrentKey()) : nullptr;
}

void CMovePieceState::OnMouseMove(unsigned flags, int x, int y)
{
    m_current = { x, y };
    CDrawState::OnMouseMove(flags, x, y);
}

void CMovePieceState::OnLButtonUp(unsigned, int x, int y)
{
    m_current = { x, y };
    const int dx = m_current.x - m_start.x;
    const int dy = m_current.y - m_start.y;
    if (m_piece != nullptr && GetLayoutEstimator()->MovePiece(GetLayoutCache(), m_piece, dx, dy) != 0) {
        m_piece->Offset(dx, dy);
        SetProjectModified(1);
    }
    m_piece = nullptr;
    m_area = nullptr;
    GetStateDrawMgr()->FinishState();
}

void CMovePieceState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        m_piece = nullptr;
        m_area = nullptr;
        GetStateDrawMgr()->FinishState();
    }
}

void CMovePieceState::Draw(CMemDC* dc)
{
    const CPen pen = dc->SelectPen(CPen(PS_DOT, 1, kTeal));
    const CBrush brush = dc->SelectBrush(CBrush(kTeal));
    std::vector<TslPoint> points;
    if (m_area != nullptr) {
        if (const int count = Outline(m_area, points); count >= 3) {
            dc->FillWorldPolygon(points.data(), count);
        }
    }
    if (m_piece != nullptr) {
        const int count = Outline(m_piece, points);
        if (count >= 2) {
            for (int i = 0; i < count; ++i) {
                points[static_cast<std::size_t>(i)].x += m_current.x - m_start.x;
                points[static_cast<std::size_t>(i)].y += m_current.y - m_start.y;
            }
            points[static_cast<std::size_t>(count)] = points[0];
            dc->DrawWorldPolyline(points.data(), count + 1);
        }
    }
    dc->SelectBrush(brush);
    dc->SelectPen(pen);
}

CMovePieceState* GetMovePieceState()
{
    static CMovePieceState* state = new CMovePieceState;
    return state;
}
