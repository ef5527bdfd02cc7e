#include "FloorPlan/MenuMgr.h"

bool CMenuMgr::BuildPopupMenu(TslPlanMenu menu)
{
    m_built = menu;
    return menu != TslPlanMenu::None;
}

void CMenuMgr::TrackPopupMenu(const QPoint& screen)
{
    m_shown = m_built;
    m_shownAt = screen;
    ++m_shownCount;
}

CMenuMgr* GetMenuMgr()
{
    static CMenuMgr manager;
    return &manager;
}
