#pragma once

#include "platform/PlatformRegistry.h"

// What the engine asks of the main frame after it has changed what the frame
// shows. The shell installs its frame through MainFrameRefreshSlot once the
// main window exists and removes it (null) before the window goes; while
// nothing is installed there is no main window and nothing is refreshed.
class CMainFrameRefresh {
public:
    virtual ~CMainFrameRefresh() = default;

    // Shows the plan view's zoom factor times 100, as "%d%%", in the zoom
    // box of the toolbar.
    virtual void UpdateZoomCombo() = 0;
};

using MainFrameRefreshSlot = CPlatformSlot<CMainFrameRefresh>;
