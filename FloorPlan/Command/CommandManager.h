#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CCommand;
class CShapeSet;

// Makes a command from its arguments; null when it cannot.
using CommandFactory = CCommand* (*)(CShapeSet* arguments);

// Runs the floor plan's commands by name and keeps the undoable ones.
//
// For now the manager knows no commands of its own: the named commands and
// the grouped undo and redo stacks come with the editor's command work.
// Until then it records every request it receives (name, argument values,
// group flag), so that the edits the model asks for can be seen, and runs
// the factories that are registered with RegisterCommand.
class CommandManager {
public:
    struct CRequest {
        std::string name;
        std::vector<std::intptr_t> arguments;
        int appendToGroup = 0;
    };

    CommandManager();
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;
    virtual ~CommandManager();

    // Looks the name up (exactly, case included), makes the command with the
    // arguments and runs it; an unknown name or a null command does nothing
    // further. Exceptions of the factory are logged, never shown.
    virtual void ExecuteByName(std::string name, CShapeSet* arguments, int appendToGroup);
    // Runs a built command and keeps it when it is undoable; takes it over.
    void Execute(CCommand* command, int appendToGroup);
    // Adds or replaces the factory of a name.
    void RegisterCommand(const std::string& name, CommandFactory factory);
    // Deletes every kept command.
    void Clear();

    const std::vector<CRequest>& GetRequests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

private:
    void RegisterCommands();

    std::map<std::string, CommandFactory> m_table;
    std::vector<std::unique_ptr<CCommand>> m_undo;
    std::vector<CRequest> m_requests;
};

CommandManager* GetCommandManager();
