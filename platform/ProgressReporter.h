#pragma once

#include "core/PlatformSlot.h"

#include <string>

// The progress pane of the status bar, as the engine drives it while it reads
// or writes a long file. The shell installs its pane through
// ProgressPlatformSlot; while nothing is installed, progress goes nowhere.
class CProgressPlatform {
public:
    virtual ~CProgressPlatform() = default;

    // Shows or hides the pane.
    virtual void Enable(bool enable) = 0;
    // Sets the range and puts the position at its low end.
    virtual void SetRange(int low, int high) = 0;
    virtual void SetPos(int position) = 0;
    virtual void SetStep(int step) = 0;
    // Moves the position on by the step, back to the low end past the high end.
    virtual void StepIt() = 0;
    // Shows the text beside the bar; an empty text is ignored.
    virtual void SetText(const std::string& text) = 0;
    // Puts the position back to the low end and disables the pane.
    virtual void End() = 0;
    // True while the paints being delivered are the ones let through in the
    // middle of a long operation for the pane's sake.
    virtual bool IsPumpingPaints() const { return false; }
};

using ProgressPlatformSlot = CPlatformSlot<CProgressPlatform>;
