#pragma once

#include "core/PlatformSlot.h"

// Where the popup menus send a chosen row that has no action of its own: the
// main window's commands (Undo, Cut, Paste, the dimension tool, and the
// commands the shell attaches for the plan's rows). The shell installs its
// command table when the main window exists and removes it (null) before the
// window goes; while nothing is installed such rows are greyed.
class CMenuCommandTarget {
public:
    // Whether the command would run now.
    virtual bool IsCommandEnabled(int id) = 0;
    virtual void RunCommand(int id) = 0;

protected:
    ~CMenuCommandTarget() = default;
};

using MenuCommandTargetSlot = CPlatformSlot<CMenuCommandTarget>;
