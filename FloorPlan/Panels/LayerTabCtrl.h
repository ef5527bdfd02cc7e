#pragma once

#include <QMenu>
#include <QPointer>
#include <QTabBar>

// Command ids of the tab bar's popup menu.
constexpr int kCmdAddLayer = 3024;
constexpr int kCmdEditLayer = 3025;
constexpr int kCmdDeleteLayer = 3026;

// The floor-layer tabs under the plan, one tab per layer; the main frame
// fills them and makes the clicked layer current. A right click on a tab
// opens the menu "Add Layer", "Edit Layer", "Delete Layer", which acts on
// the tab that was right-clicked; a right click beside the tabs opens
// nothing and keeps the previous tab.
class CLayerTabCtrl : public QTabBar {
    Q_OBJECT
public:
    explicit CLayerTabCtrl(QWidget* parent = nullptr);
    ~CLayerTabCtrl() override;

    int GetRightClickedIndex() const { return m_rightClicked; }
    // The popup menu of the last right click, built by the popup-menu
    // manager (null before the first, and once the manager built another).
    QMenu* GetPopupMenu() const { return m_menu.data(); }

    // The menu's actions.
    void NewLayer();
    void EditLayer();
    void DeleteLayer();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The right press has opened the tab's own menu (or nothing, beside the
    // tabs); the desktop's context-menu event that follows must not reach the
    // main window, whose toolbar menu would cover the tab's.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPointer<QMenu> m_menu;
    int m_rightClicked = -1;
};

// Has the main frame rebuild the layer tabs from the layers and repaints the
// plan; after every change of the layer list.
void UpdateLayerTabs();
