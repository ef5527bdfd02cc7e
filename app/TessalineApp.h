#pragma once

#include "app/UpdateCheck.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class CMainFrame;
class CSingleInstance;
class QPrinter;

// The application object: brings the program up in a fixed order and takes
// it down again. It keeps the program to one copy (a later copy hands its
// file to this one and ends), writes the start and end of the activity log,
// binds the engine's layers together, makes and shows the main frame, opens
// the file of the command line and runs the silent update check at start-up.
class CTessalineApp : public QObject {
    Q_OBJECT
public:
    CTessalineApp();
    ~CTessalineApp() override;

    // The start-up. False: another copy runs (it was handed the file), or
    // the program cannot start; the process ends at once.
    bool InitInstance(const QStringList& arguments);
    // The shutdown: the update check is stopped and waited for, then the
    // frame goes. Returns the exit code.
    int ExitInstance();

    // True when this is the only copy (it then listens for later copies).
    // False when a running copy was found and handed the file to open.
    bool ActivateRunningInstance(const QStringList& arguments);

    CMainFrame* MainFrame() const { return m_frame.get(); }
    CUpdateCheck& UpdateCheck() { return m_updateCheck; }

private:
    std::unique_ptr<CSingleInstance> m_instance;
    std::unique_ptr<CMainFrame> m_frame;
    CUpdateCheck m_updateCheck;
};

// Binds the engine's layers together (layout engine, edit commands, project
// file hooks, the model's store and the program's resources); once per
// process, before the first frame. The Qt platform is installed apart.
void BindEngineLayers();

// The help pages' first page: beside the installed program
// ("<prefix>/share/tessaline/help/index.html", which the build tree mirrors),
// else in the source tree.
QString GetHelpFilePath();
// Another help folder's first page in place of the installed one (empty:
// the installed one again).
void SetHelpFilePath(const QString& path);

// The default printer's settings that page set-up and printing share.
QPrinter* GetAppPrinter();
// 1 portrait, 2 landscape; any other value changes nothing.
void SetPrinterOrientation(int orientation);
void SetLandscapePrinting();
