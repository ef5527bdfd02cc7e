#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the edit handles of the model need of the floor-plan editor, which
// sits above the model and installs itself here: the command manager that
// runs the one named, undoable command a drag ends in, and the drawing-state
// manager whose edit mode an arc or circle drag ends.
//
// The argument values are pointer-sized, as the command's argument set holds
// them: integers, shapes, or addresses of values that live only for the call
// (the command copies what it keeps). While no host is installed the handles
// run no command and change nothing in the model.
class CEditHandleHost {
public:
    virtual void RunCommand(
        const std::string& name, const std::vector<std::intptr_t>& arguments, int appendToGroup)
        = 0;
    // Sets the drawing-state manager's edit mode back to 0.
    virtual void ResetEditMode() = 0;
    // The drawing-state manager's edit mode, which decides which handles a
    // click may find (100: hole handles only). A host without a drawing-state
    // manager answers 0, the plain edit mode.
    virtual int GetEditMode() { return 0; }

protected:
    ~CEditHandleHost() = default;
};

// The installed host, or null. Not owned.
CEditHandleHost* GetEditHandleHost();
// The installed host's edit mode, 0 while no host is installed.
int GetEditorEditMode();
void InstallEditHandleHost(CEditHandleHost* host);
