#pragma once

#include "core/PlatformSlot.h"

#include <string>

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
    // Refills the material box of the toolbar from the materials database.
    virtual void FillMaterialCombo() { }
    // Rebuilds the floor-layer tabs from the layer name list.
    virtual void RefreshLayerTabs() { }
    // Shows the text (a project file name) in the frame's title.
    virtual void SetFrameTitle(const std::string& title) { (void)title; }
    // Whether the frame itself takes care of unsaved changes before another
    // project is opened (so the project files ask nothing).
    virtual bool HandlesSavePrompt() { return false; }
};

using MainFrameRefreshSlot = CPlatformSlot<CMainFrameRefresh>;
