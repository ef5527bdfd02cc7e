#pragma once

#include "FloorPlan/MenuMgrBase.h"

#include <QPoint>
#include <QPointer>

#include <map>

class CMenuSource;
class QAction;
class QMenu;
class QWidget;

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

// The one popup-menu manager: turns the rows of a menu source into a popup
// menu (items, separators and sub-menus in table order), lets every row
// update its own item, shows the menu at a screen point, and routes the
// chosen item back: the row's action runs, or, for a row without one, the
// id goes to the main window's commands (MenuCommandTarget.h). A forwarded
// item is greyed while the main window cannot run its command.
//
// The manager owns the last built menu and its sub-menus until the next
// build; it does not own the source, which must stay alive while the menu
// is shown. User-interface thread only.
class CMenuMgr : public CMenuMgrBase {
public:
    CMenuMgr() = default;
    CMenuMgr(const CMenuMgr&) = delete;
    CMenuMgr& operator=(const CMenuMgr&) = delete;
    virtual ~CMenuMgr();

    void UpdateItems() override;
    QMenu* BuildPopupMenu(CMenuSource* source) override;
    void RenameItemById(QMenu* menu, unsigned id, const QString& text) override;
    void RenameItemByText(QMenu* menu, const QString& oldText, const QString& newText) override;
    void EnableItemById(QMenu* menu, unsigned id, bool enabled) override;
    void RemoveItemsByText(QMenu* menu, const QString& text) override;
    QWidget* GetHostWindow() override;

    // Builds the floor plan's menu from its table (SetPopupRowTable); false
    // for None.
    virtual bool BuildPopupMenu(TslPlanMenu menu);
    // Shows the built menu with its top left corner at the screen point and
    // returns at once; the chosen item comes back through OnMenuCommand.
    virtual void TrackPopupMenu(const QPoint& screen);
    // The chosen id: the row's action, or the main window's command.
    void OnMenuCommand(unsigned id);

    // The last built menu; null before the first build.
    QMenu* GetMenu() const;
    TslPlanMenu GetBuiltMenu() const { return m_built; }
    // How many menus were tracked, the last one and where.
    int GetShownCount() const { return m_shownCount; }
    TslPlanMenu GetShownMenu() const { return m_shown; }
    QPoint GetShownAt() const { return m_shownAt; }
    // Tracking shows the menu on the screen (the default); off, the menu is
    // only built and counted, so that it can be read without a popup.
    void SetShowsMenus(bool shows) { m_showsMenus = shows; }

private:
    void Clear();
    void AppendRows(QMenu* menu, void* first);
    void GreyUnreachableForwards();

    QPointer<QMenu> m_root;
    // Command id to row; a later row with an id replaces the earlier one.
    std::map<unsigned, void*> m_rows;
    CMenuSource* m_source = nullptr;
    TslPlanMenu m_built = TslPlanMenu::None;
    TslPlanMenu m_shown = TslPlanMenu::None;
    QPoint m_shownAt;
    int m_shownCount = 0;
    bool m_showsMenus = true;
};

CMenuMgr* GetMenuMgr();
