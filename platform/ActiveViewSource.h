#pragma once

#include "core/PlatformSlot.h"

class CTslBaseView;

// How the engine finds the floor-plan view among the main frame's views. The
// floor-plan view installs this when it is made and removes it (null) before
// it goes; while nothing is installed there is no floor-plan view. The view
// stays the window system's; nothing here owns it.
class CActiveViewSource {
public:
    // The main frame's active view when it is the floor-plan view; null when
    // another view, or none, is active. May throw while the frame is being
    // built or torn down.
    virtual CTslBaseView* GetActiveBaseView() = 0;

protected:
    ~CActiveViewSource() = default;
};

using ActiveViewSourceSlot = CPlatformSlot<CActiveViewSource>;
