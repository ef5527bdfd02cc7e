#pragma once

#include <deque>
#include <map>
#include <string>

class CCommand;
class CCommandGroup;
class CShapeSet;

// Makes a command from its arguments; null when it cannot.
using CommandFactory = CCommand* (*)(CShapeSet* arguments);

// Runs the floor plan's edits by name and keeps the undoable ones in undo
// groups: a run of commands issued with appendToGroup set forms one group
// until EndGroup or a command issued without it. At most 500 groups are kept;
// a new undoable command ends the redo history. Every command run marks the
// project modified, and every change of the history is reported on the
// plan-wide change channel. The manager owns the groups and their commands;
// nothing it runs is reported to the user (exceptions are swallowed, those of
// the factories logged). One process-wide object (GetCommandManager); user-
// interface thread only.
class CommandManager {
public:
    static constexpr int kDefaultUndoDepth = 500;

    explicit CommandManager(int maxUndoDepth = kDefaultUndoDepth);
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;
    virtual ~CommandManager();

    // Looks the name up (exactly, case included), makes the command with the
    // arguments and runs it; an unknown name or a null command does nothing.
    virtual void ExecuteByName(std::string name, CShapeSet* arguments, int appendToGroup);
    // Runs a built command and keeps it when it is undoable; takes it over.
    void Execute(CCommand* command, int appendToGroup);
    void EndGroup();
    int CanUndo() const;
    int CanRedo() const;
    void Undo();
    void Redo();
    // Empties the redo stack, then the undo stack.
    void Clear();
    void ClearUndo();
    void ClearRedo();

    // The factory registered under the name (exact case), or null.
    CommandFactory FindFactory(const std::string& name) const;
    // Adds or replaces the factory of a name; null takes the name out.
    void RegisterCommand(const std::string& name, CommandFactory factory);

    int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
    int GetRedoCount() const { return static_cast<int>(m_redo.size()); }
    // Newest first.
    CCommandGroup* GetUndoGroupAt(int index) const;
    CCommandGroup* GetRedoGroupAt(int index) const;
    int IsGroupOpen() const { return m_groupOpen; }

private:
    void RegisterCommands();
    static void ClearStack(std::deque<CCommandGroup*>& stack, bool undone);

    std::map<std::string, CommandFactory> m_table;
    // Newest first, both.
    std::deque<CCommandGroup*> m_redo;
    std::deque<CCommandGroup*> m_undo;
    int m_maxUndoDepth = kDefaultUndoDepth;
    int m_groupOpen = 0;
};

CommandManager* GetCommandManager();
