#include "FloorPlan/Command/HandleCommandHost.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"

void CHandleCommandHost::RunCommand(
    const std::string& name, const std::vector<std::intptr_t>& arguments, int appendToGroup)
{
    CShapeSet set;
    for (std::intptr_t value : arguments)
        set.Add(value);
    GetCommandManager()->ExecuteByName(name, &set, appendToGroup);
}

void CHandleCommandHost::ResetEditMode()
{
    // The drawing-state manager is not part of the build yet; nothing keeps
    // an edit mode to reset.
}

void InstallHandleCommandHost()
{
    static CHandleCommandHost host;
    InstallEditHandleHost(&host);
}
