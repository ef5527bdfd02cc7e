#pragma once

#include <QMainWindow>

#include <string>

class CTslBaseView;

// The program's main window: the floor-plan view fills it. The document,
// the toolbars and the docking panels join it as they are built.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);

    CTslBaseView* GetPlanView() const { return m_view; }
    // Opens the project and shows its whole plan; 1 when it was opened.
    int OpenProjectFile(const std::string& path);

private:
    CTslBaseView* m_view = nullptr;
};
