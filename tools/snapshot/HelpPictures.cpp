// helppictures <project.tsl> <out folder>: the pictures of the help pages,
// one per page, made from the program's own windows on the offscreen
// platform (QT_QPA_PLATFORM=offscreen). The main window shows the project;
// each dialog is opened on it, grabbed and closed again without OK. Run it
// with HOME pointing at an empty folder: the program's default settings and
// databases are then used, and the project finder's picture searches the
// two copies of the project that are put into its Projects folder:
//   HOME=$(mktemp -d) XDG_CONFIG_HOME= XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen
//   build/tools/helppictures examples/SampleHouse.tsl docs/help/images
// (one command line).

#include "FloorPlan/Dialogs/BlueprintScaleDlg.h"
#include "FloorPlan/Dialogs/CommentSettingsDlg.h"
#include "FloorPlan/Dialogs/DoorSettingsDlg.h"
#include "FloorPlan/Dialogs/RoomSettingsDlg.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomShape.h"
#include "app/AboutDlg.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/SearchProjectDlg.h"
#include "app/TessalineApp.h"
#include "dialogs/materials/TileEditorDlg.h"
#include "dialogs/project/ProjectInfomationSheet.h"
#include "dialogs/room/RoomPropertySheet.h"
#include "dialogs/settings/SysSettingDlg.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtPlatform.h"
#include "reports/print/ReportPrintingDlg.h"
#include "reports/proposal/ProposalDlg.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QImage>
#include <QPixmap>
#include <QPrinter>
#include <QToolBar>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Main-window pictures are shown smaller; a dialog keeps its own size.
constexpr int kWindowPictureWidth = 880;

QString g_folder;
int g_failures = 0;

void Save(const QImage& picture, const char* name)
{
    const QString path = QDir(g_folder).absoluteFilePath(QString::fromLatin1(name));
    if (picture.isNull() || !picture.save(path, "PNG", 9)) {
        std::fprintf(stderr, "helppictures: could not write %s\n", qPrintable(path));
        ++g_failures;
    }
}

QImage Grab(QWidget& widget)
{
    widget.show();
    QApplication::processEvents();
    QImage picture = widget.grab().toImage();
    widget.hide();
    return picture;
}

void SaveWindow(CMainFrame& frame, const char* name)
{
    QApplication::processEvents();
    Save(frame.grab().toImage().scaledToWidth(kWindowPictureWidth, Qt::SmoothTransformation), name);
}

void SaveDialog(QWidget& dialog, const char* name)
{
    Save(Grab(dialog), name);
}

// Dialogs a command runs modally are grabbed under the next name and closed
// as with Cancel.
class CPictureRunner final : public CDialogRunner {
public:
    CPictureRunner() { InstallDialogRunner(this); }
    ~CPictureRunner() override { InstallDialogRunner(nullptr); }
    void SetNextName(const char* name) { m_name = name; }
    int Run(QDialog& dialog) override
    {
        if (m_name) {
            SaveDialog(dialog, m_name);
            m_name = nullptr;
        }
        return QDialog::Rejected;
    }

private:
    const char* m_name = nullptr;
};

// Message boxes are written out and answered with their default button; no
// one is there to press it.
class CQuietMessageBox final : public CQtMessageBox {
public:
    int ShowMessageBox(const std::string& text, const std::string&, unsigned int type, TslWindow*) override
    {
        std::fprintf(stderr, "helppictures: message \"%s\"\n", text.c_str());
        return MessageBoxDefaultButton(type);
    }
};

void SaveSearch(CMainFrame& frame, const QString& project)
{
    const QDir projects(QDir::home().absoluteFilePath(QStringLiteral("Projects")));
    QDir().mkpath(projects.path());
    for (const char* name : { "Sample House.tsl", "Smith Kitchen.tsl" })
        QFile::copy(project, projects.absoluteFilePath(QString::fromLatin1(name)));
    CSearchProjectDlg search([](const QString&) { return false; }, &frame);
    search.show();
    search.OnStart();
    QElapsedTimer waited;
    waited.start();
    while (!search.IsFinished() && waited.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    SaveDialog(search, "files.png");
}

CRoomShape* FirstRoom()
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        if (auto* room = dynamic_cast<CRoomShape*>(model->GetSelectedAt(i)))
            return room;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Tessaline"));
    if (argc != 3) {
        std::fprintf(stderr, "usage: helppictures <project.tsl> <out folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_folder);
    InstallQtPlatform();
    CQuietMessageBox quietBoxes;
    InstallMessageBoxPlatform(&quietBoxes);
    BindEngineLayers();

    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    if (frame.OpenProjectFile(argv[1]) == 0) {
        std::fprintf(stderr, "helppictures: could not open %s\n", argv[1]);
        return 1;
    }
    CCommandTable& commands = frame.Commands();
    CPictureRunner runner;
    SaveWindow(frame, "index.png");
    // Closer, for the page on the view.
    commands.Trigger(TslCmd::kCmdZoomIn);
    commands.Trigger(TslCmd::kCmdZoomIn);
    SaveWindow(frame, "view.png");
    commands.Trigger(TslCmd::kCmdZoomOut);
    commands.Trigger(TslCmd::kCmdZoomOut);

    // The material list picks from the selected rooms.
    commands.Trigger(TslCmd::kCmdSelectAll);
    CRoomShape* room = FirstRoom();
    {
        const QWidget* bar = frame.ToolBar();
        QApplication::processEvents();
        const QImage whole = frame.grab().toImage();
        const int height = std::min(whole.height(), bar->geometry().bottom() + 420);
        Save(whole.copy(0, 0, std::min(whole.width(), 760), height), "assign-material.png");
    }
    if (room) {
        CRoomPropertySheet sheet(room, QStringLiteral("Room Properties"), &frame);
        SaveDialog(sheet, "room-properties.png");
    } else {
        std::fprintf(stderr, "helppictures: the project has no room\n");
        ++g_failures;
    }

    runner.SetNextName("material-database.png");
    commands.Trigger(TslCmd::kCmdMaterialDatabase);

    GetModelManager()->ClearSelection();
    commands.Trigger(TslCmd::kCmdEstimateAutomatic);
    if (commands.Action(TslCmd::kCmdShowEstimates)->isCheckable() && !commands.Action(TslCmd::kCmdShowEstimates)->isChecked())
        commands.Trigger(TslCmd::kCmdShowEstimates);
    SaveWindow(frame, "estimate.png");

    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> dialogs[] = {
        { "draw-room.png", [&] { return std::make_unique<CRoomSettingsDlg>(&frame); } },
        { "doors-windows.png", [&] { return std::make_unique<CDoorSettingsDlg>(nullptr, &frame); } },
        { "comments-dimensions.png", [&] { return std::make_unique<CCommentSettingsDlg>(&frame); } },
        { "tile-editor.png", [&] { return std::make_unique<CTileEditorDlg>(&frame); } },
        { "proposal.png", [&] { return std::make_unique<CProposalDlg>(&frame); } },
        { "print.png", [&] { return std::make_unique<CReportPrintingDlg>(GetAppPrinter(), &frame); } },
        { "project-information.png", [&] { return std::make_unique<CProjectInfomationSheet>(&frame); } },
        { "system-settings.png", [&] { return std::make_unique<CSysSettingDlg>(&frame); } },
        { "takeoff.png", [&] { return std::make_unique<CBlueprintScaleDlg>(&frame); } },
        { "online.png", [&] { return std::make_unique<CAboutDlg>(&frame); } },
    };
    for (const auto& [name, make] : dialogs) {
        std::unique_ptr<QWidget> dialog = make();
        SaveDialog(*dialog, name);
    }

    SaveSearch(frame, QString::fromLocal8Bit(argv[1]));
    return g_failures == 0 ? 0 : 1;
}
