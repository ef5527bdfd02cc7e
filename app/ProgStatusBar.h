#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;
class QTimer;
class CMessagePane;

// Pane ids of the main frame's status bar, in order after the message pane.
constexpr int kPaneSizeEntry = 40000;
constexpr int kPaneXPosition = 40002;
constexpr int kPaneYPosition = 40003;

// The main frame's status bar: a stretching message pane with a progress
// control in its right fifth (shown only while a long operation runs), the
// x and y position panes and the scroll-lock indicator. The floor-plan
// editor's size entry lays itself out at the front of the bar while it is
// used (CSizeEntryEdit::Reposition). Long operations drive the progress
// control through the progress reporter (app/ProgressReporter.h); workers on
// other threads post positions to the frame, which calls ShowProgress.
class CProgStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CProgStatusBar(QWidget* parent = nullptr);
    ~CProgStatusBar() override;

    // Below 1: hides the control and puts the idle prompt back into the
    // message pane. Otherwise shows the control at the position; at or past
    // the top of its range the full bar stays up for 20 ms (of the event
    // loop: the caller goes on at once), then the control shows empty. The
    // control is repainted through the event loop, never inside the call.
    void ShowProgress(int position);
    // Sets the control's range and puts its position at the low end.
    void SetProgressRange(int low, int high);

    // The text of the message pane (what the reporter writes, or the prompt).
    QString MessageText() const;
    void SetMessageText(const QString& text);
    // "For Help, press F1".
    static QString IdlePrompt();

    QProgressBar* ProgressControl() const;
    // Pane texts: the x and y position panes (the view writes its
    // coordinates there).
    void SetPaneText(int paneId, const QString& text);
    QString PaneText(int paneId) const;
    // Sets a pane's width and places the progress control again.
    void PositionProgressCtrl(int paneId, int width);

private:
    CMessagePane* m_message = nullptr;
    QLabel* m_x = nullptr;
    QLabel* m_y = nullptr;
    QLabel* m_scrollLock = nullptr;
    QTimer* m_emptyAfterTop = nullptr;
};
