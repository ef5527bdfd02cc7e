#pragma once

#include <QPoint>

// The floor plan's popup menus.
enum class TslPlanMenu {
    None,
    Comment,
    Dimension,
    DoorWindow,
    WallSection,
    Surface,
    PlanRegion,
    Stairway,
    Room,
    TakeoffImage,
    ArcMode,
    EmptySpace,
};

// The popup-menu manager of the floor plan: builds a menu from its table and
// shows it; the chosen row comes back to the manager, which runs it.
//
// Only what the select state needs is here so far: the rows and their
// commands are not built, so a menu is remembered instead of shown.
class CMenuMgr {
public:
    virtual ~CMenuMgr() = default;

    // Makes the menu the one to show next; false when it cannot be built.
    virtual bool BuildPopupMenu(TslPlanMenu menu);
    // Shows the built menu with its top left corner at the screen point.
    virtual void TrackPopupMenu(const QPoint& screen);

    TslPlanMenu GetBuiltMenu() const { return m_built; }
    // How many menus were shown, the last one and where.
    int GetShownCount() const { return m_shownCount; }
    TslPlanMenu GetShownMenu() const { return m_shown; }
    QPoint GetShownAt() const { return m_shownAt; }

private:
    TslPlanMenu m_built = TslPlanMenu::None;
    TslPlanMenu m_shown = TslPlanMenu::None;
    QPoint m_shownAt;
    int m_shownCount = 0;
};

CMenuMgr* GetMenuMgr();
