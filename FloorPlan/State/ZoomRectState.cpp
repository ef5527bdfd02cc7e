#include "FloorPlan/State/ZoomRectState.h"

#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "projectfile/AppUtil.h"

namespace {

constexpr TslColorRef kBlack = 0x000000u;

bool Contains(const TslRect& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

} // namespace

int CZoomRectState::s_active = 0;

void CZoomRectState::Enter()
{
    m_cursor.TakeOver(TslStateCursor::Magnifier);
    m_rect = {};
    m_dragging = 0;
    m_shown = 0;
    s_active = 1;
}

void CZoomRectState::Exit()
{
    s_active = 0;
    m_shown = 0;
    m_dragging = 0;
    m_cursor.Restore();
}

void CZoomRectState::OnLButtonDown(unsigned, int x, int y)
{
    m_dragging = 1;
    if (m_shown == 0) {
        m_shown = 1;
        m_anchor = { x, y };
    } else {
        const TslRect rect = NormalisedRect(m_rect);
        if (Contains(rect, x, y)) {
            m_shown = 0;
            m_dragging = 0;
            if (CTslBaseView* view = GetActiveBaseView()) {
                view->ZoomToRect(rect);
            }
        } else {
            m_anchor = { x, y };
        }
    }
    m_rect = {};
}

void CZoomRectState::OnMouseMove(unsigned flags, int x, int y)
{
    m_cursor.Show(TslStateCursor::Magnifier);
    if (m_dragging != 0) {
        m_rect = { m_anchor.x, m_anchor.y, x, y };
    }
    CDrawState::OnMouseMove(flags, x, y);
}

void CZoomRectState::OnLButtonUp(unsigned, int x, int y)
{
    if (m_dragging != 0) {
        m_dragging = 0;
        m_rect = { m_anchor.x, m_anchor.y, x, y };
    }
}

void CZoomRectState::OnRButtonDown(unsigned, int, int)
{
    GetStateDrawMgr()->FinishState();
}

void CZoomRectState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

void CZoomRectState::Draw(CMemDC* dc)
{
    if (m_shown != 0) {
        DrawDottedRect(dc, NormalisedRect(m_rect), kBlack);
    }
}

CZoomRectState* GetZoomRectState()
{
    static CZoomRectState state;
    return &state;
}
