#include "FloorPlan/Command/CommandGroup.h"

#include "FloorPlan/Command/Command.h"

#include <cstddef>

CCommandGroup::~CCommandGroup()
{
    for (CCommand* command : m_commands)
        delete command;
}

void CCommandGroup::DeleteLastFirst()
{
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        delete *it;
    m_commands.clear();
}

void CCommandGroup::Add(CCommand* command)
{
    m_commands.push_back(command);
}

CCommand* CCommandGroup::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_commands[static_cast<std::size_t>(index)];
}

void CCommandGroup::DeleteAt(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    delete m_commands[static_cast<std::size_t>(index)];
    m_commands.erase(m_commands.begin() + index);
}
