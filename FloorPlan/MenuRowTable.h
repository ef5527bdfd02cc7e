#pragma once

#include "FloorPlan/MenuSource.h"

class CMenuMgrBase;
class QMenu;
struct TslMenuRow;

// What a row does when chosen; no arguments (it reads the selection).
using TslMenuAction = void (*)();
// Enables, greys, renames or removes the row's own item before the menu is
// shown.
using TslMenuUpdate = void (*)(CMenuMgrBase* manager, TslMenuRow* row);

// One row of a static menu table. A null text ends the table; "-" is a
// separator; a row with a sub-table opens that sub-menu and has id 0. A row
// without an action sends its id on to the main window. The owner is the
// menu that holds the row's item, written every time the row is built.
struct TslMenuRow {
    const char* text;
    unsigned id;
    TslMenuRow* subTable;
    TslMenuAction action;
    TslMenuUpdate update;
    QMenu* owner;
};

// A menu source over static row tables: holds the root table only.
class CMenuRowTable : public CMenuSource {
public:
    explicit CMenuRowTable(TslMenuRow* root)
        : m_root(root)
    {
    }

    void* GetRoot() override;
    void* GetNext(void* row) override;
    void* GetSubTable(void* row) override;
    void SetOwnerMenu(QMenu* menu, void* row) override;
    QMenu* GetOwnerMenu(void* row) override;
    QString GetText(void* row) override;
    unsigned GetCommandId(void* row) override;
    bool HasAction(void* row) override;
    bool HasUpdate(void* row) override;
    void RunAction(void* row) override;
    void RunUpdate(void* row, CMenuMgrBase* manager) override;

private:
    TslMenuRow* m_root = nullptr;
};
