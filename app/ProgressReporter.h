#pragma once

#include "platform/ProgressReporter.h"

#include <QPointer>

class CProgStatusBar;

// The progress reporter of the user-interface thread: long operations of the
// engine (reading and writing project files, estimating) report through it
// (it is the installed CProgressPlatform), and it drives the progress control
// of the status bar, writes the progress text into the message pane and shows
// a busy cursor while a run is active.
//
// Enable(true) begins a run and Enable(false) ends it, like End. Range and
// step may be set before or after the run begins; text only shows while it
// runs. The bar is watched, not owned: once it is gone every call that would
// touch it does nothing. Calls from any other thread than the user-interface
// thread do nothing; workers post their position to the main frame instead.
class CProgressReporter : public CProgressPlatform {
public:
    CProgressReporter() = default;

    void AttachStatusBar(CProgStatusBar* bar);
    CProgStatusBar* GetStatusBar() const { return m_bar; }

    void Begin();
    void Enable(bool enable) override;
    void SetRange(int low, int high) override;
    void SetPos(int position) override;
    void SetStep(int step) override;
    // Steps the position on; the step that reaches the top of the range wraps
    // to 0, which hides the control until the next step.
    void StepIt() override;
    void SetText(const std::string& text) override;
    void End() override;

    bool IsActive() const { return m_active; }

private:
    bool HasControl() const;
    void UpdateBusyCursor();
    void PumpPaint();

    QPointer<CProgStatusBar> m_bar;
    bool m_attached = false;
    int m_step = 1;
    bool m_active = false;
    bool m_cursorShown = false;
};

// The one reporter of the process, made on first use.
CProgressReporter* GetProgressReporter();
