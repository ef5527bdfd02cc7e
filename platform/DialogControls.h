#pragma once

#include "core/PlatformSlot.h"

struct TslWindow;

// What the field validators need of a dialog's controls.
class CDialogControlPlatform {
public:
    // Gives the dialog's control the keyboard focus, selects all its text
    // and scrolls the caret into view; nothing when the dialog no longer
    // exists or has no such control.
    virtual void FocusControl(TslWindow* dialog, int controlId) = 0;

protected:
    ~CDialogControlPlatform() = default;
};

using DialogControlPlatformSlot = CPlatformSlot<CDialogControlPlatform>;
