#pragma once

#include <QString>

#include <functional>
#include <string>

class CMainFrame;
class QWidget;

// Every window of the program as a contractor meets it: the main window with
// the project, its docking panels, its menus and the plan's popup menus, and
// each dialog and property-sheet page, opened on the main window the way its
// command opens it (or, where only a click in the plan opens it, made as that
// click makes it). Shared by the gallery tool and the window tests, so that
// both look at the same windows.
class CWindowCatalog {
public:
    // Called with each window while it is shown; `window` is the widget to
    // picture (a dialog, a menu, a panel or the frame), `name` a file-name
    // friendly identifier such as "room-properties-walls".
    using Visit = std::function<void(const QString& name, QWidget& window)>;

    explicit CWindowCatalog(CMainFrame& frame);

    // Opens the project as the program does, estimates it and lets the
    // proposal be built from the estimate; false when it could not be opened.
    bool OpenProject(const std::string& path);

    // Shows every window in turn and hands it to `visit`; dialogs are closed
    // as with Cancel afterwards. Returns the names of the entries that showed
    // nothing (a command that opened no dialog).
    QStringList VisitAll(const Visit& visit);

    // The main window alone, with the plan as the project left it.
    void VisitFrame(const Visit& visit);

private:
    CMainFrame& m_frame;
};
