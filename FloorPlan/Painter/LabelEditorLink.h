#pragma once

#include "TslModel/estimate/LayoutEngine.h"

// The floor-plan editor's side of the estimator's editor link: the diagram
// labels follow every layout that is estimated, made current or freed, and
// a re-estimate repaints the active view. The main window's immediate
// repaint for the progress bar is the shell's and does nothing here.
class CLabelEditorLink : public CLayoutEditorLink {
public:
    void ArrangeLabels() override;
    void ResetLabels() override;
    void RepaintActiveView() override;
    void UpdateMainWindow() override;
};

// The process-wide link the floor-plan view installs while it exists.
CLabelEditorLink* GetLabelEditorLink();
