#include "FloorPlan/Command/CommandManager.h"

#include "FloorPlan/Command/AddDockDoorCommand.h"
#include "FloorPlan/Command/AddDoorCommand.h"
#include "FloorPlan/Command/AddHoleCommand.h"
#include "FloorPlan/Command/AddShapesCommand.h"
#include "FloorPlan/Command/AddWindowCommand.h"
#include "FloorPlan/Command/ArcSideCommand.h"
#include "FloorPlan/Command/CenterPatternCommand.h"
#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/CommandGroup.h"
#include "FloorPlan/Command/DeleteHoleCommand.h"
#include "FloorPlan/Command/DeleteShapesCommand.h"
#include "FloorPlan/Command/MergeRoomsCommand.h"
#include "FloorPlan/Command/MoveCircleHandleCommand.h"
#include "FloorPlan/Command/MoveHoleCommand.h"
#include "FloorPlan/Command/MovePointCommand.h"
#include "FloorPlan/Command/MoveShapesCommand.h"
#include "FloorPlan/Command/MoveSideCommand.h"
#include "FloorPlan/Command/ResetAllDoorStateCommand.h"
#include "FloorPlan/Command/RotateShapesCommand.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/Command/SwitchLayoutDirectionCommand.h"
#include "FloorPlan/Command/SwitchSeamCommand.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "core/TslException.h"
#include "projectfile/ProjectState.h"

#include <exception>
#include <utility>

namespace {

// Where the log says a factory failed, as every earlier release wrote it.
constexpr const char* kSourcePath = "FloorPlan\\Command\\CommandManager";
constexpr int kCatchLine = 265;

// The windows' undo and redo buttons and the plan follow the history. At
// exit the hub may be gone before the manager; it is never remade then.
void ReportHistory()
{
    if (CChangeNotifier* hub = CChangeNotifier::GetIfAlive())
        hub->GetPlanChannel()->ReportUndoHistoryChanged();
}

} // namespace

CommandManager* GetCommandManager()
{
    static CommandManager manager;
    return &manager;
}

CommandManager::CommandManager(int maxUndoDepth)
    : m_maxUndoDepth(maxUndoDepth)
{
    RegisterCommands();
}

CommandManager::~CommandManager()
{
    Clear();
}

void CommandManager::RegisterCommands()
{
    // In the order of the command table; a repeated name would take the last
    // factory. Names without a command here are ignored when run.
    const std::pair<const char*, CommandFactory> table[] = {
        { "Add Shapes", &CAddShapesCommand::Create },
        { "Delete Shapes", &CDeleteShapesCommand::Create },
        { "Move Shapes", &CMoveShapesCommand::Create },
        { "Rotate Shapes", &CRotateShapesCommand::Create },
        { "Add Door", &CAddDoorCommand::Create },
        { "Add Window", &CAddWindowCommand::Create },
        { "Add Hole", &CAddHoleCommand::Create },
        { "Arc Side", &CArcSideCommand::Create },
        { "Move Point", &CMovePointCommand::Create },
        { "Move Side", &CMoveSideCommand::Create },
        { "Switch Seam", &CSwitchSeamCommand::Create },
        { "Switch Layout Direction", &CSwitchLayoutDirectionCommand::Create },
        { "Merge Rooms", &CMergeRoomsCommand::Create },
        { "Reset All Door State", &CResetAllDoorStateCommand::Create },
        { "Center Pattern", &CCenterPatternCommand::Create },
        { "Add Dock Door", &CAddDockDoorCommand::Create },
        { "Move Circle Handle", &CMoveCircleHandleCommand::Create },
        { "delete hole", &CDeleteHoleCommand::Create },
        { "Move Hole", &CMoveHoleCommand::Create },
    };
    for (const auto& [name, factory] : table)
        m_table[name] = factory;
}

CommandFactory CommandManager::FindFactory(const std::string& name) const
{
    const auto found = m_table.find(name);
    return found == m_table.end() ? nullptr : found->second;
}

void CommandManager::RegisterCommand(const std::string& name, CommandFactory factory)
{
    if (factory == nullptr)
        m_table.erase(name);
    else
        m_table[name] = factory;
}

void CommandManager::ExecuteByName(std::string name, CShapeSet* arguments, int appendToGroup)
{
    CCommand* command = nullptr;
    try {
        CommandFactory factory = FindFactory(name);
        if (factory == nullptr)
            return;
        command = factory(arguments);
    } catch (const std::exception& caught) {
        GetTslException()->Fill(1, kSourcePath, kCatchLine, &caught, 41820, 3)->WriteToLog();
        return;
    } catch (...) {
        GetTslException()->Fill(1, kSourcePath, kCatchLine, nullptr, 41820, 3)->WriteToLog();
        return;
    }
    if (command != nullptr)
        Execute(command, appendToGroup);
}

void CommandManager::Execute(CCommand* command, int appendToGroup)
{
    if (command == nullptr)
        return;
    try {
        if (command->IsUndoable() != 0)
            ClearStack(m_redo, true);
        command->Execute();
        SetProjectModified(1);
        if (command->IsUndoable() == 0) {
            delete command;
            ReportHistory();
            return;
        }
    } catch (...) {
        // A command that fails while it runs is not kept.
        delete command;
        ReportHistory();
        return;
    }
    if (appendToGroup != 0) {
        if (m_groupOpen == 0 || m_undo.empty())
            m_undo.push_front(new CCommandGroup);
        m_undo.front()->Add(command);
        m_groupOpen = appendToGroup;
    } else {
        auto* group = new CCommandGroup;
        group->Add(command);
        m_undo.push_front(group);
        m_groupOpen = 0;
    }
    if (static_cast<int>(m_undo.size()) > m_maxUndoDepth) {
        delete m_undo.back();
        m_undo.pop_back();
    }
    ReportHistory();
}

void CommandManager::EndGroup()
{
    m_groupOpen = 0;
}

int CommandManager::CanUndo() const
{
    return m_undo.empty() ? 0 : 1;
}

int CommandManager::CanRedo() const
{
    return m_redo.empty() ? 0 : 1;
}

void CommandManager::Undo()
{
    if (m_undo.empty())
        return;
    CCommandGroup* group = m_undo.front();
    m_undo.pop_front();
    try {
        // Last run first: a later command of the group was made on the state
        // the earlier ones left, so it has to be taken back before them.
        for (int i = group->GetCount() - 1; i >= 0; --i) {
            CCommand* command = group->GetAt(i);
            if (command->IsUndoable() != 0)
                command->Undo();
            else
                group->DeleteAt(i);
        }
    } catch (...) {
        // Half undone, the group can be neither redone nor undone again.
        delete group;
        ReportHistory();
        return;
    }
    m_redo.push_front(group);
    ReportHistory();
}

void CommandManager::Redo()
{
    if (m_redo.empty())
        return;
    CCommandGroup* group = m_redo.front();
    m_redo.pop_front();
    try {
        for (int i = 0; i < group->GetCount(); ++i)
            group->GetAt(i)->Execute();
    } catch (...) {
        delete group;
        ReportHistory();
        return;
    }
    m_undo.push_front(group);
    ReportHistory();
}

void CommandManager::ClearStack(std::deque<CCommandGroup*>& stack, bool undone)
{
    // A command that holds shapes out of the model dies after every command
    // that still refers to them: on the undo stack that is the later one in
    // the history, on the redo stack the earlier one. The bottom of either
    // stack goes first, and an undone group goes last run first.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (undone)
            (*it)->DeleteLastFirst();
        delete *it;
    }
    stack.clear();
}

void CommandManager::Clear()
{
    ClearStack(m_redo, true);
    ClearStack(m_undo, false);
    ReportHistory();
}

void CommandManager::ClearUndo()
{
    ClearStack(m_undo, false);
    ReportHistory();
}

void CommandManager::ClearRedo()
{
    ClearStack(m_redo, true);
    ReportHistory();
}

CCommandGroup* CommandManager::GetUndoGroupAt(int index) const
{
    if (index < 0 || index >= GetUndoCount())
        return nullptr;
    return m_undo[static_cast<std::size_t>(index)];
}

CCommandGroup* CommandManager::GetRedoGroupAt(int index) const
{
    if (index < 0 || index >= GetRedoCount())
        return nullptr;
    return m_redo[static_cast<std::size_t>(index)];
}
