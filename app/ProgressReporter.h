#pragma once

#include "platform/ProgressReporter.h"

#include <QPointer>

#include <chrono>
#include <functional>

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
//
// A file read reports after every tag, tens of thousands of times: the bar
// only takes a position when its shown percentage changes (or it appears,
// disappears or reaches the top), and the waiting paints are let through at
// most about 30 times a second, and for at most a tenth of the operation's
// time. Only paints: input stays queued, so no command can start in the
// middle of the operation.
class CProgressReporter : public CProgressPlatform {
public:
    // Milliseconds of a steady clock; tests pass their own.
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit CProgressReporter(Clock clock = {});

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
    bool IsPumpingPaints() const override { return m_pumping; }

private:
    bool HasControl() const;
    void UpdateBusyCursor();
    void Show(int position);
    void PumpPaint();

    Clock m_clock;
    QPointer<CProgStatusBar> m_bar;
    bool m_attached = false;
    int m_step = 1;
    // The run's position, which the bar only follows when it would look
    // different.
    int m_position = 0;
    // What the bar was last given: hidden, a percentage, or unknown after
    // the range changed.
    static constexpr int kHidden = -1;
    static constexpr int kUnknown = -2;
    int m_shownPercent = kUnknown;
    bool m_paintWaiting = false;
    bool m_pumping = false;
    bool m_visibilityChanged = false;
    std::chrono::milliseconds m_lastPump { -1000 };
    std::chrono::milliseconds m_lastPumpTook { 0 };
    bool m_active = false;
    bool m_cursorShown = false;
};

// The one reporter of the process, made on first use.
CProgressReporter* GetProgressReporter();
