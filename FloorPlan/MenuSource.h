#pragma once

class CMenuMgrBase;
class QMenu;
class QString;

// What the popup-menu manager reads a menu from. A row is an opaque handle
// that only the source interprets; the manager walks the rows of a table in
// order, descends into sub-tables, and hands rows back to run their action
// (when the item is chosen) or their update (when the menu has been built).
// The source outlives the menu built from it while the menu is shown.
class CMenuSource {
public:
    virtual ~CMenuSource() = default;

    // The first row of the root table; null for an empty menu.
    virtual void* GetRoot() = 0;
    // The row after this one in its table; null at the end.
    virtual void* GetNext(void* row) = 0;
    // The first row of the row's sub-menu; null for a plain item.
    virtual void* GetSubTable(void* row) = 0;
    virtual void SetOwnerMenu(QMenu* menu, void* row) = 0;
    virtual QMenu* GetOwnerMenu(void* row) = 0;
    // "-" (or any text starting with it) makes a separator.
    virtual QString GetText(void* row) = 0;
    virtual unsigned GetCommandId(void* row) = 0;
    virtual bool HasAction(void* row) = 0;
    virtual bool HasUpdate(void* row) = 0;
    virtual void RunAction(void* row) = 0;
    virtual void RunUpdate(void* row, CMenuMgrBase* manager) = 0;
};
