#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;

// One QAction for every command id of the program (app/CommandIds.h), kept
// in one place: menus, toolbar buttons, task-panel links and popup menus all
// hold the same action, so a command is enabled, checked and run alike from
// wherever it is chosen.
//
// A command is run by its handler. Whoever implements a command attaches the
// handler (and, when it needs one, an enable or check rule) by id; an action
// without a handler stays disabled, so a command that is not built yet can
// never be chosen. Rules are asked by UpdateActions, which the main frame
// runs before a menu opens and on a short idle timer (for the toolbar).
//
// The table owns its actions; they live as long as the table. User-interface
// thread only.
class CCommandTable : public QObject {
    Q_OBJECT
public:
    explicit CCommandTable(QObject* parent = nullptr);
    ~CCommandTable() override;

    // The action of the id, or null when the id is not a command.
    QAction* Action(int id) const;
    // Every command id, in the table's order.
    const std::vector<int>& Ids() const { return m_order; }

    // The handler runs when the action is triggered. With a context object
    // the handler is dropped when the context goes, so a view that registers
    // its commands need not unregister them.
    void SetHandler(int id, std::function<void()> handler, QObject* context = nullptr);
    // An enabled action also needs its rule to answer true (no rule: always).
    void SetEnableRule(int id, std::function<bool()> rule, QObject* context = nullptr);
    // Makes the action checkable; the rule gives its check mark.
    void SetCheckRule(int id, std::function<bool()> rule, QObject* context = nullptr);
    bool HasHandler(int id) const;

    // Runs the command as a click would: only when it is enabled. True when
    // the handler ran.
    bool Trigger(int id);
    // Triggers the command once control returns to the event loop, as a
    // posted command message would (the task panel posts its clicks).
    void Post(int id);

    // Asks every enable and check rule again.
    void UpdateActions();
    void UpdateAction(int id);

private:
    enum class Slot { Handler, Enable, Check };
    struct Entry {
        QAction* action = nullptr;
        std::function<void()> handler;
        std::function<bool()> enableRule;
        std::function<bool()> checkRule;
        // The object each slot was attached with (null: none), by Slot.
        QObject* contexts[3] = { nullptr, nullptr, nullptr };
    };
    // Drops what the slot holds when its context goes.
    void Watch(int id, Slot slot, QObject* context);
    Entry* Find(int id);
    const Entry* Find(int id) const;
    void Run(int id);

    std::map<int, Entry> m_entries;
    std::vector<int> m_order;
};

// The main window's command table; null while there is no main window.
CCommandTable* GetCommandTable();
void SetCommandTable(CCommandTable* table);
