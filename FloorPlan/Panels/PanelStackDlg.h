#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <vector>

class CCaptionPanel;

// A window that stacks captioned panels top to bottom with one of them open:
// the closed panels show only their captions, the open one takes the rest of
// the height. Clicking the caption of a closed panel opens it with a short
// animation (50 pixels every 10 ms) in which the panel that closes shrinks
// and the one that opens grows. The stack owns its panels; it knows nothing
// of their contents beyond their windows.
//
// The animation runs on a timer of the user-interface thread, so steps and
// layouts never overlap; while it runs, further openings are refused.
class CPanelStackDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAnimationStep = 50;
    static constexpr int kAnimationDelayMs = 10;

    explicit CPanelStackDlg(QWidget* parent = nullptr);
    ~CPanelStackDlg() override;

    // A new panel with an empty caption at the bottom of the stack.
    CCaptionPanel* AddPanel();
    // Gives the panel that is the content's parent its content, caption and
    // caption height and opens it at once. Refused (false) for a null content
    // or one whose parent is not a panel of this stack.
    bool SetPanelContent(const QString& caption, QWidget* content, int captionHeight);
    // Opens the content's panel with the animation. Refused while an
    // animation runs, for a content not in one of the panels, and for a
    // panel that is not visible.
    bool OpenPanel(QWidget* content);
    // Deletes the panel of the content (and the content); false when no panel
    // holds it. Removing the open panel leaves no panel open.
    bool RemovePanel(QWidget* content);
    void RemoveAllPanels();
    QWidget* GetOpenContent() const { return m_openContent; }

    int GetPanelCount() const { return static_cast<int>(m_panels.size()); }
    CCaptionPanel* GetPanelAt(int index) const;
    bool IsAnimating() const { return m_animating; }
    // One step of the running animation; false once it has finished (also
    // when none runs).
    bool AnimationStep();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    CCaptionPanel* PanelOf(QWidget* content) const;
    int IndexOf(CCaptionPanel* panel) const;
    void StartAnimation(CCaptionPanel* closing, CCaptionPanel* opening);
    bool StepDown(int closing, int opening);
    bool StepUp(int closing, int opening);

    std::vector<CCaptionPanel*> m_panels;
    QWidget* m_openContent = nullptr;
    QTimer m_animationTimer;
    CCaptionPanel* m_closing = nullptr;
    CCaptionPanel* m_opening = nullptr;
    bool m_animating = false;
};
