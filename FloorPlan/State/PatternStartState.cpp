#include "FloorPlan/State/PatternStartState.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/State/MarkerLine.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "core/SystemSetting.h"
#include "projectfile/ProjectState.h"

namespace {

constexpr int kMetricStep = 2000;
constexpr int kInchStep = 254;
constexpr TslColorRef kRed = TslRgb(255, 0, 0);

// What of a selected shape answers for the point: a room kind's floor
// region, any other shape itself.
CShape* AreaOf(CShape* shape)
{
    if (AsRoom(shape) != nullptr) {
        return PlanRegionOf(shape);
    }
    return shape;
}

} // namespace

template <typename Apply> void CPatternStartState::ForEachRegion(Apply apply)
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* shape = model->GetSelectedAt(i);
        if (CPlanRegionShape* region = PlanRegionOf(shape)) {
            apply(region);
        }
        if (CWallLayer* layer = AsWallLayer(shape)) {
            for (int r = 0; r < layer->GetPlanRegionCount(); ++r) {
                if (CPlanRegionShape* part = layer->GetPlanRegionAt(r)) {
                    apply(part);
                }
            }
        }
    }
}

void CPatternStartState::Enter()
{
    m_current = {};
    for (TslPoint& reference : m_references) {
        reference = {};
    }
    m_shown = false;
    const int system = GetSystemSetting()->GetMeasurementSystem();
    m_step = system != 0 && system != 2 ? kMetricStep : kInchStep;
    m_cursor.TakeOver(TslStateCursor::PatternStart);
}

void CPatternStartState::Exit()
{
    m_cursor.Restore();
}

void CPatternStartState::OnMouseMove(unsigned flags, int x, int y)
{
    m_current = { x, y };
    m_shown = false;
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* area = AreaOf(model->GetSelectedAt(i));
        if (area == nullptr || area->HitTest(x, y) == nullptr) {
            continue;
        }
        const TslRect box = area->GetBoundingRect();
        m_references[0] = { x, box.top };
        m_references[1] = { box.left, y };
        m_references[2] = { box.right, y };
        m_references[3] = { x, box.bottom };
        m_shown = true;
        break;
    }
    m_cursor.Show(TslStateCursor::PatternStart);
    CDrawState::OnMouseMove(flags, x, y);
}

void CPatternStartState::OnLButtonDown(unsigned, int x, int y)
{
    ForEachRegion([&](CPlanRegionShape* region) { region->SetPatternStart(x, y); });
    m_cursor.Restore();
    SetProjectModified(1);
    GetStateDrawMgr()->FinishState();
}

void CPatternStartState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    int dx = 0;
    int dy = 0;
    switch (key) {
    case VK_ESCAPE:
        m_cursor.Restore();
        GetStateDrawMgr()->FinishState();
        return;
    case VK_LEFT:
        dx = -m_step;
        break;
    case VK_UP:
        dy = -m_step;
        break;
    case VK_RIGHT:
        dx = m_step;
        break;
    case VK_DOWN:
        dy = m_step;
        break;
    default:
        return;
    }
    ForEachRegion([&](CPlanRegionShape* region) {
        const TslPoint start = region->GetPatternStart();
        region->SetPatternStart(start.x + dx, start.y + dy);
    });
    SetProjectModified(1);
}

void CPatternStartState::Draw(CMemDC* dc)
{
    if (!m_shown) {
        return;
    }
    const int mode = dc->SetBkMode(TRANSPARENT);
    const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, kRed));
    for (const TslPoint& reference : m_references) {
        CMarkerLine line;
        line.SetPoints(reference.x, reference.y, m_current.x, m_current.y);
        line.Draw(dc);
    }
    dc->SelectPen(previous);
    dc->SetBkMode(mode);
}

CPatternStartState* GetPatternStartState()
{
    static CPatternStartState state;
    return &state;
}
