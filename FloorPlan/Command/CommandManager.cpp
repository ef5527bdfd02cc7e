#include "FloorPlan/Command/CommandManager.h"

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "core/TslException.h"

#include <exception>

namespace {

// Where the log says a factory failed, as every earlier release wrote it.
constexpr const char* kSourcePath = "FloorPlan\\Command\\CommandManager";
constexpr int kCatchLine = 265;

} // namespace

CommandManager* GetCommandManager()
{
    static CommandManager manager;
    return &manager;
}

CommandManager::CommandManager()
{
    RegisterCommands();
}

CommandManager::~CommandManager()
{
    Clear();
}

void CommandManager::RegisterCommands()
{
    // The editor's named commands register here as they are built.
}

void CommandManager::RegisterCommand(const std::string& name, CommandFactory factory)
{
    m_table[name] = factory;
}

void CommandManager::ExecuteByName(std::string name, CShapeSet* arguments, int appendToGroup)
{
    CRequest request { name, {}, appendToGroup };
    if (arguments != nullptr) {
        for (int i = 0; i < arguments->GetCount(); ++i)
            request.arguments.push_back(arguments->GetAt(i));
    }
    m_requests.push_back(std::move(request));

    CCommand* command = nullptr;
    try {
        const auto found = m_table.find(name);
        if (found == m_table.end() || found->second == nullptr)
            return;
        command = found->second(arguments);
    } catch (const std::exception& caught) {
        // A failing factory is logged; the user sees nothing.
        GetTslException()->Fill(1, kSourcePath, kCatchLine, &caught, 41820, 3)->WriteToLog();
        return;
    } catch (...) {
        GetTslException()->Fill(1, kSourcePath, kCatchLine, nullptr, 41820, 3)->WriteToLog();
        return;
    }
    if (command != nullptr)
        Execute(command, appendToGroup);
}

void CommandManager::Execute(CCommand* command, int)
{
    std::unique_ptr<CCommand> owned(command);
    if (!owned)
        return;
    try {
        owned->Execute();
        if (owned->IsUndoable() != 0)
            m_undo.push_back(std::move(owned));
    } catch (...) {
        // A command that fails while it runs is not kept.
    }
}

void CommandManager::Clear()
{
    m_undo.clear();
}
