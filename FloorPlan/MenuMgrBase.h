#pragma once

class QMenu;
class QString;
class QWidget;
class CMenuSource;

// The popup-menu manager as its clients and the rows' update functions use
// it. Items are found by command id or by caption, in the menu given and in
// every sub-menu below it.
class CMenuMgrBase {
public:
    // Runs the update of every row of the last built menu.
    virtual void UpdateItems() = 0;
    // Builds the popup menu of the source's rows and runs their updates; the
    // menu stays the manager's until the next build.
    virtual QMenu* BuildPopupMenu(CMenuSource* source) = 0;
    virtual void RenameItemById(QMenu* menu, unsigned id, const QString& text) = 0;
    virtual void RenameItemByText(QMenu* menu, const QString& oldText, const QString& newText) = 0;
    // Enables (true) or greys (false) every item with the id.
    virtual void EnableItemById(QMenu* menu, unsigned id, bool enabled) = 0;
    // Deletes every item whose caption is the text; the others keep their
    // order.
    virtual void RemoveItemsByText(QMenu* menu, const QString& text) = 0;
    // The window that owns the shown popup: the active floor-plan view.
    virtual QWidget* GetHostWindow() = 0;

protected:
    ~CMenuMgrBase() = default;
};
