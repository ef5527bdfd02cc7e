#include "FloorPlan/State/SelectRectState.h"

#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "core/ObjectList.h"

namespace {

constexpr TslColorRef kBlack = 0x000000u;

} // namespace

void CSelectRectState::OnLButtonDown(unsigned, int x, int y)
{
    m_anchor = m_current = { x, y };
}

void CSelectRectState::OnMouseMove(unsigned flags, int x, int y)
{
    m_current = { x, y };
    CDrawState::OnMouseMove(flags, x, y);
}

void CSelectRectState::OnLButtonUp(unsigned flags, int x, int y)
{
    m_current = { x, y };
    const TslRect rect = NormalisedRect(m_anchor, m_current);
    CModelManager* model = GetModelManager();
    CObjectList found;
    model->GetShapesInRect(&rect, &found);
    if (found.GetCount() > 0) {
        if ((flags & MK_CONTROL) == 0) {
            model->ClearSelection();
        }
        SelectShapes(&found);
    }
    GetStateDrawMgr()->FinishState();
}

void CSelectRectState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

void CSelectRectState::Draw(CMemDC* dc)
{
    DrawDottedRect(dc, NormalisedRect(m_anchor, m_current), kBlack);
}

CSelectRectState* GetSelectRectState()
{
    static CSelectRectState state;
    return &state;
}
