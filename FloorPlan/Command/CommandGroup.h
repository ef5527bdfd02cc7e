#pragma once

#include <vector>

class CCommand;

// One undo step: the commands in the order in which they ran. The group owns
// its commands and deletes them when it is destroyed.
class CCommandGroup {
public:
    CCommandGroup() = default;
    CCommandGroup(const CCommandGroup&) = delete;
    CCommandGroup& operator=(const CCommandGroup&) = delete;
    // Deletes the commands in run order.
    ~CCommandGroup();

    void Add(CCommand* command);
    int GetCount() const { return static_cast<int>(m_commands.size()); }
    CCommand* GetAt(int index) const;
    // Deletes the command at the index and takes it out of the group.
    void DeleteAt(int index);
    // Deletes every command, last run first, and empties the group.
    void DeleteLastFirst();

private:
    std::vector<CCommand*> m_commands;
};
