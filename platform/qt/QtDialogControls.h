#pragma once

#include "platform/DialogControls.h"

// Dialog controls are found by the integer dynamic property "controlId"
// that the dialogs give their fields.
constexpr const char* kControlIdProperty = "controlId";

class CQtDialogControls : public CDialogControlPlatform {
public:
    void FocusControl(TslWindow* dialog, int controlId) override;
};
