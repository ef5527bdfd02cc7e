#pragma once

#include "TslModel/handles/EditHandleHost.h"

// Hands the commands that the model's edit handles end in to the command
// manager, as argument sets, never appending to an open group. The edit-mode
// reset goes to the drawing-state manager once that is installed beside it.
class CHandleCommandHost : public CEditHandleHost {
public:
    void RunCommand(
        const std::string& name, const std::vector<std::intptr_t>& arguments, int appendToGroup) override;
    void ResetEditMode() override;
};

// Installs the one host for the program's lifetime.
void InstallHandleCommandHost();
