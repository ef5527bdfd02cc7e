#pragma once

#include <QString>

class CMainFrame;

// The File commands New, Open, Save, Save As and the recent files. The
// project itself lives in the engine's singletons; each command hands the
// work to the project files and then keeps the frame's caption, the recent
// file list and the view up to date. Failures are reported by the project
// files themselves.
class CTessalineDoc {
public:
    explicit CTessalineDoc(CMainFrame* frame);

    // A new, empty project after the unsaved changes were saved or dropped;
    // false when the user cancelled.
    bool OnFileNew();
    // The project number of a new project: 0 for the first after start.
    void OnNewDocument();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // index 0 is the newest entry.
    void OnOpenRecentFile(int index);

    // The text after the path's last "/" (the whole path without one).
    static QString FileTitleOf(const QString& path);
    // The number the next new project gets.
    static int NewDocumentCount();

private:
    // An opened project shows its plan at the zoom its file gave, or fitted.
    void AfterOpen(bool opened, bool zoomFromFile);

    CMainFrame* m_frame;
};
