#pragma once

#include <QMainWindow>

// The program's main window. For now a plain frame; the document, the
// toolbars and the docking panels join it as they are built.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
};
