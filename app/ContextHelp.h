#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The keyboard and mouse ways to a help topic, watched over the whole
// program. F1 in a menu asks for the highlighted command's topic, F1 in any
// other window than the main one for that window's (a page of a sheet for
// the page's); in the main window F1 is left to its Help Topics shortcut. In
// help mode the next click picks a toolbar button, a menu command or a
// window, and asks for its topic; Escape leaves the mode.
class CContextHelp : public QObject {
public:
    // help is asked for a topic by its help context (app/HelpTopics.h). The
    // object is a child of the main window.
    CContextHelp(QWidget* mainWindow, std::function<void(unsigned int context)> help);
    ~CContextHelp() override;

    void EnterHelpMode();
    void LeaveHelpMode();
    bool InHelpMode() const { return m_helpMode; }

    // The topic F1 asks for now: the highlighted menu command's, else the
    // focused window's (0 when that window has none), else the main
    // window's.
    unsigned int CurrentContext() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The topic F1 asks for in the target widget.
    unsigned int ContextAt(const QWidget* target) const;
    bool OnF1(QWidget* target, QEvent* event);
    bool OnHelpModeClick(QWidget* widget, QEvent* event);
    // The topic of what the click at the widget's point picks, or -1 when
    // the click is left to the widget (opening a menu).
    long long PickedContext(QWidget* widget, const QPoint& point) const;

    QWidget* m_mainWindow = nullptr;
    std::function<void(unsigned int)> m_help;
    bool m_helpMode = false;
    bool m_swallowRelease = false;
};
